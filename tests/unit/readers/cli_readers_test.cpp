#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "files/image_io.h"
#include "reader_fixture.h"

namespace brenvale::vision {
namespace {

namespace fs = std::filesystem;

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = cli::runCli(args, out, err);
    return {code, out.str(), err.str()};
}

class ReaderCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("brenvale-readers-cli-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const base::Image& image) {
        const auto path = dir_ / name;
        EXPECT_FALSE(files::writePng(path, image).has_value());
        return path.string();
    }

    fs::path dir_;
};

TEST_F(ReaderCommands, ReadNumberPrintsTheValueOrTheDigits) {
    REQUIRE_TESSERACT();
    base::Image screen(1280, 720, base::Rgb{12, 70, 120});
    sim::paintTrophyCount(screen, testing::fonts(), 2048);
    const std::string file = write("trophies.png", screen);
    const std::string region = "1063,75,1120,94";
    CliRun r = run({"read-number", "--image", file, "--region", region, "--saturation", "-150"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2048\n");
    r = run({"read-number", "--image", file, "--region", "0,0,40,40", "--digits"});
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
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST_F(ReaderCommands, ReadScorePrintsTheCatchScore) {
    base::Image screen(1280, 720, base::Rgb{12, 70, 120});
    TemplateLibrary pack;
    ASSERT_TRUE(pack.loadPack(BRENVALE_TEST_PACK_DIR).complete());
    sim::paintCatchCard(screen, pack, sim::CatchCard{4, "Epic", "3071", std::nullopt, 0});
    CliRun r = run({"read-score", "--image", write("card.png", screen)});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3071\n");
    r = run({"read-score", "--image",
             write("sea.png", base::Image(1280, 720, base::Rgb{12, 70, 120})), "--pack",
             BRENVALE_TEST_PACK_DIR});
    EXPECT_EQ(r.out, "0\n");
    r = run({"read-score", "--image", write("x.png", base::Image(4, 4)), "--pack",
             (dir_ / "nowhere").string()});
    EXPECT_EQ(r.code, 2);
}

}  // namespace
}  // namespace brenvale::vision
