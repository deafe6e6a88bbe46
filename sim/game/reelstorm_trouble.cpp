#include "sim/game/reelstorm_game.h"

#include <memory>
#include <string>

namespace brenvale::sim {

// --- freezes, crashes and the restart --------------------------------------------------------

void ReelstormGame::freeze(std::optional<Millis> length) {
    if (frozen_ || screen_ == Screen::Home) return;
    if (dirty_) paint();  // the picture stays as it is now
    frozen_ = true;
    ++generation_;
    note(GameEventKind::Freeze, length ? std::to_string(length->count()) + " ms" : "until restart");
    const unsigned serial = ++freezeSerial_;
    if (length) {
        const std::weak_ptr<int> alive = alive_;
        runtime_.scheduleAfter(*length, [this, alive, serial] {
            if (!alive.expired()) unfreeze(serial);
        });
    }
}

void ReelstormGame::unfreeze(unsigned freezeSerial) {
    if (!frozen_ || freezeSerial != freezeSerial_) return;
    frozen_ = false;
    ++generation_;
    note(GameEventKind::Unfreeze);
    // Whatever was under way is lost; the game comes back on its fishing screen.
    ++fightSerial_;
    ++biteSerial_;
    backToFishing();
    lineOver(LuckyLuresMode::LineEnd::Escaped);
}

void ReelstormGame::closeApp() {
    crash(GameEventKind::AppClosed);
}

void ReelstormGame::dropSession() {
    duel_->reset();
    hunt_->reset();
    tournament_->reset();
    lucky_->reset();
    battle_->reset();
    challenge_->reset();
    loaded_ = false;
    popups_.clear();
    held_ = false;
    baitListOpen_ = false;
}

void ReelstormGame::crash(GameEventKind how) {
    if (screen_ == Screen::Home) return;
    frozen_ = false;
    ++generation_;
    ++freezeSerial_;
    note(how);
    dropSession();
    screen_ = Screen::Home;
    changed();
}

void ReelstormGame::restartApp() {
    frozen_ = false;
    ++generation_;
    ++freezeSerial_;
    ++fightSerial_;
    ++biteSerial_;
    note(GameEventKind::Relaunch);
    dropSession();
    screen_ = Screen::Loading;
    changed();
    after(scenario_.loadingTime, [this] {
        if (scenario_.tapToStart)
            loaded_ = true;
        else
            startAfterLoading();
    });
}

void ReelstormGame::startAfterLoading() {
    loaded_ = false;
    screen_ = Screen::Fishing;
    showPopup(PopupKind::FirstOpen);
    for (int k = 0; k < kPopupKindCount; ++k)
        if (dice_.chance(scenario_.startupPopupChances[static_cast<std::size_t>(k)]))
            showPopup(static_cast<PopupKind>(k));
}

}  // namespace brenvale::sim
