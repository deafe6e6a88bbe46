// The pictures check at each process's start, on the simulated game through the Engine as the
// program wires it: a process asks for the pictures it binds itself, names those that are missing
// and does not start; a picture only another process binds does not keep it from starting.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "actions/screen_tests.h"
#include "app/windows.h"
#include "forms/headless_dialogs.h"
#include "processes/duel/duel_screen_tests.h"
#include "tests/support/simulated_run.h"
#include "vision/templates/catalogue.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using app::StartButton;

struct StartCase {
    const char* caption;  // the process as its messages name it
    StartButton button;
    const char* picture;  // blanked before the start
    // What the process wants set before it starts at all (Challenge with Radar's radar values).
    std::vector<std::pair<std::string_view, std::string_view>> settings = {};
};

struct StartPicturesE2e : e2e::SimulatedRunTest {
    std::size_t shownBefore = 0;  // the messages of the start-up

    // The program on a calm game with `picture` blank, `button` pressed and the run stopped
    // after `length` if it got going.
    void startWithout(const StartCase& c, runtime::Duration length = 20s) {
        startWithout(c, {std::string(c.picture)}, length);
    }
    void startWithout(const StartCase& c, const std::vector<std::string>& pictures,
                      runtime::Duration length = 20s) {
        make(e2e::calmGame(3), {});
        for (const auto& [name, value] : c.settings) set(name, value);
        for (const auto& picture : pictures)
            run->engine().templates().setPicture(picture, base::Image{});
        shownBefore = run->dialogs().messages().size();
        auto& app = run->app();
        const auto stop = run->runtime().scheduleAfter(
            length, [&app] { app.button(app::main_controls::StopAll).click(); });
        app.startButton(c.button).click();
        run->runtime().cancel(stop);
    }
    [[nodiscard]] std::vector<std::string> messages() const {
        std::vector<std::string> out;
        const auto shown = run->dialogs().messages();
        for (std::size_t i = shownBefore; i < shown.size(); ++i)
            out.push_back(shown[i].request.text);
        return out;
    }
    [[nodiscard]] bool saidRunning() const {
        for (const auto& l : json)
            if (l.find("\"status\"") != std::string::npos &&
                (l.find("running") != std::string::npos || l.find("RUNNING") != std::string::npos))
                return true;
        return false;
    }
};

TEST_F(StartPicturesE2e, AProcessWithoutOneOfItsOwnPicturesNamesItAndDoesNotStart) {
    const std::vector<StartCase> cases = {
        {"Cast", StartButton::Cast, "cxImage_Cast"},
        {"Duel", StartButton::Duel, "cxImage_Duello"},
        {"Duel", StartButton::Duel, "cxImage_BalikSec"},
        {"Duel", StartButton::Duel, "cxImage_Vazgec"},
        {"Duel", StartButton::Duel, "cxImage_DuelloSerisi"},
        {"Cup Drop", StartButton::CupDrop, "cxImage_Isabet"},
        {"Boss Hunt", StartButton::BossHunt, "cxImageC_BH_HuntTusu"},
        {"Grand Tournament", StartButton::GrandTournament, "cxImageC_GT_AnaEkran"},
        {"Lucky Lures", StartButton::LuckyLures, "cxImageC_LL_AnaEkran"},
        {"Fishing Battle", StartButton::FishingBattle, "cxImage_FishingBattle"},
        {"Challenge with Radar",
         StartButton::ChallengeRadar,
         "cxImageC_KapismaBitti",
         {{"cxMaskE_RadarUseCount", "1"}, {"cxMaskE_RadarTopValue", "100"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " without " + c.picture);
        startWithout(c);
        const auto said = messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], std::string(c.caption) +
                               " cannot start: neither the remote data service nor the template "
                               "pack provides these pictures: " +
                               c.picture + ".");
        EXPECT_FALSE(saidRunning());
        EXPECT_FALSE(run->app().state().Durdur);
    }
}

TEST_F(StartPicturesE2e, APictureOnlyAnotherProcessBindsDoesNotKeepAProcessFromStarting) {
    const std::vector<StartCase> cases = {
        // The boss fight sign is Cast's alone, the hit marker Cup Drop's.
        {"Duel", StartButton::Duel, "cxImage_BossFight"},
        {"Duel", StartButton::Duel, "cxImage_Isabet"},
        // Their fishing screen is cxImage_CastDuelloYeni.
        {"Fishing Battle", StartButton::FishingBattle, "cxImage_Cast"},
        {"Lucky Lures", StartButton::LuckyLures, "cxImage_Cast"},
        {"Grand Tournament", StartButton::GrandTournament, "cxImage_Cast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " without " + c.picture);
        startWithout(c);
        for (const auto& m : messages()) EXPECT_EQ(m.find("cannot start"), std::string::npos) << m;
        EXPECT_TRUE(saidRunning());
    }
}

// Every picture Cast binds and Duel does not: before each process asked for its own pictures, Duel
// was checked against Cast's list and refused over these.
std::vector<std::string> castOnlyPictures() {
    const auto pictureOf = [](const actions::SlotBinding& b) {
        return !b.picture.empty() ? std::string(b.picture)
                                  : vision::pictureForNamedSlot(b.slot).value_or(std::string());
    };
    std::vector<std::string> duel;
    for (const auto& b : processes::kDuelBindings) duel.push_back(pictureOf(b));
    std::vector<std::string> only;
    for (const auto& b : actions::screens::kCastBindings) {
        const auto picture = pictureOf(b);
        if (!picture.empty() && std::find(duel.begin(), duel.end(), picture) == duel.end() &&
            std::find(only.begin(), only.end(), picture) == only.end())
            only.push_back(picture);
    }
    return only;
}

TEST_F(StartPicturesE2e, DuelStartsWithoutThePicturesOnlyCastBindsAndCastRefusesOverThem) {
    const auto pictures = castOnlyPictures();
    ASSERT_FALSE(pictures.empty());

    startWithout({"Duel", StartButton::Duel, ""}, pictures);
    for (const auto& m : messages()) EXPECT_EQ(m.find("cannot start"), std::string::npos) << m;
    EXPECT_TRUE(saidRunning());

    startWithout({"Cast", StartButton::Cast, ""}, pictures);
    const auto said = messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("Cast cannot start: ", 0), 0u) << said[0];
    for (const auto& picture : pictures) EXPECT_NE(said[0].find(picture), std::string::npos);
    EXPECT_FALSE(saidRunning());
}

}  // namespace
}  // namespace brenvale
