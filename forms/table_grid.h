#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/signal.h"
#include "forms/table.h"

namespace brenvale::forms {

// A grid over an in-memory table it owns. `columns` pairs a field with its column caption; a
// column marked editable takes the user's typed values (`setCell`), the others only show.
class TableGrid : public Control {
public:
    struct Column {
        std::string field;
        std::string caption;
        bool editable = false;
    };
    TableGrid(std::string name, Table table, std::vector<Column> columns)
        : Control(std::move(name)), table_(std::move(table)), columns_(std::move(columns)) {}

    [[nodiscard]] const Table& table() const { return table_; }
    [[nodiscard]] const std::vector<Column>& columns() const { return columns_; }
    // Changes the table, then redraws once (the grid's updates are suspended meanwhile).
    template <typename F>
    void edit(F&& change) {
        change(table_);
        if (focusedRow_ >= static_cast<int>(table_.recordCount())) focusedRow_ = -1;
        changed.emit();
        rowsEdited.emit();
    }
    // The rows were edited (`edit` or a typed cell), after `changed`; a focus or colour change
    // does not count.
    Signal<> rowsEdited;
    [[nodiscard]] int focusedRow() const { return focusedRow_; }
    // Focusing a row (the user, or a move to the last row) tells `rowFocused`.
    void focusRow(int row) {
        if (row < -1 || row >= static_cast<int>(table_.recordCount())) row = -1;
        focusedRow_ = row;
        changed.emit();
        rowFocused.emit(row);
    }
    Signal<int> rowFocused;

    // A value the user typed into a cell, posted at once. Refused (false, nothing changes) while
    // the grid is disabled, for a column that is not editable, a row that is not there or a value
    // the field does not take.
    bool setCell(std::size_t row, std::string_view field, const Cell& value);
    // The user changed a cell (after `changed`).
    Signal<std::size_t, const std::string&> cellEdited;

    // The colour the grid draws a row's text in; none: the ordinary colour.
    void setRowColour(std::function<std::optional<Colour>(const Table&, std::size_t)> rule) {
        rowColour_ = std::move(rule);
        changed.emit();
    }
    [[nodiscard]] std::optional<Colour> rowColour(std::size_t row) const {
        if (!rowColour_ || row >= table_.recordCount()) return std::nullopt;
        return rowColour_(table_, row);
    }

private:
    Table table_;
    std::vector<Column> columns_;
    int focusedRow_ = -1;
    std::function<std::optional<Colour>(const Table&, std::size_t)> rowColour_;
};

}  // namespace brenvale::forms
