#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/region.h"
#include "vision/templates/catalogue.h"

namespace brenvale::vision {

// Where a template pack's pictures come from: every game screen the processes recognise, with
// the pictures that show on it at the place each one is cut from. A pack for the real game is
// cut screen by screen from the user's own captures.
//
// The place a picture is cut from (its cut region) is the first site of the catalogue that
// compares it, sized as the picture is stored (service pictures: as the site's region). Where
// the catalogue compares a picture at several places, the place is chosen so that the whole
// picture shows on an ordinary screen (`cutPlaceReasons` says which and why). A few pictures are
// compared only by tables the catalogue does not list yet; their places are given here.
struct GameScreen {
    std::string name;       // "fishing", "gift", "hold-fight-2" …
    std::string_view mode;  // "Cast", "Pop-ups", "Duel" …
    std::string what;       // what the screen shows, for a user who has to bring it up
    std::vector<std::string_view> pictures;
    // The catch card: the score's digits are cut too, given the score it shows.
    bool showsScore = false;
};

// Every screen, emulator first, then the pop-ups, Cast mode and the other modes.
[[nodiscard]] const std::vector<GameScreen>& gameScreens();
[[nodiscard]] const GameScreen* findScreen(std::string_view name);

// The region a picture is cut from (x, y)-(x + width, y + height); none when no process says
// where it shows.
[[nodiscard]] std::optional<base::Region> cutRegion(std::string_view picture);

// A picture whose cut place the catalogue does not simply give, and why this place.
struct CutPlaceReason {
    std::string_view picture;
    base::Region place;
    std::string_view reason;
};
[[nodiscard]] std::span<const CutPlaceReason> cutPlaceReasons();

// The digit cells of a catch card's score, left to right, as the score reader finds them: a
// five-digit score starts further left, a short one further right. Empty for a score the card
// cannot show (negative, or more than five digits).
struct DigitCell {
    char digit = '0';
    base::Region region;
};
[[nodiscard]] std::vector<DigitCell> scoreDigitCells(int score);

// The pictures a process compares while it runs (its own tests and those of the routines it
// runs: pop-ups, score reader, trap and resources), for a pack's coverage. Emulator discovery
// and restart recovery are listed as processes of their own: every process needs them on the
// emulator they serve.
struct ProcessPictures {
    std::string_view process;  // "Cast", "Duel" …
    std::vector<std::string_view> pictures;
};
[[nodiscard]] const std::vector<ProcessPictures>& processPictures();
// By name, case-insensitive ("cast", "Fishing Battle"); nullptr when unknown.
[[nodiscard]] const ProcessPictures* findProcess(std::string_view name);

}  // namespace brenvale::vision
