#include "supervision/stuck_detector.h"

#include <algorithm>

namespace brenvale::supervision {

namespace {

using namespace std::chrono_literals;

std::string minutes(runtime::Duration d) {
    return std::to_string(std::chrono::duration_cast<std::chrono::minutes>(d).count());
}

}  // namespace

std::uint64_t screenFingerprint(const base::Image& image) {
    // FNV-1a over every sixteenth pixel of every sixteenth row.
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    for (int y = 0; y < image.height(); y += 16) {
        const base::Rgb* row = image.row(y);
        for (int x = 0; x < image.width(); x += 16)
            mix(std::uint64_t{row[x].r} << 16 | std::uint64_t{row[x].g} << 8 | row[x].b);
    }
    mix(static_cast<std::uint64_t>(image.width()) << 32 |
        static_cast<std::uint32_t>(image.height()));
    return h;
}

bool SameScreenClock::look(const base::Image& image, runtime::Instant now) {
    const auto f = screenFingerprint(image);
    if (f == fingerprint_) return false;
    fingerprint_ = f;
    since_ = now;
    return true;
}

StuckDetector::StuckDetector(runtime::Runtime& runtime, StuckLimits limits,
                             std::function<const base::Image&()> screen,
                             std::function<bool()> watching,
                             std::function<void(const std::string&)> stuck)
    : runtime_(runtime),
      limits_(limits),
      screen_(std::move(screen)),
      watching_(std::move(watching)),
      stuck_(std::move(stuck)),
      timer_(runtime, "stuckCheck", 10s, runtime::Timer::Mode::Repeating, [this] { check(); }) {
    timer_.start();
}

StuckDetector::~StuckDetector() = default;

bool StuckDetector::begin() {
    const bool watching = watching_ && watching_();
    if (watching && !active_) {
        const auto now = runtime_.now();
        stepSince_ = now;
        sameScreen_.reset(now);
        step_.clear();
        lastPoint_.reset();
        pointRun_ = 0;
    }
    active_ = watching;
    return watching;
}

void StuckDetector::seeScreen() {
    const auto now = runtime_.now();
    const auto unchanged = sameScreen_.unchanged(now);
    if (!sameScreen_.look(screen_(), now)) return;
    longest_.sameScreen = std::max(longest_.sameScreen, unchanged);
    longest_.samePointPresses = std::max(longest_.samePointPresses, pointRun_);
    pointRun_ = 0;  // the screen moved on: presses since then are a new run
    lastPoint_.reset();
}

void StuckDetector::stepChanged(std::string_view label) {
    if (!begin()) return;
    if (label == step_) return;
    step_ = std::string(label);
    const auto now = runtime_.now();
    longest_.sameStep = std::max(longest_.sameStep, now - stepSince_);
    stepSince_ = now;
}

void StuckDetector::clicked(platform::Point windowPoint) {
    if (!begin()) return;
    seeScreen();
    if (blindRuns_ > 0) {
        judge();
        return;
    }
    // A few pixels apart is the same point: the processes aim at fixed points.
    const bool same = lastPoint_ && std::abs(lastPoint_->x - windowPoint.x) <= 3 &&
                      std::abs(lastPoint_->y - windowPoint.y) <= 3;
    if (!same) longest_.samePointPresses = std::max(longest_.samePointPresses, pointRun_);
    pointRun_ = same ? pointRun_ + 1 : 1;
    lastPoint_ = windowPoint;
    if (pointRun_ > limits_.samePointPresses) {
        report("The same point (" + std::to_string(windowPoint.x) + "," +
               std::to_string(windowPoint.y) + ") was pressed " + std::to_string(pointRun_) +
               " times in a row and the game did not change.");
        return;
    }
    judge();
}

void StuckDetector::blindPresses(bool begin) {
    blindRuns_ = std::max(0, blindRuns_ + (begin ? 1 : -1));
    longest_.samePointPresses = std::max(longest_.samePointPresses, pointRun_);
    // What came before the run is not joined to what comes after it.
    lastPoint_.reset();
    pointRun_ = 0;
}

void StuckDetector::check() {
    if (!begin()) return;
    seeScreen();
    judge();
}

void StuckDetector::judge() {
    const auto now = runtime_.now();
    const auto screen = sameScreen_.unchanged(now);
    const auto step = now - stepSince_;
    if (screen > limits_.sameScreen)
        report("The game showed the same screen for more than " + minutes(limits_.sameScreen) +
               " minutes.");
    else if (step > limits_.sameStep)
        report("The process stayed at step \"" + step_ + "\" for more than " +
               minutes(limits_.sameStep) + " minutes.");
}

void StuckDetector::report(const std::string& reason) {
    // Once per stretch: watching starts afresh with the next process start.
    active_ = false;
    if (stuck_) stuck_(reason);
}

}  // namespace brenvale::supervision
