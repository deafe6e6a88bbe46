#pragma once

#include <filesystem>
#include <optional>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/table.h"

namespace brenvale::settings {

// An option set's file and the table saved with it (the Duel set's fish order, the Multiple
// Duel set's task list) go to disk as a pair: both files are written or neither. Problems are
// shown in a message box.
bool saveTablePair(const forms::Table& settings, const std::filesystem::path& settingsFile,
                   const forms::Table& companion, const std::filesystem::path& companionFile,
                   forms::Dialogs& dialogs, files::FileFaults& faults = files::noFileFaults());

enum class Companion {
    Optional,  // loaded when its file is there
    Required,  // its file missing is a problem
};

struct LoadedPair {
    forms::Table settings;
    std::optional<forms::Table> companion;  // none: an optional companion whose file is missing
};

// Reads both files completely into empty tables shaped like the given ones before anything else
// changes. Nothing when the settings file is missing (silently) or either file has a problem
// (shown): a bad line in either leaves everything as it was.
[[nodiscard]] std::optional<LoadedPair> loadTablePair(const forms::Table& settingsShape,
                                                      const std::filesystem::path& settingsFile,
                                                      const forms::Table& companionShape,
                                                      const std::filesystem::path& companionFile,
                                                      Companion companion, forms::Dialogs& dialogs);

}  // namespace brenvale::settings
