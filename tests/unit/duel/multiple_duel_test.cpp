#include "processes/duel/multiple_duel.h"

#include <gtest/gtest.h>

#include "app/windows.h"

namespace brenvale::processes {
namespace {

struct Row {
    std::optional<std::int64_t> wanted;
    std::optional<std::int64_t> wins;
    bool finished;
};

TEST(MultipleDuelTest, ARowIsFinishedWhenItsWinsReachedTheWantedOnesOrItWasFoundCompleted) {
    auto windows = app::createWindows();
    const auto& grid = windows.front()->get<forms::TableGrid>("cxGrid1");
    forms::Table t(grid.table().name(), grid.table().fields());
    const std::vector<Row> rows{
        {3, 0, false},
        {3, 2, false},
        {3, 3, true},
        {3, 4, true},
        {99, 5, false},
        {99, 99, true},
        {100, 0, true},
        {1, 0, false},
        {15, 14, false},
        {0, 0, true},
        {std::nullopt, std::nullopt, true},
        {2, std::nullopt, false},
    };
    for (const auto& r : rows) {
        const auto i = t.append();
        if (r.wanted) t.set(i, "WonDuel", forms::Value{*r.wanted});
        if (r.wins) t.set(i, "Win", forms::Value{*r.wins});
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(taskFinished(t, i), rows[i].finished) << "row " << i;
}

TEST(MultipleDuelTest, TheTaskPageHasTheGridsColumnsAndTheListsItems) {
    auto windows = app::createWindows();
    auto& main = *windows.front();
    const auto& grid = main.get<forms::TableGrid>("cxGrid1");
    EXPECT_EQ(grid.table().name(), "dxMemData3");
    std::vector<std::string> captions;
    std::vector<bool> editable;
    for (const auto& c : grid.columns()) {
        captions.push_back(c.caption);
        editable.push_back(c.editable);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Task", "Duel Win", "Count", ""}));
    EXPECT_EQ(editable, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(main.get<forms::ComboBox>("cxComboBox8").items().size(), 7u);
    EXPECT_EQ(main.get<forms::ComboBox>("cxComboBox7").items().back(), "15");
    EXPECT_FALSE(main.get("cxMaskEdit18").enabled());
    EXPECT_FALSE(main.get("cxMaskEdit49").visible());
}

}  // namespace
}  // namespace brenvale::processes
