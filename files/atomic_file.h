#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brenvale::files {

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

// The steps of an atomic write, each of which the system may refuse.
enum class FileStep {
    Open,    // creating the temporary file
    Write,   // writing its bytes
    Flush,   // flushing and closing it
    Rename,  // renaming it over the target
};

// The file layer under the atomic writes: asked before each step whether the system refuses it.
// The program's layer never does; tests put in one that fails a chosen step of a chosen file,
// the way a full disk, a lost network drive or a virus scanner holding the file would.
class FileFaults {
public:
    virtual ~FileFaults() = default;
    // The error the system gives for `step` of writing `target`, or nothing when it succeeds.
    [[nodiscard]] virtual std::optional<std::error_code> refuse(
        FileStep step, const std::filesystem::path& target) = 0;
};

// The layer that refuses nothing: the system's own answers decide.
[[nodiscard]] FileFaults& noFileFaults();

// For a class that saves files: the file layer its saves go through, the system's own unless its
// owner (a test) hands it another.
class FileFaultsHook {
public:
    void setFileFaults(FileFaults& faults) { faults_ = &faults; }

protected:
    [[nodiscard]] FileFaults& fileFaults() const { return *faults_; }

private:
    FileFaults* faults_ = &noFileFaults();
};

// Who may read a written file.
enum class FileAccess {
    Default,    // as the system makes new files
    OwnerOnly,  // only its owner, from the moment it exists (passwords)
};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so that a crash or a
// full disk leaves either the old file or the new one, never a truncated one.
[[nodiscard]] FileWriteResult writeFileAtomically(const std::filesystem::path& path,
                                                  std::string_view bytes,
                                                  FileFaults& faults = noFileFaults(),
                                                  FileAccess access = FileAccess::Default);

// Writes two files that belong together (an option set and its table): both go to new files
// beside their targets first, then both are renamed over them. On any failure both targets are
// as they were: a second rename that fails puts the first file's old content back. A process
// killed between the two renames leaves a note of them, which finishPairWrite acts on.
[[nodiscard]] FileWriteResult writeFilePairAtomically(const std::filesystem::path& first,
                                                      std::string_view firstBytes,
                                                      const std::filesystem::path& second,
                                                      std::string_view secondBytes,
                                                      FileFaults& faults = noFileFaults());

// Finishes a pair write that a killed process left between its renames, so that the pair holds
// the new content of both files; does nothing when none was left. Loaders of a pair call it first.
void finishPairWrite(const std::filesystem::path& first, const std::filesystem::path& second);

// Appends `bytes` to `path` (made when missing), asking `faults` before Open, Write and Flush.
// A failed append cuts the file back to its old length, so the lines before stay whole and the
// next append does not start in the middle of a torn one.
[[nodiscard]] FileWriteResult appendToFile(const std::filesystem::path& path,
                                           std::string_view bytes,
                                           FileFaults& faults = noFileFaults());

}  // namespace brenvale::files
