#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"
#include "forms/table.h"

namespace brenvale::forms {

// A table's text file, the layout users copy between machines:
//   - Windows-1252 ("ANSI") without a byte-order mark; see text_encoding.h. A table holding a
//     character 1252 cannot show is written as UTF-8 with its mark instead, which every reader
//     of these files understands, rather than losing the character.
//   - line 1: the field names joined by TAB; then one line per record: its values joined by TAB,
//     nothing quoted: integers in decimal, Booleans "True"/"False", unset values empty;
//   - CR LF after every line, the last one included.
// Reading is forgiving where it costs nothing: a byte-order mark (UTF-8, UTF-16 LE/BE) selects
// the encoding; CR LF, a lone CR and a lone LF all end a line; header names match fields ignoring
// case and in any order; unknown columns are ignored; missing fields stay unset.

inline constexpr std::string_view kInvalidStreamFormat = "Invalid stream format";

struct TableFileError {
    enum class Kind {
        FileMissing,          // load: no such file (callers stop silently)
        CannotOpen,           // load: the file exists but cannot be read
        InvalidEncoding,      // load: a byte-order mark the bytes do not follow
        InvalidStreamFormat,  // load: record lines with the wrong number of values were skipped
        Conversion,           // load: a value does not convert to its field's type
        UnwritableValue,      // save: a text holds a TAB or line break the layout cannot hold
        CannotCreate,         // save: the file cannot be created (missing folder, no rights)
        CannotWrite,          // save: writing or replacing the file failed
    };
    Kind kind = Kind::CannotOpen;
    std::string message;
    std::size_t line = 0;  // 1-based line of the file the error is about; 0 when none
};

// Success or the error. Load and save never throw for bad files or failed writes.
struct TableFileResult {
    std::optional<TableFileError> error;
    // Load: the 1-based numbers of the record lines skipped for a wrong number of values.
    std::vector<std::size_t> skippedLines;

    [[nodiscard]] bool ok() const { return !error.has_value(); }
    [[nodiscard]] bool fileMissing() const {
        return error && error->kind == TableFileError::Kind::FileMissing;
    }
    [[nodiscard]] std::string message() const { return error ? error->message : std::string{}; }
};

struct FormattedTable {
    std::string bytes;
    std::optional<TableFileError> error;
};

// The file's bytes for `table`.
[[nodiscard]] FormattedTable formatTableFile(const Table& table);

// Replaces the table's records with the records read from `bytes`. On "Invalid stream format"
// the good record lines are in the table; on a conversion error the records before the bad line
// are.
TableFileResult parseTableFile(Table& table, std::string_view bytes);

// Writes the table through a temporary file renamed over `path`; on any failure the old file
// stays as it was.
[[nodiscard]] TableFileResult saveTableFile(const Table& table, const std::filesystem::path& path,
                                            files::FileFaults& faults = files::noFileFaults());

// Reads `path` into the table as parseTableFile does. A missing or unreadable file leaves the
// table untouched.
TableFileResult loadTableFile(Table& table, const std::filesystem::path& path);

}  // namespace brenvale::forms
