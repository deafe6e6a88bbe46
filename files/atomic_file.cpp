#include "files/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace brenvale::files {

namespace {

std::string reasonFromErrno(int err) {
    if (err == 0) return "unknown error";
    return std::generic_category().message(err);
}

FileWriteResult failed(FileWriteError::Stage stage, const std::filesystem::path& path,
                       std::string message) {
    return {FileWriteError{stage, path, std::move(message)}};
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    // Random, not derived from the process, so two writers of one folder do not meet.
    std::random_device rd;
    std::uniform_int_distribution<unsigned long long> dist;
    for (;;) {
        auto name = "." + path.filename().string() + "." +
                    std::to_string(dist(rd) % 1000000000ULL) + ".tmp";
        auto candidate = path.parent_path() / name;
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

// Temporaries of `path` that a writer killed before its rename left behind. The program is the
// folder's only writer and writes one file at a time, so once `path` is replaced they are
// nobody's.
void removeLeftTemporaries(const std::filesystem::path& path) {
    const std::string prefix = "." + path.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::vector<std::filesystem::path> left;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        const auto middle = std::string_view(name).substr(
            prefix.size(), name.size() - prefix.size() - suffix.size());
        if (std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; }))
            left.push_back(e.path());
    }
    for (const auto& p : left) std::filesystem::remove(p, ec);
}

class NoFaults final : public FileFaults {
public:
    std::optional<std::error_code> refuse(FileStep, const std::filesystem::path&) override {
        return std::nullopt;
    }
};

// Opens `file` with `mode` and writes `bytes` into it, asking `faults` before each step. Failures
// name `path`, the file the caller asked for; `opened` may refuse the open file, and `undo` puts
// things back after any failure past the open.
struct WriteSteps {
    std::string openVerb;  // "create", "open"
    std::function<std::optional<std::error_code>()> opened;
    std::function<void()> undo;
};

FileWriteResult writeThrough(const std::filesystem::path& path, const std::filesystem::path& file,
                             std::ios::openmode mode, std::string_view bytes, FileFaults& faults,
                             const WriteSteps& steps) {
    const std::string shown = "\"" + path.string() + "\"";
    auto cannotOpen = [&](const std::string& reason) {
        return failed(FileWriteError::Stage::CreateTemporary, path,
                      "Cannot " + steps.openVerb + " file " + shown + ". " + reason);
    };
    if (const auto refused = faults.refuse(FileStep::Open, path))
        return cannotOpen(refused->message());
    errno = 0;
    std::ofstream out(file, mode);
    if (!out) return cannotOpen(reasonFromErrno(errno));
    if (steps.opened)
        if (const auto refused = steps.opened()) {
            out.close();
            steps.undo();
            return cannotOpen(refused->message());
        }
    auto writeFailed = [&](const std::string& reason) {
        out.close();
        steps.undo();
        return failed(FileWriteError::Stage::Write, path,
                      "Cannot write file " + shown + ". " + reason);
    };
    if (const auto refused = faults.refuse(FileStep::Write, path)) {
        // A disk that fills up takes part of the bytes first.
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        return writeFailed(refused->message());
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (const auto refused = faults.refuse(FileStep::Flush, path))
        return writeFailed(refused->message());
    out.flush();
    out.close();
    if (!out) return writeFailed(reasonFromErrno(errno));
    return {};
}

// Writes `bytes` into a new temporary file beside `path`; its path, or the failure.
FileWriteResult writeTemporary(const std::filesystem::path& path, std::string_view bytes,
                               std::filesystem::path& temp, FileFaults& faults,
                               FileAccess access = FileAccess::Default) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return failed(FileWriteError::Stage::CreateTemporary, path,
                      "Cannot create file \"" + path.string() + "\". The folder " +
                          folder.string() + " does not exist.");
    temp = temporaryBeside(path);
    WriteSteps steps{"create", {}, [&temp] {
                         std::error_code ignored;
                         std::filesystem::remove(temp, ignored);
                     }};
    if (access == FileAccess::OwnerOnly)
        // Closed to the others while still empty: the bytes are never readable by anyone else.
        steps.opened = [&temp]() -> std::optional<std::error_code> {
            std::error_code refused;
            std::filesystem::permissions(
                temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::replace, refused);
            if (refused) return refused;
            return std::nullopt;
        };
    return writeThrough(path, temp, std::ios::binary | std::ios::trunc, bytes, faults, steps);
}

FileWriteResult replaceWith(const std::filesystem::path& temp, const std::filesystem::path& path,
                            FileFaults& faults) {
    std::error_code ec;
    if (const auto refused = faults.refuse(FileStep::Rename, path))
        ec = *refused;
    else
        std::filesystem::rename(temp, path, ec);
    if (!ec) return {};
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return failed(FileWriteError::Stage::Replace, path,
                  "Cannot replace file \"" + path.string() + "\". " + ec.message());
}

}  // namespace

FileFaults& noFileFaults() {
    // Stateless: one shared instance is as good as many.
    static NoFaults none;
    return none;
}

FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    FileFaults& faults, FileAccess access) {
    std::filesystem::path temp;
    if (auto r = writeTemporary(path, bytes, temp, faults, access); !r) return r;
    auto r = replaceWith(temp, path, faults);
    if (r) removeLeftTemporaries(path);
    return r;
}

namespace {

// Beside the first file of a pair while its two renames are under way: the two temporaries and
// their targets, one a line. Written whole (through a temporary of its own) only once both
// temporaries are complete, so when it is there the pair can always be finished.
std::filesystem::path pairJournal(const std::filesystem::path& first) {
    return first.parent_path() / ("." + first.filename().string() + ".pair");
}

}  // namespace

void finishPairWrite(const std::filesystem::path& first, const std::filesystem::path& second) {
    const auto journal = pairJournal(first);
    std::error_code ec;
    if (!std::filesystem::exists(journal, ec)) return;
    std::vector<std::filesystem::path> lines;
    {
        std::ifstream in(journal, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.emplace_back(line);
    }
    if (lines.size() == 4 && lines[1] == first && lines[3] == second)
        for (std::size_t i = 0; i < 4; i += 2)
            if (std::filesystem::exists(lines[i], ec))
                std::filesystem::rename(lines[i], lines[i + 1], ec);
    std::filesystem::remove(journal, ec);
}

FileWriteResult writeFilePairAtomically(const std::filesystem::path& first,
                                        std::string_view firstBytes,
                                        const std::filesystem::path& second,
                                        std::string_view secondBytes, FileFaults& faults) {
    finishPairWrite(first, second);
    std::error_code ec;
    std::filesystem::path firstTemp;
    std::filesystem::path secondTemp;
    if (auto r = writeTemporary(first, firstBytes, firstTemp, faults); !r) return r;
    if (auto r = writeTemporary(second, secondBytes, secondTemp, faults); !r) {
        std::filesystem::remove(firstTemp, ec);
        return r;
    }
    const auto journal = pairJournal(first);
    const std::string plan = firstTemp.string() + "\n" + first.string() + "\n" +
                             secondTemp.string() + "\n" + second.string() + "\n";
    if (auto r = writeFileAtomically(journal, plan, faults); !r) {
        std::filesystem::remove(firstTemp, ec);
        std::filesystem::remove(secondTemp, ec);
        return r;
    }
    // The first file's old content, to put back should the second rename fail.
    std::optional<std::string> old;
    if (std::ifstream in{first, std::ios::binary}; in)
        old = std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto r = replaceWith(firstTemp, first, faults); !r) {
        std::filesystem::remove(secondTemp, ec);
        std::filesystem::remove(journal, ec);
        return r;
    }
    auto r = replaceWith(secondTemp, second, faults);
    if (!r) {
        if (old)
            (void)writeFileAtomically(first, *old);
        else
            std::filesystem::remove(first, ec);
        std::filesystem::remove(journal, ec);
        return r;
    }
    std::filesystem::remove(journal, ec);
    removeLeftTemporaries(first);
    removeLeftTemporaries(second);
    return r;
}

FileWriteResult appendToFile(const std::filesystem::path& path, std::string_view bytes,
                             FileFaults& faults) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    const auto oldSize = existed ? std::filesystem::file_size(path, ec) : std::uintmax_t{0};
    if (ec)
        return failed(FileWriteError::Stage::CreateTemporary, path,
                      "Cannot open file \"" + path.string() + "\". " + ec.message());
    return writeThrough(path, path, std::ios::binary | std::ios::app, bytes, faults,
                        {"open", {}, [&] {
                             std::error_code ignored;
                             if (existed)
                                 std::filesystem::resize_file(path, oldSize, ignored);
                             else
                                 std::filesystem::remove(path, ignored);
                         }});
}

}  // namespace brenvale::files
