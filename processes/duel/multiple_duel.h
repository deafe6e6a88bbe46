#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "actions/game_actions.h"
#include "forms/form.h"
#include "forms/signal.h"
#include "forms/table.h"
#include "forms/table_grid.h"
#include "processes/duel/duel_process.h"
#include "runtime/timer.h"

namespace brenvale::processes {

// `WonDuel` of a task played until the event page shows it completed, and of a task found so.
inline constexpr int kUntilTaskCompleted = 99;
inline constexpr int kTaskFinished = 100;

// A task is finished when its wins reached the wins wanted, or when it was found completed; the
// grid draws such a row in green and the task advance skips it.
[[nodiscard]] bool taskFinished(const forms::Table& tasks, std::size_t row);

// One step of a run over the task list, for the run's log.
struct TaskNote {
    enum class Kind {
        Advance,   // the task advance chose this task for the next duel
        Win,       // a won duel was counted for it
        Finished,  // it reached its wins, or the event page showed it completed
        AllDone,   // no open task is left: the run stops
    };
    Kind kind = Kind::Advance;
    std::string task;  // "Task -2-"; empty for AllDone
    int wins = 0;
    int wanted = 0;  // 1 … 15, 99 (until completed) or 100 (found completed)
};

// What the Multiple Duelling Task works with. Nothing here is owned.
struct MultipleDuelParts {
    const actions::GameActions& actions;
    forms::Form& mainForm;     // TFmMain: the task page, the DUEL page, the stop button
    forms::Form& cupDropForm;  // TFmCupDrop: its hidden trophy count
    runtime::Timer& TmCokluDuelloBaslat;
    DuelProcess& duel;
};

// The Multiple Dueling Task page: the task list `dxMemData3` in the grid `cxGrid1`, its buttons
// and options, and the run over it. "Multiple Duelling Task Start (F4)" runs the duel loop with
// the task flag set; at every new duel the loop calls `taskAdvance`, which points "Duel
// selection" at the first open task, and counts each won duel for it (`countTaskWin`).
class MultipleDuelTasks {
public:
    // Connects the page's buttons and option handlers, the grid's green rule and the restart
    // timer.
    explicit MultipleDuelTasks(MultipleDuelParts parts);
    MultipleDuelTasks(const MultipleDuelTasks&) = delete;
    MultipleDuelTasks& operator=(const MultipleDuelTasks&) = delete;

    void cxButton10Click();  // "Multiple Duelling Task Start (F4)"
    void cxButton22Click();  // "Add Task"
    void cxButton23Click();  // empties the task list
    void TmCokluDuelloBaslatTimer();

    // The duel loop's hooks.
    void taskAdvance();
    void countTaskWin();

    [[nodiscard]] forms::TableGrid& grid() const;
    [[nodiscard]] const forms::Table& dxMemData3() const { return grid().table(); }
    // The task the last advance chose; none before a run or after the list changed under it.
    [[nodiscard]] std::optional<std::size_t> currentTask() const { return current_; }

    forms::Signal<const TaskNote&> noted;

private:
    [[nodiscard]] forms::CheckBox& box(std::string_view name) const;
    [[nodiscard]] TaskNote note(TaskNote::Kind kind, std::size_t row) const;
    void copyPageOptions();

    MultipleDuelParts p_;
    const actions::GameActions& a_;
    std::optional<std::size_t> current_;
};

}  // namespace brenvale::processes
