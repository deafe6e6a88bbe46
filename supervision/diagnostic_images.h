#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/image.h"
#include "files/atomic_file.h"
#include "runtime/runtime.h"

namespace brenvale::supervision {

inline constexpr std::string_view kDiagnosticsFolder = "Diagnostics";

// The last working images with their step labels and times, kept in memory and written out as
// PNGs when a run stops for a reason other than the user's stop, so that the stop can be looked
// at afterwards. A copy is taken at most every `spacing` so that long runs stay cheap.
class DiagnosticImages : public files::FileFaultsHook {
public:
    DiagnosticImages(std::filesystem::path dataFolder, std::size_t images = 20,
                     std::size_t folders = 10, runtime::Duration spacing = std::chrono::seconds{3});

    // The working image at a new step label; `force` takes it whatever the spacing.
    void add(const base::Image& working, std::string_view label, runtime::Instant at,
             std::string_view timeText, bool force = false);
    [[nodiscard]] std::size_t size() const { return ring_.size(); }

    // Writes the images, oldest first, into a new folder `Diagnostics/<name>` and keeps only the
    // newest folders; the folder, or nothing when it could not be written.
    std::optional<std::filesystem::path> write(std::string_view name);

private:
    struct Shot {
        base::Image image;
        std::string label;
        std::string time;
    };
    void prune();

    std::filesystem::path root_;
    std::size_t images_;
    std::size_t folders_;
    runtime::Duration spacing_;
    std::deque<Shot> ring_;
    std::optional<runtime::Instant> last_;
};

}  // namespace brenvale::supervision
