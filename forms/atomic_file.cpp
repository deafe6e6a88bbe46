#include "forms/atomic_file.h"

#include <cerrno>
#include <fstream>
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

}  // namespace

FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string shown = "\"" + path.string() + "\"";
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return failed(
            FileWriteError::Stage::CreateTemporary, path,
            "Cannot create file " + shown + ". The folder " + folder.string() + " does not exist.");

    const std::filesystem::path temp = temporaryBeside(path);
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed(FileWriteError::Stage::CreateTemporary, path,
                          "Cannot create file " + shown + ". " + reasonFromErrno(errno));
        errno = 0;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        out.close();
        if (!out) {
            const int err = errno;
            std::filesystem::remove(temp, ec);
            return failed(FileWriteError::Stage::Write, path,
                          "Cannot write file " + shown + ". " + reasonFromErrno(err));
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return failed(FileWriteError::Stage::Replace, path,
                      "Cannot replace file " + shown + ". " + ec.message());
    }
    return {};
}

}  // namespace brenvale::forms
