#include "sim/game/lucky_lures_mode.h"

#include <algorithm>

#include "sim/game/palette.h"
#include "sim/game/press.h"

namespace brenvale::sim {

using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;

namespace {

constexpr Point kAttemptButton{1140, 557};
constexpr Point kPanelPress{1094, 369};
// The pre-cast panel inside the count's region (1005,348)-(1180,405).
constexpr Region kPanel{1010, 352, 1176, 402};
// The top tier's colour inside (1065,335)-(1090,360).
constexpr Region kTopTier{1067, 337, 1089, 359};
// Powers 1, 2, 3 and 5: the picture's place and the press point.
constexpr std::array<std::string_view, 4> kPowerPictures{
    "cxImageC_LL_Guc1_Agirlik", "cxImageC_LL_Guc2_Zar", "cxImageC_LL_Guc3_Hiz",
    "cxImageC_LL_Guc5_Yonca"};
constexpr std::array<Point, 4> kPowerAt{{{980, 374}, {1060, 374}, {1130, 374}, {1200, 374}}};
constexpr std::array<Point, 4> kPowerPress{{{998, 385}, {1075, 385}, {1145, 385}, {1215, 385}}};
constexpr std::array<int, 4> kPowerNumber{1, 2, 3, 5};

// Looks only.
constexpr Rgb kButton{30, 120, 200};
constexpr Rgb kBar{70, 70, 76};
constexpr Rgb kBarFilled{220, 180, 40};
constexpr Rgb kAttemptLeft{200, 200, 210};
constexpr std::array<Rgb, 4> kResultBand{
    {{110, 110, 120}, {150, 110, 60}, {170, 170, 185}, {220, 180, 40}}};

Image inverted(const Image& picture) {
    Image out = picture;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Rgb c = out.pixel(x, y);
            out.setPixel(
                x, y,
                Rgb{static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
                    static_cast<std::uint8_t>(255 - c.b)});
        }
    return out;
}

}  // namespace

LuckyLuresMode::LuckyLuresMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                               LuckyLuresScenario scenario, std::uint64_t seed, Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(seed ^ 0x1C4C11FEULL),
      host_(std::move(host)),
      powers_(scenario_.powersOn) {
    for (std::size_t i = 0; i < kPowerPictures.size(); ++i)
        powerOff_[i] = inverted(pic(kPowerPictures[i]));
    drawEntry();
}

LuckyLuresMode::~LuckyLuresMode() = default;

Millis LuckyLuresMode::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void LuckyLuresMode::note(LuckyLuresEventKind kind, int power) {
    events_.push_back(LuckyLuresEvent{now(), kind, visit_, tier_, attempts_, catches_, power});
}

void LuckyLuresMode::drawEntry() {
    entry_ = scenario_.entryPlace == 1 || scenario_.entryPlace == 2 ? scenario_.entryPlace
                                                                    : dice_.between({1, 2});
}

bool LuckyLuresMode::ownScreen() const {
    return state_ == State::Screen || state_ == State::Panel;
}

bool LuckyLuresMode::visitOver() const {
    return inVisit_ && (attempts_ >= scenario_.attempts || tier_ >= 3);
}

bool LuckyLuresMode::powerOn(int power) const {
    for (std::size_t i = 0; i < kPowerNumber.size(); ++i)
        if (kPowerNumber[i] == power) return powers_[i];
    return false;
}

void LuckyLuresMode::startVisit() {
    inVisit_ = true;
    ++visit_;
    attempts_ = 0;
    catches_ = 0;
    tier_ = 0;
    if (visit_ == 1 && scenario_.startAtTopTier) {
        target_ = 3;
        tier_ = 3;
    } else if (!scenario_.tiers.empty()) {
        target_ = std::clamp(scenario_.tiers.front(), 0, 3);
        scenario_.tiers.pop_front();
    } else {
        target_ = static_cast<int>(dice_.pick(scenario_.tierWeights));
    }
    note(LuckyLuresEventKind::VisitStarted);
}

void LuckyLuresMode::reset() {
    state_ = State::Home;
    inVisit_ = false;
    lineOut_ = false;
    drawEntry();
}

void LuckyLuresMode::lineEnded(LineEnd how) {
    if (state_ != State::Attempt || !lineOut_) return;
    lineOut_ = false;
    if (how == LineEnd::Escaped) {
        state_ = State::Spent;
        host_.changed();
        return;
    }
    if (how == LineEnd::Kept) {
        ++catches_;
        if (tier_ < target_) {
            ++tier_;
            note(LuckyLuresEventKind::TierReached);
        }
    }
    state_ = State::Screen;
    host_.changed();
}

bool LuckyLuresMode::pointerDown(Point p, bool fishingReady, bool home) {
    switch (state_) {
        case State::Home: {
            if (!scenario_.on || !home) return false;
            const bool entered =
                entry_ == 1 ? pressedIn(p, 910, 660, 940, 710) : pressedIn(p, 64, 522, 90, 548);
            if (!entered) return false;
            if (!inVisit_) startVisit();
            state_ = State::Screen;
            break;
        }
        case State::Screen:
            if (!pressedNear(p, kAttemptButton, 12)) break;
            if (visitOver()) {
                note(LuckyLuresEventKind::VisitEnded);
                inVisit_ = false;
                state_ = State::Home;
                drawEntry();
                break;
            }
            ++attempts_;
            note(LuckyLuresEventKind::AttemptStarted);
            if (dice_.chance(scenario_.panelChance)) {
                state_ = State::Panel;
            } else {
                state_ = State::Attempt;
                lineOut_ = false;
                host_.resetFishing();
            }
            break;
        case State::Panel:
            if (!pressedNear(p, kPanelPress, 12)) break;
            state_ = State::Attempt;
            lineOut_ = false;
            host_.resetFishing();
            break;
        case State::Spent:
            if (!fishingReady) return false;
            state_ = State::Screen;
            break;
        case State::Attempt: {
            if (!fishingReady || lineOut_) return false;
            bool toggled = false;
            for (std::size_t i = 0; i < kPowerPress.size(); ++i) {
                if (!pressedNear(p, kPowerPress[i], 6)) continue;
                powers_[i] = !powers_[i];
                note(LuckyLuresEventKind::PowerToggled, kPowerNumber[i]);
                toggled = true;
                break;
            }
            if (!toggled) return false;
            break;
        }
    }
    host_.changed();
    return true;
}

// ---- painting ---------------------------------------------------------------------------------

void LuckyLuresMode::paintHome(const ModeCanvas& c) const {
    if (!scenario_.on) return;
    if (entry_ == 1)
        c.blit(pic("cxImageC_LL_AnaEkran"), 920, 665);
    else
        c.blit(pic("cxImageC_LL_AnaEkran2"), 70, 528);
}

void LuckyLuresMode::paintScreen(const ModeCanvas& c) const {
    c.blit(pic("cxImageC_LL_LuckyLuresEkrani"), 680, 55);
    // The tier bar: filled up to the tier reached, its marks at tiers 1 and 2 and the top tier's
    // colour at its end.
    c.fill({300, 372, 1060, 378}, kBar);
    if (tier_ > 0) c.fill({300, 372, 300 + 253 * tier_, 378}, kBarFilled);
    if (tier_ >= 1) c.blit(pic("cxImageC_LL_1KademeGalibiyet"), 452, 345);
    if (tier_ >= 2) c.blit(pic("cxImageC_LL_2KademeGalibiyet"), 758, 345);
    if (tier_ >= 3) c.fill(kTopTier, colourIn(boxes::kTopTier));
    for (int i = attempts_; i < scenario_.attempts; ++i)
        c.fill({700 + 16 * i, 100, 712 + 16 * i, 112}, kAttemptLeft);
    if (visitOver())
        c.fill({400, 430, 880, 470},
               kResultBand[static_cast<std::size_t>(std::clamp(tier_, 0, 3))]);
    c.fill({1100, 545, 1180, 570}, kButton);
    if (state_ == State::Panel) c.fill(kPanel, colourIn(boxes::kPreCastPanel));
}

void LuckyLuresMode::paintMatch(const ModeCanvas& c, bool ready) const {
    if (!ready) return;
    c.blit(pic("cxImage_CastDuelloYeni"), 1080, 698);
    for (std::size_t i = 0; i < kPowerAt.size(); ++i)
        c.blit(powers_[i] ? pic(kPowerPictures[i]) : powerOff_[i], kPowerAt[i].x, kPowerAt[i].y);
}

}  // namespace brenvale::sim
