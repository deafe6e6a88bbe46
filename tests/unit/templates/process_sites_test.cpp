// Every screen test of every process against the template catalogue: the picture its slot holds
// is in the catalogue and in the process's coverage, and the catalogue has a site for it at
// exactly that region with the same comparison, threshold and capture rule. The processes' tables
// are what the program runs; the catalogue states the same sites for the pack tools and the
// simulated game, so the two must never drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "actions/game_actions.h"
#include "actions/resource_collection.h"
#include "actions/reward_popups.h"
#include "actions/screen_tests.h"
#include "actions/trap_toggle.h"
#include "base/region.h"
#include "processes/boss_hunt/boss_hunt_process.h"
#include "processes/cast/cast_screen_tests.h"
#include "processes/challenge/challenge_radar_process.h"
#include "processes/challenge/challenge_scheduler.h"
#include "processes/duel/cup_drop.h"
#include "processes/duel/duel_screen_tests.h"
#include "processes/events/event_screen_tests.h"
#include "processes/fight/fight_modes.h"
#include "processes/fishing_battle/battle_screen_tests.h"
#include "supervision/restart_recovery.h"
#include "vision/templates/catalogue.h"
#include "vision/templates/screens.h"

namespace brenvale::vision {
namespace {

using actions::SlotBinding;
using base::Region;

// One comparison as the program runs it: the threshold and capture rule are the ones the
// comparison really applies (most methods have their own fixed threshold and always capture).
struct Comparison {
    std::string_view test;
    Region region;
    std::string_view slot;
    ComparisonKind kind = ComparisonKind::PlainComparison;
    double threshold = 0;
    bool fresh = true;
};

Comparison asRun(const ScreenTest& t) {
    switch (t.method) {
        case Method::ResimKiyasla:
            return {t.name, t.region, t.slot, ComparisonKind::ResimKiyasla, 0.99, true};
        case Method::ResimKiyaslaAyrintili:
            return {t.name, t.region, t.slot, ComparisonKind::ResimKiyaslaAyrintili, 0.996, true};
        case Method::ResimKiyasla2:
            return {t.name, t.region, t.slot, ComparisonKind::ResimKiyasla2, 0.8, t.capture};
        case Method::ResimKiyasla3:
            return {t.name, t.region, t.slot, ComparisonKind::ResimKiyasla3, 0.92, true};
        case Method::ResimKiyaslaOranli:
            return {t.name,      t.region, t.slot, ComparisonKind::ResimKiyaslaOranli,
                    t.threshold, t.capture};
        case Method::ResimKiyaslaHizli:
            break;
    }
    ADD_FAILURE() << t.name << ": the catalogue has no comparison kind for its method";
    return {t.name, t.region, t.slot};
}

// The needle test (any of the four needle pictures, latest capture) and the swipe zones.
void addNeedle(std::vector<Comparison>& out, Region needle) {
    for (std::string_view slot :
         {"ImageEnV_CastIbre1", "ImageEnV_CastIbre2", "ImageEnV_CastIbre3", "ImageEnV_CastIbre4"})
        out.push_back({"needle", needle, slot, ComparisonKind::ResimKiyaslaCastIbre, 0.8, false});
}
void addZones(std::vector<Comparison>& out, std::span<const Region> zones) {
    for (const Region& z : zones)
        out.push_back({"swipe zone", z, "ImageEnV_KaydirmaliBalikIbre",
                       ComparisonKind::ResimKiyaslaCastIsabet, 0.6, true});
}

struct ProcessTable {
    std::string name;
    // The process whose pack coverage must hold the pictures.
    std::string_view coverage;
    std::vector<Comparison> comparisons;
    // What the numbered slots hold while the table runs, in binding order (a later one wins).
    std::vector<std::span<const SlotBinding>> bindings;
};

// Builds one table from the process's own tables, in any mix of spans and single tests.
struct TableBuilder {
    ProcessTable table;
    TableBuilder& tests(std::span<const ScreenTest> rows) {
        for (const ScreenTest& t : rows) table.comparisons.push_back(asRun(t));
        return *this;
    }
    TableBuilder& test(const ScreenTest& t) { return tests({&t, 1}); }
    TableBuilder& named(std::span<const ScreenTest> rows,
                        std::initializer_list<std::string_view> names) {
        for (std::string_view n : names) test(findScreenTest(rows, n));
        return *this;
    }
    TableBuilder& bound(std::span<const SlotBinding> b) {
        table.bindings.push_back(b);
        return *this;
    }
    TableBuilder& needle(Region r) {
        addNeedle(table.comparisons, r);
        return *this;
    }
    TableBuilder& zones(std::span<const Region> z) {
        addZones(table.comparisons, z);
        return *this;
    }
    TableBuilder& powerBar(const processes::PowerBar& bar) {
        test(bar.eventMark);
        tests(bar.normal);
        return tests(bar.event);
    }
};

TableBuilder table(std::string name, std::string_view coverage) {
    TableBuilder b;
    b.table.name = std::move(name);
    b.table.coverage = coverage;
    return b.bound(actions::kGaugeNeedleBindings);
}

std::vector<ProcessTable> processTables() {
    namespace p = processes;
    namespace ft = processes::fight_tests;
    std::vector<ProcessTable> all;
    const auto add = [&](TableBuilder& b) { all.push_back(std::move(b.table)); };

    auto cast = table("Cast", "Cast")
                    .tests(p::kCastTests)
                    .tests(actions::screens::kPowerSlots)
                    .tests(actions::screens::kEventPowerSlots)
                    .needle(p::kNeedleInZone)
                    .zones(p::kSwipeZones)
                    .bound(actions::screens::kCastBindings);
    add(cast);
    auto rewards = table("Reward pop-ups", "Cast")
                       .tests(actions::kRewardTests)
                       .bound(actions::kRewardBindings)
                       .bound(actions::kGreenPackBindings);
    add(rewards);
    auto resources = table("Resource collection", "Cast")
                         .tests(actions::kResourceTests)
                         .bound(actions::kResourceBindings);
    add(resources);
    auto traps = table("Trap toggling", "Cast");
    for (const actions::BaitScreen& s : actions::kBaitScreens)
        if (s.baitLine) traps.test(actions::baitLineTest(*s.baitLine));
    add(traps);

    auto duel = table("Duel", "Duel")
                    .tests(p::kDuelTests)
                    .tests(p::kDuelPowerSlots)
                    .tests(p::kDuelEventPowerSlots)
                    .needle(ft::kNeedleHigh)
                    .zones(ft::kZonesHigh)
                    .bound(p::kDuelBindings);
    add(duel);
    auto cupDrop = table("Cup Drop", "Cup Drop")
                       .named(p::kDuelTests, {"duel task", "fish selection", "home", "broken line",
                                              "offer", "result", "tasks"})
                       .bound(p::kCupDropBindings);
    add(cupDrop);

    auto battle = table("Fishing Battle", "Fishing Battle")
                      .tests(p::kBattleTests)
                      .powerBar(p::kLobbyPowers)
                      .powerBar(p::kBattlePowers)
                      .test(actions::screens::kCatchCard)
                      .test(actions::screens::kGauge3)
                      .needle(ft::kNeedleHigh)
                      .zones(ft::kZonesHigh)
                      .bound(p::kBattleBindings);
    for (const p::ResultButton& b : p::kResultButtons) battle.test(b.picture);
    for (const Region& row : p::kWinningRows)
        battle.test({"winning row", row, Method::ResimKiyasla2, "ImageEnView609", 0.8, false});
    add(battle);

    auto tournament = table("Grand Tournament", "Grand Tournament")
                          .tests(p::kGrandTournamentTests)
                          .needle(ft::kNeedleHigh)
                          .zones(ft::kZonesHigh)
                          .bound(p::kGrandTournamentBindings);
    add(tournament);
    auto lures = table("Lucky Lures", "Lucky Lures")
                     .tests(p::kLuckyLuresTests)
                     .needle(ft::kNeedleHigh)
                     .zones(ft::kZonesHigh)
                     .bound(p::kLuckyLuresBindings);
    for (const p::LuckyLuresPower& power : p::kLuckyLuresPowers) lures.test(power.test);
    add(lures);

    auto radar = table("Challenge with Radar", "Challenge with Radar")
                     .tests(p::challengeRadarTests())
                     .needle(ft::kNeedleLow)
                     .zones(ft::kZonesLow)
                     .bound(actions::screens::kCastBindings);
    add(radar);
    const std::vector<ScreenTest> schedulerTests = p::challengeSchedulerTests();
    auto scheduler = table("Challenge scheduler", "Challenge with Radar")
                         .tests(schedulerTests)
                         .bound(p::challengeSchedulerBindings());
    add(scheduler);

    auto boss =
        table("Boss Hunt", "Boss Hunt").tests(p::kBossHuntTests).bound(p::kBossHuntBindings);
    add(boss);
    auto restart = table("Restart recovery", "Restart recovery")
                       .tests(supervision::restartRecoveryTests())
                       .bound(supervision::restartRecoveryBindings());
    add(restart);
    return all;
}

// The picture the slot holds while the table runs; empty when nothing says.
std::string pictureOf(const ProcessTable& t, std::string_view slot) {
    std::optional<std::string> bound;
    for (std::span<const SlotBinding> bindings : t.bindings)
        for (const SlotBinding& b : bindings)
            if (b.slot == slot)
                bound = b.picture.empty() ? pictureForNamedSlot(slot).value_or("")
                                          : std::string(b.picture);
    if (bound) return *bound;
    return pictureForNamedSlot(slot).value_or("");
}

std::string describe(Region r) {
    std::ostringstream s;
    s << "(" << r.x << "," << r.y << ")-(" << r.x1 << "," << r.y1 << ")";
    return s.str();
}

class ProcessSites : public ::testing::TestWithParam<ProcessTable> {};

TEST_P(ProcessSites, EveryComparisonHasItsCatalogueSite) {
    const ProcessTable& t = GetParam();
    const ProcessPictures* coverage = findProcess(t.coverage);
    ASSERT_NE(coverage, nullptr) << t.coverage;
    for (const Comparison& c : t.comparisons) {
        const std::string where = t.name + ", " + std::string(c.test) + " (" + std::string(c.slot) +
                                  " at " + describe(c.region) + ")";
        const std::string picture = pictureOf(t, c.slot);
        ASSERT_FALSE(picture.empty()) << where << ": no picture is bound to the slot";
        ASSERT_NE(findPicture(picture), nullptr) << where << ": " << picture << " not catalogued";
        EXPECT_NE(std::find(coverage->pictures.begin(), coverage->pictures.end(), picture),
                  coverage->pictures.end())
            << where << ": " << picture << " is not in " << t.coverage << "'s coverage";

        std::vector<const ComparisonSite*> here;
        for (const ComparisonSite& s : comparisonSites())
            if (s.picture == picture && s.region == c.region) here.push_back(&s);
        ASSERT_FALSE(here.empty())
            << where << ": the catalogue has no site of " << picture << " at that region";
        const bool agrees = std::any_of(here.begin(), here.end(), [&](const ComparisonSite* s) {
            return s->kind == c.kind && s->threshold == c.threshold && s->freshCapture == c.fresh;
        });
        EXPECT_TRUE(agrees) << where << ": the catalogue compares " << picture
                            << " there otherwise (kind " << static_cast<int>(here.front()->kind)
                            << ", threshold " << here.front()->threshold.value_or(-1) << ", fresh "
                            << here.front()->freshCapture << "; the process: kind "
                            << static_cast<int>(c.kind) << ", " << c.threshold << ", fresh "
                            << c.fresh << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(AllProcesses, ProcessSites, ::testing::ValuesIn(processTables()),
                         [](const ::testing::TestParamInfo<ProcessTable>& p) {
                             std::string n;
                             for (const char ch : p.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n;
                         });

}  // namespace
}  // namespace brenvale::vision
