#include "settings/table_pair.h"

#include <string>

#include "files/atomic_file.h"
#include "forms/table_file.h"

namespace brenvale::settings {

namespace {

void fail(forms::Dialogs& dialogs, const std::string& message) {
    dialogs.message(message, "Brenvale", forms::MessageIcon::Error);
}

forms::Table emptyLike(const forms::Table& shape) {
    return forms::Table(shape.name(), shape.fields());
}

}  // namespace

bool saveTablePair(const forms::Table& settings, const std::filesystem::path& settingsFile,
                   const forms::Table& companion, const std::filesystem::path& companionFile,
                   forms::Dialogs& dialogs, files::FileFaults& faults) {
    const auto settingsBytes = forms::formatTableFile(settings);
    const auto companionBytes = forms::formatTableFile(companion);
    for (const auto* f : {&settingsBytes, &companionBytes})
        if (f->error) {
            fail(dialogs, f->error->message);
            return false;
        }
    const auto written = files::writeFilePairAtomically(
        settingsFile, settingsBytes.bytes, companionFile, companionBytes.bytes, faults);
    if (!written) {
        fail(dialogs, written.error->message);
        return false;
    }
    return true;
}

std::optional<LoadedPair> loadTablePair(const forms::Table& settingsShape,
                                        const std::filesystem::path& settingsFile,
                                        const forms::Table& companionShape,
                                        const std::filesystem::path& companionFile,
                                        Companion companion, forms::Dialogs& dialogs) {
    files::finishPairWrite(settingsFile, companionFile);
    LoadedPair loaded{emptyLike(settingsShape), std::nullopt};
    const auto result = forms::loadTableFile(loaded.settings, settingsFile);
    if (result.fileMissing()) return std::nullopt;
    if (!result.ok()) {
        fail(dialogs, result.message());
        return std::nullopt;
    }
    auto rows = emptyLike(companionShape);
    const auto rowsResult = forms::loadTableFile(rows, companionFile);
    if (rowsResult.fileMissing() && companion == Companion::Optional) return loaded;
    if (!rowsResult.ok()) {
        fail(dialogs, rowsResult.message());
        return std::nullopt;
    }
    loaded.companion = std::move(rows);
    return loaded;
}

}  // namespace brenvale::settings
