#include "sim/game/emulator_shell.h"

#include <cstdlib>

namespace brenvale::sim {

namespace {

using base::Image;
using base::Rgb;
using platform::Point;

// The version's top bits count the shell's own changes; the game's own count stays below.
constexpr int kShellShift = 48;
constexpr std::uint64_t kGameMask = (std::uint64_t{1} << kShellShift) - 1;

bool near(Point a, Point b) {
    return std::abs(a.x - b.x) <= 8 && std::abs(a.y - b.y) <= 8;
}

void fillRect(Image& img, int x, int y, int w, int h, Rgb c) {
    for (int yy = std::max(0, y); yy < std::min(img.height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(img.width(), x + w); ++xx)
            img.setPixel(xx, yy, c);
}

}  // namespace

EmulatorShell::EmulatorShell(std::shared_ptr<ReelstormGame> game,
                             platform::sim::EmulatorModel model, int iconPlace)
    : game_(std::move(game)),
      layout_(platform::sim::shellLayout(model)),
      origin_(platform::sim::profile(model).gameOrigin),
      iconPlace_(iconPlace),
      home_(platform::sim::kGameWidth, platform::sim::kGameHeight, Rgb{28, 30, 40}),
      switcher_(platform::sim::kGameWidth, platform::sim::kGameHeight, Rgb{10, 10, 14}) {
    for (int place = 1; place <= 5; ++place) {
        const Point icon = layout_.icon(place);
        const Point at{icon.x - origin_.x, icon.y - origin_.y};
        fillRect(home_, at.x - 30, at.y - 30, 60, 60,
                 place == iconPlace_ ? Rgb{230, 140, 40} : Rgb{90, 96, 110});
    }
    // The app's card in the switcher.
    fillRect(switcher_, 440, 120, 400, 480, Rgb{40, 70, 110});
}

EmulatorShell::View EmulatorShell::view() const {
    if (view_ == View::Game && game_->screen() == Screen::Home) return View::Home;
    return view_;
}

const Image& EmulatorShell::picture() const {
    switch (view()) {
        case View::Home:
            return home_;
        case View::Switcher:
            return switcher_;
        case View::Game:
            break;
    }
    return game_->picture();
}

std::optional<std::uint64_t> EmulatorShell::version() const {
    const auto v = game_->version();
    if (!v) return std::nullopt;
    return (*v & kGameMask) | (ownVersion_ << kShellShift) |
           (view() == View::Game ? 0 : std::uint64_t{1} << 63);
}

std::optional<std::vector<base::Region>> EmulatorShell::changedSince(std::uint64_t since) const {
    const auto now = version();
    if (!now || (since & ~kGameMask) != (*now & ~kGameMask)) return std::nullopt;
    if (view() != View::Game) return std::vector<base::Region>{};
    return game_->changedSince(since & kGameMask);
}

void EmulatorShell::show(View v) {
    view_ = v;
    ++ownVersion_;
}

Point EmulatorShell::windowFromGame(Point game) const {
    return {game.x + origin_.x, game.y + origin_.y};
}

bool EmulatorShell::press(Point window) {
    if (view() == View::Home) {
        for (int place = 1; place <= 5; ++place) {
            if (!near(window, layout_.icon(place))) continue;
            if (place == iconPlace_) {
                if (game_->screen() == Screen::Home) game_->restartApp();
                show(View::Game);
            }
            return true;
        }
    }
    if (near(window, layout_.openSwitcher)) {
        show(View::Switcher);
        return true;
    }
    if (view() == View::Switcher) {
        if (near(window, layout_.closeCard)) {
            game_->closeApp();
            show(View::Home);
        }
        return true;  // the switcher takes every press
    }
    if (layout_.goHome && near(window, *layout_.goHome)) {
        show(View::Home);
        return true;
    }
    return view() != View::Game;
}

void EmulatorShell::pointerDown(Point game) {
    gamePress_ = false;
    if (press(windowFromGame(game))) return;
    gamePress_ = true;
    game_->pointerDown(game);
}

void EmulatorShell::pointerMove(Point game) {
    if (gamePress_ || view() == View::Game) game_->pointerMove(game);
}

void EmulatorShell::pointerUp(Point game) {
    if (gamePress_) game_->pointerUp(game);
    gamePress_ = false;
}

void EmulatorShell::keyDown(int virtualKey) {
    if (view() == View::Game) game_->keyDown(virtualKey);
}

void EmulatorShell::keyUp(int virtualKey) {
    if (view() == View::Game) game_->keyUp(virtualKey);
}

void EmulatorShell::framePress(Point window) {
    (void)press(window);
}

}  // namespace brenvale::sim
