#include "sim/game/challenge_mode.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"
#include "vision/readers/reader_layout.h"

namespace brenvale::sim {

using base::Region;
using platform::Point;

namespace {

constexpr int kEscape = 27;
constexpr Point kSign{321, 81};
constexpr Point kPremiumSign{451, 81};
constexpr Point kFishButton{1023, 400};
constexpr Point kLeftArrow{656, 646};
constexpr Point kRightArrow{848, 646};
constexpr Point kScroll{684, 629};
constexpr Point kEnter{1220, 80};
constexpr Point kPlaceNext{971, 691};
constexpr std::array<Point, 2> kClaim{{{1150, 647}, {1133, 701}}};
constexpr int kClockX = 960;
constexpr vision::HsvBox kMystery{235, 245, 60, 70, 44, 54};
constexpr vision::HsvBox kClock{189, 192, 79, 81, 99, 101};

bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

}  // namespace

ChallengeMode::ChallengeMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                             ChallengeScenario scenario, DuelMode::Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(scenario),
      host_(std::move(host)),
      alive_(std::make_shared<int>(0)),
      fish_(std::clamp(scenario.firstFish, 0, std::max(scenario.fishCount - 1, 0))) {
    if (scenario_.on) startChallenge();
}

ChallengeMode::~ChallengeMode() = default;

Millis ChallengeMode::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void ChallengeMode::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [alive, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void ChallengeMode::note(ChallengeEventKind kind, int place, int fish, bool mystery) {
    events_.push_back(ChallengeEvent{now(), kind, place, fish, mystery});
}

void ChallengeMode::show(Screen screen) {
    screen_ = screen;
    host_.changed();
}

int ChallengeMode::minutesLeft() const {
    if (ended_ || !scenario_.on) return 0;
    const auto left = std::chrono::duration_cast<Millis>(deadline_ - runtime_.now());
    return static_cast<int>((left.count() + 59'999) / 60'000);
}

void ChallengeMode::startChallenge() {
    ended_ = false;
    entered_ = false;
    enteredFish_ = -1;
    deadline_ = runtime_.now() + scenario_.length;
    const unsigned serial = ++serial_;
    after(scenario_.length, [this, serial] {
        if (serial != serial_) return;
        ended_ = true;
        note(ChallengeEventKind::Ended, entered_ ? scenario_.place : 0);
        host_.changed();
    });
    // The clock's minutes change on the screen.
    for (Millis m{60'000}; m < scenario_.length; m += Millis{60'000})
        after(m, [this, serial] {
            if (serial == serial_ && entered_) host_.changed();
        });
}

bool ChallengeMode::pointerDown(Point game, bool fishingReady) {
    if (!scenario_.on) return false;
    switch (screen_) {
        case Screen::None:
            if (!fishingReady) return false;
            if (!ended_ && near(game, kSign)) {
                show(Screen::Entry);
                return true;
            }
            if (ended_ && near(game, scenario_.premium ? kPremiumSign : kSign)) {
                note(ChallengeEventKind::Placed, entered_ ? scenario_.place : 0);
                show(Screen::Place);
                return true;
            }
            return false;
        case Screen::Entry:
            if (near(game, kFishButton)) after(Millis{1000}, [this] { show(Screen::FishList); });
            return true;
        case Screen::FishList:
            if (near(game, kLeftArrow) || near(game, kRightArrow)) {
                const int step = near(game, kLeftArrow) ? -1 : 1;
                fish_ = std::clamp(fish_ + step, 0, std::max(scenario_.fishCount - 1, 0));
                note(ChallengeEventKind::FishMoved, 0, fish_);
                host_.changed();
            } else if (near(game, kEnter)) {
                entered_ = true;
                enteredFish_ = fish_;
                note(ChallengeEventKind::Entered, scenario_.place, fish_, mysteryAt(fish_));
                show(Screen::None);
            }
            return true;
        case Screen::Place:
            if (near(game, kPlaceNext))
                after(Millis{1000}, [this] {
                    if (screen_ == Screen::Place) show(Screen::Reward);
                });
            return true;
        case Screen::Reward:
            if (std::any_of(kClaim.begin(), kClaim.end(), [&](Point p) { return near(game, p); })) {
                note(ChallengeEventKind::Claimed, entered_ ? scenario_.place : 0);
                startChallenge();
                show(Screen::None);
            }
            return true;
    }
    return false;
}

bool ChallengeMode::drag(Point from, Point to) {
    if (screen_ != Screen::FishList || !near(from, kScroll, 20) || to.x <= from.x) return false;
    fish_ = 0;  // dragged to the right: the list's far left shows
    note(ChallengeEventKind::FishMoved, 0, fish_);
    host_.changed();
    return true;
}

bool ChallengeMode::keyDown(int virtualKey) {
    if (virtualKey != kEscape || screen_ == Screen::None) return false;
    if (screen_ == Screen::Reward) {
        note(ChallengeEventKind::Claimed, entered_ ? scenario_.place : 0);
        startChallenge();
    }
    show(Screen::None);
    return true;
}

void ChallengeMode::reset() {
    screen_ = Screen::None;
}

void ChallengeMode::paintScreen(const ModeCanvas& canvas) const {
    switch (screen_) {
        case Screen::Entry:
        case Screen::Place:
            canvas.blit(pic("cxImageC_KapismaEkraniBeklet"), 770, 70);
            break;
        case Screen::FishList:
            canvas.blit(pic("cxImageC_BalikEkraniX"), 1243, 64);
            canvas.number(vision::kChallengeRecordRegion, scenario_.recordBase + 25 * fish_);
            if (mysteryAt(fish_)) canvas.fill(Region{730, 560, 780, 580}, colourIn(kMystery));
            break;
        case Screen::Reward:
            canvas.blit(pic("cxImageC_OdulAlmaEkraniBeklet"), 15, 150);
            canvas.blit(pic("cxImageC_QuickClaimYeni"), 1050, 660);
            break;
        case Screen::None:
            break;
    }
}

void ChallengeMode::paintHome(const ModeCanvas& canvas) const {
    if (!scenario_.on) return;
    if (ended_) {
        if (scenario_.premium)
            canvas.blit(pic("cxImageC_KapismaBittiVip"), 406, 59);
        else
            canvas.blit(pic("cxImageC_KapismaBitti"), 272, 59);
        return;
    }
    canvas.blit(pic("cxImageC_KapismaBasladi"), 272, 59);
    if (!entered_) return;
    if (scenario_.place >= 1 && scenario_.place <= 10)
        canvas.blit(pic("cxImageC1_Kapisma" + std::to_string(scenario_.place)), 264, 71);
    if (mysteryAt(enteredFish_)) canvas.fill(Region{1130, 470, 1195, 488}, colourIn(kMystery));
    // The clock: its icon, then the minutes 27 columns on; a clock-coloured foot under the
    // digits' first column leads the reader's second scan to them.
    canvas.fill(Region{kClockX, 119, kClockX + 12, 133}, colourIn(kClock));
    canvas.number(Region{kClockX + 26, 117, kClockX + 49, 134}, minutesLeft());
    canvas.fill(Region{kClockX + 26, 133, kClockX + 27, 134}, colourIn(kClock));
}

}  // namespace brenvale::sim
