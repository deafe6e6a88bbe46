#include "processes/duel/multiple_duel.h"

#include <algorithm>

#include "actions/process_start.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

namespace {

constexpr std::string_view kGrid = "cxGrid1";
constexpr std::string_view kDuelSelection = "cxComboBox1";

long long field(const forms::Table& t, std::size_t row, std::string_view name) {
    return t.integer(row, name).value_or(0);
}

bool open(const forms::Table& t, std::size_t row) {
    const long long wanted = field(t, row, "WonDuel");
    return wanted > field(t, row, "Win") && wanted != kTaskFinished;
}

}  // namespace

bool taskFinished(const forms::Table& tasks, std::size_t row) {
    const long long wanted = field(tasks, row, "WonDuel");
    return wanted <= field(tasks, row, "Win") || wanted == kTaskFinished;
}

MultipleDuelTasks::MultipleDuelTasks(MultipleDuelParts parts)
    : p_(std::move(parts)), a_(p_.actions) {
    auto& f = p_.mainForm;
    grid().setRowColour([](const forms::Table& t, std::size_t row) -> std::optional<forms::Colour> {
        if (taskFinished(t, row)) return forms::colours::Green;
        return std::nullopt;
    });
    f.get<forms::Button>("cxButton22").clicked.connect([this] { cxButton22Click(); });
    f.get<forms::Button>("cxButton23").clicked.connect([this] { cxButton23Click(); });
    auto& untilDone = box("cxCheckBox35");
    untilDone.propertiesChanged.connect(
        [&f, &untilDone] { f.get("cxComboBox7").setEnabled(!untilDone.checked()); });
    auto& cupDrop = box("cxCheckBox40");
    cupDrop.propertiesChanged.connect([&f, &cupDrop] {
        f.get("cxMaskEdit18").setEnabled(cupDrop.checked());
        f.get("cxMaskEdit48").setEnabled(cupDrop.checked());
    });
    p_.TmCokluDuelloBaslat.setHandler([this] { TmCokluDuelloBaslatTimer(); });
}

forms::TableGrid& MultipleDuelTasks::grid() const {
    return p_.mainForm.get<forms::TableGrid>(kGrid);
}

forms::CheckBox& MultipleDuelTasks::box(std::string_view name) const {
    return p_.mainForm.get<forms::CheckBox>(name);
}

TaskNote MultipleDuelTasks::note(TaskNote::Kind kind, std::size_t row) const {
    const auto& t = dxMemData3();
    return TaskNote{kind, t.text(row, "EventTask").value_or(""),
                    static_cast<int>(field(t, row, "Win")),
                    static_cast<int>(field(t, row, "WonDuel"))};
}

void MultipleDuelTasks::cxButton10Click() {
    auto& s = a_.state;
    s.KullanicininSonBaslattigiIslem = "multiple_duel";
    p_.mainForm.get<forms::MaskEdit>("cxMaskEdit49").setNumber(0);
    p_.cupDropForm.get<forms::MaskEdit>("cxMaskEdit3").setNumber(0);
    s.RestartHangiIslem = "coklu_duello";
    if (dxMemData3().empty()) return;
    grid().setEnabled(false);
    s.CokluDuelloGorevleri = true;
    p_.duel.run();
}

void MultipleDuelTasks::cxButton22Click() {
    auto& f = p_.mainForm;
    const auto& task = f.get<forms::ComboBox>("cxComboBox8");
    const auto& wins = f.get<forms::ComboBox>("cxComboBox7");
    const bool untilDone = box("cxCheckBox35").checked();
    // A task needs its row on the event page and a number of wins (1 … 15) or "until done".
    if (task.itemIndex() < 0 || (!untilDone && wins.itemIndex() < 0)) return;
    const std::int64_t wanted = untilDone ? kUntilTaskCompleted : wins.itemIndex() + 1;
    const bool firstFish = box("cxCheckBox23").checked();
    grid().edit([&](forms::Table& t) {
        const auto r = t.append();
        t.set(r, "EventTask", forms::Value{task.text()});
        t.set(r, "WonDuel", forms::Value{wanted});
        t.set(r, "Win", forms::Value{std::int64_t{0}});
        t.set(r, "FirstFish", forms::Value{firstFish});
    });
}

void MultipleDuelTasks::cxButton23Click() {
    current_.reset();
    grid().edit([](forms::Table& t) { t.clear(); });
}

void MultipleDuelTasks::TmCokluDuelloBaslatTimer() {
    p_.TmCokluDuelloBaslat.stop();
    p_.mainForm.get<forms::Button>("cxButton10").click();
}

void MultipleDuelTasks::copyPageOptions() {
    auto& f = p_.mainForm;
    f.get<forms::ComboBox>("cxComboBox6")
        .setItemIndex(f.get<forms::ComboBox>("cxComboBox9").itemIndex());
    for (auto [from, to] :
         {std::pair{"cxCheckBox7", "cxCheckBox16"}, std::pair{"cxCheckBox22", "cxCheckBox18"},
          std::pair{"cxCheckBox44", "cxCheckBox43"},
          std::pair{"cxCheckBoxBaitMultipleDuel", "cxCheckBoxBaitDuel"}})
        box(to).setChecked(box(from).checked());
}

void MultipleDuelTasks::taskAdvance() {
    auto& f = p_.mainForm;
    box("cxCheckBox2").setChecked(false);
    f.get<forms::Button>("cxButton11").click();
    f.get<forms::Button>("cxButton13").click();
    box("cxCheckBox12").setChecked(true);
    copyPageOptions();

    const auto& t = dxMemData3();
    for (std::size_t row = 0; row < t.recordCount(); ++row) {
        a_.step("duel 4");
        if (!open(t, row)) continue;
        auto& selection = f.get<forms::ComboBox>(kDuelSelection);
        const auto& items = selection.items();
        const auto task = t.text(row, "EventTask").value_or("");
        const auto at = std::ranges::find(items, task);
        selection.setItemIndex(at == items.end() ? -1 : static_cast<int>(at - items.begin()));
        box("cxCheckBox12").setChecked(t.boolean(row, "FirstFish").value_or(false));
        current_ = row;
        noted.emit(note(TaskNote::Kind::Advance, row));
        if (field(t, row, "WonDuel") == kUntilTaskCompleted &&
            p_.duel.taskCompleted(p_.duel.DuelloGorevSec(false))) {
            grid().edit([row](forms::Table& tasks) {
                tasks.set(row, "WonDuel", forms::Value{std::int64_t{kTaskFinished}});
            });
            noted.emit(note(TaskNote::Kind::Finished, row));
            // The run ends at its next wait and starts again a second later, with the next task.
            f.get<forms::Button>(actions::kStopButton).click();
            p_.TmCokluDuelloBaslat.start();
        }
        return;
    }

    current_.reset();
    noted.emit(TaskNote{TaskNote::Kind::AllDone, {}, 0, 0});
    f.get<forms::Button>(actions::kStopButton).click();
    f.get<forms::StatusBar>("dxStatusBar3").set(0, "READY", forms::colours::Green);
    box("cxCheckBox16").setChecked(true);
    box("cxCheckBox18").setChecked(true);
    f.get<forms::ComboBox>(kDuelSelection).setItemIndex(0);
    throw runtime::SilentAbort{};
}

void MultipleDuelTasks::countTaskWin() {
    if (!current_ || *current_ >= dxMemData3().recordCount()) return;
    const auto row = *current_;
    grid().edit([row](forms::Table& t) {
        t.set(row, "Win", forms::Value{std::int64_t{field(t, row, "Win") + 1}});
    });
    noted.emit(note(TaskNote::Kind::Win, row));
    if (taskFinished(dxMemData3(), row)) noted.emit(note(TaskNote::Kind::Finished, row));
}

}  // namespace brenvale::processes
