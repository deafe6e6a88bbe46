#include "forms/table_grid.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenvale::forms {
namespace {

std::unique_ptr<TableGrid> makeTaskGrid() {
    auto made = std::make_unique<TableGrid>(
        "cxGrid1",
        Table("dxMemData3", {Field::text("EventTask", 20), Field::uint16("WonDuel"),
                             Field::int32("Win"), Field::boolean("FirstFish")}),
        std::vector<TableGrid::Column>{{"EventTask", "Task", false},
                                       {"WonDuel", "Duel Win", true},
                                       {"Win", "Count", false},
                                       {"FirstFish", "", true}});
    made->edit([](Table& t) {
        const auto r = t.append();
        t.set(r, "EventTask", Value{std::string("Task -2-")});
        t.set(r, "WonDuel", Value{std::int64_t{3}});
        t.set(r, "Win", Value{std::int64_t{1}});
        t.set(r, "FirstFish", Value{true});
    });
    return made;
}

TEST(TableGridTest, OnlyEditableColumnsTakeTypedValuesThatFitTheirField) {
    auto made = makeTaskGrid();
    auto& grid = *made;
    std::vector<std::string> edited;
    grid.cellEdited.connect([&](std::size_t, const std::string& f) { edited.push_back(f); });
    EXPECT_TRUE(grid.setCell(0, "WonDuel", Value{std::int64_t{15}}));
    EXPECT_TRUE(grid.setCell(0, "firstfish", Value{false}));  // field names ignore case
    EXPECT_FALSE(grid.setCell(0, "Win", Value{std::int64_t{9}}));
    EXPECT_FALSE(grid.setCell(0, "EventTask", Value{std::string("Task -3-")}));
    EXPECT_FALSE(grid.setCell(0, "WonDuel", Value{std::int64_t{70000}}));  // beyond uint16
    EXPECT_FALSE(grid.setCell(0, "WonDuel", Value{std::string("many")}));
    EXPECT_FALSE(grid.setCell(1, "WonDuel", Value{std::int64_t{2}}));  // no such row
    EXPECT_EQ(grid.table().integer(0, "WonDuel"), 15);
    EXPECT_EQ(grid.table().boolean(0, "FirstFish"), false);
    EXPECT_EQ(grid.table().integer(0, "Win"), 1);
    EXPECT_EQ(edited, (std::vector<std::string>{"WonDuel", "FirstFish"}));
}

TEST(TableGridTest, ADisabledGridTakesNoEdits) {
    auto made = makeTaskGrid();
    auto& grid = *made;
    grid.setEnabled(false);
    EXPECT_FALSE(grid.setCell(0, "WonDuel", Value{std::int64_t{5}}));
    EXPECT_EQ(grid.table().integer(0, "WonDuel"), 3);
    grid.setEnabled(true);
    EXPECT_TRUE(grid.setCell(0, "WonDuel", Value{std::int64_t{5}}));
}

TEST(TableGridTest, RowsAreDrawnInTheColourTheirRuleGives) {
    auto made = makeTaskGrid();
    auto& grid = *made;
    EXPECT_EQ(grid.rowColour(0), std::nullopt);
    grid.setRowColour([](const Table& t, std::size_t row) -> std::optional<Colour> {
        if (t.integer(row, "WonDuel") <= t.integer(row, "Win")) return colours::Green;
        return std::nullopt;
    });
    EXPECT_EQ(grid.rowColour(0), std::nullopt);
    ASSERT_TRUE(grid.setCell(0, "WonDuel", Value{std::int64_t{1}}));
    EXPECT_EQ(grid.rowColour(0), colours::Green);
    EXPECT_EQ(grid.rowColour(7), std::nullopt);
}

}  // namespace
}  // namespace brenvale::forms
