#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "base/image.h"
#include "base/region.h"
#include "files/atomic_file.h"
#include "online/user_record.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

// A full capture of the emulator window (the working image after a fresh capture).
using CaptureEmulator = std::function<base::Image()>;
// A region (working-image coordinates) read from the emulator window's own surface, never from
// the desktop, so no other window's pixels can be in it; nullopt when the emulator window is not
// there to read (gone, minimised).
using CaptureOwnSurface = std::function<std::optional<base::Image>(base::Region)>;

// The opt-in for the uploads of KullaniciResimGonder: a check box of the settings page, kept in
// the user store; off until the user turns it on.
inline constexpr std::string_view kUploadOption = "uploadScreenCropsCheckBox";
inline constexpr std::string_view kUploadOptionKey = "uploadScreenCrops";
// The current time of day as "HH:MM:SS".
using TimeOfDay = std::function<std::string()>;
[[nodiscard]] std::string wallClockTimeOfDay();

// One catch for the Fish Records list.
struct FishRecord {
    std::string Saat;  // time of day of the cast
    int Score = 0;
    int OltaZaman = 0;
    int Yildiz = 0;
    std::string BalikSinifi;
};

// After a usage count fails, the next try waits this long; at most this many kept counts go with
// one catch, so a long outage never holds a process up for long when the service is back.
inline constexpr std::chrono::seconds kCountRetryPause{60};
inline constexpr int kCountsPerCatch = 5;

// The usage counter's process codes.
enum class CatchProcess : int { Cast = 1, Duel = 2, CupDrop = 3, Other = 4 };

// The chosen save name with ".jpg" added unless it already ends in it (any case).
[[nodiscard]] std::filesystem::path withJpgExtension(const std::filesystem::path& chosen);

// What the processes use after a catch: the Fish Records list and its star counters, the star
// screenshots, the usage counter and the picture upload; and the two windows that show them.
class CatchRecords : public files::FileFaultsHook {
public:
    CatchRecords(app::Application& app, service::ServiceClient& client,
                 platform::SystemInfo& system, RestoreFlag& restoring, CaptureEmulator capture,
                 TimeOfDay timeOfDay = wallClockTimeOfDay, CaptureOwnSurface ownSurface = {},
                 platform::UserStore* store = nullptr);

    // Appends a row to the Fish Records list and moves its grid to the last row.
    void appendFishRecord(const FishRecord& record);
    // Adds 1 to the "n star : " counter, n = 11 … 15; other values change nothing.
    void increaseStarCounter(int star);
    [[nodiscard]] int starCount(int star) const;
    // Whether "Capture n star fish screenshots" is checked, n = 12 … 15.
    [[nodiscard]] bool screenshotOptionChecked(int star) const;

    // Captures the emulator, keeps the picture as JPEG with a row of the screenshots list.
    void BalikYildizResimKaydet(const std::string& HangiIslem, const std::string& BalikTuru,
                                int BalikYildiz);
    // The usage counter; every error is ignored, as the processes want. A count the service did
    // not take is kept and sent with a later catch, after a pause in which the service is left
    // alone (each try on an unreachable service costs the process seconds).
    void CatchCountIncrease(CatchProcess code);
    // Counts kept for the service, all processes together.
    [[nodiscard]] int unsentCatchCounts() const;
    // Uploads a crop of the game screen: GondermeTuru "cast", "duel" or "battle". Only when the
    // user opted in, and only what the emulator window's own surface shows. Every error is
    // ignored: an upload never disturbs a process.
    void KullaniciResimGonder(std::string_view GondermeTuru);

    // The screenshots window: a focused row's picture goes to the preview; "Save image as".
    void screenshotRowFocused(int row);
    void saveImageAsClick();
    // Any of the four screenshot options changed.
    void screenshotOptionsChanged();

    // The JPEG bytes of each screenshot row, in row order.
    [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& screenshotPictures() const {
        return pictures_;
    }
    // The bytes the last upload sent (a BMP), for whoever wants to look.
    [[nodiscard]] const std::vector<std::uint8_t>& uploadPicture() const { return upload_; }

private:
    app::Application& app_;
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
    RestoreFlag& restoring_;
    CaptureEmulator capture_;
    TimeOfDay timeOfDay_;
    CaptureOwnSurface ownSurface_;
    std::vector<std::vector<std::uint8_t>> pictures_;
    std::vector<std::uint8_t> upload_;
    std::vector<std::uint8_t> previewJpeg_;  // the preview's picture as kept
    std::array<int, 4> unsentCounts_{};      // by process code 1 … 4
    std::optional<runtime::Instant> countsPausedUntil_;
};

}  // namespace brenvale::online
