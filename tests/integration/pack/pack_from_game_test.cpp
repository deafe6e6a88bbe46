// The simulated game paints the synthetic pack where the processes compare it. Here each screen
// it can show is brought up, captured as `brenvale-cli capture` captures the emulator, and cut
// with the pack cutter: every picture the game shows must come out as the synthetic pack has it,
// and the pack cut that way must play Cast as the synthetic pack does.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "cli/emulator_capture.h"
#include "files/image_io.h"
#include "platform/sim/game_surface.h"
#include "simulated_run/simulated_run.h"
#include "testbed/temp_folder.h"
#include "tools/pack/pack.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Point;
using sim::FightKind;
using sim::PopupKind;
using sim::Screen;

// One simulated game on its desktop, with the program's capture pointed at it.
class ShownGame {
public:
    explicit ShownGame(sim::Scenario scenario)
        : world_(runtime_, simulated_run::defaultTemplatePack(), std::move(scenario)),
          platform_(world_.platform()) {
        (void)library_.loadPack(simulated_run::defaultTemplatePack());
        sim::SimulatedReelstorm::deliverServicePictures(library_);
        capture_ = std::make_unique<cli::EmulatorCapture>(platform_, runtime_, library_, log_);
        // Discovery looks for a screen it knows, as a process's start does: the game starts on
        // the fishing screen (or the hunt page), and the screens to cut are brought up after.
        (void)capture();
    }
    sim::ReelstormGame& game() { return world_.game(); }
    // A tap at a working-image point, as the program aims it.
    void tap(Point working) {
        const Point g = platform::sim::gameFromWorking(working);
        game().pointerDown(g);
        game().pointerUp(g);
    }
    bool advanceUntil(const std::function<bool()>& done, runtime::Duration limit = 60s) {
        for (runtime::Duration t{}; t < limit; t += 20ms) {
            if (done()) return true;
            runtime_.advance(20ms);
        }
        return done();
    }
    bool on(Screen s) {
        return advanceUntil([this, s] { return game().screen() == s; });
    }
    const base::Image& capture() {
        EXPECT_TRUE(capture_->capture()) << log_.str();
        return capture_->workingImage();
    }

private:
    runtime::VirtualRuntime runtime_;
    sim::SimulatedReelstorm world_;
    platform::Platform platform_;
    vision::TemplateLibrary library_;
    std::ostringstream log_;
    std::unique_ptr<cli::EmulatorCapture> capture_;
};

sim::Scenario still() {
    sim::Scenario s;
    s.seed = 11;
    s.multiHookChance = 0.0;
    return s;
}

sim::CatchPlan plan(FightKind fight, FightKind reel, int score, bool multiHook = false) {
    sim::CatchPlan p;
    p.fight = fight;
    p.reel = reel;
    p.score = score;
    p.multiHook = multiHook;
    return p;
}

// The pack cut from the game, shared by the tests: it is slow to make.
struct CutFromGame {
    testbed::TempFolder temp{"cut-pack"};
    fs::path folder = temp / "pack";  // made by the first save
    std::map<std::string, base::Image> pictures;
    std::vector<std::string> mismatches;  // "screen: picture"
    std::set<std::string> screens;        // the screens brought up
};

class PackFromGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cut_ = std::make_unique<CutFromGame>();
        cutEveryScreen();
    }
    static void TearDownTestSuite() { cut_.reset(); }

    // Cuts the screen from the capture, keeps every picture, and checks the ones the game shows.
    static void take(ShownGame& g, const std::string& screen, std::vector<std::string> shown,
                     std::optional<int> score = {}) {
        const base::Image& working = g.capture();
        const vision::GameScreen* s = vision::findScreen(screen);
        ASSERT_NE(s, nullptr) << screen;
        auto cut = pack::cutScreen(working, *s, score);
        ASSERT_TRUE(cut.ok()) << cut.error().message;
        ASSERT_TRUE(pack::savePictures(cut_->folder, cut.value()).ok());
        cut_->screens.insert(screen);
        for (const pack::CutPicture& p : cut.value()) {
            cut_->pictures[p.name] = p.image;
            if (std::find(shown.begin(), shown.end(), p.name) == shown.end()) continue;
            if (p.image != synthetic(p.name)) cut_->mismatches.push_back(screen + ": " + p.name);
        }
    }

    static base::Image synthetic(const std::string& name) {
        if (name == "cxImage_Cast") {
            // The service's cast button: the game's own.
            vision::TemplateLibrary game;
            sim::provideGamePictures(game);
            return game.picture(name);
        }
        auto image = files::readPng(simulated_run::defaultTemplatePack() / (name + ".png"));
        return image ? image.value() : base::Image{};
    }

    static std::vector<std::string> powers(const std::string& stem) {
        std::vector<std::string> v;
        for (int i = 1; i <= 6; ++i) v.push_back(stem + std::to_string(i));
        return v;
    }

    static void cutEveryScreen() {
        {
            auto s = still();
            s.powersOn = {true, true, true, true, true, true};
            ShownGame g(s);
            auto shown = powers("cxImageC_PowerCast");
            shown.insert(shown.end(), {"cxImage_Cast", "cxImageC_CastEkranKontrolu",
                                       "cxImageT_TuzakSiyahCizgi"});
            take(g, "fishing", shown);
            take(g, "bluestacks5", {"cxImageC_BlueStacks5", "cxImageC_BlueStacks5_Kisayol"});
        }
        {
            auto s = still();
            s.eventLayout = true;
            s.powersOn = {true, true, true, true, true, true};
            ShownGame g(s);
            auto shown = powers("cxImageP_CastEPower");
            shown.push_back("cxImageP_CastPowerEtkinlik");
            take(g, "fishing-event", shown);
        }
        const std::vector<std::tuple<PopupKind, std::string, std::string>> popups{
            {PopupKind::Gift, "gift", "cxImage_BagisGeldi"},
            {PopupKind::Offer, "special-offer", "cxImageC_SpecialOfferX"},
            {PopupKind::BossFight, "boss-fight-notice", "cxImage_BossFight"},
            {PopupKind::FirstOpen, "first-open", "cxImage_IlkAcilisX"},
            {PopupKind::QuickClaim, "quick-claim", "cxImageC_QuickClaimYeni"},
            {PopupKind::TakeButton, "take-button", "cxImageC_AlTusuYeni"},
        };
        for (const auto& [kind, screen, picture] : popups) {
            ShownGame g(still());
            g.game().showPopup(kind);
            take(g, screen, {picture});
        }
        {
            auto s = still();
            s.resourceSign = sim::ResourceSign::Picture;
            ShownGame g(s);
            g.game().showGreenPack();
            g.game().showResourcesReady();
            take(g, "green-pack", {"cxImageC_YesilPaket"});
            take(g, "resources-ready", {"cxImageF_KaynakGeldi"});
            g.tap({800, 685});  // the green pack opens on the reward screen with claim-all
            ASSERT_TRUE(g.on(Screen::RewardScreen));
            take(g, "reward-screen", {"cxImageC_OdulAlmaEkraniBeklet"});
            take(g, "claim-all", {"cxImageC_QuickClaimAll"});
        }
        {
            ShownGame g(still());
            g.game().showLooseLine();
            take(g, "loose-line", {"cxImageC1_SerbestBirak"});
        }
        {
            auto s = still();
            s.startOnHuntScreen = true;
            ShownGame g(s);
            take(g, "hunt-page", {"cxImageC_BH_AnaEkran"});
        }
        {
            // Radar on, an instant offer on a hold reel, a multi-hook catch.
            auto s = still();
            s.powersOn[3] = true;
            s.script = {plan(FightKind::InstantOffer, FightKind::HoldReel, 12345, true)};
            ShownGame g(s);
            g.tap({1154, 704});
            ASSERT_TRUE(g.on(Screen::Radar));
            take(g, "radar", {"cxImageC_RadarBirak"});
            ASSERT_TRUE(g.on(Screen::Bite));
            take(g, "instant-offer-tap", {"cxImageC_AnindaYakalaTiklamali"});
            g.tap({933, 674});
            ASSERT_TRUE(g.on(Screen::CatchCard));
            take(g, "catch-card",
                 {"cxImageC_CastAlYeni5", "cxImage_Numara1", "cxImage_Numara2", "cxImage_Numara3",
                  "cxImage_Numara4", "cxImage_Numara5"},
                 12345);
            take(g, "multi-hook", {"cxImageC1_MultiHookSagOkGri"});
        }
        {
            auto s = still();
            s.script = {plan(FightKind::InstantOffer, FightKind::SwipeReel, 67890)};
            ShownGame g(s);
            g.tap({1154, 704});
            ASSERT_TRUE(g.on(Screen::Bite));
            take(g, "instant-offer-swipe", {"cxImageC_AnindaYakalaKaydirmali"});
            g.tap({933, 674});
            ASSERT_TRUE(g.on(Screen::CatchCard));
            take(g, "catch-card",
                 {"cxImage_Numara6", "cxImage_Numara7", "cxImage_Numara8", "cxImage_Numara9",
                  "cxImage_Numara0"},
                 67890);
        }
        {
            // A hold reel left alone: the needle comes and goes in all four frames.
            auto s = still();
            s.script = {plan(FightKind::HoldReel, FightKind::HoldReel, 1234)};
            ShownGame g(s);
            g.tap({1154, 704});
            ASSERT_TRUE(g.on(Screen::Bite));
            g.tap({1119, 628});  // strike, then let go
            ASSERT_TRUE(g.on(Screen::HoldFight));
            std::set<int> frames;
            for (int i = 0; i < 200 && frames.size() < 4; ++i) {
                if (!g.advanceUntil([&g] { return g.game().needleInZone(); }, 5s)) break;
                const base::Image& working = g.capture();
                const auto needle = pack::cutPicture(working, "cxImageC1_CastIbre1");
                ASSERT_TRUE(needle.ok());
                for (int k = 1; k <= 4; ++k) {
                    const std::string name = "cxImageC1_CastIbre" + std::to_string(k);
                    if (needle->image != synthetic(name) || frames.contains(k)) continue;
                    frames.insert(k);
                    take(g, "hold-fight-" + std::to_string(k), {"cxImageC1_BalikIbresi2", name});
                }
                g.advanceUntil([&g] { return !g.game().needleInZone(); }, 5s);
            }
            EXPECT_EQ(frames.size(), 4u);
        }
        {
            // A hold reel held out of the zone: the strained sign, then the line breaks.
            auto s = still();
            s.fightWorkMs = {600000, 600000};
            s.script = {plan(FightKind::HoldReel, FightKind::HoldReel, 1234)};
            ShownGame g(s);
            g.tap({1154, 704});
            ASSERT_TRUE(g.on(Screen::Bite));
            g.game().pointerDown(platform::sim::gameFromWorking({1119, 628}));
            bool strained = false;
            while (!strained && g.game().screen() == Screen::HoldFight) {
                const auto sign =
                    pack::cutPicture(g.capture(), "cxImageC_BH_CastTusuBasmaKontrolu");
                strained = sign.ok() && sign->image == synthetic(sign->name);
                if (strained) {
                    take(g, "hold-fight-strained",
                         {"cxImageC1_BalikIbresi2", "cxImageC_BH_CastTusuBasmaKontrolu"});
                }
                g.advanceUntil([] { return false; }, 100ms);
            }
            EXPECT_TRUE(strained);
            ASSERT_TRUE(g.on(Screen::BrokenLine));
            take(g, "broken-line", {"cxImageC_IpKoptu"});
        }
        {
            auto s = still();
            s.script = {plan(FightKind::SwipeReel, FightKind::SwipeReel, 1234)};
            ShownGame g(s);
            g.tap({1154, 704});
            ASSERT_TRUE(g.on(Screen::Bite));
            // The swipe reel starts with a press on the swipe column.
            g.game().pointerDown(platform::sim::gameFromWorking({1175, 438}));
            ASSERT_TRUE(g.on(Screen::SwipeFight));
            ASSERT_TRUE(g.advanceUntil([&g] { return g.game().swipeLevel() >= 1; }));
            take(g, "swipe-fight", {"cxImageC1_BalikIbresi2", "cxImageC_KaydirmaliBalikIbre"});
        }
    }

    static std::unique_ptr<CutFromGame> cut_;
};

std::unique_ptr<CutFromGame> PackFromGame::cut_;

TEST_F(PackFromGame, EveryPictureTheGameShowsIsCutAsTheSyntheticPackHasIt) {
    EXPECT_EQ(cut_->mismatches, std::vector<std::string>{});
    // Every screen the game can show was brought up.
    for (const std::string name :
         {"fishing",           "fishing-event",       "gift",
          "special-offer",     "boss-fight-notice",   "first-open",
          "quick-claim",       "claim-all",           "take-button",
          "green-pack",        "reward-screen",       "resources-ready",
          "loose-line",        "hunt-page",           "radar",
          "instant-offer-tap", "instant-offer-swipe", "catch-card",
          "multi-hook",        "hold-fight-1",        "hold-fight-2",
          "hold-fight-3",      "hold-fight-4",        "hold-fight-strained",
          "broken-line",       "swipe-fight",         "bluestacks5"})
        EXPECT_TRUE(cut_->screens.contains(name)) << name;
    for (int d = 0; d <= 9; ++d) {
        EXPECT_TRUE(cut_->pictures.contains("cxImage_Numara" + std::to_string(d))) << d;
    }
}

// What the game cannot show yet is what Cast's coverage lacks: the challenge screens.
TEST_F(PackFromGame, VerifyFindsCastLackingOnlyTheChallengePictures) {
    const pack::PackReport report = pack::verifyPack(cut_->folder);
    const pack::ProcessCoverage* cast = report.coverage("Cast");
    ASSERT_NE(cast, nullptr);
    for (std::string_view lacking : cast->lacking) {
        EXPECT_TRUE(lacking.starts_with("cxImageC1_Kapisma") ||
                    lacking.starts_with("cxImageC_Kapisma"))
            << lacking;
    }
    EXPECT_EQ(report.count(pack::PictureState::WrongSize), 0);
}

TEST_F(PackFromGame, TheCutPackPlaysCastAsTheSyntheticPackDoes) {
    auto play = [](std::optional<fs::path> programPack) {
        simulated_run::SimulatedRun::Options o;
        o.scenario = sim::playScenario(5, 20min);
        o.programPack = std::move(programPack);
        simulated_run::SimulatedRun run(std::move(o));
        std::vector<simulated_run::CatchSeen> catches;
        run.onCatch = [&catches](const simulated_run::CatchSeen& c) { catches.push_back(c); };
        run.startUp();
        for (const auto& [name, v] :
             {std::pair{"cxCheckBox6", "1"}, std::pair{"cxCheckBox46", "1"}})
            EXPECT_EQ(run.setControl(name, v), std::nullopt);
        const simulated_run::CastRunSummary s = run.play(20min);
        return std::pair{s, catches};
    };
    const auto [synthetic, syntheticCatches] = play(std::nullopt);
    const auto [cut, cutCatches] = play(cut_->folder);
    ASSERT_GT(syntheticCatches.size(), 3u);
    ASSERT_EQ(cutCatches.size(), syntheticCatches.size());
    for (std::size_t i = 0; i < cutCatches.size(); ++i) {
        EXPECT_EQ(cutCatches[i].t, syntheticCatches[i].t) << i;
        EXPECT_EQ(cutCatches[i].score, syntheticCatches[i].score) << i;
        EXPECT_EQ(cutCatches[i].stars, syntheticCatches[i].stars) << i;
        EXPECT_EQ(cutCatches[i].fishClass, syntheticCatches[i].fishClass) << i;
    }
    EXPECT_EQ(cut.casts, synthetic.casts);
    EXPECT_EQ(cut.popupsClosed, synthetic.popupsClosed);
}

}  // namespace
}  // namespace brenvale
