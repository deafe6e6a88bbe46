#pragma once

// The program's savers, each made in a folder of its own and driven the way the user drives it:
// set the controls to a numbered version, press its save. The fault tests run every one of them.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/atomic_file.h"

namespace brenvale::reliability::testing {

struct SaveOutcome {
    bool saved = false;
    // What the user was told (a message box, or the error the caller shows); empty when nothing.
    std::string told;
};

class Saver {
public:
    virtual ~Saver() = default;
    // The files it writes, in the order it writes them.
    [[nodiscard]] virtual std::vector<std::filesystem::path> files() const = 0;
    virtual void setFileFaults(files::FileFaults& faults) = 0;
    // Saves content that differs for every `version`.
    virtual SaveOutcome save(int version) = 0;
    // Whether the program's own loader takes the files as they are.
    [[nodiscard]] virtual bool loads() = 0;
};

struct SaverKind {
    std::string name;
    std::function<std::unique_ptr<Saver>(const std::filesystem::path& folder)> make;
    // Whether the failure's reason reaches the user through this saver (a bare "not kept" answer
    // is turned into a message by its caller).
    bool tellsWhy = true;
};

// Every saver of the program that runs on this system.
[[nodiscard]] std::vector<SaverKind> programSavers();
// The savers of the platform backend built here (none without one).
[[nodiscard]] std::vector<SaverKind> platformSavers();

// The steps of the file layer one save of `saver` takes, in order.
struct FileCall {
    files::FileStep step;
    std::filesystem::path file;
};
[[nodiscard]] std::vector<FileCall> stepsOfOneSave(Saver& saver, int version);
// The files those steps write, each once, in the order first met.
[[nodiscard]] std::vector<std::filesystem::path> filesWritten(const std::vector<FileCall>& calls);

// Every entry under `folder`, by name, sorted.
[[nodiscard]] std::vector<std::string> folderListing(const std::filesystem::path& folder);

}  // namespace brenvale::reliability::testing
