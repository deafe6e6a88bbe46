#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brenvale::forms {

struct FileWriteError {
    enum class Stage {
        CreateTemporary,  // the temporary file could not be created (missing folder, no rights)
        Write,            // writing or closing it failed (disk full)
        Replace,          // it could not be renamed over the target
    };
    Stage stage = Stage::CreateTemporary;
    std::filesystem::path path;  // the file the caller asked to write
    std::string message;         // for the user: what failed and why
};

// Success, or what failed. On failure the target is as it was and no temporary file is left.
struct FileWriteResult {
    std::optional<FileWriteError> error;
    [[nodiscard]] bool ok() const { return !error.has_value(); }
    explicit operator bool() const { return ok(); }
};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so that a crash or a
// full disk leaves either the old file or the new one, never a truncated one.
[[nodiscard]] FileWriteResult writeFileAtomically(const std::filesystem::path& path,
                                                  std::string_view bytes);

// Writes two files that belong together (an option set and its table): both go to new files
// beside their targets first, then both are renamed over them. On any failure both targets are
// as they were: a second rename that fails puts the first file's old content back.
[[nodiscard]] FileWriteResult writeFilePairAtomically(const std::filesystem::path& first,
                                                      std::string_view firstBytes,
                                                      const std::filesystem::path& second,
                                                      std::string_view secondBytes);

}  // namespace brenvale::forms
