#include "service/latin5.h"

#include <gtest/gtest.h>

#include <string>

namespace brenvale::service {
namespace {

struct Case {
    const char* name;
    std::string utf8;
    std::string latin5;
};

// Both directions: each UTF-8 text and the latin5 bytes it stands for.
TEST(Latin5, ConvertsBothWays) {
    const Case cases[] = {
        {"ascii", "Cast 12 star", "Cast 12 star"},
        {"empty", "", ""},
        {"turkish lower", "çşğüöı", "\xE7\xFE\xF0\xFC\xF6\xFD"},
        {"turkish upper", "ÇŞĞÜÖİ", "\xC7\xDE\xD0\xDC\xD6\xDD"},
        {"latin-1 letters latin5 keeps", "éàñ©", "\xE9\xE0\xF1\xA9"},
        {"nul survives", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToLatin5(c.utf8), c.latin5) << c.name;
        EXPECT_EQ(latin5ToUtf8(c.latin5), c.utf8) << c.name;
    }
}

// What latin5 cannot hold, and what is not UTF-8 at all, becomes one "?" per character.
TEST(Latin5, UnrepresentableAndMalformedBecomeQuestionMarks) {
    const Case cases[] = {
        {"euro", "5€", "5?"},
        {"the latin-1 letters latin5 replaced", "ðýþÐÝÞ", "??????"},
        {"emoji is one character", "a😀b", "a?b"},
        {"lone lead byte", "\xC3", "?"},
        {"lead byte before ascii", "\xC3(", "?("},
        {"overlong slash", "\xC0\xAF", "??"},
        {"stray continuation", "\x80z", "?z"},
        {"surrogate", "\xED\xA0\x80", "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToLatin5(c.utf8), c.latin5) << c.name;
}

TEST(Latin5, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToLatin5(latin5ToUtf8(all)), all);
}

}  // namespace
}  // namespace brenvale::service
