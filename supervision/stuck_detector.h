#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/image.h"
#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "runtime/timer.h"

namespace brenvale::supervision {

// How long a process may go without progress. Chosen from the simulated soaks: normal play
// changes the screen every few seconds and presses one point at most a handful of times in a row.
struct StuckLimits {
    // The same click point pressed more than this many times in a row, the screen unchanged.
    int samePointPresses = 12;
    // The same working image, or the same step label, for longer than this.
    runtime::Duration sameScreen = std::chrono::minutes{5};
    runtime::Duration sameStep = std::chrono::minutes{5};
};

// A cheap fingerprint of a working image: a sample of its pixels.
[[nodiscard]] std::uint64_t screenFingerprint(const base::Image& image);

// How long the working image has stayed the same, by its fingerprint: the stuck check's measure,
// and the restart recovery's for a game that froze once it was back.
class SameScreenClock {
public:
    // Starts afresh at `now`: the next look counts as a change.
    void reset(runtime::Instant now) {
        fingerprint_ = 0;
        since_ = now;
    }
    // Looks at `image`; true when it differs from the last look, which starts the clock again.
    bool look(const base::Image& image, runtime::Instant now);
    [[nodiscard]] runtime::Instant since() const { return since_; }
    [[nodiscard]] runtime::Duration unchanged(runtime::Instant now) const { return now - since_; }

private:
    std::uint64_t fingerprint_ = 0;
    runtime::Instant since_{};
};

// The program's own supervision beyond the watchdog: a process that keeps kicking the watchdog
// while it makes no progress (the same screen, the same step, the same point pressed again and
// again) is caught here. It watches only while `watching()` says a process runs, and reports once
// per stretch of no progress.
class StuckDetector {
public:
    // `screen` gives the working image as it is now.
    StuckDetector(runtime::Runtime& runtime, StuckLimits limits,
                  std::function<const base::Image&()> screen, std::function<bool()> watching,
                  std::function<void(const std::string&)> stuck);
    ~StuckDetector();
    StuckDetector(const StuckDetector&) = delete;
    StuckDetector& operator=(const StuckDetector&) = delete;

    void stepChanged(std::string_view label);
    void clicked(platform::Point windowPoint);
    // A run of presses the process makes on purpose without looking between them (a list's arrow
    // pressed as many times as an option says) begins or ends; runs may nest. Its presses are no
    // sign of a stuck game: they are left out of the same-point count, and the count starts
    // afresh after the run. The time limits still hold.
    void blindPresses(bool begin);
    // The periodic look (the timer's, every 10 s): the screen is compared here and at clicks
    // only, which keeps the fast steps of a fight cheap.
    void check();

    [[nodiscard]] const StuckLimits& limits() const { return limits_; }

    // The longest stretches that ended in progress (a stretch that trips the check is not one),
    // for choosing the limits from soaks.
    struct Record {
        runtime::Duration sameScreen{};
        runtime::Duration sameStep{};
        int samePointPresses = 0;
    };
    [[nodiscard]] const Record& longest() const { return longest_; }

private:
    bool begin();  // false while not watching; restarts the baselines when watching starts
    void seeScreen();
    void judge();
    void report(const std::string& reason);

    runtime::Runtime& runtime_;
    StuckLimits limits_;
    std::function<const base::Image&()> screen_;
    std::function<bool()> watching_;
    std::function<void(const std::string&)> stuck_;
    runtime::Timer timer_;

    bool active_ = false;
    runtime::Instant stepSince_{};
    std::string step_;
    SameScreenClock sameScreen_;
    std::optional<platform::Point> lastPoint_;
    int pointRun_ = 0;
    int blindRuns_ = 0;
    Record longest_;
};

}  // namespace brenvale::supervision
