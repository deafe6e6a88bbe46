#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <set>
#include <string>
#include <vector>

#include "emulator/restart_presets.h"
#include "forms/headless_dialogs.h"

namespace brenvale::emulator {
namespace {

TEST(RestartPresets, FortyFiveEntriesNineEmulatorsFivePlaces) {
    const auto presets = restartPresets();
    std::set<std::pair<std::string, int>> seen;
    for (const auto& p : presets) seen.emplace(std::string(p.row->emulator), p.place);
    EXPECT_EQ(seen.size(), 45u);
    EXPECT_EQ(restartPresetRows().size(), 9u);
    EXPECT_EQ(presets[0].caption(), "1st place");
    EXPECT_EQ(presets[4].caption(), "5st place");
}

struct PresetCase {
    std::size_t index;  // into the 45
    const char* emulator;
    int place;
    std::array<std::optional<RestartClick>, 4> clicks;
};

class Presets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Presets, FillTheClicksWithThePlacesX) {
    const PresetCase& c = GetParam();
    const RestartPreset p = restartPresets()[c.index];
    EXPECT_EQ(p.row->emulator, c.emulator);
    EXPECT_EQ(p.place, c.place);
    EXPECT_EQ(p.clicks(), c.clicks);
}

using C = std::optional<RestartClick>;
INSTANTIATE_TEST_SUITE_P(
    RestartPresets, Presets,
    ::testing::Values(
        PresetCase{0, "BlueStacks 4", 1, {C{{515, 10, 3}}, C{{527, 10, 5}}, C{{68, 194, 5}}, {}}},
        PresetCase{4, "BlueStacks 4", 5, {C{{515, 10, 3}}, C{{527, 10, 5}}, C{{476, 194, 5}}, {}}},
        PresetCase{7,
                   "BlueStacks 5",
                   3,
                   {C{{1287, 733, 5}}, C{{882, 115, 5}}, C{{1291, 666, 5}}, C{{532, 145, 5}}}},
        PresetCase{10,
                   "BlueStacks 5 Pie 64 Beta",
                   1,
                   {C{{1287, 733, 5}}, C{{1206, 95, 5}}, C{{1291, 666, 5}}, C{{134, 145, 5}}}},
        PresetCase{24,
                   "NoxPlayer 7",
                   5,
                   {C{{1301, 737, 5}}, C{{916, 118, 5}}, C{{1300, 654, 5}}, C{{921, 252, 5}}}},
        PresetCase{36,
                   "LdPlayer 9",
                   2,
                   {C{{1301, 718, 5}}, C{{881, 117, 5}}, C{{1298, 632, 5}}, C{{295, 222, 5}}}},
        PresetCase{44,
                   "Memu Play",
                   5,
                   {C{{1299, 714, 5}}, C{{870, 117, 5}}, C{{1300, 641, 5}}, C{{1076, 204, 5}}}}),
    ::brenvale::testsupport::CaseName{});

struct Page {
    forms::CheckBox active{"cxCheckBox6"};
    std::array<forms::CheckBox, 4> options{
        forms::CheckBox{"cxCheckBox31"}, forms::CheckBox{"cxCheckBox32"},
        forms::CheckBox{"cxCheckBox33"}, forms::CheckBox{"cxCheckBox34"}};
    std::array<forms::MaskEdit, 12> edits{
        forms::MaskEdit{"cxMaskEdit19"}, forms::MaskEdit{"cxMaskEdit20"},
        forms::MaskEdit{"cxMaskEdit21"}, forms::MaskEdit{"cxMaskEdit22"},
        forms::MaskEdit{"cxMaskEdit23"}, forms::MaskEdit{"cxMaskEdit24"},
        forms::MaskEdit{"cxMaskEdit25"}, forms::MaskEdit{"cxMaskEdit26"},
        forms::MaskEdit{"cxMaskEdit27"}, forms::MaskEdit{"cxMaskEdit28"},
        forms::MaskEdit{"cxMaskEdit29"}, forms::MaskEdit{"cxMaskEdit30"}};
    forms::MaskEdit emulator{"cxMaskEdit45"};
    forms::MaskEdit place{"cxMaskEdit46"};
    std::vector<std::string> calls;
    RestartMacroControls controls{active,
                                  {&options[0], &options[1], &options[2], &options[3]},
                                  {&edits[0], &edits[3], &edits[6], &edits[9]},
                                  {&edits[1], &edits[4], &edits[7], &edits[10]},
                                  {&edits[2], &edits[5], &edits[8], &edits[11]},
                                  emulator,
                                  place,
                                  [this] { calls.push_back("reset"); },
                                  [this] { calls.push_back("save:" + emulator.text()); }};
};

TEST(RestartPresets, LoadingAnEntryResetsFillsSavesAndTells) {
    Page page;
    forms::HeadlessDialogs dialogs;
    loadRestartPreset(restartPresets()[2], page.controls, dialogs);  // BlueStacks 4, 3rd place
    EXPECT_EQ(page.calls, (std::vector<std::string>{"reset", "save:BlueStacks 4"}));
    EXPECT_TRUE(page.active.checked());
    EXPECT_TRUE(page.options[2].checked());
    EXPECT_FALSE(page.options[3].checked());  // BlueStacks 4 uses three clicks
    EXPECT_EQ(page.edits[6].text(), "276");
    EXPECT_EQ(page.edits[7].text(), "194");
    EXPECT_EQ(page.edits[8].text(), "5");
    EXPECT_EQ(page.place.text(), "3");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].request.text,
              "Macro loaded. Please press the \"Test\" key to make sure that the macro turns the "
              "game off and on.");
}

}  // namespace
}  // namespace brenvale::emulator
