#include "sim/game/reelstorm_game.h"

#include <cstdlib>
#include <string>

#include "sim/game/reelstorm_game_detail.h"

namespace brenvale::sim {

using namespace reelstorm_detail;
using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;

std::string_view nameOf(Screen screen) {
    switch (screen) {
        case Screen::Fishing:
            return "fishing";
        case Screen::Waiting:
            return "waiting";
        case Screen::Radar:
            return "radar";
        case Screen::Bite:
            return "bite";
        case Screen::HoldFight:
            return "hold fight";
        case Screen::SwipeFight:
            return "swipe fight";
        case Screen::Landing:
            return "landing";
        case Screen::CatchCard:
            return "catch card";
        case Screen::BrokenLine:
            return "broken line";
        case Screen::LooseLine:
            return "loose line";
        case Screen::RewardScreen:
            return "reward screen";
        case Screen::BuildDialog:
            return "build dialog";
        case Screen::Hunt:
            return "hunt";
        case Screen::Loading:
            return "loading";
        case Screen::Home:
            return "home";
    }
    return "?";
}

void provideGamePictures(vision::TemplateLibrary& library) {
    provideDuelPictures(library);
    if (!library.picture("cxImage_Cast").empty()) return;
    // Half black, half white in a pattern no other 10 x 10 picture of the pack uses.
    Image cast(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool white = ((x * 7 + y * 3 + (x * y) % 5) % 10) < 5;
            cast.setPixel(x, y, white ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
        }
    library.setPicture("cxImage_Cast", std::move(cast));
}

namespace {

constexpr int kEscape = 27;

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

// A calm, noisy sea: dark enough to stay out of every box the counts use, and far from the
// black-and-white template pictures.
Image makeSea() {
    Image img(platform::sim::kGameWidth, platform::sim::kGameHeight);
    std::uint32_t seed = 20240611u;
    for (int y = 0; y < img.height(); ++y) {
        Rgb* row = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(seed >> 28);
            row[x] =
                Rgb{static_cast<std::uint8_t>(18 + n), static_cast<std::uint8_t>(60 + y / 24 + n),
                    static_cast<std::uint8_t>(95 + y / 12)};
        }
    }
    return img;
}

Image plain(Rgb colour, Rgb stripe) {
    Image img(platform::sim::kGameWidth, platform::sim::kGameHeight, colour);
    for (int y = 240; y < 320; ++y)
        for (int x = 100; x < 1180; x += 200)
            for (int dx = 0; dx < 80; ++dx) img.setPixel(x + dx, y, stripe);
    return img;
}

}  // namespace

ReelstormGame::ReelstormGame(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                             Scenario scenario, std::shared_ptr<const NumberPainter> painter)
    : runtime_(runtime),
      library_(library),
      scenario_(std::move(scenario)),
      dice_(scenario_.seed),
      painter_(std::move(painter)),
      colours_(std::make_unique<Colours>()),
      alive_(std::make_shared<int>(0)),
      sea_(makeSea()),
      home_(plain({34, 38, 46}, {90, 120, 160})),
      loading_(plain({12, 12, 16}, {60, 60, 70})),
      scene_(std::make_unique<ScenePainter>(sea_)) {
    if (!painter_) painter_ = std::make_shared<DigitPicturePainter>(library_);
    for (std::size_t i = 0; i < kPopups.size(); ++i)
        for (std::size_t a = 0; a < 2; ++a)
            if (kPopups[i].areas[a].box)
                colours_->popupAreas[i * 2 + a] = colourIn(*kPopups[i].areas[a].box);
    for (int s = 0; s < 6; ++s) {
        colours_->powerOff[0][s] = inverted(pic("cxImageC_PowerCast" + std::to_string(s + 1)));
        colours_->powerOff[1][s] = inverted(pic("cxImageP_CastEPower" + std::to_string(s + 1)));
        colours_->battlePowerOff[0][s] =
            inverted(pic("cxImageC_PowerBattle" + std::to_string(s + 1)));
        colours_->battlePowerOff[1][s] = inverted(pic("cxImageP_FBEPower" + std::to_string(s + 1)));
        colours_->duelPowerOff[0][s] = inverted(pic("cxImageC_PowerDuel" + std::to_string(s + 1)));
        colours_->duelPowerOff[1][s] = inverted(pic("cxImageP_DuelEPower" + std::to_string(s + 1)));
    }
    colours_->zoneOff = inverted(pic("cxImageC_KaydirmaliBalikIbre"));

    hunt_ = std::make_unique<BossHuntMode>(runtime_, library_, scenario_.hunt, scenario_.seed,
                                           BossHuntMode::Host{[this] { changed(); }});
    // The modes' start and end of a match: whatever the line was doing ends.
    const auto resetFishing = [this] {
        ++fightSerial_;
        ++biteSerial_;
        backToFishing();
    };
    duel_ = std::make_unique<DuelMode>(runtime_, library_, scenario_.duel, scenario_.seed,
                                       DuelMode::Host{[this] { changed(); }, resetFishing});
    tournament_ = std::make_unique<TournamentMode>(
        runtime_, library_, scenario_.tournament, scenario_.seed,
        TournamentMode::Host{[this] { changed(); }, resetFishing,
                             [this] { showPopup(PopupKind::Offer); }});
    lucky_ =
        std::make_unique<LuckyLuresMode>(runtime_, library_, scenario_.luckyLures, scenario_.seed,
                                         LuckyLuresMode::Host{[this] { changed(); }, resetFishing});
    battle_ = std::make_unique<BattleMode>(
        runtime_, library_, scenario_.battle, scenario_.seed,
        BattleMode::Host{[this] { changed(); },
                         [this] {
                             ++fightSerial_;
                             ++biteSerial_;
                             ++radarSerial_;
                             backToFishing();
                         },
                         [this] { return powers_; },
                         [this] { return screen_ != Screen::Fishing; }});
    challenge_ = std::make_unique<ChallengeMode>(runtime_, library_, scenario_.challenge,
                                                 DuelMode::Host{[this] { changed(); }, {}});
    eventLayout_ = scenario_.eventLayout;
    powers_ = scenario_.powersOn;
    baitOn_ = scenario_.baitOn;
    if (scenario_.startOnHuntScreen) screen_ = Screen::Hunt;
    for (const PopupKind kind : scenario_.startPopups) showPopup(kind);

    const std::weak_ptr<int> alive = alive_;
    for (const Freeze& f : scenario_.freezes)
        runtime_.scheduleAfter(f.at, [this, alive, f] {
            if (!alive.expired()) freeze(f.length);
        });
    for (const Millis at : scenario_.crashes)
        runtime_.scheduleAfter(at, [this, alive] {
            if (!alive.expired()) crash();
        });
}

ReelstormGame::~ReelstormGame() = default;

const Image& ReelstormGame::pic(std::string_view name) const {
    return library_.picture(name);
}

Millis ReelstormGame::now() const {
    return std::chrono::duration_cast<Millis>(runtime_.now().time_since_epoch());
}

void ReelstormGame::note(GameEventKind kind, std::string detail, std::optional<LandedFish> fish) {
    log_.add(GameEvent{now(), kind, std::move(detail), fish});
}

// Game timers belong to the game as it is now: a freeze, crash or restart drops them all.
void ReelstormGame::after(Millis delay, std::function<void()> action) {
    const std::weak_ptr<int> alive = alive_;
    runtime_.scheduleAfter(delay, [this, alive, gen = generation_, action = std::move(action)] {
        if (alive.expired() || gen != generation_ || frozen_) return;
        action();
    });
}

std::optional<PopupKind> ReelstormGame::popup() const {
    if (popups_.empty()) return std::nullopt;
    return popups_.front();
}

// --- input -----------------------------------------------------------------------------------

void ReelstormGame::pointerDown(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
    dragFrom_ = p;
    if (screen_ == Screen::Home) {
        restartApp();  // the tap on the game's icon
        return;
    }
    if (screen_ == Screen::Loading) {
        if (loaded_) startAfterLoading();  // the tap on the title screen
        return;
    }
    if (!popups_.empty()) {
        pressOnPopup(p);
        return;
    }
    if (screen_ == Screen::Hunt) {
        hunt_->pointerDown(p);
        return;
    }
    const bool ready = screen_ == Screen::Fishing && !baitListOpen_;
    if (duel_->pointerDown(p, ready)) return;
    if (!duel_->ownScreen() && !duel_->inMatch() && challenge_->pointerDown(p, ready)) return;
    const bool home =
        ready && !duel_->inMatch() && !duel_->ownScreen() && !eventMatch() && !modeScreen();
    if (!lucky_->inAttempt() && tournament_->pointerDown(p, ready, home)) return;
    if (!tournament_->inMatch() && lucky_->pointerDown(p, ready, home)) return;
    // An attempt's broken line also goes away with the tap that leaves the attempt, back to the
    // Lucky Lures screen.
    if (screen_ == Screen::BrokenLine && lucky_->inAttempt() && near(p, kKeepButton)) {
        backToFishing();
        lineOver(LuckyLuresMode::LineEnd::LineClosed);
        return;
    }
    if (battle_->pointerDown(p, ready)) return;
    switch (screen_) {
        case Screen::Fishing:
            pressOnFishing(p);
            break;
        case Screen::Radar:
            if (near(p, kReroll)) {
                note(GameEventKind::RadarReroll);
                battle_->radarRerolled();
                ++radarSerial_;
                screen_ = Screen::Waiting;
                changed();
                after(Millis{1000}, [this] { showRadar(); });
            }
            break;
        case Screen::Bite:
            if (plan_.fight == FightKind::InstantOffer && near(p, kInstantButton)) {
                instantCatch();
            } else if (plan_.reel == FightKind::HoldReel && near(p, kReelButton, 12)) {
                strike();
            } else if (plan_.reel == FightKind::SwipeReel &&
                       std::abs(p.x - (kSwipeColumn - 1)) <= 12 &&
                       std::abs(p.y - (kSwipeGrabRow - 32)) <= 30) {
                startSwipeFight();
            }
            break;
        case Screen::HoldFight:
            if (near(p, kReelButton, 12)) {
                held_ = true;
                changed();
            }
            break;
        case Screen::CatchCard:
            if (near(p, kKeepButton)) keep();
            break;
        case Screen::BrokenLine:
            if (near(p, kBrokenLineClose)) {
                backToFishing();
                lineOver(LuckyLuresMode::LineEnd::LineClosed);
            }
            break;
        case Screen::LooseLine:
            if (near(p, kLooseLineClose)) backToFishing();
            break;
        case Screen::BuildDialog:
            if (near(p, kBuild)) {
                note(GameEventKind::Built);
                backToFishing();
            }
            break;
        default:
            break;
    }
}

void ReelstormGame::pointerMove(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
}

void ReelstormGame::pointerUp(Point p) {
    if (frozen_) return;
    lastPointer_ = p;
    if (screen_ == Screen::HoldFight && held_) {
        held_ = false;
        changed();
    }
    if (screen_ == Screen::Hunt) hunt_->pointerUp();
    if (screen_ == Screen::SwipeFight && dragFrom_) judgeDrag(*dragFrom_, p);
    if (dragFrom_) challenge_->drag(*dragFrom_, p);
    dragFrom_.reset();
}

void ReelstormGame::keyDown(int virtualKey) {
    if (frozen_ || virtualKey != kEscape) return;
    if (popups_.empty() && duel_->keyDown(virtualKey)) return;
    if (popups_.empty() && challenge_->keyDown(virtualKey)) return;
    // The event screens do not go back with the back key.
    if (popups_.empty() && modeScreen()) return;
    // Escape is the phone's back key: it closes what is in front.
    if (!popups_.empty()) {
        closePopup();
    } else if (screen_ == Screen::CatchCard) {
        keep();
    } else if (screen_ == Screen::BrokenLine) {
        backToFishing();
        lineOver(LuckyLuresMode::LineEnd::LineClosed);
    } else if (screen_ == Screen::Hunt || screen_ == Screen::LooseLine ||
               screen_ == Screen::BuildDialog) {
        backToFishing();
    } else if (baitListOpen_) {
        baitListOpen_ = false;
        changed();
    }
}

void ReelstormGame::pressOnPopup(Point p) {
    if (near(p, popupLookOf(popups_.front()).close)) closePopup();
}

void ReelstormGame::closePopup() {
    note(GameEventKind::PopupClosed, std::string(nameOf(popups_.front())));
    popups_.pop_front();
    if (!popups_.empty()) note(GameEventKind::PopupShown, std::string(nameOf(popups_.front())));
    if (popups_.empty() && screen_ == Screen::RewardScreen) screen_ = Screen::Fishing;
    changed();
}

bool ReelstormGame::eventMatch() const {
    return tournament_->inMatch() || lucky_->inAttempt();
}

bool ReelstormGame::modeScreen() const {
    return duel_->ownScreen() || tournament_->ownScreen() || lucky_->ownScreen() ||
           battle_->ownScreen() || challenge_->ownScreen();
}

void ReelstormGame::showPopup(PopupKind kind) {
    popups_.push_back(kind);
    if (popups_.size() == 1) note(GameEventKind::PopupShown, std::string(nameOf(kind)));
    changed();
}

void ReelstormGame::openHuntPage() {
    if (frozen_ || screen_ == Screen::Home || screen_ == Screen::Loading) return;
    hunt_->reset();
    screen_ = Screen::Hunt;
    changed();
}

}  // namespace brenvale::sim
