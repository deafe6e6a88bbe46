#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/table.h"

namespace brenvale::forms {
namespace {

TEST(ParseValue, ConvertsOrNamesTheValueAndTheField) {
    struct Case {
        Field field;
        std::string text;
        Cell expected;
        std::string error;  // empty when it converts
    };
    const Case cases[] = {
        {Field::byte("UsePower"), "", std::nullopt, ""},
        {Field::byte("UsePower"), "0", Value{std::int64_t{0}}, ""},
        {Field::byte("UsePower"), "255", Value{std::int64_t{255}}, ""},
        {Field::byte("UsePower"), "256", std::nullopt,
         "'256' is out of range for field UsePower (byte, 0 to 255)"},
        {Field::byte("UsePower"), "-1", std::nullopt,
         "'-1' is out of range for field UsePower (byte, 0 to 255)"},
        {Field::int16("Power1"), "-32768", Value{std::int64_t{-32768}}, ""},
        {Field::int16("Power1"), "32768", std::nullopt,
         "'32768' is out of range for field Power1 (int16, -32768 to 32767)"},
        {Field::int16("Power1"), "abc", std::nullopt,
         "'abc' is not a valid integer value for field Power1"},
        {Field::int16("Power1"), "1x", std::nullopt,
         "'1x' is not a valid integer value for field Power1"},
        {Field::int16("Power1"), "+-1", std::nullopt,
         "'+-1' is not a valid integer value for field Power1"},
        {Field::int16("Power1"), "+7", Value{std::int64_t{7}}, ""},
        {Field::int16("Power1"), " 7 ", Value{std::int64_t{7}}, ""},
        {Field::uint16("Low"), "65535", Value{std::int64_t{65535}}, ""},
        {Field::uint16("Low"), "65536", std::nullopt,
         "'65536' is out of range for field Low (uint16, 0 to 65535)"},
        {Field::int32("Top"), "-2147483648", Value{std::int64_t{-2147483648LL}}, ""},
        {Field::int32("Top"), "2147483648", std::nullopt,
         "'2147483648' is out of range for field Top (int32, -2147483648 to 2147483647)"},
        {Field::int32("Top"), "99999999999999999999", std::nullopt,
         "'99999999999999999999' is out of range for field Top (int32, -2147483648 to "
         "2147483647)"},
        {Field::boolean("On"), "True", Value{true}, ""},
        {Field::boolean("On"), "false", Value{false}, ""},
        {Field::boolean("On"), "1", std::nullopt, "'1' is not a valid Boolean value for field On"},
        {Field::text("Name", 3), "abc", Value{std::string("abc")}, ""},
        {Field::text("Name", 3), "\xC3\xA9t\xC3\xA9", Value{std::string("\xC3\xA9t\xC3\xA9")},
         ""},  // three characters, five bytes
        {Field::text("Name", 3), "abcd", std::nullopt,
         "'abcd' is longer than the 3 characters of field Name"},
    };
    for (const Case& k : cases) {
        const ParsedValue v = parseValue(k.field, k.text);
        EXPECT_EQ(v.cell, k.expected) << k.field.name << " '" << k.text << "'";
        EXPECT_EQ(v.error.value_or(""), k.error) << k.field.name << " '" << k.text << "'";
    }
}

TEST(FormatValue, WritesPlainTexts) {
    EXPECT_EQ(formatValue(std::nullopt), "");
    EXPECT_EQ(formatValue(Value{std::int64_t{-12}}), "-12");
    EXPECT_EQ(formatValue(Value{std::int64_t{1000000}}), "1000000");
    EXPECT_EQ(formatValue(Value{true}), "True");
    EXPECT_EQ(formatValue(Value{false}), "False");
    EXPECT_EQ(formatValue(Value{std::string("x y")}), "x y");
}

Table sample() {
    return Table("dxMemSample", {Field::byte("Rank"), Field::boolean("License"),
                                 Field::text("Fish", 20), Field::int32("Value")});
}

TEST(Table, FieldsAreFoundIgnoringCase) {
    Table t = sample();
    EXPECT_EQ(t.fieldIndex("license"), 1U);
    EXPECT_EQ(t.fieldIndex("FISH"), 2U);
    EXPECT_EQ(t.fieldIndex("Fishy"), std::nullopt);
    EXPECT_THROW((void)t.indexOf("Fishy"), std::out_of_range);
    EXPECT_THROW(Table("dup", {Field::byte("A"), Field::int16("a")}), std::invalid_argument);
}

TEST(Table, RecordsStartUnsetAndKeepTypedValues) {
    Table t = sample();
    const std::size_t r = t.append();
    EXPECT_TRUE(t.isEmpty(r, "Rank"));
    t.set(r, "rank", 3);
    t.set(r, "License", true);
    t.set(r, "Fish", "Marlin");
    EXPECT_EQ(t.integer(r, "Rank"), 3);
    EXPECT_EQ(t.boolean(r, "License"), true);
    EXPECT_EQ(t.text(r, "Fish"), "Marlin");
    EXPECT_EQ(t.integer(r, "Value"), std::nullopt);
    EXPECT_EQ(t.displayText(r, "License"), "True");
    t.setEmpty(r, "Fish");
    EXPECT_TRUE(t.isEmpty(r, "Fish"));
}

TEST(Table, RejectsValuesThatDoNotFitTheField) {
    Table t = sample();
    const std::size_t r = t.append();
    EXPECT_THROW(t.set(r, "Rank", 256), std::invalid_argument);
    EXPECT_THROW(t.set(r, "Rank", true), std::invalid_argument);
    EXPECT_THROW(t.set(r, "License", 1), std::invalid_argument);
    EXPECT_THROW(t.set(r, "Fish", std::string(21, 'x')), std::invalid_argument);
    EXPECT_THROW(t.set(r, "Fish", 5), std::invalid_argument);
    EXPECT_THROW(t.set(r + 1, "Rank", 1), std::out_of_range);
    EXPECT_TRUE(t.isEmpty(r, "Rank")) << "a rejected value changes nothing";
}

TEST(Table, ClearAndRemove) {
    Table t = sample();
    for (int i = 0; i < 3; ++i) t.set(t.append(), "Rank", i);
    t.remove(1);
    ASSERT_EQ(t.recordCount(), 2U);
    EXPECT_EQ(t.integer(1, "Rank"), 2);
    t.clear();
    EXPECT_TRUE(t.empty());
}

TEST(Table, SortIsStableWithUnsetFirst) {
    Table t = sample();
    const struct {
        std::optional<int> rank;
        const char* fish;
    } rows[] = {{3, "a"}, {std::nullopt, "b"}, {1, "c"}, {3, "d"}, {2, "e"}};
    for (const auto& row : rows) {
        const std::size_t r = t.append();
        if (row.rank) t.set(r, "Rank", *row.rank);
        t.set(r, "Fish", row.fish);
    }
    auto order = [&] {
        std::string s;
        for (std::size_t r = 0; r < t.recordCount(); ++r) s += *t.text(r, "Fish");
        return s;
    };
    t.sortBy("rank");
    EXPECT_EQ(order(), "bcead");
    t.sortBy("Rank", true);
    EXPECT_EQ(order(), "adecb");
    t.sortBy("Fish");
    EXPECT_EQ(order(), "abcde");
}

}  // namespace
}  // namespace brenvale::forms
