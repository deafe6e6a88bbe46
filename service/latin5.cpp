#include "service/latin5.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brenvale::service {
namespace {

// ISO-8859-9 is ISO-8859-1 with six letters swapped for the Turkish ones.
struct Swap {
    std::uint8_t byte;
    char32_t code;
};
constexpr std::array<Swap, 6> kTurkish{{
    {0xD0, U'\u011E'},  // Ğ instead of Ð
    {0xDD, U'\u0130'},  // İ instead of Ý
    {0xDE, U'\u015E'},  // Ş instead of Þ
    {0xF0, U'\u011F'},  // ğ instead of ð
    {0xFD, U'\u0131'},  // ı instead of ý
    {0xFE, U'\u015F'},  // ş instead of þ
}};

char32_t latin5ToCode(std::uint8_t byte) {
    for (const Swap& s : kTurkish) {
        if (s.byte == byte) return s.code;
    }
    return byte;
}

std::optional<std::uint8_t> codeToLatin5(char32_t code) {
    for (const Swap& s : kTurkish) {
        if (s.code == code) return s.byte;
    }
    if (code > 0xFF) return std::nullopt;
    for (const Swap& s : kTurkish) {
        if (s.byte == code) return std::nullopt;  // Ð Ý Þ ð ý þ have no place in latin5
    }
    return static_cast<std::uint8_t>(code);
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Decodes one UTF-8 character at text[i]; advances i past it. nullopt for a malformed sequence
// (i then moves past the bad lead byte only, so the rest is still read).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    ++i;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size()) return std::nullopt;
        const auto cont = static_cast<std::uint8_t>(text[j]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (cont & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    i = j;
    return code;
}

}  // namespace

std::string utf8ToLatin5(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> code = decodeUtf8(utf8, i);
        const std::optional<std::uint8_t> byte = code ? codeToLatin5(*code) : std::nullopt;
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

std::string latin5ToUtf8(std::string_view latin5) {
    std::string out;
    out.reserve(latin5.size() * 2);
    for (const char c : latin5) appendUtf8(out, latin5ToCode(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace brenvale::service
