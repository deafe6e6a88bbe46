// `brenvale-cli pack`: the exit status a script relies on, and refusals that name the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "files/image_io.h"

namespace brenvale::cli {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(PackCli, VerifyFailsOnlyForANamedProcessThatLacksAPicture) {
    // The built pack lacks the service's cast button, which Cast compares and Boss Hunt does not.
    const std::string pack = BRENVALE_DEFAULT_PACK_DIR;
    const Outcome cast = cli({"pack", "verify", "--pack", pack, "--process", "cast"});
    EXPECT_EQ(cast.code, 1);
    EXPECT_NE(cast.out.find("; missing: cxImage_Cast\n  Duel: "), std::string::npos) << cast.out;
    EXPECT_EQ(cli({"pack", "verify", "--pack", pack, "--process", "Boss Hunt"}).code, 0);
    EXPECT_EQ(cli({"pack", "verify", "--pack", pack}).code, 0);
    EXPECT_EQ(cli({"pack", "verify", "--pack", pack, "--process", "fishing"}).code, 2);
}

TEST(PackCli, ACutOutsideTheImageIsRefusedWithThePicturesNameAndWritesNothing) {
    const fs::path dir =
        fs::temp_directory_path() / ("brenvale-pack-cli-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    ASSERT_FALSE(files::writePng(dir / "small.png", base::Image(600, 400)));
    const Outcome r = cli({"pack", "cut", "--image", (dir / "small.png").string(), "--screen",
                           "fishing", "--out", (dir / "out").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("cxImage_Cast: its region (1068,711)-(1078,721)"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace brenvale::cli
