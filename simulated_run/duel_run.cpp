#include "simulated_run/duel_run.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "app/windows.h"
#include "forms/table_file.h"
#include "simulated_run/timed_play.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

// Counts what the duel mode saw and tells it as JSON lines; the events are dropped afterwards so
// that a long run keeps no growing log.
void drainDuel(SimulatedRun& run, DuelRunSummary& s) {
    auto& duel = run.game().duel();
    for (const auto& e : duel.events()) {
        std::string line = "{\"t\":" + std::to_string(e.at.count());
        switch (e.kind) {
            case sim::DuelEventKind::Won:
            case sim::DuelEventKind::Lost:
            case sim::DuelEventKind::Forfeit: {
                ++s.duels;
                const char* result = "won";
                if (e.kind == sim::DuelEventKind::Won) ++s.wins;
                if (e.kind == sim::DuelEventKind::Lost) {
                    ++s.losses;
                    result = "lost";
                }
                if (e.kind == sim::DuelEventKind::Forfeit) {
                    ++s.forfeits;
                    result = "forfeit";
                }
                s.results.emplace_back(result);
                line += ",\"event\":\"duel\",\"result\":\"" + std::string(result) +
                        "\",\"trophies\":" + std::to_string(e.trophies) +
                        ",\"task\":" + std::to_string(e.card) + "}";
                break;
            }
            case sim::DuelEventKind::FishChosen:
                ++s.fishChoices;
                s.cardsChosen.push_back(e.card);
                line += ",\"event\":\"fish\",\"card\":" + std::to_string(e.card) + ",\"class\":\"" +
                        e.fishClass + "\"}";
                break;
            case sim::DuelEventKind::FishSwitched:
                ++s.fishSwitches;
                continue;
            default:
                continue;
        }
        if (run.onJson) run.onJson(line);
    }
    duel.clearEvents();
}

std::string_view processName(app::StartButton start) {
    switch (start) {
        case app::StartButton::MultipleDuel:
            return "multiple_duel";
        case app::StartButton::CupDrop:
            return "cup_drop";
        default:
            return "duel";
    }
}

}  // namespace

DuelRunSummary playDuelFamily(SimulatedRun& run, app::StartButton start, runtime::Duration length,
                              bool restartAfterWatchdog) {
    auto& app = run.app();
    DuelRunSummary s;
    s.trophiesAtStart = run.game().duel().trophies();
    auto& restartTimer = app.timer("TmRestart");
    // What a stopped duelling process leaves armed for the next one to start.
    const std::array<runtime::Timer*, 3> handovers{&app.timer("TmKapismaKupaDusurmeBaslat"),
                                                   &app.timer("TmKapismaDuelBaslat"),
                                                   &app.timer("TmCokluDuelloBaslat")};
    // Each stop that armed a timer: the restart recovery and the process it resumes, or the
    // process a hand-over starts (Cup Drop, the task list, the challenge casts and back), run
    // inside the pump until the next stop.
    const auto next = [&]() -> runtime::Timer* {
        if (restartAfterWatchdog && restartTimer.enabled()) return &restartTimer;
        for (auto* t : handovers)
            if (t->enabled()) return t;
        return run.engine().handOverPending() ? &restartTimer : nullptr;
    };
    const auto played = playTimed(run, length,
                                  {processName(start),
                                   [&app, start] { app.startButton(start).click(); },
                                   [&run, &s] { drainDuel(run, s); },
                                   next,
                                   {}});
    const std::string endedBy = played.timeUp ? "time" : "process";
    const auto& before = played.before;
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.handovers = after.handovers - before.handovers;
    s.thawed = after.thawed - before.thawed;
    s.watchdogStops = after.watchdogStops - before.watchdogStops;
    s.restarts = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    const std::string wins = app.mainForm().get<forms::Label>("cxLabel5").caption();
    s.countedWins = std::atoi(wins.substr(wins.rfind(' ') + 1).c_str());
    s.trophies = run.game().duel().trophies();
    s.played = played.played;
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = endedBy;
    return s;
}

DuelRunSummary playDuel(SimulatedRun& run, runtime::Duration length, bool restartAfterWatchdog) {
    return playDuelFamily(run, app::StartButton::Duel, length, restartAfterWatchdog);
}

void addDuelTask(SimulatedRun& run, const DuelTask& task) {
    auto& page = run.app().mainForm();
    page.get<forms::ComboBox>("cxComboBox8").setItemIndex(task.row - 1);
    const bool untilDone = task.wins == processes::kUntilTaskCompleted;
    page.get<forms::CheckBox>("cxCheckBox35").setChecked(untilDone);
    if (!untilDone) page.get<forms::ComboBox>("cxComboBox7").setItemIndex(task.wins - 1);
    page.get<forms::Button>("cxButton22").click();
}

std::optional<std::string> loadDuelTasks(SimulatedRun& run, const std::filesystem::path& file) {
    auto& grid = run.engine().multipleDuel().grid();
    forms::Table rows(grid.table().name(), grid.table().fields());
    const auto result = forms::loadTableFile(rows, file);
    if (!result.ok()) return result.message();
    grid.edit([&rows](forms::Table& t) { t = std::move(rows); });
    return std::nullopt;
}

}  // namespace brenvale::simulated_run
