#pragma once

// Ordinary fishing scripted on the scripted screen: cast, bite, one of the three ways to land the
// fish, the catch card and the keep click. Timings are fixed; the outcome of each cast comes from
// the test.

#include "tests/unit/cast/scripted_screen.h"

namespace brenvale::cast_testing {

enum class Fight { Hold, Swipe, Swipe1500, Instant };

class Pond {
public:
    Pond(runtime::Runtime& rt, ScriptedScreen& screen) : rt_(rt), s_(screen) {
        s_.onGesture = [this](const Gesture& g) { gesture(g); };
        s_.onPress = [this](platform::Point p) { press(p); };
        s_.onKey = [this](int vk) {
            if (vk == 27 && state_ == State::Card) keep();
        };
        fishingScreen();
    }

    Fight fight = Fight::Hold;
    bool escapes = false;           // the fish gets away: no card
    bool radar = false;             // the radar list shows after each cast
    bool freezeAfterCast = false;   // the game stops reacting once the line is out
    bool cardWithoutGauge = false;  // the strike lands the fish at once: no fight gauge
    runtime::Duration biteAfter = 3s;
    runtime::Duration fightFor = 2s;

    int casts = 0;
    int rerolls = 0;
    int keeps = 0;

private:
    enum class State { Fishing, Waiting, Bite, Fighting, Card };

    void fishingScreen() {
        state_ = State::Fishing;
        s_.show("fishing");
        s_.show("fishing corner");
    }

    void scheduleBite() {
        const int generation = ++generation_;
        rt_.scheduleAfter(biteAfter, [this, generation] {
            if (generation != generation_ || state_ != State::Waiting) return;
            state_ = State::Bite;
            s_.hide("radar release");
            switch (fight) {
                case Fight::Hold:
                    s_.show("strike button");
                    break;
                case Fight::Swipe:
                    s_.show("bite sign");
                    break;
                case Fight::Swipe1500:
                    s_.show("strike button 1500");
                    break;
                case Fight::Instant:
                    s_.show("strike button");
                    s_.show("instant offer");
                    break;
            }
        });
    }

    void startFight() {
        state_ = State::Fighting;
        for (auto sign : {"strike button", "strike button 1500", "bite sign", "instant offer"})
            s_.hide(sign);
        s_.show("fight gauge");
        if (fight == Fight::Hold) {
            s_.show("gauge light");
            s_.show("needle in zone");
        } else {
            s_.show("zone 2");
        }
        rt_.scheduleAfter(fightFor, [this] { land(); });
    }

    void land() {
        for (auto sign : {"fight gauge", "gauge light", "needle in zone", "zone 2"}) s_.hide(sign);
        if (escapes) {
            fishingScreen();
            return;
        }
        state_ = State::Card;
        s_.show("catch card");
        s_.show("keep button");
    }

    void keep() {
        ++keeps;
        s_.hide("catch card");
        s_.hide("keep button");
        fishingScreen();
    }

    void press(platform::Point p) {
        if (state_ == State::Bite && fight != Fight::Hold && fight != Fight::Instant &&
            p == platform::Point{1175, 438})
            startFight();
    }

    void gesture(const Gesture& g) {
        if (g.kind != Gesture::Kind::Click) return;
        const auto at = g.at;
        if (state_ == State::Fishing && at == platform::Point{1154, 704}) {
            ++casts;
            s_.hide("fishing");
            s_.hide("fishing corner");
            state_ = State::Waiting;
            if (freezeAfterCast) return;
            if (radar) s_.show("radar release");
            scheduleBite();
        } else if (state_ == State::Waiting && radar && at == platform::Point{172, 706}) {
            ++rerolls;
            scheduleBite();
        } else if (state_ == State::Bite && at == platform::Point{1119, 628} &&
                   fight == Fight::Hold) {
            if (!cardWithoutGauge) return startFight();
            s_.hide("strike button");
            land();
        } else if (state_ == State::Bite && at == platform::Point{933, 674} &&
                   fight == Fight::Instant) {
            for (auto sign : {"strike button", "instant offer"}) s_.hide(sign);
            state_ = State::Card;
            s_.show("catch card");
            s_.show("keep button");
        } else if (state_ == State::Card && at == platform::Point{328, 690}) {
            keep();
        }
    }

    runtime::Runtime& rt_;
    ScriptedScreen& s_;
    State state_ = State::Fishing;
    int generation_ = 0;
};

}  // namespace brenvale::cast_testing
