#include "sim/game/boss_hunt_mode.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"

namespace brenvale::sim {

using base::Region;
using base::Rgb;
using platform::Point;

namespace {

// Points the program presses, in its window coordinates.
constexpr Point kHuntButton{1116, 417};
constexpr Point kReelButton{1119, 628};
constexpr Point kConfirm{1121, 650};
constexpr Point kNewBoss{637, 682};
constexpr Point kCollectionClose{1195, 68};
constexpr Point kNoAttemptsClose{1194, 62};

// The fight's track: the bar on rows 96 … 102 (the probe scans row 99), the strip under it on rows
// 106 … 118 (the probe tests row 112). The lit bar is 80 columns wide and stays on the track.
constexpr int kTrackLeft = 400;
constexpr int kTrackRight = 920;  // excluded
constexpr int kHalfBar = 40;
constexpr int kBarMin = kTrackLeft + kHalfBar;
constexpr int kBarMax = kTrackRight - kHalfBar - 1;
constexpr int kBarSpan = kBarMax - kBarMin;
constexpr Region kBarRows{kTrackLeft, 96, kTrackRight, 103};
constexpr Region kStripRows{kTrackLeft, 106, kTrackRight, 119};
constexpr Millis kTick{50};

// Dark enough to be no bar pixel; light grey is one; teal is neither dark grey nor dark red.
constexpr Rgb kTrackColour{40, 40, 48};
constexpr Rgb kLitColour{200, 200, 200};
constexpr Rgb kStripColour{40, 110, 120};
constexpr Rgb kDarkRed{120, 20, 20};

bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

}  // namespace

std::string_view nameOf(HuntEventKind kind) {
    switch (kind) {
        case HuntEventKind::HuntStarted:
            return "hunt started";
        case HuntEventKind::NoAttempts:
            return "no attempts";
        case HuntEventKind::BiteMissed:
            return "bite missed";
        case HuntEventKind::FightStarted:
            return "fight started";
        case HuntEventKind::FightWon:
            return "fight won";
        case HuntEventKind::FightLost:
            return "fight lost";
        case HuntEventKind::BossConfirmed:
            return "boss confirmed";
        case HuntEventKind::NewBossTaken:
            return "new boss taken";
        case HuntEventKind::CollectionClosed:
            return "collection closed";
    }
    return "?";
}

BossHuntMode::BossHuntMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                           BossHuntScenario scenario, std::uint64_t seed, Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(seed ^ 0xB055B055ULL),
      host_(std::move(host)),
      alive_(std::make_shared<int>(0)) {}

BossHuntMode::~BossHuntMode() = default;

double BossHuntMode::barPercent() const {
    return (bar_ - kBarMin) * 100.0 / kBarSpan;
}

bool BossHuntMode::inHoldZone(int column) const {
    if (scenario_.holdZonePercent) {
        const long long at = 100LL * (column - kBarMin);
        return at >= 1LL * scenario_.holdZonePercent->min * kBarSpan &&
               at <= 1LL * scenario_.holdZonePercent->max * kBarSpan;
    }
    return column < boss_;
}

void BossHuntMode::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_) return;
        action();
        host_.changed();
    });
}

void BossHuntMode::note(HuntEventKind kind, std::string detail) {
    events_.push_back(
        HuntEvent{std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch()), kind,
                  hunts_, std::move(detail)});
}

void BossHuntMode::reset() {
    ++generation_;
    ++fightSerial_;
    state_ = State::Page;
    held_ = false;
}

void BossHuntMode::toPage() {
    state_ = State::Page;
    held_ = false;
}

// ---- input -----------------------------------------------------------------------------------

void BossHuntMode::pointerDown(Point p) {
    switch (state_) {
        case State::Page:
            if (near(p, kHuntButton)) startHunt();
            break;
        case State::Bite:
            if (!swipeBite_ && near(p, kReelButton, 12)) startFight();
            break;
        case State::Fight:
            if (near(p, kReelButton, 12)) held_ = true;
            break;
        case State::TakeOk:
            if (near(p, kConfirm)) {
                note(HuntEventKind::BossConfirmed);
                afterConfirm();
            }
            break;
        case State::NewBoss:
            if (near(p, kNewBoss)) {
                note(HuntEventKind::NewBossTaken);
                state_ = dice_.chance(scenario_.collectionChance) ? State::Collection : State::Page;
            }
            break;
        case State::Collection:
            if (near(p, kCollectionClose)) {
                note(HuntEventKind::CollectionClosed);
                toPage();
            }
            break;
        case State::NoAttempts:
            if (near(p, kNoAttemptsClose)) toPage();
            break;
        default:
            break;
    }
    host_.changed();
}

void BossHuntMode::pointerUp() {
    if (!held_) return;
    held_ = false;
    host_.changed();
}

// ---- a hunt ----------------------------------------------------------------------------------

void BossHuntMode::startHunt() {
    if (scenario_.attempts > 0 && hunts_ >= scenario_.attempts) {
        note(HuntEventKind::NoAttempts);
        state_ = State::NoAttempts;
        return;
    }
    ++hunts_;
    note(HuntEventKind::HuntStarted);
    state_ = State::Waiting;
    after(Millis{dice_.between(scenario_.biteDelayMs)}, [this] { bite(); });
}

void BossHuntMode::bite() {
    if (state_ != State::Waiting) return;
    state_ = State::Bite;
    swipeBite_ = dice_.chance(scenario_.swipeChance);
    const int hunt = hunts_;
    after(scenario_.strikeWindow, [this, hunt] {
        if (state_ != State::Bite || hunts_ != hunt) return;
        note(HuntEventKind::BiteMissed, swipeBite_ ? "swipe" : "strike");
        toPage();
    });
}

void BossHuntMode::startFight() {
    note(HuntEventKind::FightStarted);
    state_ = State::Fight;
    held_ = true;  // the strike is a press on the reel button
    const unsigned fight = ++fightSerial_;
    fightStart_ = runtime_.now();
    bar_ = kBarMin;
    boss_ = dice_.between({kBarMin, kBarMax});
    bossTarget_ = boss_;
    bossTurn_ = fightStart_;
    work_ = 0;
    strain_ = 0;
    workNeeded_ = dice_.between(scenario_.fightWorkMs);
    if (scenario_.barSweepStep) {
        sweepDirection_ = 1;
        after(*scenario_.barSweepStep, [this, fight] { sweep(fight); });
    }
    after(kTick, [this, fight] { tick(fight); });
}

void BossHuntMode::sweep(unsigned fight) {
    if (fight != fightSerial_ || state_ != State::Fight) return;
    if (onSweepStep) onSweepStep(barPercent(), held_);
    if (bar_ + sweepDirection_ > kBarMax || bar_ + sweepDirection_ < kBarMin)
        sweepDirection_ = -sweepDirection_;
    bar_ += sweepDirection_;
    after(*scenario_.barSweepStep, [this, fight] { sweep(fight); });
}

void BossHuntMode::tick(unsigned fight) {
    if (fight != fightSerial_ || state_ != State::Fight) return;
    const auto now = runtime_.now();
    if (!scenario_.barSweepStep)
        bar_ =
            std::clamp(bar_ + (held_ ? scenario_.barSpeed : -scenario_.barSpeed), kBarMin, kBarMax);
    if (now >= bossTurn_) {
        bossTarget_ = dice_.between({kBarMin, kBarMax});
        bossSpeed_ = dice_.between(scenario_.bossSpeed);
        bossTurn_ = now + Millis{dice_.between(scenario_.bossTurnMs)};
    }
    const int step = std::min(bossSpeed_, std::abs(bossTarget_ - boss_));
    boss_ += bossTarget_ > boss_ ? step : -step;

    const int tickMs = static_cast<int>(kTick.count());
    if (std::abs(bar_ - boss_) <= kHalfBar) {
        work_ += tickMs;
        strain_ = std::max(0, strain_ - tickMs);
    } else {
        strain_ += tickMs;
    }
    if (work_ >= workNeeded_) return endFight(true, {});
    if (strain_ >= scenario_.strainLimit.count()) return endFight(false, "strained");
    if (now - fightStart_ >= scenario_.fightTimeout) return endFight(false, "timeout");
    after(kTick, [this, fight] { tick(fight); });
}

void BossHuntMode::endFight(bool won, std::string detail) {
    ++fightSerial_;
    held_ = false;
    note(won ? HuntEventKind::FightWon : HuntEventKind::FightLost, std::move(detail));
    if (!won) {
        toPage();
        return;
    }
    state_ = State::Landing;
    after(Millis{1500}, [this] {
        if (state_ == State::Landing) state_ = State::TakeOk;
    });
}

void BossHuntMode::afterConfirm() {
    if (dice_.chance(scenario_.newBossChance))
        state_ = State::NewBoss;
    else if (dice_.chance(scenario_.collectionChance))
        state_ = State::Collection;
    else
        toPage();
}

// ---- painting --------------------------------------------------------------------------------

void BossHuntMode::paint(const ModeCanvas& canvas) const {
    static const Rgb strike = colourIn(boxes::kStrikeButton);
    static const Rgb biteSign = colourIn(boxes::kBiteSign);
    if (state_ != State::Fight) canvas.blit(pic("cxImageC_BH_AnaEkran"), 1015, 60);
    switch (state_) {
        case State::Page:
            canvas.blit(pic("cxImageC_BH_HuntTusu"), 1100, 452);
            break;
        case State::Bite:
            if (swipeBite_)
                canvas.fill({1171, 258, 1177, 290}, biteSign);
            else
                canvas.fill({1095, 600, 1145, 650}, strike);  // 2500 strike pixels
            break;
        case State::Fight: {
            canvas.blit(pic("cxImageC_BH_BalikIbresi"), 387, 123);
            canvas.fill(kBarRows, kTrackColour);
            canvas.fill({bar_ - kHalfBar, kBarRows.y, bar_ + kHalfBar, kBarRows.y1}, kLitColour);
            canvas.fill(kStripRows, kStripColour);
            int from = -1;
            for (int x = kTrackLeft; x <= kTrackRight; ++x) {
                const bool dark = x < kTrackRight && inHoldZone(x);
                if (dark && from < 0) from = x;
                if (!dark && from >= 0) {
                    canvas.fill({from, kStripRows.y, x, kStripRows.y1}, kDarkRed);
                    from = -1;
                }
            }
            // Held with the bar at the end of its track, the reel button shows it takes no more.
            if (held_ && bar_ == kBarMax)
                canvas.blit(pic("cxImageC_BH_CastTusuBasmaKontrolu"), 1102, 538);
            break;
        }
        case State::TakeOk:
            canvas.blit(pic("cxImageC_BH_BalikAlOkTusu"), 1108, 678);
            break;
        case State::NewBoss:
            canvas.blit(pic("cxImageC_BH_YeniBossAlTusu"), 635, 714);
            break;
        case State::Collection:
            canvas.blit(pic("cxImageC_BH_BossHuntCollection"), 1208, 106);
            break;
        case State::NoAttempts:
            canvas.blit(pic("cxImageC_BH_HaklarBitti"), 314, 389);
            break;
        default:
            break;
    }
}

}  // namespace brenvale::sim
