#include "forms/atomic_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>

namespace brenvale::forms {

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

class NoFaults final : public FileFaults {
public:
    std::optional<std::error_code> refuse(FileStep, const std::filesystem::path&) override {
        return std::nullopt;
    }
};

// Writes `bytes` into a new temporary file beside `path`; its path, or the failure.
FileWriteResult writeTemporary(const std::filesystem::path& path, std::string_view bytes,
                               std::filesystem::path& temp, FileFaults& faults) {
    const std::string shown = "\"" + path.string() + "\"";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return failed(
            FileWriteError::Stage::CreateTemporary, path,
            "Cannot create file " + shown + ". The folder " + folder.string() + " does not exist.");
    temp = temporaryBeside(path);
    if (const auto refused = faults.refuse(FileStep::Open, path))
        return failed(FileWriteError::Stage::CreateTemporary, path,
                      "Cannot create file " + shown + ". " + refused->message());
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return failed(FileWriteError::Stage::CreateTemporary, path,
                      "Cannot create file " + shown + ". " + reasonFromErrno(errno));
    auto writeFailed = [&](const std::string& reason) {
        out.close();
        std::filesystem::remove(temp, ec);
        return failed(FileWriteError::Stage::Write, path,
                      "Cannot write file " + shown + ". " + reason);
    };
    errno = 0;
    if (const auto refused = faults.refuse(FileStep::Write, path)) {
        // A disk that fills up takes part of the bytes first.
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        return writeFailed(refused->message());
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (const auto refused = faults.refuse(FileStep::Flush, path))
        return writeFailed(refused->message());
    out.flush();
    out.close();
    if (!out) return writeFailed(reasonFromErrno(errno));
    return {};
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
                                    FileFaults& faults) {
    std::filesystem::path temp;
    if (auto r = writeTemporary(path, bytes, temp, faults); !r) return r;
    return replaceWith(temp, path, faults);
}

FileWriteResult writeFilePairAtomically(const std::filesystem::path& first,
                                        std::string_view firstBytes,
                                        const std::filesystem::path& second,
                                        std::string_view secondBytes, FileFaults& faults) {
    std::error_code ec;
    std::filesystem::path firstTemp;
    std::filesystem::path secondTemp;
    if (auto r = writeTemporary(first, firstBytes, firstTemp, faults); !r) return r;
    if (auto r = writeTemporary(second, secondBytes, secondTemp, faults); !r) {
        std::filesystem::remove(firstTemp, ec);
        return r;
    }
    // The first file's old content, to put back should the second rename fail.
    std::optional<std::string> old;
    if (std::ifstream in{first, std::ios::binary}; in)
        old = std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto r = replaceWith(firstTemp, first, faults); !r) {
        std::filesystem::remove(secondTemp, ec);
        return r;
    }
    auto r = replaceWith(secondTemp, second, faults);
    if (!r) {
        if (old)
            (void)writeFileAtomically(first, *old);
        else
            std::filesystem::remove(first, ec);
    }
    return r;
}

}  // namespace brenvale::forms
