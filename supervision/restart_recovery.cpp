#include "supervision/restart_recovery.h"

#include <array>

#include "actions/screen_tests.h"
#include "forms/controls.h"
#include "runtime/silent_abort.h"

namespace brenvale::supervision {

namespace {

using namespace std::chrono_literals;
using base::Region;
using vision::Method;
using vision::ScreenTest;

// The recovery's screen tests. Every one is a ratio test; the ones the routine gives no threshold
// or capture rule use a fresh capture and 0.99, like the tests around them.
constexpr std::array<ScreenTest, 14> kTests{{
    {"shortcut",
     {1257, 12, 1272, 28},
     Method::ResimKiyaslaOranli,
     "ImageEnV_BlueStacks5_Kisayol",
     0.99,
     true},
    actions::screens::kCastScreen,
    {"first-open",
     {1184, 108, 1194, 118},
     Method::ResimKiyaslaOranli,
     "ImageEnView305",
     0.99,
     true},
    {"offer",
     {1240, 67, 1250, 77},
     Method::ResimKiyaslaOranli,
     "ImageEnV_SpecialOfferX",
     0.99,
     true},
    actions::screens::kBattleWonNoScore,
    actions::screens::kBattleLostNoScore,
    {"event message",
     {1072, 175, 1082, 185},
     Method::ResimKiyaslaOranli,
     "ImageEnV_EventMesaj",
     0.99,
     true},
    {"news",
     {1065, 185, 1082, 202},
     Method::ResimKiyaslaOranli,
     "ImageEnV_YeniBilgiEkrani",
     0.99,
     true},
    actions::screens::kGiftRatio,
    {"chain offer",
     {1212, 65, 1222, 75},
     Method::ResimKiyaslaOranli,
     "ImageEnV_RestartZincirliTeklifX",
     0.99,
     true},
    {"lifetime offer",
     {1152, 125, 1162, 135},
     Method::ResimKiyaslaOranli,
     "ImageEnV_YasamBoyuTeklifiX",
     0.99,
     true},
    {"finished duel",
     {800, 680, 850, 730},
     Method::ResimKiyaslaOranli,
     "ImageEnView18",
     0.99,
     true},
    actions::screens::kQuickClaim,
    actions::screens::kClaimAll,
}};

constexpr std::array<actions::SlotBinding, 14> kBindings{{
    {"ImageEnV_BlueStacks5_Kisayol", "cxImageC_BlueStacks5_Kisayol"},
    {"ImageEnV_CastEkranKontrolu", "cxImageC_CastEkranKontrolu"},
    {"ImageEnView305", "cxImage_IlkAcilisX"},
    {"ImageEnV_SpecialOfferX", "cxImageC_SpecialOfferX"},
    {"ImageEnV_BattleWin2NoScore", "cxImageC_BattleWin2NoScore"},
    {"ImageEnV_BattleWinYenilgiNoScore", "cxImageC_BattleWinYenilgiNoScore"},
    {"ImageEnV_EventMesaj", "cxImageC_EventMesaj"},
    {"ImageEnV_YeniBilgiEkrani", "cxImageC_YeniBilgiEkrani"},
    {"ImageEnView303", "cxImage_BagisGeldi"},
    {"ImageEnV_RestartZincirliTeklifX", "cxImageC_RestartZincirliTeklifX"},
    {"ImageEnV_YasamBoyuTeklifiX", "cxImageC_YasamBoyuTeklifiX"},
    {"ImageEnView18", "cxImage_BittiDuello"},
    {"ImageEnC_QuickClaimYeni", "cxImageC_QuickClaimYeni"},
    {"ImageEnC_QuickClaimAll", "cxImageC_QuickClaimAll"},
}};

struct MacroGroup {
    std::string_view option;
    std::string_view x;
    std::string_view y;
    std::string_view wait;
};
constexpr std::array<MacroGroup, 4> kGroups{{
    {"cxCheckBox31", "cxMaskEdit19", "cxMaskEdit20", "cxMaskEdit21"},
    {"cxCheckBox32", "cxMaskEdit22", "cxMaskEdit23", "cxMaskEdit24"},
    {"cxCheckBox33", "cxMaskEdit25", "cxMaskEdit26", "cxMaskEdit27"},
    {"cxCheckBox34", "cxMaskEdit28", "cxMaskEdit29", "cxMaskEdit30"},
}};

// The click offsets of the emulators are not known for any of them: 0.
constexpr int FaceMouseX = 0;
constexpr int FaceMouseY = 0;

// Labels of the macro's first run and of its replays: the four clicks, the launcher wait, the
// launcher click and the end of the fourth group.
constexpr std::array<std::string_view, 7> kFirstRun{"rs 2", "rs 3", "rs 4", "rs 5",
                                                    "rs 6", "rs 6", "rs 6"};
constexpr std::array<std::string_view, 7> kReplay{"rs 14", "rs 15", "rs 16", "rs 17",
                                                  "rs 18", "rs 19", "rs 20"};

}  // namespace

std::span<const ScreenTest> restartRecoveryTests() {
    return kTests;
}

std::span<const actions::SlotBinding> restartRecoveryBindings() {
    return kBindings;
}

std::vector<ResumeRow> defaultResumeTable() {
    return {{"cast", "Cast", {}},
            {"duello", "Duel", {}},
            {"cup_drop", "Cup Drop", {}},
            {"coklu_duello", "Multiple Duelling Task", {}},
            {"fishing_battle", "Fishing Battle", {}},
            {"lucky_lures", "Lucky Lures", {}},
            {"grand_tournament", "Grand Tournament", {}},
            {"challenge_radar", "Challenge with Radar", {}}};
}

runtime::Duration macroRepeatInterval(int itemIndex) {
    if (itemIndex < 0) itemIndex = 0;
    return 60s + 30s * itemIndex;
}

std::optional<platform::Point> blueStacks5LauncherIcon(long long place) {
    constexpr std::array<int, 5> kX{134, 339, 532, 739, 939};
    if (place < 1 || place > 5) return std::nullopt;
    return platform::Point{kX[static_cast<std::size_t>(place - 1)], 280};
}

RestartRecovery::RestartRecovery(RestartRecoveryParts parts)
    : p_(std::move(parts)), a_(p_.actions), table_(defaultResumeTable()) {
    p_.TmRestart.setHandler([this] { TmRestartTimer(); });
    p_.TmRetartTekrarBekleme.setHandler([this] { p_.TmRetartTekrarBekleme.stop(); });
}

RestartRecovery::~RestartRecovery() {
    p_.TmRestart.stop();
    p_.TmRestart.setHandler({});
    p_.TmRetartTekrarBekleme.stop();
    p_.TmRetartTekrarBekleme.setHandler({});
}

void RestartRecovery::setResume(std::string_view value, std::function<void()> start) {
    for (auto& row : table_)
        if (row.value == value) row.start = std::move(start);
}

bool RestartRecovery::checked(std::string_view box) const {
    return p_.mainForm.get<forms::CheckBox>(box).checked();
}

long long RestartRecovery::number(std::string_view edit) const {
    return p_.mainForm.get<forms::MaskEdit>(edit).numberOr(0);
}

bool RestartRecovery::matches(std::string_view name) const {
    return a_.test(vision::findScreenTest(kTests, name));
}

void RestartRecovery::clickAt(platform::Point at, std::uint8_t hold) const {
    a_.click(at, hold);
}

// Points the pointer at the spot first, as a user would, so that the emulator sees the hover.
void RestartRecovery::moveAndClick(int x, int y) const {
    (void)a_.device.setCursorPos(a_.screenPoint(x, y));
    a_.wait(500ms);
    a_.click(x, y, 2);
}

void RestartRecovery::TmRestartTimer() {
    p_.TmRestart.stop();
    try {
        RestartRecoveryRun(true);
    } catch (const runtime::SilentAbort&) {
        // A stop during the recovery or of the resumed process: it has unwound.
    }
}

void RestartRecovery::restartRepeatTimer() {
    p_.TmRetartTekrarBekleme.stop();
    p_.TmRetartTekrarBekleme.start();
}

void RestartRecovery::replayMacro(std::span<const std::string_view> labels) {
    for (std::size_t n = 0; n < kGroups.size(); ++n) {
        const MacroGroup& g = kGroups[n];
        a_.step(labels[n]);
        if (!checked(g.option)) continue;
        if (n == 3) a_.step(labels[4]);
        moveAndClick(static_cast<int>(number(g.x)) + FaceMouseX,
                     static_cast<int>(number(g.y)) + FaceMouseY);
        if (n == 3 && p_.mainForm.get<forms::MaskEdit>("cxMaskEdit45").text() == "BlueStacks 5") {
            if (const auto icon = blueStacks5LauncherIcon(number("cxMaskEdit46"))) {
                a_.wait(1s);
                a_.step(labels[5]);
                moveAndClick(icon->x, icon->y);
            }
        }
        // The field takes any number of seconds; long waits are made of short ones.
        const long long seconds = number(g.wait);
        if (seconds > 0) a_.wait(std::chrono::seconds{seconds});
    }
    a_.step(labels[6]);
}

void RestartRecovery::RestartRecoveryRun(bool Resume) {
    recovering_ = true;
    struct Ended {
        bool& flag;
        ~Ended() { flag = false; }
    } ended{recovering_};
    resumes_ = Resume;
    recoveryStarted.emit();
    a_.bind(kBindings);
    p_.TmRetartTekrarBekleme.setInterval(
        macroRepeatInterval(p_.mainForm.get<forms::ComboBox>("cxComboBox32").itemIndex()));
    p_.TmRetartTekrarBekleme.stop();

    a_.state.Durdur = true;
    a_.wait(2s);
    a_.step("rs 1");
    if (matches("shortcut")) {
        (void)a_.device.setCursorPos(a_.screenPoint(1263, 15));
        a_.wait(500ms);
        clickAt({1263, 15}, 2);
        a_.wait(2s);
    }

    replayMacro(kFirstRun);
    a_.step("rs 7");
    restartRepeatTimer();

    while (!matches("cast screen") && !matches("first-open") && !matches("offer") &&
           a_.state.Durdur)
        returnWaitPass();

    a_.wait(4s);
    closeLeftovers();
    a_.wait(3s);

    castScreenWait(false);
    a_.wait(6s);
    castScreenWait(true);

    if (!Resume) return;
    a_.step("rs 50");
    a_.wait(2s);
    recovering_ = false;
    resume();
}

void RestartRecovery::battleResult(const vision::ScreenTest& test,
                                   const actions::ColourCount& colours) {
    if (a_.test(test) && a_.count(colours) > 30) {
        clickAt(actions::screens::kNoScoreResultPress, 1);
        a_.wait(2s);
    }
}

void RestartRecovery::closeIfShown(std::string_view test, platform::Point at,
                                   runtime::Duration before, runtime::Duration after) {
    a_.closeIfShown(vision::findScreenTest(kTests, test), at, before, after);
}

void RestartRecovery::returnWaitPass() {
    a_.step("rs 8");
    a_.wait(1500ms);
    if (!matches("first-open")) clickAt({1053, 638}, 1);  // taps the loading screen
    battleResult(actions::screens::kBattleWonNoScore, actions::screens::kBattleWonColour);
    a_.step("rs 9");
    battleResult(actions::screens::kBattleLostNoScore, actions::screens::kBattleLostColour);
    a_.step("rs 10");
    closeIfShown("event message", {1077, 182}, 0s, 2s);
    a_.step("rs 11");
    closeIfShown("news", {1074, 194}, 0s, 2s);
    a_.step("rs 11.1");
    closeIfShown("gift (ratio)", actions::screens::kGiftClose, 1s, 2s);
    a_.step("rs 12");
    closeIfShown("chain offer", {1217, 68}, 1s, 3s);
    a_.step("rs 13");
    closeIfShown("lifetime offer", {1162, 135}, 1s, 3s);
    a_.step("rs 13.1");
    closeIfShown("finished duel", actions::screens::kCastPress, 1s, 3s);
    a_.step("rs 13.2");
    if (p_.TmRetartTekrarBekleme.enabled()) return;
    replayMacro(kReplay);
    restartRepeatTimer();
}

void RestartRecovery::closeLeftovers() {
    a_.step("rs 21");
    closeIfShown("first-open", actions::screens::kFirstOpenClose, 1s, 3s);
    a_.step("rs 22");
    closeIfShown("offer", actions::screens::kOfferClose, 1s, 3s);
    a_.step("rs 23");
    closeIfShown("first-open", actions::screens::kFirstOpenClose, 1s, 3s);
    a_.step("rs 24");
    closeIfShown("offer", actions::screens::kOfferClose, 1s, 3s);
    a_.step("rs 25");
    closeIfShown("gift (ratio)", actions::screens::kGiftClose, 1s, 3s);
    a_.step("rs 26");
    closeIfShown("news", {1074, 194}, 1s, 3s);
    a_.step("rs 26.1");
    closeIfShown("chain offer", {1217, 68}, 1s, 3s);
    a_.step("rs 27");
    closeIfShown("lifetime offer", {1162, 135}, 1s, 3s);
    a_.step("rs 27.1");
    closeIfShown("finished duel", actions::screens::kCastPress, 1s, 3s);
}

void RestartRecovery::castScreenWait(bool second) {
    static constexpr std::array<std::string_view, 12> kFirst{"rs 28", "rs 29", "rs 30", "rs 31",
                                                             "rs 32", "rs 33", "rs 34", "rs 35",
                                                             "rs 36", "rs 37", "rs 38", "rs 38.1"};
    static constexpr std::array<std::string_view, 12> kSecond{"rs 39", "rs 40", "rs 41", "rs 42",
                                                              "rs 43", "rs 44", "rs 45", "rs 46",
                                                              "rs 47", "rs 48", "rs 49", "rs 49.1"};
    const auto& labels = second ? kSecond : kFirst;
    SameScreenClock screen;
    screen.reset(a_.waits.runtime().now());
    while (!matches("cast screen") && a_.state.Durdur) {
        checkNotFrozen(screen);
        a_.step(labels[0]);
        a_.wait(1500ms);
        if (matches("quick claim")) {
            a_.wait(1s);
            if (a_.count(actions::screens::kBlueBar) < 21)
                clickAt(actions::screens::kQuickClaimPress, 2);
            else
                clickAt(actions::screens::kQuickClaimLowPress, 2);
        }
        a_.step(labels[1]);
        if (matches("claim all")) {
            a_.wait(1s);
            clickAt(actions::screens::kClaimAllPress, 2);
            a_.wait(2500ms);
        }
        a_.step(labels[2]);
        if (!matches("first-open") && !matches("quick claim") && !matches("claim all"))
            clickAt({1053, 638}, 1);
        a_.step(labels[3]);
        battleResult(actions::screens::kBattleWonNoScore, actions::screens::kBattleWonColour);
        a_.step(labels[4]);
        battleResult(actions::screens::kBattleLostNoScore, actions::screens::kBattleLostColour);
        a_.step(labels[5]);
        closeIfShown("event message", {1077, 182}, 0s, 2s);
        a_.step(labels[6]);
        closeIfShown("news", {1074, 194}, 0s, 2s);
        a_.step(labels[7]);
        closeIfShown("gift (ratio)", actions::screens::kGiftClose, 0s, 2s);
        closeIfShown("first-open", actions::screens::kFirstOpenClose, 0s, 2s);
        a_.step(labels[8]);
        closeIfShown("offer", actions::screens::kOfferClose, 0s, 2s);
        a_.step(labels[9]);
        closeIfShown("chain offer", {1217, 68}, 0s, 2s);
        a_.step(labels[10]);
        closeIfShown("lifetime offer", {1162, 135}, 1s, 3s);
        a_.step(labels[11]);
        closeIfShown("finished duel", actions::screens::kCastPress, 1s, 3s);
    }
    a_.step(labels[11]);
}

// The macro's replays bring back a game that stays away while the recovery waits for it to load;
// nothing does once it is back and the pop-ups are being closed, so a game that freezes or
// crashes there would be tapped for ever.
void RestartRecovery::checkNotFrozen(SameScreenClock& screen) {
    const auto now = a_.waits.runtime().now();
    if (screen.look(a_.working, now) || screen.unchanged(now) <= kRecoveryFrozenLimit) return;
    if (resumes_) p_.TmRestart.start();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(kRecoveryFrozenLimit);
    const std::string reason =
        "The game did not come back to its fishing screen during the restart: "
        "the same screen for " +
        std::to_string(minutes.count()) + " minutes.";
    p_.gaveUp(reason);
    // The pass's next wait unwinds the recovery, as for any stop.
}

void RestartRecovery::resume() {
    const std::string value = a_.state.RestartHangiIslem;
    for (const auto& row : table_) {
        if (row.value != value) continue;
        if (!row.start) {
            if (p_.log)
                p_.log(std::string(row.process) +
                       " is not available in this version: nothing resumed after the restart.");
            return;
        }
        resuming.emit(value);
        row.start();
        return;
    }
    if (p_.log) p_.log("No process to resume after the restart (\"" + value + "\").");
}

}  // namespace brenvale::supervision
