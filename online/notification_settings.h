#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/application.h"
#include "files/atomic_file.h"
#include "forms/table.h"

namespace brenvale::online {

inline constexpr std::string_view kVeriFileName = "veri.txt";
inline constexpr std::string_view kDamagedSuffix = ".bad";

// The longest e-mail address the service keeps (characters), and what a longer one gets.
inline constexpr std::size_t kMailLimit = 100;
inline constexpr std::string_view kMailTooLong =
    "The e-mail address is longer than 100 characters, which the service cannot keep. It was not "
    "saved; please enter a shorter address.";
[[nodiscard]] bool mailFits(const std::string& address);

// The notification table of `veri.txt`, empty.
[[nodiscard]] forms::Table notificationTable();

// The main window's notification settings: the e-mail address and three options, kept in
// `veri.txt` in the data folder and registered with the service through the user record.
class NotificationSettings : public files::FileFaultsHook {
public:
    // `userRecordLoad` runs after every save (it sends the address to the service).
    NotificationSettings(app::Application& app, std::filesystem::path dataFolder,
                         std::function<void()> userRecordLoad);

    // At main-window creation: only when the file exists, load it into the controls. A damaged
    // file is set aside as veri.txt.bad (nothing is lost) and the controls keep their defaults.
    // Returns what was wrong with a damaged file.
    std::optional<std::string> load();
    // "Save".
    void save();

    [[nodiscard]] std::filesystem::path file() const {
        return dataFolder_ / std::string(kVeriFileName);
    }
    [[nodiscard]] const forms::Table& table() const { return table_; }

private:
    app::Application& app_;
    std::filesystem::path dataFolder_;
    std::function<void()> userRecordLoad_;
    forms::Table table_;
};

}  // namespace brenvale::online
