#include "supervision/diagnostic_images.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "files/image_io.h"

namespace brenvale::supervision {

namespace {

// A file name part made of what the label and time hold that names may carry.
std::string fileSafe(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                           (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
        out += plain ? c : '_';
    }
    return out;
}

}  // namespace

DiagnosticImages::DiagnosticImages(std::filesystem::path dataFolder, std::size_t images,
                                   std::size_t folders, runtime::Duration spacing)
    : root_(std::move(dataFolder) / kDiagnosticsFolder),
      images_(images == 0 ? 1 : images),
      folders_(folders == 0 ? 1 : folders),
      spacing_(spacing) {}

void DiagnosticImages::add(const base::Image& working, std::string_view label, runtime::Instant at,
                           std::string_view timeText, bool force) {
    if (working.empty()) return;
    if (!force && last_ && at - *last_ < spacing_) return;
    last_ = at;
    if (ring_.size() == images_) {
        // Reuse the oldest picture's storage.
        Shot oldest = std::move(ring_.front());
        ring_.pop_front();
        oldest.image = working;
        oldest.label = std::string(label);
        oldest.time = std::string(timeText);
        ring_.push_back(std::move(oldest));
        return;
    }
    ring_.push_back(Shot{working, std::string(label), std::string(timeText)});
}

std::optional<std::filesystem::path> DiagnosticImages::write(std::string_view name) {
    std::error_code ec;
    std::filesystem::path folder = root_ / fileSafe(name);
    for (int n = 2; std::filesystem::exists(folder, ec); ++n)
        folder = root_ / (fileSafe(name) + "-" + std::to_string(n));
    if (!std::filesystem::create_directories(folder, ec)) return std::nullopt;
    int i = 0;
    for (const Shot& s : ring_) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++i);
        const auto file = folder / (std::string(number) + "_" + fileSafe(s.time) + "_" +
                                    fileSafe(s.label) + ".png");
        if (files::writePng(file, s.image, fileFaults(), files::PngEffort::Fast))
            return std::nullopt;
    }
    prune();
    return folder;
}

void DiagnosticImages::prune() {
    std::error_code ec;
    std::vector<std::filesystem::directory_entry> dirs;
    for (const auto& e : std::filesystem::directory_iterator(root_, ec))
        if (e.is_directory(ec)) dirs.push_back(e);
    if (dirs.size() <= folders_) return;
    // Oldest first by the time they were written.
    std::sort(dirs.begin(), dirs.end(), [](const auto& a, const auto& b) {
        std::error_code e1;
        std::error_code e2;
        return a.last_write_time(e1) < b.last_write_time(e2);
    });
    for (std::size_t i = 0; i + folders_ < dirs.size(); ++i)
        std::filesystem::remove_all(dirs[i].path(), ec);
}

}  // namespace brenvale::supervision
