#include "input/send_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "forms/headless_dialogs.h"
#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "tests/unit/input/fakes.h"

namespace brenvale::input {
namespace {

struct KeyFixture : ::testing::Test {
    runtime::VirtualRuntime rt;
    testing::FakeInputDevice device{rt};
    forms::HeadlessDialogs dialogs;
    int checks = 0;
    KeySender sender{device, dialogs, rt, [this] { ++checks; }};

    // The key events as "d:name" / "u:name", blank-separated.
    [[nodiscard]] std::string typed() const {
        std::string out;
        for (const auto& e : device.keys) {
            if (!out.empty()) out += ' ';
            out += e.down ? "d:" : "u:";
            out += keyName(e.key.virtualKey);
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& m : dialogs.messages()) {
            EXPECT_EQ(m.request.caption, "SendKeys");
            out.push_back(m.request.text);
        }
        return out;
    }

    static std::string keyName(int vk) {
        switch (vk) {
            case 13:
                return "enter";
            case 16:
                return "shift";
            case 17:
                return "ctrl";
            case 18:
                return "alt";
            case 27:
                return "esc";
            case 37:
                return "left";
            case 115:
                return "f4";
            case 116:
                return "f5";
            case 187:
                return "=";
            case 219:
                return "[";
            case 221:
                return "]";
            default:
                return std::string(1, static_cast<char>(vk));
        }
    }
};

TEST_F(KeyFixture, TextsBecomeKeyEvents) {
    struct Case {
        const char* text;
        const char* keys;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"{ESC}", "d:esc u:esc", {}},
        {"{esc 2}", "d:esc u:esc d:esc u:esc", {}},
        {"{Escape}", "d:esc u:esc", {}},
        {"{ESC 0}", "", {}},
        {"{{}", "d:shift d:[ u:[ u:shift", {}},
        {"{}}", "d:shift d:] u:] u:shift", {}},
        {"{+}", "d:shift d:= u:= u:shift", {}},
        {"{a}", "d:A u:A", {}},
        {"{a 3}", "d:A u:A d:A u:A d:A u:A", {}},
        {"~", "d:enter u:enter", {}},
        {"{F5}", "d:f5 u:f5", {}},
        {"%{F4}", "d:alt d:f4 u:f4 u:alt", {}},
        {"a B", "d:A u:A d:  u:  d:shift d:B u:B u:shift", {}},
        // A modifier lasts for the next key only, or for a whole group.
        {"+a", "d:shift d:A u:A u:shift", {}},
        {"^ab", "d:ctrl d:A u:A u:ctrl d:B u:B", {}},
        {"^(ab)", "d:ctrl d:A u:A d:B u:B u:ctrl", {}},
        {"+^a", "d:shift d:ctrl d:A u:A u:shift u:ctrl", {}},
        // A capital inside a Shift group does not let go of the group's Shift.
        {"+(aBc)", "d:shift d:A u:A d:B u:B d:C u:C u:shift", {}},
        // An unclosed group or a lone modifier is let go at the end.
        {"^(ab", "d:ctrl d:A u:A d:B u:B u:ctrl", {}},
        {"+", "d:shift u:shift", {}},
        {"{NOPE}", "", {"Invalid Key Name"}},
        {"{NOPE}~", "d:enter u:enter", {"Invalid Key Name"}},
        {"{}", "", {"Invalid Key Name"}},
        {"{ESC x}", "", {"Invalid Key Name"}},
        {"{ESC -1}", "", {"Invalid Key Name"}},
        {"{ESC 101}", "", {"Invalid Key Name"}},  // a count this large would hang the program
        {"{F 3333333}", "", {"Invalid Key Name"}},
        {"{ESCAPEESCAPEESCAPEESCAPE}", "", {"Invalid Key Name"}},
        {"{ESC", "", {"No Close"}},
        {"a{ESC", "d:A u:A", {"No Close"}},
        {"+{ESC", "d:shift u:shift", {"No Close"}},
        {"+{NOPE}a", "d:shift d:A u:A u:shift", {"Invalid Key Name"}},
        {"\xC3\xA9", "", {"Invalid KeyName"}},  // "é": no key on this layout
        {"#a", "d:A u:A", {"Invalid KeyName"}},
        {"\xFF", "", {"Invalid KeyName"}},  // not UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        device.keys.clear();
        dialogs.clearRecords();
        const auto status = sender.SendKeys(c.text, false);
        EXPECT_EQ(typed(), c.keys);
        EXPECT_EQ(shown(), c.messages);
        EXPECT_EQ(status.ok(), c.messages.empty());
        if (!status.ok()) {
            EXPECT_EQ(status.error().message, c.messages.front());
        }
    }
}

TEST_F(KeyFixture, EachKeyCarriesItsScanCodeAndTheNavigationKeysAreExtended) {
    ASSERT_TRUE(sender
                    .SendKeys("{PGUP}{PGDN}{END}{HOME}{LEFT}{UP}{RIGHT}{DOWN}{INS}{DEL}"
                              "{ESC}{ENTER}{TAB}{BS}{PRTSC}{HELP}{F1}a",
                              false)
                    .ok());
    std::set<int> extended;
    for (const auto& e : device.keys) {
        EXPECT_EQ(e.key.scanCode, 1000 + e.key.virtualKey);
        if (e.key.extended) extended.insert(e.key.virtualKey);
    }
    EXPECT_EQ(extended, (std::set<int>{33, 34, 35, 36, 37, 38, 39, 40, 45, 46}));
}

TEST(KeyNames, EveryNameIsFoundByTheBinarySearch) {
    std::set<std::string_view> names;
    for (const auto& entry : kKeyNames) {
        names.insert(entry.name);
        EXPECT_EQ(virtualKeyForName(entry.name), entry.virtualKey) << entry.name;
    }
    EXPECT_EQ(names.size(), 41u);
    EXPECT_EQ(virtualKeyForName("F17"), std::nullopt);
    EXPECT_EQ(virtualKeyForName("A"), std::nullopt);
    EXPECT_EQ(virtualKeyForName("ZZZ"), std::nullopt);
    EXPECT_EQ(virtualKeyForName("esc"), std::nullopt);  // the caller upper-cases
}

TEST_F(KeyFixture, WaitFlagRunsPendingEventsAfterEachKeyEvent) {
    std::vector<std::size_t> seenAt;
    rt.post([&] { seenAt.push_back(device.keys.size()); });
    ASSERT_TRUE(sender.SendKeys("{ESC}", false).ok());
    EXPECT_TRUE(seenAt.empty());  // still queued
    rt.runPending();
    EXPECT_EQ(seenAt, std::vector<std::size_t>{2});

    rt.post([&] { seenAt.push_back(device.keys.size()); });
    ASSERT_TRUE(sender.SendKeys("{ESC}", true).ok());
    // The queued event ran right after the next key-down.
    EXPECT_EQ(seenAt, (std::vector<std::size_t>{2, 3}));
}

TEST(KeySender, ARefusedKeyIsReportedAndShiftIsLetGo) {
    struct Case {
        const char* text;
        int refused;
    };
    // Shift held by the text, and Shift added for a capital.
    for (const Case& c : {Case{"+(ab)", 'A'}, Case{"B", 'B'}}) {
        SCOPED_TRACE(c.text);
        runtime::VirtualRuntime rt;
        testing::FakeInputDevice device{rt};
        forms::HeadlessDialogs dialogs;
        KeySender sender{device, dialogs, rt};
        device.refuseKey = c.refused;
        const auto status = sender.SendKeys(c.text, false);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error().message, "key refused");
        ASSERT_EQ(device.keys.size(), 2u);
        EXPECT_TRUE(device.keys[0].down);
        EXPECT_FALSE(device.keys[1].down);
        EXPECT_EQ(device.keys[1].key.virtualKey, 16);
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(KeyFixture, TheWindowCheckRunsOnceBeforeTheFirstKeyAndCanStopIt) {
    ASSERT_TRUE(sender.SendKeys("{ESC 3}", false).ok());
    EXPECT_EQ(checks, 1);
    (void)sender.SendKeys("{NOPE}", false);
    EXPECT_EQ(checks, 1);  // nothing to send, nothing to check

    KeySender stopped{device, dialogs, rt, [] { throw runtime::SilentAbort{}; }};
    device.keys.clear();
    EXPECT_THROW((void)stopped.SendKeys("+{ESC}", false), runtime::SilentAbort);
    EXPECT_TRUE(device.keys.empty());
}

}  // namespace
}  // namespace brenvale::input
