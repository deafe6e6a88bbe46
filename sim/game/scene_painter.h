#pragma once

// The scene a person sees around the pictures the program compares: sky and water, the rod and
// its line, the bite, the fight gauge, the swipe arrow, pop-up panels with their captions and
// close buttons, the catch card with its fish, and the radar list.
//
// The scene never changes what the program reads: it leaves every place a picture is compared
// (and the number readers' places and the bar probe rows) showing the bare sea, and none of its
// colours lies inside an HSV box the counts use, so every count is what it would be on the bare
// sea. The game paints its patches on top.
//
// Painting is cheap enough for the simulation's pace: the scene of a view is a short list of
// small pieces, each drawn once and kept, and two views differ only where their pieces differ.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/image.h"
#include "base/region.h"
#include "sim/game/scenario.h"

namespace brenvale::sim {

enum class Screen;

// What the scene shows; the game fills it from its state.
struct SceneView {
    Screen screen{};
    std::optional<PopupKind> popup;
    bool swipeReel = false;  // the bite and the fight are the swipe kind
    bool instantOffer = false;
    bool needleInZone = false;
    bool strained = false;  // held against a strained line
    int swipeLevel = 0;
    int stars = 0;
    FishClass fishClass = FishClass::Common;
    int score = 0;
    bool eventLayout = false;
    bool baitListOpen = false;
    bool greenPack = false;
    bool resourcesReady = false;
};

// One drawn piece: its place in game pixels, its pixels and the runs of them it covers, row by
// row (the runs of row y are runs[rowFirst[y - at.y]] up to runs[rowFirst[y - at.y + 1]]).
struct ScenePiece {
    struct Run {
        int x = 0;  // game columns x … x1 - 1
        int x1 = 0;
    };
    base::Region at;
    base::Image pixels;
    std::vector<Run> runs;
    std::vector<std::size_t> rowFirst;
};
// The pieces of a view, bottom first. Equal views give the same list object.
using SceneLayout = std::vector<const ScenePiece*>;

class ScenePainter {
public:
    // `sea` is the bare picture under everything (game pixels).
    explicit ScenePainter(const base::Image& sea);
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Sky, shore, water and the rod: what every fishing screen shows.
    [[nodiscard]] const base::Image& backdrop() const { return backdrop_; }
    [[nodiscard]] const SceneLayout* layoutFor(const SceneView& view);
    // The backdrop with the layout's pieces, copied into `img` over `r` (game pixels).
    void restore(base::Image& img, base::Region r, const SceneLayout* layout) const;
    // Where pictures with layouts a and b may differ (game pixels), appended to `out`.
    static void difference(const SceneLayout* a, const SceneLayout* b,
                           std::vector<base::Region>& out);
    // What changes with every catch (the stars, class and score in words), painted straight
    // into `img`; where it painted is appended to `painted` (game pixels).
    void paintDetails(base::Image& img, const SceneView& view,
                      std::vector<base::Region>& painted) const;

    class Pen;
    struct Masks;

private:
    const ScenePiece* piece(const std::string& key, base::Region working, bool keepRadar,
                            void (*draw)(Pen&, const SceneView&), const SceneView& view);
    [[nodiscard]] SceneLayout build(const SceneView& view);

    std::unique_ptr<Masks> masks_;
    base::Image backdrop_;
    std::unordered_map<std::string, std::unique_ptr<ScenePiece>> pieces_;
    std::unordered_map<std::uint64_t, std::unique_ptr<SceneLayout>> layouts_;
};

}  // namespace brenvale::sim
