#include "sim/game/reelstorm_game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "sim/game/reelstorm_game_detail.h"

namespace brenvale::sim {

using namespace reelstorm_detail;
using platform::Point;

// --- the fishing screen ----------------------------------------------------------------------

void ReelstormGame::pressOnFishing(Point p) {
    const BaitLayout& bait = baitLayoutOf(duel_->inMatch());
    if (baitListOpen_) {
        for (std::size_t i = 0; i < bait.presses.size(); ++i) {
            if (!near(p, bait.presses[i], 10)) continue;
            if (baitOn_ && static_cast<int>(i) == scenario_.baitEntry) {
                baitOn_ = false;
                note(GameEventKind::BaitRemoved);
            }
            baitListOpen_ = false;
            changed();
            return;
        }
        return;
    }
    if (near(p, kCastButton)) {
        if (dice_.chance(scenario_.castFailChance)) {
            note(GameEventKind::CastFailed);
            return;
        }
        cast();
        return;
    }
    const auto& xs = slotXs();
    const int slotY = slotRow();
    for (std::size_t s = 0; s < 6; ++s) {
        if (!near(p, {xs[s] + 16, slotY + 10})) continue;
        powers_[s] = !powers_[s];
        note(GameEventKind::PowerToggled, std::to_string(s + 1) + (powers_[s] ? " on" : " off"));
        changed();
        return;
    }
    if (near(p, bait.open)) {
        baitListOpen_ = true;
        note(GameEventKind::BaitListOpened);
        changed();
    } else if (greenPack_ && near(p, kGreenPack)) {
        greenPack_ = false;
        note(GameEventKind::GreenPackOpened);
        changed();
        after(Millis{1500}, [this] {
            screen_ = Screen::RewardScreen;
            showPopup(PopupKind::ClaimAll);
        });
    } else if (resourcesReady_ && near(p, kResources)) {
        resourcesReady_ = false;
        note(GameEventKind::ResourcesCollected);
        changed();
        if (scenario_.buildDialog)
            after(Millis{1000}, [this] {
                if (screen_ != Screen::Fishing) return;
                screen_ = Screen::BuildDialog;
                changed();
            });
    }
}

// --- the catch -------------------------------------------------------------------------------

void ReelstormGame::cast() {
    note(GameEventKind::Cast);
    lucky_->castMade();
    plan_ = drawCatch(scenario_, dice_);
    screen_ = Screen::Waiting;
    baitListOpen_ = false;
    changed();
    const unsigned serial = ++biteSerial_;
    // The event rounds and attempts have no radar.
    if (powers_[3] && !eventMatch()) {
        after(Millis{1500}, [this] { showRadar(); });
    } else {
        after(plan_.biteDelay, [this, serial] {
            if (serial == biteSerial_ && screen_ == Screen::Waiting) bite();
        });
    }
}

void ReelstormGame::showRadar() {
    if (screen_ != Screen::Waiting) return;
    radarRows_ = drawRadar(scenario_, dice_);
    std::string detail;
    for (const RadarRow& r : radarRows_)
        detail += (detail.empty() ? "" : " ") + std::to_string(r.value) + (r.variant ? "*" : "");
    note(GameEventKind::RadarShown, detail);
    screen_ = Screen::Radar;
    changed();
    const unsigned serial = ++radarSerial_;
    after(scenario_.radarLinger + plan_.biteDelay, [this, serial] {
        if (serial == radarSerial_ && screen_ == Screen::Radar) bite();
    });
}

void ReelstormGame::bite() {
    screen_ = Screen::Bite;
    note(GameEventKind::Bite,
         std::string(nameOf(plan_.fight)) + ", " + std::string(nameOf(plan_.reel)));
    changed();
    const unsigned serial = ++biteSerial_;
    const Millis window = plan_.fight == FightKind::Escape ? Millis{2500} : scenario_.strikeWindow;
    after(window, [this, serial] {
        if (serial == biteSerial_ && screen_ == Screen::Bite) escaped();
    });
}

void ReelstormGame::strike() {
    note(GameEventKind::Strike);
    startHoldFight();
    held_ = true;  // the strike is a press on the reel button
}

void ReelstormGame::startHoldFight() {
    screen_ = Screen::HoldFight;
    note(GameEventKind::FightStarted, "hold reel");
    const unsigned fight = ++fightSerial_;
    fightStart_ = runtime_.now();
    work_ = 0;
    workNeeded_ = dice_.between(scenario_.fightWorkMs);
    tension_ = 0;
    inZone_ = false;
    held_ = false;
    changed();
    after(Millis{dice_.between(scenario_.needleOutOfZoneMs)},
          [this, fight] { toggleNeedle(fight); });
    after(Millis{100}, [this, fight] { holdTick(fight); });
}

void ReelstormGame::toggleNeedle(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::HoldFight) return;
    inZone_ = !inZone_;
    if (inZone_) needleFrame_ = (needleFrame_ + 1) % 4;
    changed();
    const IntRange next = inZone_ ? scenario_.needleInZoneMs : scenario_.needleOutOfZoneMs;
    after(Millis{dice_.between(next)}, [this, fight] { toggleNeedle(fight); });
}

void ReelstormGame::holdTick(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::HoldFight) return;
    const bool strained = tension_ * 2 >= scenario_.lineTensionLimit.count();
    if (held_ && inZone_) work_ += 100;
    if (held_ && !inZone_) tension_ += 100;
    if (!held_) tension_ = std::max(0, tension_ - 100);
    if (strained != (tension_ * 2 >= scenario_.lineTensionLimit.count())) changed();
    const auto elapsed = runtime_.now() - fightStart_;
    if (plan_.fight == FightKind::LineBreak && elapsed >= Millis{3000}) return lineBroke();
    if (tension_ >= scenario_.lineTensionLimit.count()) return lineBroke();
    if (work_ >= workNeeded_) return fightWon();
    if (elapsed >= scenario_.fightTimeout) return escaped();
    after(Millis{100}, [this, fight] { holdTick(fight); });
}

void ReelstormGame::startSwipeFight() {
    screen_ = Screen::SwipeFight;
    note(GameEventKind::FightStarted, "swipe reel");
    const unsigned fight = ++fightSerial_;
    fightStart_ = runtime_.now();
    work_ = 0;
    workNeeded_ = dice_.between(scenario_.fightWorkMs);
    swipeLevel_ = dice_.between({0, 4});
    changed();
    after(Millis{dice_.between(scenario_.swipeShiftMs)}, [this, fight] { shiftSwipe(fight); });
    after(Millis{100}, [this, fight] { swipeTick(fight); });
}

void ReelstormGame::shiftSwipe(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::SwipeFight) return;
    swipeLevel_ = dice_.between({0, 4});
    changed();
    after(Millis{dice_.between(scenario_.swipeShiftMs)}, [this, fight] { shiftSwipe(fight); });
}

void ReelstormGame::swipeTick(unsigned fight) {
    if (fight != fightSerial_ || screen_ != Screen::SwipeFight) return;
    const auto elapsed = runtime_.now() - fightStart_;
    if (plan_.fight == FightKind::LineBreak && elapsed >= Millis{3000}) return lineBroke();
    if (elapsed >= scenario_.fightTimeout) return escaped();
    after(Millis{100}, [this, fight] { swipeTick(fight); });
}

void ReelstormGame::judgeDrag(Point from, Point to) {
    if (std::abs(from.y - to.y) < 8 || std::abs(to.x - (kSwipeColumn - 1)) > 12) return;
    const bool up = to.y < from.y;
    // Lit zones count from zone 4 leftwards; the right drag for k lit zones is drag k + 1.
    const SwipeDrag& right = kSwipeDrags[static_cast<std::size_t>(swipeLevel_)];
    const bool isRight = up == right.up && std::abs(to.y - (right.row - 32)) <= 20;
    const int step = static_cast<int>(scenario_.swipeDragWork.count());
    work_ = isRight ? work_ + step : std::max(0, work_ - step / 2);
    if (work_ >= workNeeded_) fightWon();
}

void ReelstormGame::fightWon() {
    note(GameEventKind::FightWon);
    ++fightSerial_;
    held_ = false;
    screen_ = Screen::Landing;
    changed();
    after(Millis{1200}, [this] { showCatch(); });
}

void ReelstormGame::instantCatch() {
    note(GameEventKind::InstantCatch);
    ++biteSerial_;
    screen_ = Screen::Landing;
    changed();
    after(Millis{450}, [this] { showCatch(); });
}

void ReelstormGame::showCatch() {
    if (screen_ != Screen::Landing) return;
    screen_ = Screen::CatchCard;
    note(GameEventKind::CatchShown, {}, LandedFish{plan_.stars, plan_.fishClass, plan_.score});
    multiHookShowing_ = plan_.multiHook;
    changed();
    if (multiHookShowing_)
        after(scenario_.multiHookShown, [this] {
            multiHookShowing_ = false;
            changed();
        });
}

void ReelstormGame::keep() {
    note(GameEventKind::CatchKept, {}, LandedFish{plan_.stars, plan_.fishClass, plan_.score});
    duel_->catchKept();
    tournament_->catchKept();
    battle_->catchKept();
    multiHookShowing_ = false;
    // What the game puts up between catches; a duel or an event keeps them for later.
    const bool match = duel_->inMatch() || eventMatch();
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Kept);
    if (match || battle_->inRound()) return;
    for (int k = 0; k < kPopupKindCount; ++k)
        if (dice_.chance(scenario_.popupChances[static_cast<std::size_t>(k)]))
            showPopup(static_cast<PopupKind>(k));
    if (dice_.chance(scenario_.greenPackChance)) showGreenPack();
    if (dice_.chance(scenario_.resourcesChance)) showResourcesReady();
}

void ReelstormGame::lineBroke() {
    note(GameEventKind::LineBroke);
    ++fightSerial_;
    held_ = false;
    screen_ = Screen::BrokenLine;
    changed();
}

void ReelstormGame::escaped() {
    note(GameEventKind::FishEscaped);
    ++fightSerial_;
    ++biteSerial_;
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Escaped);
}

void ReelstormGame::lineOver(LuckyLuresMode::LineEnd how) {
    lucky_->lineEnded(how);
}

void ReelstormGame::backToFishing() {
    screen_ = Screen::Fishing;
    held_ = false;
    dragFrom_.reset();
    changed();
}

void ReelstormGame::showGreenPack() {
    greenPack_ = true;
    changed();
}

void ReelstormGame::showResourcesReady() {
    resourcesReady_ = true;
    changed();
}

void ReelstormGame::showLooseLine() {
    screen_ = Screen::LooseLine;
    changed();
}

const std::array<int, 6>& ReelstormGame::slotXs() const {
    if (battle_->inRound() || battle_->betweenRounds())
        return battle_->eventLayout() ? battle_layout::kEventSlotX : battle_layout::kSlotX;
    if (duel_->inMatch()) return eventLayout_ ? duel_layout::kEventSlotX : duel_layout::kSlotX;
    return eventLayout_ ? kEventSlotX : kNormalSlotX;
}

int ReelstormGame::slotRow() const {
    if (battle_->inRound() || battle_->betweenRounds())
        return battle_->eventLayout() ? battle_layout::kEventSlotY : battle_layout::kSlotY;
    if (duel_->inMatch()) return eventLayout_ ? duel_layout::kEventSlotY : duel_layout::kSlotY;
    return eventLayout_ ? kEventSlotY : kNormalSlotY;
}

}  // namespace brenvale::sim
