#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/game_surface.h"
#include "platform/sim/sim_desktop.h"
#include "vision/template_library.h"

namespace brenvale::platform::sim {

// The screens a still game can show: enough for emulator discovery and the capture to have
// something real to look at until the game model arrives.
enum class StillScreen {
    Fishing,            // the fishing screen: its corner marker, the cast button, three powers
    TaskList,           // the task page (task screen 1's marker)
    TaskList2,          // the task page's other layout (task screen 2's marker)
    HuntHome,           // the Boss Hunt page
    BlueStacksMarkers,  // the two game pictures the service cuts for BlueStacks (BS markers)
    Sea,                // nothing but the sea
};

// The pictures each screen paints.
[[nodiscard]] std::vector<std::string_view> picturesOf(StillScreen screen);

// A game that shows one picture and never changes: a noisy sea with template pictures painted
// where the screen tests look for them. A picture goes to the first place the catalogue compares
// it at (working-image coordinates, turned into game pixels by gameFromWorking). Left out are
// pictures that are empty (service pictures the service has not delivered) and pictures whose
// place lies outside the game area: those belong to the emulator's chrome (BlueStacks 5's logo
// and shortcut in the title bar, BlueStacks 4's frame edge in working column 0), which the
// emulator window draws itself. Input is only recorded.
class StillGame final : public GameSurface {
public:
    StillGame(const vision::TemplateLibrary& library, StillScreen screen);
    StillGame(const vision::TemplateLibrary& library, std::span<const std::string_view> pictures);

    [[nodiscard]] const base::Image& picture() const override { return picture_; }
    [[nodiscard]] std::optional<std::uint64_t> version() const override { return 0; }
    void pointerDown(Point game) override { events.push_back({"down", game, 0}); }
    void pointerMove(Point game) override { events.push_back({"move", game, 0}); }
    void pointerUp(Point game) override { events.push_back({"up", game, 0}); }
    void keyDown(int virtualKey) override { events.push_back({"key down", {}, virtualKey}); }
    void keyUp(int virtualKey) override { events.push_back({"key up", {}, virtualKey}); }

    // The pictures actually painted, in order.
    [[nodiscard]] const std::vector<std::string>& painted() const { return painted_; }

    struct Event {
        std::string what;
        Point game;
        int virtualKey = 0;
        friend bool operator==(const Event&, const Event&) = default;
    };
    std::vector<Event> events;

private:
    base::Image picture_;
    std::vector<std::string> painted_;
};

// The chrome pictures of the emulators, taken from the template pictures they are compared with.
[[nodiscard]] ChromePictures chromePicturesFrom(const vision::TemplateLibrary& library);

// Stands in for the service's BlueStacks 4 frame-edge picture (`cxImage_BlueStacks`) when the
// library has none: the simulated BlueStacks 4 frame is what it would have been cut from.
void provideBlueStacks4Edge(vision::TemplateLibrary& library);

}  // namespace brenvale::platform::sim
