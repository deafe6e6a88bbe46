#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/table_file.h"
#include "testbed/temp_folder.h"

namespace brenvale::forms {
namespace {

using testbed::readBytes;
using testbed::TempFolder;
using testbed::writeBytes;
using Kind = TableFileError::Kind;

Table settings() {
    return Table("dxMemSettings",
                 {Field::byte("UsePower"), Field::int16("Power1"), Field::uint16("LowCup"),
                  Field::int32("RadarTop"), Field::boolean("Active"), Field::text("Note", 30)});
}

// Each record as its values' texts, "" for unset: what a test can compare at a glance.
std::vector<std::vector<std::string>> contents(const Table& t) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t r = 0; r < t.recordCount(); ++r) {
        std::vector<std::string> row;
        for (const Field& f : t.fields()) row.push_back(t.displayText(r, f.name));
        out.push_back(row);
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(TableFile, WritesTheExactLayout) {
    Table t = settings();
    std::size_t r = t.append();
    t.set(r, "UsePower", 1);
    t.set(r, "Power1", -5);
    t.set(r, "LowCup", 500);
    t.set(r, "RadarTop", 2000000);
    t.set(r, "Active", true);
    t.set(r, "Note", "Caf\xC3\xA9");  // "Café": é is in the ANSI page
    r = t.append();
    t.set(r, "Active", false);

    const FormattedTable f = formatTableFile(t);
    ASSERT_FALSE(f.error.has_value());
    EXPECT_EQ(f.bytes,
              "UsePower\tPower1\tLowCup\tRadarTop\tActive\tNote\r\n"
              "1\t-5\t500\t2000000\tTrue\tCaf\xE9\r\n"
              "\t\t\t\tFalse\t\r\n");
}

TEST(TableFile, EmptyTableWritesTheHeaderOnly) {
    EXPECT_EQ(formatTableFile(settings()).bytes,
              "UsePower\tPower1\tLowCup\tRadarTop\tActive\tNote\r\n");
}

TEST(TableFile, RoundTripThroughAFile) {
    TempFolder dir;
    Table t = settings();
    const std::size_t r = t.append();
    t.set(r, "UsePower", 255);
    t.set(r, "Power1", -32768);
    t.set(r, "LowCup", 65535);
    t.set(r, "RadarTop", -2147483647 - 1);
    t.set(r, "Active", false);
    t.set(r, "Note", "\xE2\x82\xAC 5 \xC3\xBC");  // € and ü are both in the ANSI page
    t.set(t.append(), "Power1", 0);
    ASSERT_TRUE(saveTableFile(t, dir / "CastSettings.txt").ok());

    Table back = settings();
    back.set(back.append(), "UsePower", 9);  // stale content is replaced
    const TableFileResult loaded = loadTableFile(back, dir / "CastSettings.txt");
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(contents(back), contents(t));
}

TEST(TableFile, TextOutsideTheAnsiPageIsWrittenAsMarkedUtf8AndReadBack) {
    Table t = settings();
    t.set(t.append(), "Note", "Balik\xC5\x9F");  // ş is not in Windows-1252
    const FormattedTable f = formatTableFile(t);
    ASSERT_FALSE(f.error.has_value());
    EXPECT_TRUE(f.bytes.starts_with("\xEF\xBB\xBFUsePower\t"));
    Table back = settings();
    ASSERT_TRUE(parseTableFile(back, f.bytes).ok());
    EXPECT_EQ(back.text(0, "Note"), "Balik\xC5\x9F");
}

TEST(TableFile, ValueWithATabOrLineBreakCannotBeSaved) {
    TempFolder dir;
    writeBytes(dir / "Old.txt", "old");
    for (const char* note : {"a\tb", "a\r\nb", "a\nb"}) {
        Table t = settings();
        t.set(t.append(), "Note", note);
        const TableFileResult r = saveTableFile(t, dir / "Old.txt");
        ASSERT_TRUE(r.error.has_value());
        EXPECT_EQ(r.error->kind, Kind::UnwritableValue);
        EXPECT_EQ(readBytes(dir / "Old.txt"), "old");
    }
}

TEST(TableFile, ReadsWhateverTheColumnsAndLineEnds) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows expected;
    };
    const Case cases[] = {
        {"any column order, any case",
         "note\tACTIVE\tRadarTop\tLowCup\tPower1\tusepower\r\nx\tTrue\t7\t6\t5\t4\r\n",
         {{"4", "5", "6", "7", "True", "x"}}},
        {"unknown extra column ignored",
         "UsePower\tRecId\tPower1\tWhatever\r\n1\t17\t2\tzzz\r\n",
         {{"1", "2", "", "", "", ""}}},
        {"missing columns stay unset", "Active\r\nFalse\r\n", {{"", "", "", "", "False", ""}}},
        {"empty values stay unset", "UsePower\tPower1\r\n\t\r\n", {{"", "", "", "", "", ""}}},
        {"lone LF ends lines",
         "UsePower\n1\n2\n",
         {{"1", "", "", "", "", ""}, {"2", "", "", "", "", ""}}},
        {"lone CR ends lines",
         "UsePower\r1\r2\r",
         {{"1", "", "", "", "", ""}, {"2", "", "", "", "", ""}}},
        {"mixed ends, last line unterminated",
         "UsePower\r\n1\r2\n3",
         {{"1", "", "", "", "", ""}, {"2", "", "", "", "", ""}, {"3", "", "", "", "", ""}}},
        {"header only", "UsePower\tPower1\r\n", {}},
        {"no lines at all", "", {}},
        {"duplicate column: the first wins",
         "UsePower\tusepower\r\n1\t2\r\n",
         {{"1", "", "", "", "", ""}}},
    };
    for (const Case& k : cases) {
        Table t = settings();
        const TableFileResult r = parseTableFile(t, k.bytes);
        EXPECT_TRUE(r.ok()) << k.what << ": " << r.message();
        EXPECT_EQ(contents(t), k.expected) << k.what;
    }
}

TEST(TableFile, ByteOrderMarksSelectTheEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string note = "Caf\xC3\xA9";
    const Case cases[] = {
        {"ANSI", "Note\r\nCaf\xE9\r\n"},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "Note\r\nCaf\xC3\xA9\r\n"},
        {"UTF-16LE", std::string("\xFF\xFEN\0o\0t\0e\0\r\0\n\0C\0a\0f\0\xE9\0\r\0\n\0", 26)},
        {"UTF-16BE", std::string("\xFE\xFF\0N\0o\0t\0e\0\r\0\n\0C\0a\0f\0\xE9\0\r\0\n", 26)},
    };
    for (const Case& k : cases) {
        Table t = settings();
        const TableFileResult r = parseTableFile(t, k.bytes);
        ASSERT_TRUE(r.ok()) << k.what << ": " << r.message();
        ASSERT_EQ(t.recordCount(), 1U) << k.what;
        EXPECT_EQ(t.text(0, "Note"), note) << k.what;
    }
}

TEST(TableFile, BrokenUtf16IsAnEncodingErrorAndChangesNothing) {
    Table t = settings();
    t.set(t.append(), "UsePower", 3);
    const TableFileResult r = parseTableFile(t, std::string("\xFF\xFEN\0o", 5));
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, Kind::InvalidEncoding);
    EXPECT_EQ(t.integer(0, "UsePower"), 3);
}

TEST(TableFile, LinesWithTheWrongValueCountAreSkippedThenReported) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows loaded;
        std::vector<std::size_t> skipped;
    };
    const Case cases[] = {
        {"blank line between records",
         "UsePower\tPower1\r\n1\t2\r\n\r\n3\t4\r\n",
         {{"1", "2", "", "", "", ""}, {"3", "4", "", "", "", ""}},
         {3}},
        {"too many and too few",
         "UsePower\tPower1\r\n1\t2\t3\r\n5\t6\r\n7\r\n",
         {{"5", "6", "", "", "", ""}},
         {2, 4}},
        {"trailing blank line",
         "UsePower\tPower1\r\n1\t2\r\n\r\n",
         {{"1", "2", "", "", "", ""}},
         {3}},
    };
    for (const Case& k : cases) {
        Table t = settings();
        const TableFileResult r = parseTableFile(t, k.bytes);
        ASSERT_TRUE(r.error.has_value()) << k.what;
        EXPECT_EQ(r.error->kind, Kind::InvalidStreamFormat) << k.what;
        EXPECT_EQ(r.message(), "Invalid stream format") << k.what;
        EXPECT_EQ(r.skippedLines, k.skipped) << k.what;
        EXPECT_EQ(contents(t), k.loaded) << k.what;
    }
}

TEST(TableFile, ValueThatDoesNotConvertStopsTheLoadThere) {
    struct Case {
        std::string bytes;
        std::string message;
        std::size_t line;
    };
    const Case cases[] = {
        {"UsePower\tPower1\r\n1\t2\r\n3\tabc\r\n5\t6\r\n",
         "'abc' is not a valid integer value for field Power1", 3},
        {"UsePower\r\n1\r\n256\r\n", "'256' is out of range for field UsePower (byte, 0 to 255)",
         3},
        {"UsePower\tActive\r\n1\tyes\r\n", "'yes' is not a valid Boolean value for field Active",
         2},
    };
    for (const Case& k : cases) {
        Table t = settings();
        const TableFileResult r = parseTableFile(t, k.bytes);
        ASSERT_TRUE(r.error.has_value()) << k.message;
        EXPECT_EQ(r.error->kind, Kind::Conversion);
        EXPECT_EQ(r.message(), k.message);
        EXPECT_EQ(r.error->line, k.line);
        EXPECT_EQ(t.recordCount(), k.line - 2) << "only the whole records before the bad line";
    }
}

TEST(TableFile, MissingFileIsItsOwnKindAndLeavesTheTableAlone) {
    TempFolder dir;
    Table t = settings();
    t.set(t.append(), "UsePower", 1);
    const TableFileResult r = loadTableFile(t, dir / "DuelSettings.txt");
    EXPECT_TRUE(r.fileMissing());
    EXPECT_EQ(t.recordCount(), 1U);

    const TableFileResult folder = loadTableFile(t, dir.path());
    ASSERT_TRUE(folder.error.has_value());
    EXPECT_EQ(folder.error->kind, Kind::CannotOpen);
}

TEST(TableFile, SaveIntoAMissingFolderFailsAndLeavesNothing) {
    TempFolder dir;
    const TableFileResult r = saveTableFile(settings(), dir / "missing" / "CastSettings.txt");
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, Kind::CannotCreate);
    EXPECT_NE(r.message().find("Cannot create file"), std::string::npos) << r.message();
    EXPECT_EQ(dir.entryCount(), 0U);
}

}  // namespace
}  // namespace brenvale::forms
