#include "forms/table_grid.h"

#include <algorithm>

namespace brenvale::forms {

bool TableGrid::setCell(std::size_t row, std::string_view field, const Cell& value) {
    if (!enabled() || row >= table_.recordCount()) return false;
    const auto column = std::ranges::find_if(
        columns_, [&](const Column& c) { return c.editable && sameFieldName(c.field, field); });
    if (column == columns_.end()) return false;
    const auto index = table_.fieldIndex(field);
    if (!index) return false;
    if (value && checkValue(table_.fields()[*index], *value)) return false;
    table_.set(row, *index, value);
    changed.emit();
    rowsEdited.emit();
    cellEdited.emit(row, column->field);
    return true;
}

}  // namespace brenvale::forms
