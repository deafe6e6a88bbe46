// `brenvale-cli pack`: the exit status a script relies on, and refusals that name the picture.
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

TEST(PackCli, VerifyFailsOnlyForANamedProcessThatLacksAPicture) {
    // The built pack lacks the service's cast button, which Cast compares and Boss Hunt does not.
    const std::string pack = BRENVALE_DEFAULT_PACK_DIR;
    const CliRun cast = runCli({"pack", "verify", "--pack", pack, "--process", "cast"});
    EXPECT_EQ(cast.code, 1);
    EXPECT_NE(cast.out.find("; missing: cxImage_Cast\n  Duel: "), std::string::npos) << cast.out;
    EXPECT_EQ(runCli({"pack", "verify", "--pack", pack, "--process", "Boss Hunt"}).code, 0);
    EXPECT_EQ(runCli({"pack", "verify", "--pack", pack}).code, 0);
    EXPECT_EQ(runCli({"pack", "verify", "--pack", pack, "--process", "fishing"}).code, 2);
}

TEST(PackCli, ACutOutsideTheImageIsRefusedWithThePicturesNameAndWritesNothing) {
    const testbed::TempFolder dir("pack-cli");
    ASSERT_FALSE(files::writePng(dir / "small.png", base::Image(600, 400)));
    const CliRun r = runCli({"pack", "cut", "--image", (dir / "small.png").string(), "--screen",
                             "fishing", "--out", (dir / "out").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("cxImage_Cast: its region (1068,711)-(1078,721)"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
}  // namespace brenvale::cli
