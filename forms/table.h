#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brenvale::forms {

enum class FieldType { Byte, Int16, UInt16, Int32, Boolean, Text };

// One named, typed column of a table. `size` is the most characters a Text field holds.
struct Field {
    std::string name;
    FieldType type = FieldType::Int32;
    std::size_t size = 0;

    static Field byte(std::string n) { return {std::move(n), FieldType::Byte, 0}; }
    static Field int16(std::string n) { return {std::move(n), FieldType::Int16, 0}; }
    static Field uint16(std::string n) { return {std::move(n), FieldType::UInt16, 0}; }
    static Field int32(std::string n) { return {std::move(n), FieldType::Int32, 0}; }
    static Field boolean(std::string n) { return {std::move(n), FieldType::Boolean, 0}; }
    static Field text(std::string n, std::size_t size) {
        return {std::move(n), FieldType::Text, size};
    }
    friend bool operator==(const Field&, const Field&) = default;
};

// A field's value: integers for the integer types, bool for Boolean, UTF-8 text for Text.
using Value = std::variant<std::int64_t, bool, std::string>;
// An empty cell is an unset value.
using Cell = std::optional<Value>;

// A value read from text, or why it could not be.
struct ParsedValue {
    Cell cell;
    std::optional<std::string> error;
};

// Reads `text` as a value of `field` ("True"/"False" for Booleans, decimal integers). An empty
// text is an unset value. Letters in a number, a number outside the type's range or a text
// longer than the field give an error naming the value and the field.
[[nodiscard]] ParsedValue parseValue(const Field& field, std::string_view text);
// The plain text of a value: decimal integers, "True"/"False", the text itself, "" when unset.
[[nodiscard]] std::string formatValue(const Cell& cell);
// Why `value` does not fit `field` (wrong kind, out of range, too long), or nothing when it fits.
[[nodiscard]] std::optional<std::string> checkValue(const Field& field, const Value& value);

// Field names compare without regard to (ASCII) case.
[[nodiscard]] bool sameFieldName(std::string_view a, std::string_view b);

// An in-memory table: named typed fields and a list of records of optional values. Field names
// are matched ignoring case. Misuse (an unknown field, a record index out of range, a value of
// the wrong kind) throws std::out_of_range / std::invalid_argument naming what was wrong.
class Table {
public:
    Table(std::string name, std::vector<Field> fields);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<Field>& fields() const { return fields_; }
    [[nodiscard]] std::optional<std::size_t> fieldIndex(std::string_view fieldName) const;
    [[nodiscard]] std::size_t indexOf(std::string_view fieldName) const;

    [[nodiscard]] std::size_t recordCount() const { return records_.size(); }
    [[nodiscard]] bool empty() const { return records_.empty(); }
    // Appends a record with every value unset and returns its index.
    std::size_t append();
    void remove(std::size_t record);
    void clear() { records_.clear(); }

    [[nodiscard]] const Cell& value(std::size_t record, std::size_t field) const;
    [[nodiscard]] const Cell& value(std::size_t record, std::string_view fieldName) const {
        return value(record, indexOf(fieldName));
    }
    [[nodiscard]] bool isEmpty(std::size_t record, std::string_view fieldName) const {
        return !value(record, fieldName).has_value();
    }
    // Typed reads; nothing when the value is unset.
    [[nodiscard]] std::optional<std::int64_t> integer(std::size_t record,
                                                      std::string_view fieldName) const;
    [[nodiscard]] std::optional<bool> boolean(std::size_t record, std::string_view fieldName) const;
    [[nodiscard]] std::optional<std::string> text(std::size_t record,
                                                  std::string_view fieldName) const;
    // The value as the table's text file writes it.
    [[nodiscard]] std::string displayText(std::size_t record, std::string_view fieldName) const {
        return formatValue(value(record, fieldName));
    }

    void set(std::size_t record, std::size_t field, Cell cell);
    void set(std::size_t record, std::string_view fieldName, Cell cell) {
        set(record, indexOf(fieldName), std::move(cell));
    }
    void setEmpty(std::size_t record, std::string_view fieldName) {
        set(record, fieldName, std::nullopt);
    }

    // Stable sort by one field: unset values first, then numbers by value, false before true,
    // texts by their bytes; `descending` reverses that order.
    void sortBy(std::string_view fieldName, bool descending = false);

private:
    [[nodiscard]] const std::vector<Cell>& row(std::size_t record) const;

    std::string name_;
    std::vector<Field> fields_;
    std::vector<std::vector<Cell>> records_;
};

}  // namespace brenvale::forms
