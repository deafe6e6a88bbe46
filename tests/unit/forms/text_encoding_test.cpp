#include <gtest/gtest.h>

#include <string>

#include "files/text_encoding.h"

namespace brenvale::forms {
namespace {

TEST(Windows1252, MapsBothWaysIncludingTheHighControlRange) {
    struct Case {
        std::string ansi;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xE9", "\xC3\xA9"},              // é
        {"\xFC\xDF", "\xC3\xBC\xC3\x9F"},  // üß
        {"\x80", "\xE2\x82\xAC"},          // €
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},  // Š Ÿ
        {"\x81", "\xC2\x81"},              // unassigned byte keeps its number
        {"\xFF", "\xC3\xBF"},              // ÿ
    };
    for (const Case& k : cases) {
        EXPECT_EQ(files::windows1252ToUtf8(k.ansi), k.utf8);
        EXPECT_EQ(files::utf8ToWindows1252(k.utf8), k.ansi);
    }
}

TEST(Windows1252, RefusesWhatItCannotShow) {
    EXPECT_EQ(files::utf8ToWindows1252("\xC5\x9F"), std::nullopt);  // ş (Turkish)
    EXPECT_EQ(files::utf8ToWindows1252("\xC2\x80"), std::nullopt);  // U+0080: byte 0x80 is €
    EXPECT_EQ(files::utf8ToWindows1252("\xC3"), std::nullopt);      // cut-off sequence
}

TEST(DecodeTextFile, ByteOrderMarkSelectsTheEncoding) {
    struct Case {
        std::string bytes;
        files::TextEncoding encoding;
        std::string utf8;
    };
    const Case cases[] = {
        {"A\xE9", files::TextEncoding::Ansi, "A\xC3\xA9"},
        {"\xEF\xBB\xBF"
         "A\xC3\xA9",
         files::TextEncoding::Utf8, "A\xC3\xA9"},
        {std::string("\xFF\xFE"
                     "A\0\xE9\0\x5F\x01",
                     8),
         files::TextEncoding::Utf16LittleEndian, "A\xC3\xA9\xC5\x9F"},
        {std::string("\xFE\xFF\0A\0\xE9", 6), files::TextEncoding::Utf16BigEndian, "A\xC3\xA9"},
        {std::string("\xFF\xFE\x3D\xD8\x1F\xDC", 6), files::TextEncoding::Utf16LittleEndian,
         "\xF0\x9F\x90\x9F"},  // a surrogate pair
    };
    for (const Case& k : cases) {
        const files::DecodedText d = files::decodeTextFile(k.bytes);
        EXPECT_FALSE(d.error.has_value());
        EXPECT_EQ(d.encoding, k.encoding);
        EXPECT_EQ(d.utf8, k.utf8);
    }
}

TEST(DecodeTextFile, BytesThatBreakTheirMarkAreAnError) {
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBF\xC3"),
          std::string("\xFF\xFE"
                      "A",
                      3),
          std::string("\xFF\xFE\x3D\xD8", 4), std::string("\xFF\xFE\x1F\xDC", 4)}) {
        EXPECT_TRUE(files::decodeTextFile(bytes).error.has_value());
    }
}

}  // namespace
}  // namespace brenvale::forms
