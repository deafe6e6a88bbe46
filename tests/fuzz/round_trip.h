#pragma once

// What every table file the program reads must satisfy, whatever the bytes: reading never
// crashes, and what was read writes out and reads back as the same file.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "files/text_encoding.h"
#include "forms/table_file.h"

namespace brenvale::fuzz {

inline void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Parses `bytes` into `table` (a fresh copy of the file's schema), then checks the round trip.
inline void readAndRoundTrip(forms::Table table, std::string_view bytes) {
    (void)forms::parseTableFile(table, bytes);
    const forms::FormattedTable written = forms::formatTableFile(table);
    check(!written.error, "a table read from a file cannot be written back");
    forms::Table again = table;
    again.clear();
    const forms::TableFileResult reread = forms::parseTableFile(again, written.bytes);
    check(reread.ok() && reread.skippedLines.empty(), "a written table does not read back");
    check(forms::formatTableFile(again).bytes == written.bytes,
          "a written table reads back different");
}

}  // namespace brenvale::fuzz
