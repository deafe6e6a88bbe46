#include "supervision/watchdog.h"

#include <array>

namespace brenvale::supervision {

std::optional<int> scheduledRestartSeconds(int itemIndex) {
    static constexpr std::array<int, 10> kSeconds{0,     1800,  3600,  7200,  10800,
                                                  14400, 18000, 21600, 25200, 28800};
    if (itemIndex <= 0 || itemIndex >= static_cast<int>(kSeconds.size())) return std::nullopt;
    return kSeconds[static_cast<std::size_t>(itemIndex)];
}

Watchdog::Watchdog(WatchdogParts parts) : p_(parts) {
    p_.TmBalikTakip.setHandler([this] { TmBalikTakipTimer(); });
    p_.TmBalikTakipCupDrop.setHandler([this] { TmBalikTakipCupDropTimer(); });
    p_.TmManuelRestartSay.setHandler([this] { TmManuelRestartSayTimer(); });
}

void Watchdog::KickWatchdog(std::string_view Kind) {
    if (Kind == "CupDrop") {
        p_.TmBalikTakip.stop();
        p_.TmBalikTakipCupDrop.stop();
        p_.TmBalikTakipCupDrop.start();
    } else {
        p_.TmBalikTakipCupDrop.stop();
        p_.TmBalikTakip.stop();
        p_.TmBalikTakip.start();
    }
    if (p_.cxComboBox1 != nullptr && p_.cxComboBox1->itemIndex() != 0) {
        p_.TmBalikTakip.stop();
        p_.TmBalikTakipCupDrop.stop();
    }
}

void Watchdog::stop(const std::string& reason, bool fault) {
    if (p_.stopFor)
        p_.stopFor(reason, fault);
    else
        p_.cxButton3.click();
}

void Watchdog::fired(runtime::Timer& t, const std::string& reason) {
    t.stop();
    if (!p_.cxCheckBox6.checked()) return;
    p_.TmRestart.start();
    stop(reason, true);
}

void Watchdog::TmBalikTakipTimer() {
    fired(p_.TmBalikTakip, "The game did not react for 2 minutes.");
}

void Watchdog::TmBalikTakipCupDropTimer() {
    fired(p_.TmBalikTakipCupDrop, "The game did not react for 3 minutes.");
}

void Watchdog::TmManuelRestartSayTimer() {
    p_.cxMaskEdit47.setNumber(p_.cxMaskEdit47.numberOr(0) + 1);
}

void Watchdog::ScheduledRestartCheck() {
    const auto interval = scheduledRestartSeconds(p_.cxComboBox31.itemIndex());
    if (!interval) return;
    if (p_.cxMaskEdit47.numberOr(0) <= *interval) return;
    p_.cxMaskEdit47.setNumber(0);
    p_.TmRestart.start();
    stop("Scheduled restart of the game.", false);
}

void Watchdog::armScheduledRestartCounter() {
    if (p_.cxComboBox31.itemIndex() > 0) {
        p_.cxMaskEdit47.setNumber(0);
        p_.TmManuelRestartSay.start();
    } else {
        p_.TmManuelRestartSay.stop();
    }
}

}  // namespace brenvale::supervision
