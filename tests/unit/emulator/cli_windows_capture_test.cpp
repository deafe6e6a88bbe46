#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli.h"
#include "files/image_io.h"
#include "testbed/temp_folder.h"
#include "tests/support/cli_run.h"

namespace brenvale::cli {
namespace {

namespace fs = std::filesystem;

using testsupport::CliRun;
using testsupport::runCli;

TEST(CliWindows, ListsTheSimulatedDesktopTopDownAndTheChoice) {
    const CliRun r = runCli({"windows", "--backend", "sim"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto browser = r.out.find("\"Reelstorm tips - Browser\"");
    const auto bs = r.out.find("\"BlueStacks App Player\"");
    const auto nox = r.out.find("\"NoxPlayer\"");
    ASSERT_NE(browser, std::string::npos) << r.out;
    EXPECT_LT(browser, bs);
    EXPECT_LT(bs, nox);
    EXPECT_NE(r.out.find("(40,20)-(1240,720)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("minimised  NoxPlayer"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Discovery chooses: BlueStacks (\"BlueStacks App Player\")"),
              std::string::npos)
        << r.out;
}

TEST(CliWindows, AnUnknownBackendIsNamed) {
    for (const char* command : {"windows", "capture"}) {
        const CliRun r = runCli({command, "--backend", "amiga", "--out", "x.png"});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("there is no backend amiga (sim, x11, win32)"), std::string::npos)
            << r.err;
    }
}

TEST(CliWindows, TheWindowsBackendIsNamedWhereItIsNotBuilt) {
    const CliRun r = runCli({"windows", "--backend", "win32"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("backend win32 is not built into this program"), std::string::npos)
        << r.err;
}

TEST(CliCapture, RunsDiscoveryAndWritesTheWorkingImage) {
    const testbed::TempFolder folder("capture");
    const fs::path file = folder / "capture.png";
    const CliRun r = runCli({"capture", "--backend", "sim", "--out", file.string()});
    ASSERT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("emulator: BlueStacks \"BlueStacks App Player\" at (40,20)-(1354,776)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("crop: 0,3"), std::string::npos);
    const auto image = files::readPng(file);
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image.value().width(), 1314);
    EXPECT_EQ(image.value().height(), 756);
    // The first three rows are not reached by the copy (CropY 3).
    EXPECT_EQ(image.value().pixel(100, 2), base::Rgb{});
    EXPECT_NE(image.value().pixel(100, 3), base::Rgb{});
}

TEST(CliCapture, NeedsAnOutputFile) {
    const CliRun r = runCli({"capture"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("missing --out"), std::string::npos);
}

}  // namespace
}  // namespace brenvale::cli
