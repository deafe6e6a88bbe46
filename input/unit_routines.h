#pragma once

// Small routines several parts of the program share: a substring count for the version check and
// three thin questions to the system. (The digit filter KeepDigits lives with the number readers,
// vision/ocr/keep_digits.h.)

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace brenvale::input {

// Occurrences of `ArananKar` in `AranacakMetin`, searching from the second character on; each
// further search starts one character after the previous hit, so an occurrence at the very first
// character is not counted and overlapping ones are. An empty pattern counts 0.
[[nodiscard]] int KarakterSay(std::string_view ArananKar, std::string_view AranacakMetin);

// Horizontal logical pixels per inch of the screen.
[[nodiscard]] int ScreenPixelsPerInch(const platform::SystemInfo& system);

// Whether this program runs with administrator rights; false when the system cannot say.
[[nodiscard]] bool IsProcessElevated(const platform::SystemInfo& system);

// The file's fixed version as four decimal numbers joined by "." (major.minor.release.build).
// An Error naming the file when it has no readable version or the system's text is not of that
// form; the caller decides what a missing version means.
[[nodiscard]] base::Result<std::string> FileVersionText(const platform::WindowSystem& windows,
                                                        const std::string& FileName);

}  // namespace brenvale::input
