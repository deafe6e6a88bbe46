#include "sim/game/tournament_mode.h"

#include <algorithm>
#include <array>

#include "sim/game/palette.h"
#include "sim/game/press.h"

namespace brenvale::sim {

using base::Region;
using base::Rgb;
using platform::Point;

namespace {

// Where the program looks and presses, in working-image points.
constexpr std::array<std::string_view, 3> kBannerPictures{
    "cxImageC_GT_AnaEkran", "cxImageC_GT_AnaEkranSag", "cxImageC_GT_AnaEkranSol"};
constexpr std::array<Point, 3> kBannerAt{{{400, 83}, {535, 83}, {267, 83}}};
constexpr std::array<Point, 3> kBannerPress{{{463, 90}, {594, 90}, {332, 90}}};
constexpr Point kStartGame{1180, 553};
constexpr Point kExit{1244, 67};
constexpr Point kRepeat{870, 585};
constexpr Point kRepeatConfirm{640, 597};
constexpr Point kRoundEndOk{641, 581};
constexpr Point kCast{1154, 704};
// The lit start-game button inside the count's region (1025,543)-(1190,580).
constexpr Region kStartButton{1030, 548, 1186, 576};
// The final-seconds sign inside (521,268)-(750,310).
constexpr Region kFinalSign{540, 280, 730, 300};

// The tournament's bait button and list, where the "GT" bait toggling looks.
constexpr Point kBaitLineAt{1044, 548};
constexpr Region kBaitButton{1024, 556, 1038, 562};
constexpr Point kBaitOpen{1018, 532};
constexpr std::array<Region, 5> kBaitEntries{{{588, 476, 610, 498},
                                              {668, 476, 690, 498},
                                              {748, 476, 770, 498},
                                              {828, 476, 850, 498},
                                              {908, 476, 930, 498}}};

// Looks only: hearts, games won, the button when it is not lit, the round's result band.
constexpr Rgb kHeart{200, 40, 90};
constexpr Rgb kHeartSpent{70, 70, 76};
constexpr Rgb kWin{220, 180, 40};
constexpr Rgb kButtonOff{120, 120, 120};
constexpr Rgb kWonBand{60, 170, 70};
constexpr Rgb kLostBand{110, 110, 120};
constexpr Rgb kListPanel{40, 44, 52};

}  // namespace

TournamentMode::TournamentMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                               TournamentScenario scenario, std::uint64_t seed, Host host)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(seed ^ 0x6A7E6A7EULL),
      host_(std::move(host)),
      alive_(std::make_shared<int>(0)),
      hearts_(std::max(0, scenario_.hearts)),
      baitOn_(scenario_.baitOn) {
    drawBanner();
    if (scenario_.on && scenario_.heartRefill.count() > 0) refillHearts();
}

TournamentMode::~TournamentMode() = default;

Millis TournamentMode::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void TournamentMode::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_) return;
        action();
        host_.changed();
    });
}

void TournamentMode::note(TournamentEventKind kind, bool won) {
    events_.push_back(TournamentEvent{now(), kind, game_, won, catches_, hearts_, wins_});
}

// Hearts come back whatever the app does, as the game's server keeps them.
void TournamentMode::refillHearts() {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(scenario_.heartRefill, [this, alive] {
        if (alive.expired()) return;
        if (hearts_ < scenario_.hearts) {
            ++hearts_;
            note(TournamentEventKind::HeartRefilled);
            host_.changed();
        }
        refillHearts();
    });
}

void TournamentMode::drawBanner() {
    banner_ = scenario_.bannerPlace >= 0 && scenario_.bannerPlace <= 2 ? scenario_.bannerPlace
                                                                       : dice_.between({0, 2});
}

bool TournamentMode::ownScreen() const {
    return state_ == State::Screen || state_ == State::RoundEnd;
}

bool TournamentMode::finalSeconds() const {
    return inMatch() &&
           runtime_.now() - roundStart_ >= scenario_.roundLength - scenario_.finalSeconds;
}

void TournamentMode::reset() {
    ++generation_;
    if (state_ == State::Round) {
        // The round is given up with the app: a lost game.
        note(TournamentEventKind::RoundEnded, false);
    }
    state_ = State::Home;
    offer_ = Offer::None;
    baitListOpen_ = false;
    drawBanner();
}

bool TournamentMode::pointerDown(Point p, bool fishingReady, bool home) {
    switch (state_) {
        case State::Home: {
            const auto place = static_cast<std::size_t>(banner_);
            if (!scenario_.on || !home || !pressedNear(p, kBannerPress[place], 10)) return false;
            state_ = State::Screen;
            offer_ = repeatPending_ ? Offer::Shown : Offer::None;
            note(TournamentEventKind::Opened);
            break;
        }
        case State::Screen:
            if (offer_ == Offer::Shown && pressedNear(p, kRepeat)) {
                offer_ = Offer::Confirm;
            } else if (offer_ == Offer::Confirm && pressedNear(p, kRepeatConfirm)) {
                offer_ = Offer::None;
                repeatPending_ = false;
                hearts_ = std::min(scenario_.hearts, hearts_ + 1);
                note(TournamentEventKind::RepeatTaken);
            } else if (pressedNear(p, kExit)) {
                // An offer not taken stays for the next opening.
                state_ = State::Home;
                offer_ = Offer::None;
                drawBanner();
                note(TournamentEventKind::Left);
                if (dice_.chance(scenario_.offerChance) && host_.showOffer) host_.showOffer();
            } else if (startLit() && pressedNear(p, kStartGame, 10)) {
                startRound();
            }
            break;
        case State::Round:
            if (!fishingReady) return false;
            if (finalSeconds()) {
                // No cast any more: the press goes nowhere.
                if (!pressedNear(p, kCast)) return false;
                break;
            }
            if (baitListOpen_) {
                for (std::size_t i = 0; i < kBaitEntries.size(); ++i) {
                    const Region& r = kBaitEntries[i];
                    if (!pressedNear(p, {r.x1, r.y1}, 10)) continue;
                    if (baitOn_ && static_cast<int>(i) == scenario_.baitEntry) baitOn_ = false;
                    baitListOpen_ = false;
                    break;
                }
                break;
            }
            if (pressedNear(p, kBaitOpen, 10)) {
                baitListOpen_ = true;
                break;
            }
            return false;
        case State::RoundEnd:
            if (!pressedNear(p, kRoundEndOk, 10)) break;
            state_ = State::Screen;
            offer_ = Offer::None;
            break;
    }
    host_.changed();
    return true;
}

void TournamentMode::startRound() {
    state_ = State::Round;
    offer_ = Offer::None;
    repeatPending_ = false;
    baitListOpen_ = false;
    --hearts_;
    ++game_;
    catches_ = 0;
    if (!scenario_.results.empty()) {
        playerWins_ = scenario_.results.front();
        scenario_.results.pop_front();
    } else {
        playerWins_ = dice_.chance(scenario_.winChance);
    }
    roundStart_ = runtime_.now();
    note(TournamentEventKind::GameStarted);
    host_.resetFishing();
    // The final-seconds sign comes up by itself.
    after(scenario_.roundLength - scenario_.finalSeconds, [] {});
    after(scenario_.roundLength, [this] { endRound(); });
}

void TournamentMode::endRound() {
    if (state_ != State::Round) return;
    ++generation_;  // the round's own timers end here
    const bool won = playerWins_ && catches_ > 0;
    lastWon_ = won;
    state_ = State::RoundEnd;
    baitListOpen_ = false;
    if (won) {
        ++wins_;
    } else {
        repeatPending_ = dice_.chance(scenario_.repeatChance);
    }
    note(TournamentEventKind::RoundEnded, won);
    if (won && wins_ >= scenario_.winsNeeded && !won_) {
        won_ = true;
        note(TournamentEventKind::TournamentWon);
        const std::weak_ptr<int> alive = alive_;
        runtime_.scheduleAfter(scenario_.nextTournament, [this, alive] {
            if (alive.expired()) return;
            won_ = false;
            wins_ = 0;
            hearts_ = scenario_.hearts;
            note(TournamentEventKind::NewTournament);
            host_.changed();
        });
    }
    host_.resetFishing();
    host_.changed();
}

// ---- painting ---------------------------------------------------------------------------------

void TournamentMode::paintHome(const ModeCanvas& c) const {
    if (!scenario_.on) return;
    const auto place = static_cast<std::size_t>(banner_);
    c.blit(pic(kBannerPictures[place]), kBannerAt[place].x, kBannerAt[place].y);
}

void TournamentMode::paintScreen(const ModeCanvas& c) const {
    if (state_ == State::RoundEnd) {
        c.fill({400, 200, 880, 240}, lastWon_ ? kWonBand : kLostBand);
        c.blit(pic("cxImageC_GT_RoundBittiOk"), 559, 575);
        return;
    }
    c.blit(pic("cxImageC_GT_Ekrani"), 210, 215);
    c.blit(pic("cxImageC_GT_CikisButonu"), 1238, 65);
    for (int i = 0; i < scenario_.hearts; ++i)
        c.fill({240 + 22 * i, 150, 256 + 22 * i, 166}, i < hearts_ ? kHeart : kHeartSpent);
    for (int i = 0; i < scenario_.winsNeeded; ++i)
        c.fill({240 + 22 * i, 176, 256 + 22 * i, 186}, i < wins_ ? kWin : kHeartSpent);
    if (won_) {
        c.fill({1030, 548, 1186, 570}, kWin);
        c.blit(pic("cxImageC_GT_TurnuvaTamamlandi"), 1018, 574);
    } else {
        c.fill(kStartButton, startLit() ? colourIn(boxes::kTournamentStart) : kButtonOff);
    }
    if (offer_ == Offer::Shown) c.blit(pic("cxImageC_GT_OyunuTekrarla"), 856, 543);
    if (offer_ == Offer::Confirm) c.blit(pic("cxImageC_GT_OyunuTekrarlaYesil"), 624, 620);
}

void TournamentMode::paintMatch(const ModeCanvas& c, bool ready) const {
    // In the final seconds the round takes no more casts: its cast button is gone.
    if (finalSeconds()) {
        c.fill(kFinalSign, colourIn(boxes::kFinalSeconds));
        return;
    }
    if (!ready) return;
    c.blit(pic("cxImageC_GT_Cast"), 1069, 698);
    c.blit(pic("cxImageT_TuzakSiyahCizgi"), kBaitLineAt.x, kBaitLineAt.y);
    if (baitOn_) c.fill(kBaitButton, colourIn(boxes::kBaitWhite));
    if (baitListOpen_)
        for (std::size_t i = 0; i < kBaitEntries.size(); ++i) {
            const bool lit = baitOn_ && static_cast<int>(i) == scenario_.baitEntry;
            c.fill(kBaitEntries[i], lit ? colourIn(boxes::kBaitYellow) : kListPanel);
        }
}

}  // namespace brenvale::sim
