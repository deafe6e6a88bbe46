#pragma once

// A small scripted stand-in for the game: a screen made of "signs" (template pictures at their
// regions, colour patches inside the HSV boxes the counts use) that the test shows and hides, and
// an input device that reports the program's clicks, drags and keys to the script. The simulated
// game replaces it in the end-to-end tests; scenarios talk to it only through `show`, `hide`,
// `onClick` and `onKey`.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "runtime/runtime.h"
#include "vision/capture_source.h"
#include "vision/hsv.h"
#include "vision/template_library.h"

namespace brenvale::cast_testing {

// Some pixel colour that falls inside the box.
inline base::Rgb colourIn(vision::HsvBox box) {
    static std::map<std::tuple<int, int, int, int, int, int>, base::Rgb> cache;
    const auto key = std::tuple{box.h1, box.h2, box.s1, box.s2, box.v1, box.v2};
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                const base::Rgb c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                if (box.contains(vision::toHsv(c))) return cache[key] = c;
            }
    return cache[key] = base::Rgb{};
}

struct Gesture {
    enum class Kind { Click, Drag };
    Kind kind = Kind::Click;
    platform::Point at;  // window point of the press
    platform::Point to;  // window point of the release
    runtime::Duration held{};
    runtime::Instant when{};
};

class ScriptedScreen final : public vision::CaptureSource, public platform::InputDevice {
public:
    ScriptedScreen(runtime::Runtime& rt, const vision::TemplateLibrary& pictures,
                   base::Image& working)
        : rt_(rt), pictures_(pictures), working_(working) {}

    // ---- the script's side --------------------------------------------------------------------
    // A sign that paints a picture at a region's corner.
    void definePicture(std::string sign, std::string picture, int x, int y) {
        signs_[std::move(sign)] = [this, picture = std::move(picture), x, y](base::Image& img) {
            const auto& pic = pictures_.picture(picture);
            for (int j = 0; j < pic.height(); ++j)
                for (int i = 0; i < pic.width(); ++i)
                    if (img.contains(x + i, y + j)) img.setPixel(x + i, y + j, pic.pixel(i, j));
        };
    }
    // A sign that fills `pixels` pixels of a region (row by row) with a colour inside the box.
    void definePatch(std::string sign, base::Region r, vision::HsvBox box, int pixels = -1) {
        const auto colour = colourIn(box);
        signs_[std::move(sign)] = [r, colour, pixels](base::Image& img) {
            int left = pixels < 0 ? r.width() * r.height() : pixels;
            for (int y = r.y; y < r.y1 && left > 0; ++y)
                for (int x = r.x; x < r.x1 && left > 0; ++x, --left) img.setPixel(x, y, colour);
        };
    }
    void show(const std::string& sign) { shown_.insert(sign); }
    void hide(const std::string& sign) { shown_.erase(sign); }
    [[nodiscard]] bool showing(const std::string& sign) const { return shown_.count(sign) != 0; }

    // Called for every click and drag, after it is logged.
    std::function<void(const Gesture&)> onGesture;
    std::function<void(int virtualKey)> onKey;

    std::vector<Gesture> gestures;
    std::vector<int> keysPressed;
    std::vector<std::string> buttonLog;  // "down"/"up" with the window point, for the reel checks
    // Every pointer move made while the button was down, in order: a drag's path.
    std::vector<platform::Point> heldMoves;
    int captures = 0;

    // Clicks at a window point.
    [[nodiscard]] int clicksAt(int x, int y) const {
        int n = 0;
        for (const auto& g : gestures)
            if (g.kind == Gesture::Kind::Click && g.at == platform::Point{x, y}) ++n;
        return n;
    }
    [[nodiscard]] int drags() const {
        int n = 0;
        for (const auto& g : gestures) n += g.kind == Gesture::Kind::Drag ? 1 : 0;
        return n;
    }

    // ---- CaptureSource ------------------------------------------------------------------------
    void ResimYakala() override {
        ++captures;
        base::Image img(1280, 760, base::Rgb{40, 60, 90});
        for (const auto& s : shown_) {
            const auto it = signs_.find(s);
            if (it != signs_.end()) it->second(img);
        }
        working_ = std::move(img);
    }
    [[nodiscard]] base::Image grabWindowRect(base::Region r) override {
        ResimYakala();
        return vision::copyWindowRect(working_, r);
    }
    [[nodiscard]] vision::CropOffsets crop() const override { return {}; }

    // ---- InputDevice (the window sits at the screen's origin) ---------------------------------
    [[nodiscard]] base::Result<platform::Point> cursorPos() const override { return cursor; }
    base::Status setCursorPos(platform::Point p) override {
        if (pressed_) heldMoves.push_back(p);
        cursor = p;
        return {};
    }
    base::Status leftButtonDown() override {
        pressed_ = true;
        pressAt_ = cursor;
        pressTime_ = rt_.now();
        buttonLog.push_back("down " + std::to_string(cursor.x) + "," + std::to_string(cursor.y));
        if (onPress) onPress(cursor);
        return {};
    }
    base::Status leftButtonUp() override {
        if (!pressed_) return {};
        pressed_ = false;
        buttonLog.push_back("up");
        Gesture g;
        g.kind = pressAt_ == cursor ? Gesture::Kind::Click : Gesture::Kind::Drag;
        g.at = pressAt_;
        g.to = cursor;
        g.held = std::chrono::duration_cast<runtime::Duration>(rt_.now() - pressTime_);
        g.when = rt_.now();
        gestures.push_back(g);
        if (onGesture) onGesture(g);
        return {};
    }
    [[nodiscard]] base::Result<bool> leftButtonPressed() const override { return pressed_; }
    base::Status keyDown(platform::KeyStroke k) override {
        keysPressed.push_back(k.virtualKey);
        if (onKey) onKey(k.virtualKey);
        return {};
    }
    base::Status keyUp(platform::KeyStroke) override { return {}; }
    [[nodiscard]] int scanCodeFor(int virtualKey) const override { return virtualKey; }
    [[nodiscard]] base::Result<platform::CharacterKey> keyForCharacter(char32_t) const override {
        return base::Error{"no keyboard layout here"};
    }

    // The system lets go of the button behind the program's back (for the reel's re-press rule).
    void releaseBehindTheProgramsBack() { pressed_ = false; }
    [[nodiscard]] bool pressed() const { return pressed_; }

    std::function<void(platform::Point)> onPress;
    platform::Point cursor{900, 40};

private:
    runtime::Runtime& rt_;
    const vision::TemplateLibrary& pictures_;
    base::Image& working_;
    std::map<std::string, std::function<void(base::Image&)>> signs_;
    std::set<std::string> shown_;
    bool pressed_ = false;
    platform::Point pressAt_;
    runtime::Instant pressTime_{};
};

}  // namespace brenvale::cast_testing
