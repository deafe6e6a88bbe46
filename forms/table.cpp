#include "forms/table.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

namespace brenvale::forms {

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

struct Range {
    std::int64_t low;
    std::int64_t high;
    const char* typeName;
};

Range rangeOf(FieldType type) {
    switch (type) {
        case FieldType::Byte:
            return {0, 255, "byte"};
        case FieldType::Int16:
            return {-32768, 32767, "int16"};
        case FieldType::UInt16:
            return {0, 65535, "uint16"};
        case FieldType::Int32:
        case FieldType::Boolean:
        case FieldType::Text:
            break;
    }
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
            "int32"};
}

bool isInteger(FieldType type) {
    return type != FieldType::Boolean && type != FieldType::Text;
}

// Code points, not bytes: a text field's size counts characters.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::ranges::count_if(
        utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

std::string outOfRange(std::string_view shown, const Field& field) {
    const Range r = rangeOf(field.type);
    return quoted(shown) + " is out of range for field " + field.name + " (" + r.typeName + ", " +
           std::to_string(r.low) + " to " + std::to_string(r.high) + ")";
}

std::string tooLong(std::string_view shown, const Field& field) {
    return quoted(shown) + " is longer than the " + std::to_string(field.size) +
           " characters of field " + field.name;
}

int kindRank(const Cell& c) {
    return c ? static_cast<int>(c->index()) + 1 : 0;
}

bool cellLess(const Cell& a, const Cell& b) {
    if (kindRank(a) != kindRank(b)) return kindRank(a) < kindRank(b);
    if (!a) return false;
    return *a < *b;  // same alternative: compares the held values
}

}  // namespace

bool sameFieldName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

ParsedValue parseValue(const Field& field, std::string_view text) {
    if (text.empty()) return {};
    if (field.type == FieldType::Text) {
        if (field.size != 0 && characterCount(text) > field.size)
            return {std::nullopt, tooLong(text, field)};
        return {Value{std::string(text)}, std::nullopt};
    }
    const std::string_view t = trimmed(text);
    if (field.type == FieldType::Boolean) {
        if (sameFieldName(t, "true")) return {Value{true}, std::nullopt};
        if (sameFieldName(t, "false")) return {Value{false}, std::nullopt};
        return {std::nullopt,
                quoted(text) + " is not a valid Boolean value for field " + field.name};
    }
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') digits = {};  // "+-1" is no number
    }
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    const bool whole = !digits.empty() && end == digits.data() + digits.size();
    if (ec == std::errc::result_out_of_range && whole)
        return {std::nullopt, outOfRange(text, field)};
    if (ec != std::errc{} || !whole)
        return {std::nullopt,
                quoted(text) + " is not a valid integer value for field " + field.name};
    const Range r = rangeOf(field.type);
    if (v < r.low || v > r.high) return {std::nullopt, outOfRange(text, field)};
    return {Value{v}, std::nullopt};
}

std::string formatValue(const Cell& cell) {
    if (!cell) return {};
    if (const auto* i = std::get_if<std::int64_t>(&*cell)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&*cell)) return *b ? "True" : "False";
    return std::get<std::string>(*cell);
}

std::optional<std::string> checkValue(const Field& field, const Value& value) {
    if (isInteger(field.type)) {
        const auto* i = std::get_if<std::int64_t>(&value);
        if (i == nullptr) return "field " + field.name + " takes an integer";
        const Range r = rangeOf(field.type);
        if (*i < r.low || *i > r.high) return outOfRange(std::to_string(*i), field);
        return std::nullopt;
    }
    if (field.type == FieldType::Boolean) {
        if (!std::holds_alternative<bool>(value)) return "field " + field.name + " takes a Boolean";
        return std::nullopt;
    }
    const auto* s = std::get_if<std::string>(&value);
    if (s == nullptr) return "field " + field.name + " takes a text";
    if (field.size != 0 && characterCount(*s) > field.size) return tooLong(*s, field);
    return std::nullopt;
}

Table::Table(std::string name, std::vector<Field> fields)
    : name_(std::move(name)), fields_(std::move(fields)) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.empty())
            throw std::invalid_argument("table " + name_ + " has a field without a name");
        for (std::size_t j = 0; j < i; ++j)
            if (sameFieldName(fields_[i].name, fields_[j].name))
                throw std::invalid_argument("table " + name_ + " has two fields named " +
                                            fields_[i].name);
    }
}

std::optional<std::size_t> Table::fieldIndex(std::string_view fieldName) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameFieldName(fields_[i].name, fieldName)) return i;
    return std::nullopt;
}

std::size_t Table::indexOf(std::string_view fieldName) const {
    if (auto i = fieldIndex(fieldName)) return *i;
    throw std::out_of_range("table " + name_ + " has no field " + std::string(fieldName));
}

std::size_t Table::append() {
    records_.emplace_back(fields_.size());
    return records_.size() - 1;
}

void Table::remove(std::size_t record) {
    (void)row(record);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(record));
}

const std::vector<Cell>& Table::row(std::size_t record) const {
    if (record >= records_.size())
        throw std::out_of_range("table " + name_ + " has no record " + std::to_string(record) +
                                " (it has " + std::to_string(records_.size()) + ")");
    return records_[record];
}

const Cell& Table::value(std::size_t record, std::size_t field) const {
    const auto& r = row(record);
    if (field >= fields_.size())
        throw std::out_of_range("table " + name_ + " has no field number " + std::to_string(field));
    return r[field];
}

std::optional<std::int64_t> Table::integer(std::size_t record, std::string_view fieldName) const {
    const Cell& c = value(record, fieldName);
    if (!c) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&*c)) return *i;
    throw std::invalid_argument("field " + std::string(fieldName) + " is not an integer field");
}

std::optional<bool> Table::boolean(std::size_t record, std::string_view fieldName) const {
    const Cell& c = value(record, fieldName);
    if (!c) return std::nullopt;
    if (const auto* b = std::get_if<bool>(&*c)) return *b;
    throw std::invalid_argument("field " + std::string(fieldName) + " is not a Boolean field");
}

std::optional<std::string> Table::text(std::size_t record, std::string_view fieldName) const {
    const Cell& c = value(record, fieldName);
    if (!c) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*c)) return *s;
    throw std::invalid_argument("field " + std::string(fieldName) + " is not a text field");
}

void Table::set(std::size_t record, std::size_t field, Cell cell) {
    (void)value(record, field);  // range checks
    if (cell) {
        if (auto why = checkValue(fields_[field], *cell))
            throw std::invalid_argument("table " + name_ + ": " + *why);
    }
    records_[record][field] = std::move(cell);
}

void Table::sortBy(std::string_view fieldName, bool descending) {
    const std::size_t f = indexOf(fieldName);
    std::ranges::stable_sort(records_, [&](const std::vector<Cell>& a, const std::vector<Cell>& b) {
        return descending ? cellLess(b[f], a[f]) : cellLess(a[f], b[f]);
    });
}

}  // namespace brenvale::forms
