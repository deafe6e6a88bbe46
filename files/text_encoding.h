#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenvale::files {

// Our strings are UTF-8. Text files written for the user's desktop use the "ANSI code page",
// which we take to be Windows-1252 (Western European) on every system, so that a file means the
// same on every machine that reads it.

// Windows-1252 bytes to UTF-8. Never fails: the five bytes 1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows does.
[[nodiscard]] std::string windows1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; nothing when the text is not valid UTF-8 or holds a character 1252
// cannot show.
[[nodiscard]] std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

[[nodiscard]] bool isValidUtf8(std::string_view bytes);
// UTF-16 bytes (no byte-order mark) to UTF-8; nothing when the byte count is odd or a surrogate
// is unpaired.
[[nodiscard]] std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian);

enum class TextEncoding { Ansi, Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Ansi;
    std::optional<std::string> error;  // the bytes do not follow the encoding their mark names
};

// A text file's bytes to UTF-8: a UTF-8 or UTF-16 byte-order mark selects that encoding (the
// mark is dropped), otherwise the bytes are Windows-1252.
[[nodiscard]] DecodedText decodeTextFile(std::string_view bytes);

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace brenvale::files
