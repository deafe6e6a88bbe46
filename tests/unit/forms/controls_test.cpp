#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"

namespace brenvale::forms {
namespace {

struct SignalCounts {
    int changed = 0;
    int properties = 0;
};

template <typename C>
SignalCounts& watch(C& control, SignalCounts& counts) {
    control.changed.connect([&counts] { ++counts.changed; });
    control.propertiesChanged.connect([&counts] { ++counts.properties; });
    return counts;
}

TEST(Controls, ValueChangesSignalOnceAndRepeatsAreSilent) {
    CheckBox box("cxCheckBox37");
    ComboBox list("cxComboBox2", {"a", "b", "c"}, 0);
    MaskEdit edit("cxMaskEdit36");
    RadioButton radio("cxRadioBtnRadarTopValue");
    SignalCounts b, l, e, r;
    watch(box, b);
    watch(list, l);
    watch(edit, e);
    watch(radio, r);

    box.setChecked(true);
    box.setChecked(true);
    list.setItemIndex(2);
    list.setItemIndex(2);
    edit.setNumber(500);
    edit.setText("500");
    radio.setChecked(true);
    radio.setChecked(true);

    for (const SignalCounts* c : {&b, &l, &e, &r}) {
        EXPECT_EQ(c->changed, 1);
        EXPECT_EQ(c->properties, 1);
    }
}

TEST(Controls, CaptionEnabledAndVisibleSignalChangedButNotProperties) {
    CheckBox box("cxCheckBox1", "Use Radar");
    SignalCounts c;
    watch(box, c);
    box.setCaption("Use Radar");
    box.setCaption("Radar");
    box.setEnabled(false);
    box.setVisible(false);
    EXPECT_EQ(c.changed, 3);
    EXPECT_EQ(c.properties, 0);
}

TEST(Controls, ComboIndexOutsideItemsSelectsNothing) {
    struct Case {
        int index;
        int expected;
    };
    for (const Case& k : {Case{-5, -1}, Case{-1, -1}, Case{0, 0}, Case{2, 2}, Case{3, -1}}) {
        ComboBox list("cxComboBox1", {"a", "b", "c"}, 1);
        list.setItemIndex(k.index);
        EXPECT_EQ(list.itemIndex(), k.expected) << "index " << k.index;
    }
}

TEST(Controls, ButtonClickRunsHandlersOnlyWhileEnabled) {
    Button start("cxButton1000", "CAST Start (F5)");
    int clicks = 0;
    start.clicked.connect([&] { ++clicks; });
    start.click();
    start.setEnabled(false);
    start.click();
    start.setEnabled(true);
    start.click();
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, GroupedRadioButtonsExcludeEachOtherBeforeHandlersRun) {
    RadioButton top("cxRadioBtnRadarTopValue");
    RadioButton record("cxRadioBtnRadarTopValueFishRecord");
    RadioButton klass("cxRadioBtnRadarTopValueFishClass");
    top.setChecked(true);
    groupRadioButtons({&top, &record, &klass});

    std::vector<std::string> seen;
    record.propertiesChanged.connect([&] {
        seen.push_back(std::to_string(top.checked()) + std::to_string(record.checked()) +
                       std::to_string(klass.checked()));
    });
    record.setChecked(true);
    EXPECT_FALSE(top.checked());
    EXPECT_TRUE(record.checked());
    EXPECT_FALSE(klass.checked());
    EXPECT_EQ(seen, std::vector<std::string>{"010"});

    klass.setChecked(true);
    EXPECT_FALSE(record.checked());
    EXPECT_EQ(seen.size(), 2U);  // record heard its own clearing

    klass.setChecked(false);  // a group may end with none selected, as the file load may leave it
    EXPECT_FALSE(top.checked() || record.checked() || klass.checked());
}

TEST(Controls, GroupingKeepsOnlyTheFirstCheckedButton) {
    RadioButton a("a"), b("b"), c("c");
    b.setChecked(true);
    c.setChecked(true);
    groupRadioButtons({&a, &b, &c});
    EXPECT_FALSE(a.checked());
    EXPECT_TRUE(b.checked());
    EXPECT_FALSE(c.checked());
}

TEST(Controls, DestroyedRadioButtonLeavesItsGroup) {
    RadioButton a("a");
    {
        RadioButton b("b");
        groupRadioButtons({&a, &b});
        b.setChecked(true);
    }
    EXPECT_TRUE(a.siblings().empty());
    a.setChecked(true);  // must not touch the destroyed button
    EXPECT_TRUE(a.checked());
}

TEST(Form, FindsItsControlsByNameAndKind) {
    Form main("TFmMain", "Brenvale");
    CheckBox& radar = main.add<CheckBox>("cxCheckBox37", "Use Radar");
    main.add<ComboBox>("cxComboBox2", std::vector<std::string>{"x", "y"}, 1);
    main.add<Button>("cxButton1000", "CAST Start (F5)");

    EXPECT_EQ(main.find<CheckBox>("cxCheckBox37"), &radar);
    EXPECT_EQ(main.find("cxCheckBox37"), &radar);
    EXPECT_EQ(main.get<ComboBox>("cxComboBox2").itemIndex(), 1);
    EXPECT_EQ(main.find<Button>("cxCheckBox37"), nullptr) << "wrong kind";
    EXPECT_EQ(main.find("cxCheckBox38"), nullptr);
    EXPECT_THROW((void)main.get<CheckBox>("cxCheckBox38"), std::out_of_range);
    EXPECT_THROW(main.add<Label>("cxCheckBox37"), std::invalid_argument);
    ASSERT_EQ(main.controls().size(), 3U);
    EXPECT_EQ(main.controls()[2]->name(), "cxButton1000");
}

TEST(Form, ShowAndHideSignalOnlyOnChange) {
    Form window("TFmFbRadarDegerleri");
    int shown = 0;
    int hidden = 0;
    window.shown.connect([&] { ++shown; });
    window.hidden.connect([&] { ++hidden; });
    EXPECT_FALSE(window.visible());
    window.show();
    window.show();
    EXPECT_TRUE(window.visible());
    window.hide();
    window.hide();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace brenvale::forms
