// The challenge scheduler's place in the program: its game steps, the hand-over timers between a
// process and Cast, the re-selection timer, and the steps Cast and Duel call at their check points.

#include <utility>

#include "app/windows.h"
#include "engine/engine.h"
#include "forms/controls.h"
#include "processes/challenge/challenge_window.h"
#include "runtime/silent_abort.h"

namespace brenvale::app {

using namespace std::chrono_literals;
namespace mc = main_controls;

namespace {

constexpr std::string_view kChallengeWindow = "TFmKapisma";

// A process started by a timer runs inside that timer's event; its stop ends there.
template <typename F>
void runStopped(F&& process) {
    try {
        process();
    } catch (const runtime::SilentAbort&) {
        // The stop (a hand-over, F9) unwinds the process here.
    }
}

}  // namespace

runtime::Timer& Engine::handOverTimer(std::string_view name) {
    Application& app = p_.app;
    try {
        return app.timer(name);
    } catch (const std::out_of_range&) {
        return app.addTimer("TFmMain", std::string(name), 3000ms);
    }
}

void Engine::wireChallenge() {
    Application& app = p_.app;
    auto& state = app.state();
    auto& window = app.form(kChallengeWindow);
    challenge_ = std::make_unique<processes::ChallengeScheduler>(processes::ChallengeParts{
        *actions_,
        window,
        cast_->rewards(),
        [this] { watchdog_->KickWatchdog(""); },
        [&app] { app.mainForm().get<forms::Button>(mc::StopAll).click(); },
        [&app](const std::string& text) { app.showError(text); },
        [this](processes::ChallengePlace row) { places_.push_back(std::move(row)); },
        {},
        {}});

    processes::connectChallengeWindowHandlers(window);
    app.timer("TmTekrarBalikSec", kChallengeWindow).setHandler([&window] {
        auto& seconds = window.get<forms::MaskEdit>("cxMaskEdit5");
        seconds.setNumber(seconds.numberOr(0) + 1);
    });
    auto& toCast = handOverTimer("TmKapismaCastBaslatDuel");
    toCast.setHandler([this, &toCast, &state] {
        toCast.stop();
        state.KapismaDuelloBaslatildi = true;
        if (onHandOver) onHandOver("duel", "cast");
        runStopped([this] { cast_->run(); });
    });
    auto& backToDuel = handOverTimer("TmKapismaDuelBaslat");
    backToDuel.setHandler([this, &backToDuel, &state] {
        backToDuel.stop();
        state.KullanicininSonBaslattigiIslem = "duel";
        // Cup Drop announces its own hand-back; the challenge's casts are announced here.
        if (!std::exchange(cupDropHandsBackToDuel_, false) && onHandOver)
            onHandOver("cast", "duel");
        runStopped([this] { duel_->run(); });
    });
}

void Engine::fillChallengeCastHooks() {
    Application& app = p_.app;
    auto& hooks = p_.castHooks;
    auto& window = app.form(kChallengeWindow);
    auto& main = app.mainForm();
    auto castChallenge = [&main] { return main.get<forms::CheckBox>("cxCheckBox28").checked(); };
    if (!hooks.challengeTimerCheck)
        hooks.challengeTimerCheck = [&app, &window, castChallenge] {
            if (castChallenge() && window.get<forms::MaskEdit>("cxMaskEdit4").numberOr(0) > 0)
                app.timer("TmTekrarBalikSec", kChallengeWindow).start();
        };
    if (!hooks.reselectionCheck)
        hooks.reselectionCheck = [this, castChallenge] {
            (void)challenge_->reselectionCheck(castChallenge());
        };
    if (!hooks.challengeStep)
        hooks.challengeStep = [this, &main, castChallenge] {
            using S = forms::SharedState;
            // Hand-back order: Fishing Battle, Lucky Lures, Grand Tournament, Duel, Cup Drop.
            const processes::ChallengeScheduler::HandOver handOvers[] = {
                {&S::KapismaFishingBattleBaslatildi, findTimer("TmKapismaFBBaslat")},
                {&S::KapismaLuckyLuresBaslatildi, findTimer("TmKapismaLLBaslat")},
                {&S::KapismaGrandTournamentBaslatildi, findTimer("TmKapismaGTBaslat")},
                {&S::KapismaDuelloBaslatildi, findTimer("TmKapismaDuelBaslat")},
                {&S::KapismaKupaDusurBaslatildi, findTimer("TmKapismaKupaDusurmeBaslat")},
            };
            challenge_->castChallengeStep(castChallenge(), cast_->scoreText(), cast_->starValue(),
                                          main.get<forms::CheckBox>("cxCheckBox41"), handOvers);
        };
}

void Engine::fillChallengeHooks(processes::DuelHooks& duel) {
    auto& window = p_.app.form(kChallengeWindow);
    if (!duel.challengeCastRuns) duel.challengeCastRuns = [this] { return challenge_->castRuns(); };
    if (!duel.challengeResultCollect)
        duel.challengeResultCollect = [this](bool noEntry) {
            challenge_->ChallengeResultCollect(noEntry);
        };
    if (!duel.startChallengeCasts)
        duel.startChallengeCasts = [this, &window] {
            window.get<forms::MaskEdit>("cxMaskEdit3").setNumber(0);
            handOverTimer("TmKapismaCastBaslatDuel").start();
        };
}

bool Engine::handOverPending() {
    for (const std::string_view name :
         {"TmKapismaCastBaslatDuel", "TmKapismaCastBaslatKupaDusur", "TmKapismaCastBaslatFB",
          "TmKapismaCastBaslatGT", "TmKapismaCastBaslatLL", "TmKapismaDuelBaslat",
          "TmKapismaKupaDusurmeBaslat", "TmKapismaFBBaslat", "TmKapismaGTBaslat",
          "TmKapismaLLBaslat"})
        if (const auto* t = findTimer(name); t != nullptr && t->enabled()) return true;
    return false;
}

runtime::Timer* Engine::findTimer(std::string_view name) {
    try {
        return &p_.app.timer(name);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace brenvale::app
