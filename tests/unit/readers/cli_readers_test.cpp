#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli.h"
#include "files/image_io.h"
#include "reader_fixture.h"
#include "testbed/temp_folder.h"
#include "tests/support/cli_run.h"

namespace brenvale::vision {
namespace {

namespace fs = std::filesystem;

using testsupport::CliRun;
using testsupport::runCli;

class ReaderCommands : public ::testing::Test {
protected:
    std::string write(const std::string& name, const base::Image& image) {
        const auto path = dir_ / name;
        EXPECT_FALSE(files::writePng(path, image).has_value());
        return path.string();
    }

    testbed::TempFolder dir_{"readers-cli"};
};

TEST_F(ReaderCommands, ReadNumberPrintsTheValueOrTheDigits) {
    REQUIRE_TESSERACT();
    base::Image screen(1280, 720, base::Rgb{12, 70, 120});
    sim::paintTrophyCount(screen, testing::fonts(), 2048);
    const std::string file = write("trophies.png", screen);
    const std::string region = "1063,75,1120,94";
    CliRun r = runCli({"read-number", "--image", file, "--region", region, "--saturation", "-150"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2048\n");
    r = runCli({"read-number", "--image", file, "--region", "0,0,40,40", "--digits"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "\n");  // plain sea: no digit at all
}

TEST_F(ReaderCommands, ReadNumberRefusesBadArguments) {
    const std::string file = write("plain.png", base::Image(10, 10));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read-number", "--image", file},
          {"read-number", "--image", file, "--region", "1,2,3"},
          {"read-number", "--image", file, "--region", "0,0,5,5", "--saturation", "-100"},
          {"read-number", "--image", (dir_ / "missing.png").string(), "--region", "0,0,5,5"}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST_F(ReaderCommands, ReadScorePrintsTheCatchScore) {
    base::Image screen(1280, 720, base::Rgb{12, 70, 120});
    TemplateLibrary pack;
    ASSERT_TRUE(pack.loadPack(BRENVALE_TEST_PACK_DIR).complete());
    sim::paintCatchCard(screen, pack, sim::CatchCard{4, "Epic", "3071", std::nullopt, 0});
    CliRun r = runCli({"read-score", "--image", write("card.png", screen)});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3071\n");
    r = runCli({"read-score", "--image",
                write("sea.png", base::Image(1280, 720, base::Rgb{12, 70, 120})), "--pack",
                BRENVALE_TEST_PACK_DIR});
    EXPECT_EQ(r.out, "0\n");
    r = runCli({"read-score", "--image", write("x.png", base::Image(4, 4)), "--pack",
                (dir_ / "nowhere").string()});
    EXPECT_EQ(r.code, 2);
}

}  // namespace
}  // namespace brenvale::vision
