// The challenge family's place in the program: the challenge scheduler's game steps, the hand-over
// timers between a process and Cast, the re-selection timer, the steps Cast and the other
// processes call at their check points, and Challenge with Radar with its tab and settings.

#include <utility>

#include "app/windows.h"
#include "emulator/window_search.h"
#include "engine/engine_private.h"
#include "forms/controls.h"
#include "forms/table_grid.h"
#include "processes/challenge/challenge_window.h"
#include "processes/challenge/radar_top_values.h"
#include "runtime/silent_abort.h"

namespace brenvale::engine {

using namespace std::chrono_literals;
namespace mc = app::main_controls;

namespace {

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
    app::Application& app = p_.app;
    try {
        return app.timer(name);
    } catch (const std::out_of_range&) {
        return app.addTimer("TFmMain", std::string(name), 3000ms);
    }
}

void Engine::wireChallenge() {
    app::Application& app = p_.app;
    auto& state = app.state();
    auto& window = app.form(kChallengeWindow);
    challenge_ = std::make_unique<processes::ChallengeScheduler>(processes::ChallengeParts{
        *actions_, window, *rewards_, [this] { watchdog_->KickWatchdog(""); },
        [&app] { app.mainForm().get<forms::Button>(mc::StopAll).click(); },
        [&app](const std::string& text) { app.showError(text); },
        [this, &window](processes::ChallengePlace row) {
            // dxMemKapisma: the place's picture by its RecId, the date and the time it was taken.
            const auto id = static_cast<std::int64_t>(places_.size());
            const std::string time = p_.timeOfDayAt(row.When);
            places_.push_back(std::move(row));
            window.get<forms::TableGrid>("cxGridKapisma").edit([&](forms::Table& t) {
                const auto i = t.append();
                t.set(i, "RecId", forms::Value{id});
                t.set(i, "Place", forms::Value{"#" + std::to_string(id + 1)});
                t.set(i, "Date", forms::Value{todayText()});
                t.set(i, "Time", forms::Value{time});
            });
        },
        [this] { (void)readers_->KapismaRekorBalikDegeri(); },
        [&app] {
            return app.mainForm()
                .get<forms::RadioButton>("cxRadioBtnRadarTopValueFishRecord")
                .checked();
        }});

    processes::connectChallengeWindowHandlers(window);
    // The DUEL page's "Challenge settings" and the CAST page's challenge button open the window
    // beside the main window, not modally; its "CLOSE" closes it.
    for (const std::string_view opener : {"cxButton28", "cxButton47"})
        app.mainForm().get<forms::Button>(opener).clicked.connect([&window] { window.show(); });
    window.get<forms::Button>("cxButton1").clicked.connect([&window] { window.hide(); });
    // "TEST": one fish choice and entry, as a run makes it; pressed again while it runs, it stops.
    auto& testButton = window.get<forms::Button>("cxButton2");
    testButton.clicked.connect([this, &app, &state, &testButton] {
        if (testButton.caption() != "TEST") {
            testButton.setCaption("TEST");
            app.mainForm().get<forms::Button>(mc::StopAll).click();
            return;
        }
        testButton.setCaption("STOP");
        state.Durdur = true;
        runStopped([this, &state] {
            discovery_->PencereKontrolu(true);
            emulator::ChromeKonumYakala(*p_.platform.windows, state);
            challenge_->KapismaBalikSec();
        });
        testButton.setCaption("TEST");
    });
    window.get<forms::Button>("cxButton13").clicked.connect([this, &window, &app] {
        processes::ChallengeWindowReset(
            window, [&app] { app.timer("TmTekrarBalikSec", kChallengeWindow).stop(); });
        places_.clear();
    });
    app.timer("TmTekrarBalikSec", kChallengeWindow).setHandler([&window] {
        auto& seconds = window.get<forms::MaskEdit>("cxMaskEdit5");
        seconds.setNumber(seconds.numberOr(0) + 1);
    });
    // The processes that hand their challenge casts to Cast, each with its two timers; the
    // back timer starts the process again from its beginning.
    using S = forms::SharedState;
    struct Row {
        std::string_view process;  // as the hand-over events name it
        std::string_view toCast;
        std::string_view back;
        bool S::*flag;
        std::function<void()> run;
        // Whether the back timer's start is the challenge's hand-back (announced here); none:
        // always. Duel and Cup Drop also start each other through these timers.
        std::function<bool()> fromChallenge = {};
    };
    const Row rows[] = {
        {"duel", "TmKapismaCastBaslatDuel", "TmKapismaDuelBaslat", &S::KapismaDuelloBaslatildi,
         [this, &state] {
             state.KullanicininSonBaslattigiIslem = "duel";
             duel_->run();
         },
         // Cup Drop announces its own hand-back.
         [this] { return !std::exchange(cupDropHandsBackToDuel_, false); }},
        {"cup_drop", "TmKapismaCastBaslatKupaDusur", "TmKapismaKupaDusurmeBaslat",
         &S::KapismaKupaDusurBaslatildi, [this] { cupDrop_->run(); },
         [&state] { return state.KapismaKupaDusurBaslatildi; }},
        {"fishing_battle", "TmKapismaCastBaslatFB", "TmKapismaFBBaslat",
         &S::KapismaFishingBattleBaslatildi, [this] { battle_->run(); }},
        {"grand_tournament", "TmKapismaCastBaslatGT", "TmKapismaGTBaslat",
         &S::KapismaGrandTournamentBaslatildi, [this] { grandTournament_->run(); }},
        {"lucky_lures", "TmKapismaCastBaslatLL", "TmKapismaLLBaslat",
         &S::KapismaLuckyLuresBaslatildi, [this] { luckyLures_->run(); }},
    };
    for (const Row& row : rows) {
        auto& toCast = handOverTimer(row.toCast);
        toCast.setHandler([this, &toCast, &state, row] {
            toCast.stop();
            state.*row.flag = true;
            if (onHandOver) onHandOver(row.process, "cast");
            runStopped([this] { cast_->run(); });
        });
        auto& back = handOverTimer(row.back);
        back.setHandler([this, &back, row] {
            back.stop();
            if ((!row.fromChallenge || row.fromChallenge()) && onHandOver)
                onHandOver("cast", row.process);
            runStopped(row.run);
        });
    }
    wireChallengeRadar();
}

// Challenge with Radar: the process, its seconds counter, its tab's handlers and its settings.
void Engine::wireChallengeRadar() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    auto& seconds = app.timer("TmCRBirSaatTakip");
    seconds.setHandler([&main] {
        auto& counter = main.get<forms::MaskEdit>("cxMaskE_ChallengeBirSaat");
        counter.setNumber(counter.numberOr(0) + 1);
    });
    auto hooks = p_.challengeRadarHooks;
    if (!hooks.castSettingsReset)
        hooks.castSettingsReset = [this] { castSettings_->CastSettingsReset(); };
    if (!hooks.ChallengeResultCollect)
        hooks.ChallengeResultCollect = [this](bool noEntry) {
            challenge_->ChallengeResultCollect(noEntry);
        };
    if (!hooks.KapismaBalikSec) hooks.KapismaBalikSec = [this] { challenge_->KapismaBalikSec(); };
    if (!hooks.RadarClassRecordThreshold)
        hooks.RadarClassRecordThreshold = [this](std::string_view fishClass) {
            (void)thresholds_->RadarClassRecordThreshold(fishClass);
        };
    challengeRadar_ =
        std::make_unique<processes::ChallengeRadarProcess>(processes::ChallengeRadarParts{
            *actions_, *watchdog_, main, *p_.platform.system, app.dialogs(),
            [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers,
            adapters_->emulator, adapters_->records, adapters_->service, *rewards_, *traps_,
            seconds, app.timer("TmManuelRestartSay"), std::move(hooks)});
    app.setProcess(app::StartButton::ChallengeRadar,
                   [this] { challengeRadar_->cxButton30000Click(); });
    processes::connectChallengeRadarOptionHandlers(
        main, [&app] { (void)app.dialogs().showModal(app.form("TFmChallangeFishRecord")); });
    main.get<forms::Button>("cxButton44").clicked.connect([this, &app] {
        (void)readers_->KapismaKalanSureDegeri();
        app.dialogs().message(std::to_string(app.state().KapismaKalanSure));
    });
    challengeRadarSettings_ = std::make_unique<settings::ChallengeRadarSettings>(
        main, app.form("TFmChallangeFishRecord"), app.dialogs(), p_.dataFolder);
    settings::connectChallengeRadarSettingsMenu(app.form("TDmKontrol"), *challengeRadarSettings_);
}

void Engine::fillChallengeCastHooks() {
    app::Application& app = p_.app;
    auto& hooks = p_.castHooks;
    auto& window = app.form(kChallengeWindow);
    auto& main = app.mainForm();
    auto castChallenge = [&main] { return main.get<forms::CheckBox>("cxCheckBox28").checked(); };
    // Cast's start counts the re-check interval from 0, whatever an earlier run left counted.
    if (!hooks.resetChallengeSeconds)
        hooks.resetChallengeSeconds = [&window] {
            window.get<forms::MaskEdit>("cxMaskEdit5").setNumber(0);
        };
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

void Engine::fillChallengeHooks(processes::CupDropHooks& hooks) {
    auto& window = p_.app.form(kChallengeWindow);
    if (!hooks.challengeCastRuns)
        hooks.challengeCastRuns = [this] { return challenge_->castRuns(); };
    if (!hooks.challengeResultCollect)
        hooks.challengeResultCollect = [this](bool noEntry) {
            challenge_->ChallengeResultCollect(noEntry);
        };
    if (!hooks.startChallengeCasts)
        hooks.startChallengeCasts = [this, &window] {
            window.get<forms::MaskEdit>("cxMaskEdit3").setNumber(0);
            handOverTimer("TmKapismaCastBaslatKupaDusur").start();
        };
}

void Engine::fillChallengeHooks(processes::EventHooks& hooks, std::string_view toCastTimer) {
    if (!hooks.challengeCastRuns)
        hooks.challengeCastRuns = [this] { return challenge_->castRuns(); };
    if (!hooks.challengeResultCollect)
        hooks.challengeResultCollect = [this](bool noEntry) {
            challenge_->ChallengeResultCollect(noEntry);
        };
    if (!hooks.startChallengeCasts)
        hooks.startChallengeCasts = [this, toCastTimer] { handOverTimer(toCastTimer).start(); };
}

void Engine::fillChallengeHooks(processes::BattleHooks& hooks) {
    if (!hooks.challengeCastRuns)
        hooks.challengeCastRuns = [this] { return challenge_->castRuns(); };
    if (!hooks.challengeResultCollect)
        hooks.challengeResultCollect = [this](int noEntry) {
            challenge_->ChallengeResultCollect(noEntry != 0);
        };
    if (!hooks.startChallengeCasts)
        hooks.startChallengeCasts = [this] { handOverTimer("TmKapismaCastBaslatFB").start(); };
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

}  // namespace brenvale::engine
