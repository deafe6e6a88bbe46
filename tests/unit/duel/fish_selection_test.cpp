#include "processes/duel/fish_selection.h"

#include <gtest/gtest.h>

#include "app/windows.h"
#include "processes/duel/duel_process.h"

namespace brenvale::processes {
namespace {

const std::array<std::string, 5> kDefaultOrder{"MYTHICAL", "EPIC", "RARE", "COMMON", "LEGENDARY"};

struct ChoiceCase {
    const char* what;
    std::array<FishCard, 3> cards;
    bool preferLicence;
    int card;
};

TEST(ChooseFishCard, FollowsTheOrderAndTheLicence) {
    const ChoiceCase cases[] = {
        {"licensed epic beats unlicensed mythical",
         {{{"MYTHICAL", false}, {"EPIC", true}, {}}},
         true,
         1},
        {"without the option the best class wins",
         {{{"MYTHICAL", false}, {"EPIC", true}, {}}},
         false,
         0},
        {"licence decides within the best class",
         {{{"MYTHICAL", false}, {"RARE", true}, {"MYTHICAL", true}}},
         false,
         2},
        {"no class recognised", {{{}, {}, {}}}, true, 0},
        {"same class, none licensed: the lower card",
         {{{"COMMON", false}, {"RARE", false}, {"RARE", false}}},
         true,
         1},
        {"a class missing from the order",
         {{{"SPECIAL", true}, {"LEGENDARY", false}, {}}},
         true,
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseFishCard(c.cards, kDefaultOrder, c.preferLicence), c.card) << c.what;
}

struct FishOrderTest : ::testing::Test {
    forms::Form window{"TFmBalikSiralama"};
    FishOrder order{window};
};

TEST_F(FishOrderTest, UpAndDownSwapRanksAndTheFocusFollows) {
    order.focusRow(2);  // RARE
    order.cxButton1Click();
    EXPECT_EQ(order.classes(),
              (std::array<std::string, 5>{"MYTHICAL", "RARE", "EPIC", "COMMON", "LEGENDARY"}));
    EXPECT_EQ(order.focusedRow(), 1);
    order.cxButton18Click();
    order.cxButton18Click();
    EXPECT_EQ(order.classes(),
              (std::array<std::string, 5>{"MYTHICAL", "EPIC", "COMMON", "RARE", "LEGENDARY"}));
    EXPECT_EQ(order.focusedRow(), 3);
    EXPECT_EQ(order.dxMemData1().integer(3, "Sira"), 4);
}

TEST_F(FishOrderTest, RankOneUpAndRankFiveDownChangeNothing) {
    order.focusRow(0);
    order.cxButton1Click();
    order.focusRow(4);
    order.cxButton18Click();
    EXPECT_EQ(order.classes(), kDefaultOrder);
    EXPECT_EQ(order.focusedRow(), 4);
}

TEST(DuelOptionHandlers, TaskSelectionAndTheEnablingRules) {
    forms::Form f{"TFmMain"};
    app::buildMainForm(f);
    int shown = 0;
    connectDuelOptionHandlers(f, [&shown] { ++shown; });
    auto& selection = f.get<forms::ComboBox>("cxComboBox1");
    f.get<forms::CheckBox>("cxCheckBox29").setChecked(true);
    selection.setItemIndex(3);
    EXPECT_TRUE(f.get<forms::CheckBox>("cxCheckBox12").checked());
    EXPECT_FALSE(f.get<forms::CheckBox>("cxCheckBox29").checked());
    EXPECT_FALSE(f.get("cxButton28").visible());
    EXPECT_TRUE(f.get("cxCheckBox2").enabled());
    EXPECT_FALSE(f.get("cxButton18").enabled());  // the first fish: no order to edit
    selection.setItemIndex(0);
    EXPECT_FALSE(f.get<forms::CheckBox>("cxCheckBox12").checked());
    EXPECT_TRUE(f.get("cxCheckBox29").visible());
    EXPECT_FALSE(f.get("cxCheckBox2").enabled());
    EXPECT_TRUE(f.get("cxButton18").enabled());

    f.get<forms::CheckBox>("cxCheckBox30").setChecked(true);
    EXPECT_TRUE(f.get("cxCheckBox51").enabled());
    f.get<forms::Label>("cxLabel5").setCaption("Won duel : 4");
    f.get<forms::ComboBox>("cxComboBox4").setItemIndex(6);
    f.get<forms::Button>("cxButton13").click();
    EXPECT_EQ(f.get("cxLabel5").caption(), "Won duel : 0");
    EXPECT_EQ(f.get<forms::ComboBox>("cxComboBox4").itemIndex(), 0);
    f.get<forms::Button>("cxButton18").click();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace brenvale::processes
