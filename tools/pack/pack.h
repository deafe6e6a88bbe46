#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "base/result.h"
#include "vision/template_library.h"
#include "vision/templates/screens.h"

namespace brenvale::pack {

// ---- Cut: pictures out of a working image (as a capture writes it) -------------------------

struct CutPicture {
    std::string name;
    base::Image image;
};

// Every picture of the screen at its cut region; for a screen that shows a score, the digits of
// `score` too (the error says so when it is missing). A region that does not lie wholly inside
// the image is refused with the picture's name: a clipped cut would be a picture of the wrong
// size.
[[nodiscard]] base::Result<std::vector<CutPicture>> cutScreen(const base::Image& working,
                                                              const vision::GameScreen& screen,
                                                              std::optional<int> score = {});
// A picture cut at a given region (a score digit's cell, a region shown to the user).
[[nodiscard]] base::Result<CutPicture> cutPictureAt(const base::Image& working,
                                                    std::string_view picture,
                                                    const base::Region& region);
// One picture at its cut region.
[[nodiscard]] base::Result<CutPicture> cutPicture(const base::Image& working,
                                                  std::string_view picture);
// Each picture as <name>.png in the folder (made when missing). Every file is written to a
// temporary file and renamed over, so a picture is either the old one or the new one.
[[nodiscard]] base::Status savePictures(const std::filesystem::path& folder,
                                        const std::vector<CutPicture>& pictures);

// Where each picture of the screen is cut, and how alike the screen there is to the picture the
// library holds now (so that a stale picture shows before it is replaced).
struct RegionCheck {
    std::string name;
    base::Region region;
    // None when the region leaves the image or the library's picture is empty.
    std::optional<double> similarity;
};
[[nodiscard]] std::vector<RegionCheck> checkScreen(const base::Image& working,
                                                   const vision::GameScreen& screen,
                                                   const vision::TemplateLibrary& library,
                                                   std::optional<int> score = {});

// ---- Verify: what a pack folder holds, and which processes it serves -----------------------

enum class PictureState { Present, Missing, WrongSize, Unreadable };
[[nodiscard]] std::string_view stateText(PictureState state);

struct PictureCheck {
    std::string_view name;
    PictureState state = PictureState::Missing;
    std::string detail;    // the size found, or why the file is unreadable
    bool service = false;  // the service delivers it when the pack lacks it
};

struct ProcessCoverage {
    std::string_view process;
    int present = 0;
    int total = 0;
    std::vector<std::string_view> lacking;  // missing, wrong size or unreadable
    [[nodiscard]] bool complete() const { return present == total; }
};

struct PackReport {
    std::vector<PictureCheck> pictures;  // every catalogue picture, in catalogue order
    std::vector<ProcessCoverage> processes;
    [[nodiscard]] const ProcessCoverage* coverage(std::string_view process) const;
    [[nodiscard]] int count(PictureState state) const;
};

[[nodiscard]] PackReport verifyPack(const std::filesystem::path& folder);
// "Cast: 44 of 46; missing: a, b" (or "Cast: 46 of 46").
[[nodiscard]] std::string coverageLine(const ProcessCoverage& coverage);
// What a user is told when a pack is loaded: the processes it lacks pictures for, with their
// counts; empty when it serves them all.
[[nodiscard]] std::string lackingProcessesText(const PackReport& report);

// ---- Publish: the service's pictures as statements for the reference service ----------------

struct PublishOptions {
    // Publish what the pack has and leave the other rows as the table holds them; otherwise a
    // pack that lacks a service picture is refused.
    bool partial = false;
};

// SQL that loads the pack's service pictures into the picture table `resim` at the rows the
// template download reads them from (3 … 33), as PNG. Rows the download skips are made when
// missing, with no picture, so that the row numbers hold. One transaction.
[[nodiscard]] base::Result<std::string> publishSql(const std::filesystem::path& folder,
                                                   const PublishOptions& options = {});

}  // namespace brenvale::pack
