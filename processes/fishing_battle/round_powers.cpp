#include "processes/fishing_battle/round_powers.h"

#include <chrono>

#include "processes/fishing_battle/battle_screen_tests.h"
#include "vision/similarity.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

constexpr base::Region kRoundBar{77, 40, 180, 52};
constexpr double kSameRound = 0.995;

std::array<bool*, 5> roundFlags(forms::SharedState& s) {
    return {&s.FbRound1, &s.FbRound2, &s.FbRound3, &s.FbRound4, &s.FbRound5};
}

std::array<std::uint8_t*, 5> roundCounters(forms::SharedState& s) {
    return {&s.R1PowerSayi, &s.R2PowerSayi, &s.R3PowerSayi, &s.R4PowerSayi, &s.R5PowerSayi};
}

}  // namespace

RoundPowers::RoundPowers(RoundPowerParts parts) : p_(std::move(parts)) {
    p_.TmFbRoundTimer.setHandler([this] { TmFbRoundTimerTimer(); });
}

RoundPowers::~RoundPowers() {
    p_.TmFbRoundTimer.stop();
    p_.TmFbRoundTimer.setHandler({});
}

void RoundPowers::TmFbRoundTimerTimer() {
    p_.TmFbRoundTimer.stop();
}

int RoundPowers::currentRound() const {
    const auto flags = roundFlags(p_.actions.state);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (*flags[i]) return static_cast<int>(i) + 1;
    return 0;
}

void RoundPowers::trackRound() {
    auto& s = p_.actions.state;
    const auto flags = roundFlags(s);
    if (s.FbIlkRound) {
        s.FbIlkRound = false;
        for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = i == 0;
        p_.capture.ResimYakala();
        reference_ = vision::cutOut(p_.actions.working, kRoundBar);
        return;
    }
    if (p_.TmFbRoundTimer.enabled()) return;
    if (!p_.actions.test(vision::findScreenTest(kBattleTests, "cast button'"))) return;
    const base::Image now = vision::cutOut(p_.actions.working, kRoundBar);
    if (!reference_.empty() && vision::matches(vision::similarity(reference_, now), kSameRound))
        return;
    reference_ = now;
    // The bar changed while the cast button shows: the next round began (after the fifth, none).
    const int round = currentRound();
    for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = round > 0 && i == std::size_t(round);
    p_.TmFbRoundTimer.start();
}

void RoundPowers::toggle(const vision::ScreenTest& slot) const {
    p_.actions.click(slot.region.x1, slot.region.y1, 2);
    p_.actions.wait(100ms);
}

void RoundPowers::GuclendiriciTakip(bool SadeceRoundBak, bool RadarAc) {
    const auto& a = p_.actions;
    auto& f = p_.mainForm;
    if (a.comparer.FishingBattleOdulEkrani()) return;
    a.wait(100ms);
    trackRound();

    const int round = currentRound();
    const RoundControls* r = round > 0 ? &kRounds[static_cast<std::size_t>(round - 1)] : nullptr;
    if (r != nullptr) {
        if (p_.showRoundPage) p_.showRoundPage(round);
        if (!SadeceRoundBak) ++*roundCounters(a.state)[static_cast<std::size_t>(round - 1)];
    }
    if (SadeceRoundBak || a.comparer.FishingBattleOdulEkrani()) return;

    const bool event = a.test(kBattlePowers.eventMark);
    const auto& slots = event ? kBattlePowers.event : kBattlePowers.normal;
    std::array<bool, 6> active{};
    for (std::size_t i = 0; i < slots.size(); ++i) active[i] = a.test(slots[i]);
    std::array<bool, 6> toggles{};
    toggles[3] = RadarAc ? !active[3] : active[3];

    if (f.get<forms::CheckBox>(kPreventBaitFB).checked()) p_.traps.TuzakKapatAc("FB");

    bool winning = false;
    if (r != nullptr && f.get<forms::CheckBox>(r->whileWinning).checked())
        for (const auto& row : kWinningRows)
            if (a.comparer.ResimKiyasla2(row.x, row.y, row.x1, row.y1, "ImageEnView609", false)) {
                winning = true;
                break;
            }

    const bool basicRod = a.test(vision::findScreenTest(kBattleTests, "basic rod"));
    if (!f.get<forms::CheckBox>(kUsePower).checked() || basicRod) {
        // Every booster off; the radar as the cast asks.
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (i == 3 ? toggles[3] : active[i]) toggle(slots[i]);
    } else {
        if (r != nullptr) {
            const int start = f.get<forms::ComboBox>(r->startFrom).itemIndex() + 1;
            const int count = *roundCounters(a.state)[static_cast<std::size_t>(round - 1)];
            for (std::size_t b = 0; b < kBoosterSlots.size(); ++b) {
                const auto i = static_cast<std::size_t>(kBoosterSlots[b] - 1);
                toggles[i] = f.get<forms::CheckBox>(r->powers[b]).checked()
                                 ? (active[i] && count < start) || (!active[i] && count >= start)
                                 : active[i];
            }
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (winning) {
                // The boosters go off while the player leads; the radar still follows the cast,
                // whose radar selection would otherwise wait for a list that never comes.
                if (i == 3) {
                    if (toggles[3])
                        toggle(slots[3]);
                    else
                        a.wait(100ms);
                } else if (active[i]) {
                    toggle(slots[i]);
                }
            } else if (toggles[i]) {
                toggle(slots[i]);
            }
        }
    }
    if (r != nullptr) {
        const int seconds = f.get<forms::ComboBox>(r->castWait).itemIndex();
        if (seconds > 0) a.wait(std::chrono::seconds(seconds));
    }
}

// ---- the round pages' handlers ------------------------------------------------------------------

void MultiHookAvailability(forms::Form& f, std::string_view round) {
    for (const auto& r : kRounds) {
        if (round.size() != 2 || r.page.back() != round.back()) continue;
        bool all = true;
        for (const auto p : r.powers) all = all && f.get<forms::CheckBox>(p).checked();
        auto& box = f.get<forms::CheckBox>(r.multiHook);
        if (all && f.get<forms::ComboBox>(r.radarCount).itemIndex() > 0) {
            box.setEnabled(true);
        } else {
            box.setChecked(false);
            box.setEnabled(false);
        }
    }
}

void connectRoundPowerHandlers(forms::Form& f) {
    for (const auto& r : kRounds) {
        const std::string round = "R" + std::string(1, r.page.back());
        for (const auto p : r.powers)
            f.get<forms::CheckBox>(p).propertiesChanged.connect(
                [&f, round] { MultiHookAvailability(f, round); });
        auto& multi = f.get<forms::CheckBox>(r.multiHook);
        multi.propertiesChanged.connect([&f, &multi, count = r.multiHookCount] {
            auto& c = f.get<forms::ComboBox>(count);
            c.setEnabled(multi.checked());
            if (!multi.checked()) c.setItemIndex(0);
        });
        auto& fast = f.get<forms::CheckBox>(r.fastClaim);
        fast.propertiesChanged.connect([&f, &fast, stops = r.starStops] {
            const bool open = !fast.checked() && f.get<forms::CheckBox>(kUsePower).checked();
            for (const auto s : stops) {
                auto& box = f.get<forms::CheckBox>(s);
                if (fast.checked()) box.setChecked(false);
                box.setEnabled(open);
            }
        });
        // At most one star stop per round: checking one clears the other two.
        for (const auto s : r.starStops) {
            auto& box = f.get<forms::CheckBox>(s);
            box.propertiesChanged.connect([&f, &box, stops = r.starStops, self = s] {
                if (!box.checked()) return;
                for (const auto other : stops)
                    if (other != self) f.get<forms::CheckBox>(other).setChecked(false);
            });
        }
    }
    auto& usePower = f.get<forms::CheckBox>(kUsePower);
    usePower.propertiesChanged.connect([&f, &usePower] {
        const bool on = usePower.checked();
        for (const auto& r : kRounds) f.get<forms::CheckBox>(r.variants).setChecked(false);
        for (const auto& r : kRounds)
            for (const auto p : r.powers) f.get<forms::CheckBox>(p).setChecked(false);
        for (const auto& r : kRounds) f.get<forms::CheckBox>(r.whileWinning).setChecked(false);
        for (const auto& r : kRounds)
            for (const auto s : r.starStops) f.get<forms::CheckBox>(s).setChecked(false);
        for (const auto& r : kRounds) {
            auto& count = f.get<forms::ComboBox>(r.radarCount);
            count.setEnabled(false);
            count.setItemIndex(0);
        }
        for (const auto& r : kRounds) {
            for (const auto p : r.powers) f.get(p).setEnabled(on);
            f.get(r.whileWinning).setEnabled(on);
            f.get(r.startFrom).setEnabled(on);
            f.get(r.radarCount).setEnabled(on);
            const bool stopsOpen = on && !f.get<forms::CheckBox>(r.fastClaim).checked();
            for (const auto s : r.starStops) f.get(s).setEnabled(stopsOpen);
        }
    });
}

void connectCastPowerHandlers(forms::Form& f) {
    auto& mode = f.get<forms::ComboBox>("cxComboBox1");
    mode.propertiesChanged.connect([&f, &mode] {
        const bool off = mode.itemIndex() <= 0;
        for (const auto name : {"cxCheck_Power1", "cxCheck_Power2", "cxCheck_Power3",
                                "cxCheck_Power5", "cxCheck_Power6"}) {
            auto& box = f.get<forms::CheckBox>(name);
            if (off) box.setChecked(false);
            box.setEnabled(!off);
        }
    });
}

}  // namespace brenvale::processes
