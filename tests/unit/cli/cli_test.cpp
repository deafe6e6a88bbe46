#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "files/image_io.h"
#include "sim/game/scenario_keys.h"
#include "testbed/temp_folder.h"
#include "tests/support/cli_run.h"

namespace brenvale::cli {
namespace {

namespace fs = std::filesystem;

using testsupport::CliRun;
using testsupport::runCli;

class CliTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const base::Image& image) {
        const auto path = dir_ / name;
        EXPECT_FALSE(files::writePng(path, image).has_value());
        return path.string();
    }

    testbed::TempFolder dir_{"cli"};
};

TEST_F(CliTest, SimilarityOfARegionPrintsSixDecimals) {
    base::Image tmpl(2, 1, {255, 255, 255});
    base::Image image(4, 4, {0, 0, 0});
    image.setPixel(1, 1, {255, 255, 255});  // one of the two compared pixels matches
    const auto t = write("t.png", tmpl);
    const auto i = write("i.png", image);
    const CliRun r = runCli({"similarity", "--template", t, "--image", i, "--region", "1,1,3,2"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "0.500000\n");
}

TEST_F(CliTest, HsvAndCount) {
    EXPECT_EQ(runCli({"hsv", "255", "255", "0"}).out, "60 99 99\n");
    EXPECT_EQ(runCli({"hsv", "0", "0", "255"}).out, "240 99 99\n");

    base::Image image(10, 10, {255, 0, 0});
    const auto i = write("red.png", image);
    EXPECT_EQ(
        runCli({"count", "--image", i, "--region", "2,2,5,4", "--hsv", "0,10,90,100,90,100"}).out,
        "6\n");
    EXPECT_EQ(
        runCli({"count", "--image", i, "--region", "5,5,5,9", "--hsv", "0,359,0,100,0,100"}).out,
        "0\n");
}

TEST_F(CliTest, ProbeFindsTheDarkPixelUnderTheBar) {
    base::Image image(1000, 200, {0, 0, 255});
    for (int x = 500; x < 510; ++x) image.setPixel(x, 99, {240, 240, 240});
    image.setPixel(505, 112, {60, 60, 60});
    const auto i = write("bar.png", image);
    EXPECT_EQ(runCli({"probe", "--image", i}).out, "true\n");
    EXPECT_EQ(runCli({"probe", "--image", i, "--fast"}).out, "false\n");
}

TEST_F(CliTest, BadArgumentsGiveOneLineAndExitCodeTwo) {
    const auto i = write("i.png", base::Image(4, 4));
    const std::vector<std::vector<std::string>> cases{
        {},
        {"nonsense"},
        {"hsv", "1", "2"},
        {"hsv", "1", "2", "300"},
        {"count", "--image", i, "--region", "1,2,3", "--hsv", "0,1,2,3,4,5"},
        {"count", "--image", i, "--region", "1,2,3,4", "--hsv", "0,1,2,3,x,5"},
        {"similarity", "--template", (dir_ / "missing.png").string(), "--image", i, "--region",
         "0,0,1,1"},
        {"probe", "--image"},
        {"run", "cast", "--game", "bite_delay_ms=soon"},
        {"run", "cast", "--game", "no_such_key=1"},
        {"run", "multi-duel"},
        {"run", "multi-duel", "--task", "Task -8-:3"},
        {"run", "multi-duel", "--task", "Task -2-:16"},
        {"run", "multi-duel", "--task", "Task -2-"},
        {"run", "duel", "--task", "Task -2-:3"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_TRUE(r.out.empty());
        if (!args.empty()) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

TEST_F(CliTest, RunMultiDuelTakesItsTasksFromTheDataFolderWhenNoneAreGiven) {
    {
        std::ofstream file(dir_ / "MultipleDuelData.txt", std::ios::binary);
        file << "EventTask\tWonDuel\tWin\tSil\tFirstFish\r\nTask -3-\t2\t1\t\tTrue\r\n";
    }
    const CliRun r = runCli(
        {"run", "multi-duel", "--data-dir", dir_.path().string(), "--for", "20s", "--seed", "2"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(
        r.out.find("\"event\":\"task_advance\",\"task\":\"Task -3-\",\"wins\":1,\"wanted\":2"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("    Task -3-  wins 1, wanted 2\n"), std::string::npos) << r.out;
}

// The restart macro a run plays with. The runner puts its own preset (BlueStacks 5, the
// simulated desktop's emulator) only into a data folder it made; a folder that holds the user's
// saved macro keeps it unless `--preset` asks for another. No run prints the message that a
// user's click on a preset entry gets.
TEST_F(CliTest, RunLoadsItsPresetOnlyIntoItsOwnFolderOrWhenAsked) {
    const auto fileText = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path user = dir_ / "user";
    const fs::path macro = user / "RestartSettings.txt";
    fs::create_directory(user);
    // The user's macro, saved by a run that asked for LdPlayer 9.
    const CliRun saving = runCli({"run", "cast", "--for", "5s", "--data-dir", user.string(),
                                  "--preset", "LdPlayer 9:2", "--show", "cxMaskEdit45"});
    ASSERT_EQ(saving.code, 0) << saving.err;
    ASSERT_NE(saving.out.find("cxMaskEdit45=LdPlayer 9\n"), std::string::npos) << saving.out;
    const std::string saved = fileText(macro);
    ASSERT_NE(saved.find("LdPlayer 9"), std::string::npos);

    struct Case {
        std::string name;
        std::vector<std::string> options;
        std::string emulator;  // "Emulator used" during the run
        std::string fileHas;   // the emulator RestartSettings.txt names afterwards
    };
    const std::vector<Case> cases{
        {"the user's folder", {"--data-dir", user.string()}, "LdPlayer 9", ""},
        {"the user's folder with --preset",
         {"--data-dir", user.string(), "--preset", "BlueStacks 5:1"},
         "BlueStacks 5",
         "BlueStacks 5"},
        {"a folder the runner makes",
         {"--data-dir", (dir_ / "new").string()},
         "BlueStacks 5",
         "BlueStacks 5"},
        {"no folder given", {}, "BlueStacks 5", "BlueStacks 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"run", "cast", "--for", "5s", "--show", "cxMaskEdit45"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("cxMaskEdit45=" + c.emulator + "\n"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Macro loaded"), std::string::npos) << r.out;
        if (c.options.empty()) continue;
        const std::string after = fileText(fs::path(c.options[1]) / "RestartSettings.txt");
        if (c.fileHas.empty())
            EXPECT_EQ(after, saved);  // byte for byte what the user saved
        else
            EXPECT_NE(after.find(c.fileHas), std::string::npos) << after;
    }
}

TEST_F(CliTest, RunHelpListsEveryScenarioKey) {
    const CliRun r = runCli({"run", "--help"});
    EXPECT_EQ(r.code, 0);
    const auto keys = sim::scenarioKeys();
    for (const auto& key : keys.all())
        EXPECT_NE(r.out.find("  " + key.name + " "), std::string::npos) << key.name;
}

TEST_F(CliTest, DemoFindsEveryPaintedPictureAndNothingElse) {
    const auto out = (dir_ / "screen.png").string();
    const CliRun r = runCli({"demo", "--out", out});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("found cxImageC_CastEkranKontrolu"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("6 of "), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(out));
}

}  // namespace
}  // namespace brenvale::cli
