// The parts of the X11 backend that need no server: pixel layouts, key tables, lock names,
// the user store, the single-instance guard, the shell's refusals and what its children inherit.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/x11/desktop_services.h"
#include "platform/x11/key_map.h"
#include "platform/x11/pixel_format.h"
#include "platform/x11/xlib.h"
#include "service/service_config.h"
#include "testbed/temp_folder.h"
#include "testbed/test_windows.h"

namespace brenvale::platform::x11 {
namespace {

TEST(PixelFormat, ReadsEveryTrueColorLayout) {
    struct Case {
        const char* name;
        PixelLayout layout;
        std::vector<std::uint8_t> bytes;  // one pixel
        base::Rgb want;
    };
    const std::vector<Case> cases{
        {"32-bit BGRX little-endian",
         {32, false, 0xff0000, 0x00ff00, 0x0000ff},
         {0x30, 0x20, 0x10, 0x00},
         {0x10, 0x20, 0x30}},
        {"32-bit big-endian",
         {32, true, 0xff0000, 0x00ff00, 0x0000ff},
         {0x00, 0x10, 0x20, 0x30},
         {0x10, 0x20, 0x30}},
        {"32-bit RGBX (swapped masks)",
         {32, false, 0x0000ff, 0x00ff00, 0xff0000},
         {0x10, 0x20, 0x30, 0xff},
         {0x10, 0x20, 0x30}},
        {"24-bit packed",
         {24, false, 0xff0000, 0x00ff00, 0x0000ff},
         {0x30, 0x20, 0x10},
         {0x10, 0x20, 0x30}},
        {"16-bit 565 white", {16, false, 0xf800, 0x07e0, 0x001f}, {0xff, 0xff}, {255, 255, 255}},
        {"16-bit 565 pure green", {16, false, 0xf800, 0x07e0, 0x001f}, {0xe0, 0x07}, {0, 255, 0}},
        {"30-bit deep colour",
         {32, false, 0x3ff00000, 0x000ffc00, 0x000003ff},
         {0xff, 0x03, 0x00, 0x00},
         {0, 0, 255}},
    };
    for (const Case& c : cases) {
        base::Image out(3, 2);
        ASSERT_TRUE(convertToRgb(c.bytes.data(), static_cast<int>(c.bytes.size()), c.layout, 1, 1,
                                 out, 2, 1)
                        .ok())
            << c.name;
        EXPECT_EQ(out.pixel(2, 1), c.want) << c.name;
        EXPECT_EQ(out.pixel(0, 0), base::Rgb{}) << c.name << ": untouched pixels stay black";
    }
}

TEST(PixelFormat, RefusesWhatItCannotRead) {
    base::Image out(2, 2);
    const std::uint8_t px[8] = {};
    EXPECT_FALSE(convertToRgb(px, 8, {8, false, 0xe0, 0x1c, 0x03}, 1, 1, out, 0, 0).ok());
    EXPECT_FALSE(convertToRgb(px, 8, {32, false, 0, 0, 0}, 1, 1, out, 0, 0).ok())
        << "palette visuals have no masks";
    EXPECT_FALSE(convertToRgb(px, 8, {32, false, 0xff00ff, 0xff00, 0xff}, 1, 1, out, 0, 0).ok());
    EXPECT_FALSE(convertToRgb(px, 8, {}, 2, 1, out, 1, 0).ok()) << "does not fit";
    EXPECT_FALSE(convertToRgb(px, 4, {}, 2, 1, out, 0, 0).ok()) << "rows too short";
}

TEST(KeyMap, VirtualKeysRoundTrip) {
    struct Case {
        int vk;
        KeySym sym;
    };
    for (const Case& c : {Case{27, XK_Escape}, Case{13, XK_Return}, Case{112, XK_F1},
                          Case{120, XK_F9}, Case{127, XK_F16}, Case{37, XK_Left}, Case{40, XK_Down},
                          Case{46, XK_Delete}, Case{'A', XK_a}, Case{'Z', XK_z}, Case{'0', XK_0},
                          Case{144, XK_Num_Lock}, Case{189, XK_minus}, Case{33, XK_Prior}}) {
        EXPECT_EQ(keysymForVirtualKey(c.vk), std::optional<KeySym>(c.sym)) << c.vk;
        EXPECT_EQ(virtualKeyForKeysym(c.sym), std::optional<int>(c.vk)) << c.vk;
    }
    EXPECT_EQ(virtualKeyForKeysym(XK_Q), std::optional<int>('Q'));
    EXPECT_FALSE(keysymForVirtualKey(0).has_value());
    EXPECT_FALSE(keysymForVirtualKey(255).has_value());
    EXPECT_EQ(keysymForCharacter(U'é'), static_cast<KeySym>(0xe9));
    EXPECT_EQ(keysymForCharacter(U'€'), static_cast<KeySym>(0x010020ac));
    EXPECT_EQ(keysymForCharacter(U'\n'), static_cast<KeySym>(XK_Return));
    EXPECT_EQ(keysymForCharacter(U'\x02'), static_cast<KeySym>(NoSymbol));
}

TEST(DesktopServices, PixelsPerInch) {
    EXPECT_EQ(pixelsPerInch(1600, 423), 96);  // what Xvfb reports by default
    EXPECT_EQ(pixelsPerInch(1920, 508), 96);
    EXPECT_EQ(pixelsPerInch(2880, 508), 144);
    EXPECT_EQ(pixelsPerInch(1600, 0), 96) << "no physical size reported";
}

TEST(DesktopServices, LockNamesAreSafeFileNames) {
    EXPECT_EQ(sanitiseLockName("Brenvale"), "Brenvale");
    EXPECT_EQ(sanitiseLockName("Global\\Reel storm/1"), "Global_Reel_storm_1");
    EXPECT_EQ(sanitiseLockName(".."), "_..");
    EXPECT_EQ(sanitiseLockName(""), "_");
}

TEST(DesktopServices, SecondInstanceIsRefusedUntilTheFirstEnds) {
    const testbed::TempFolder dir("x11");
    FileSingleInstance guard(dir.path());
    auto first = guard.acquire("Brenvale/main");
    ASSERT_TRUE(first.ok()) << first.error().message;
    ASSERT_NE(first.value(), nullptr);
    auto second = guard.acquire("Brenvale/main");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value(), nullptr);
    EXPECT_NE(guard.acquire("another name").value(), nullptr);
    first.value().reset();
    EXPECT_NE(guard.acquire("Brenvale/main").value(), nullptr);
    EXPECT_FALSE(FileSingleInstance(dir / "missing").acquire("x").ok());
}

TEST(DesktopServices, UserStoreKeepsValuesAndRefusesDamage) {
    const testbed::TempFolder dir("x11");
    FileUserStore store(dir / "Lureline" / "user.conf");
    EXPECT_EQ(store.read("id").value(), std::nullopt) << "no file yet";
    ASSERT_TRUE(store.write("id", "abc=def").ok());
    ASSERT_TRUE(store.write("veri", "1").ok());
    ASSERT_TRUE(store.write("id", "second").ok());
    EXPECT_EQ(store.read("id").value(), std::optional<std::string>("second"));
    EXPECT_EQ(store.read("veri").value(), std::optional<std::string>("1"));
    EXPECT_FALSE(store.write("bad=key", "x").ok());
    EXPECT_FALSE(store.write("key", "two\nlines").ok());

    std::ofstream(store.file(), std::ios::app) << "this line has no separator\n";
    auto damaged = store.read("id");
    ASSERT_FALSE(damaged.ok());
    EXPECT_NE(damaged.error().message.find("line 3"), std::string::npos) << damaged.error().message;
    EXPECT_FALSE(store.write("id", "third").ok()) << "a damaged file is not rewritten";
    std::ifstream in(store.file());
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "id=second\nveri=1\nthis line has no separator\n");
}

TEST(DesktopServices, ShellNeverGoesThroughAShell) {
    XdgShell shell("brenvale-no-such-opener");
    EXPECT_FALSE(shell.openUrl("https://example.org/a b;rm -rf ~").ok());
    EXPECT_FALSE(shell.openUrl("").ok());
    auto elevated = shell.relaunchElevated("/restart");
    ASSERT_FALSE(elevated.ok());
    EXPECT_EQ(elevated.error().message, "not supported on this desktop");
    EXPECT_FALSE(shell.launchFile("/etc/hostname", "--flag").ok()) << "documents take no arguments";
    EXPECT_TRUE(XdgShell().launchFile("/bin/true", "\"one arg\" two").ok());
}

TEST(DesktopServices, AChildStartedByTheShellDoesNotInheritTheServicePassword) {
    const testbed::TempFolder dir("child-env");
    const auto fifo = dir / "env";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(setenv("BRENVALE_SERVICE_PASSWORD", "child-must-not-see", 1), 0);
    const service::EnvironmentSecretStore secrets;  // as the program does at start
    ASSERT_EQ(secrets.servicePassword(), "child-must-not-see");

    ASSERT_TRUE(XdgShell().launchFile("/bin/sh", "-c \"env > '" + fifo.string() + "'\"").ok());
    // Opening the pipe waits for the child; reading to its end, for the child to finish writing.
    std::ifstream in(fifo);
    const std::string environment((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    EXPECT_NE(environment.find("PATH="), std::string::npos) << "the child wrote its environment";
    EXPECT_EQ(environment.find("BRENVALE_SERVICE_PASSWORD"), std::string::npos);
    EXPECT_EQ(environment.find("child-must-not-see"), std::string::npos);
}

}  // namespace
}  // namespace brenvale::platform::x11
