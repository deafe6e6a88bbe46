#include "app/window_pages.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/table_grid.h"

namespace brenvale::app::window_pages {

// ---- Duel page ("DUEL" of "Duel"): the options of the duel loop -------------------------------
// Their handlers are connected by the Duel process (connectDuelOptionHandlers); the Duel settings
// files store them.
std::vector<std::string> buildDuelPage(forms::Form& f) {
    std::vector<std::string> selection{"Home screen duel"};
    for (int n = 1; n <= 7; ++n) selection.push_back("Task -" + std::to_string(n) + "-");
    combo(f, "cxComboBox1", "Duel selection", std::move(selection), 0);
    auto& stopTask = f.add<CheckBox>("cxCheckBox2", "Stop when task is completed");
    stopTask.setEnabled(false);
    std::vector<std::string> targets{"Endless"};
    for (int n = 1; n <= 15; ++n) targets.push_back(std::to_string(n));
    f.add<Label>("cxLabel4", "Won duel series : 0");
    combo(f, "cxComboBox3", "", targets, 0);
    button(f, "cxButton11", "Reset");
    f.add<Label>("cxLabel5", "Won duel : 0");
    combo(f, "cxComboBox4", "", targets, 0);
    button(f, "cxButton13", "Reset");
    f.add<CheckBox>("cxCheckBox12", "Choose the first fish");
    button(f, "cxButton18", "Fish order");  // opens TFmBalikSiralama
    combo(f, "cxComboBox6", "Count of fish before switch",
          {"Don't change the fish.", "1", "2", "3", "4", "5"}, 1);
    f.add<CheckBox>("cxCheckBox16", "Prevent Booster").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitDuel", "Prevent Bait").setChecked(true);
    f.add<CheckBox>("cxCheckBox18", "Instant Catch");
    f.add<CheckBox>("cxCheckBox43", "Fast Claim");
    f.add<CheckBox>("cxCheckBox30", "Drop trophies if lost until the last 30 second");
    f.add<CheckBox>("cxCheckBox51", "and no hook").setEnabled(false);
    f.add<CheckBox>("cxCheckBox29", "Start the Challenge");
    button(f, "cxButton28", "Challenge settings");  // opens TFmKapisma
    f.add<CheckBox>("cxCheckBox47", "Collect Rewards");
    f.add<CheckBox>("cxCheckBox59", "Collect&&Build Resources").setChecked(true);
    button(f, "cxButton6", "Settings");  // opens TFmCupDrop
    button(f, "cxButton14", "?");        // help pictures, second picture
    return {str(main_controls::DuelStart),
            "cxComboBox1",
            "cxCheckBox2",
            "cxLabel4",
            "cxComboBox3",
            "cxButton11",
            "cxLabel5",
            "cxComboBox4",
            "cxButton13",
            "cxCheckBox12",
            "cxButton18",
            "cxComboBox6",
            "cxCheckBox16",
            "cxCheckBoxBaitDuel",
            "cxCheckBox18",
            "cxCheckBox43",
            "cxCheckBox30",
            "cxCheckBox51",
            "cxCheckBox29",
            "cxButton28",
            "cxCheckBox47",
            "cxCheckBox59",
            str(main_controls::CupDropStart),
            "cxButton6",
            "cxButton14"};
}

// The Cup Drop window "Cup Drop Settins": its options, the values the duel loop compares and the
// hidden trophy count that Duel and Cup Drop keep. Opened by the Duel page's "Settings".
void buildCupDropWindow(forms::Form& f) {
    f.setCaption("Cup Drop Settins");
    f.add<CheckBox>("cxCheckBox1", "Leave in the last 30 seconds").setChecked(true);
    f.add<CheckBox>("cxCheckBox20", "AUTO CUP DROP");
    for (auto [name, caption, value] : {std::tuple{"cxMaskEdit2", "Low Cup Value", "500"},
                                        std::tuple{"cxMaskEdit1", "High Cup Value", "2000"}}) {
        auto& e = edit(f, name, caption, value);
        e.setEnabled(false);
        e.setDigitsOnly(true);
    }
    edit(f, "cxMaskEdit3", "", "0", false);  // the current trophy count the duel loop keeps
    f.add<Label>("cxLabel3",
                 "When you activate Vidu Cup Drop, it automatically drops cup according to the cup "
                 "value you entered while dueling, and then continues duels.");
}

// ---- Multiple Dueling Task page ("Multiple Dueling Task" of "Duel"): the task list ----------
// The task list `dxMemData3` is the grid's table; the duel tasks connect the page's handlers and
// the Multiple Duel settings files store it.
std::vector<std::string> buildMultipleDuelPage(forms::Form& f) {
    using forms::Field;
    f.add<forms::TableGrid>(
        str(mc::MultipleDuelGrid),
        forms::Table("dxMemData3",
                     {Field::text("EventTask", 20), Field::uint16("WonDuel"), Field::int32("Win"),
                      Field::uint16("Sil"), Field::boolean("FirstFish")}),
        std::vector<forms::TableGrid::Column>{{"EventTask", "Task", false},
                                              {"WonDuel", "Duel Win", true},
                                              {"Win", "Count", false},
                                              {"FirstFish", "", true}});
    button(f, "cxButton23", "Clear");
    std::vector<std::string> tasks;
    for (int n = 1; n <= 7; ++n) tasks.push_back("Task -" + std::to_string(n) + "-");
    combo(f, "cxComboBox8", "Event Task  :", std::move(tasks), 0);
    std::vector<std::string> wins;
    for (int n = 1; n <= 15; ++n) wins.push_back(std::to_string(n));
    combo(f, "cxComboBox7", "Duel to Win : ", std::move(wins), 0);
    f.add<CheckBox>("cxCheckBox35", "Until the task is completed.");
    f.add<CheckBox>("cxCheckBox23", "First Fish").setChecked(true);
    button(f, "cxButton22", "Add Task");
    combo(f, "cxComboBox9", "Count of fish before switch",
          {"Don't change the fish.", "1", "2", "3", "4", "5"}, 1);
    f.add<CheckBox>("cxCheckBox7", "Prevent Booster").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitMultipleDuel", "Prevent Bait").setChecked(true);
    f.add<CheckBox>("cxCheckBox22", "Instant Catch");
    f.add<CheckBox>("cxCheckBox44", "Fast Claim");
    f.add<CheckBox>("cxCheckBox40", "Vidu Cup Drop");
    for (auto [name, caption, value] : {std::tuple{"cxMaskEdit18", "Low cup value", "500"},
                                        std::tuple{"cxMaskEdit48", "High cup value", "2000"}}) {
        auto& e = edit(f, name, caption, value);
        e.setEnabled(false);
        e.setDigitsOnly(true);
    }
    edit(f, "cxMaskEdit49", "", "0", false);  // the trophy count the duel loop keeps
    return {str(mc::MultipleDuelStart),
            str(mc::MultipleDuelGrid),
            "cxButton23",
            "cxComboBox8",
            "cxComboBox7",
            "cxCheckBox35",
            "cxCheckBox23",
            "cxButton22",
            "cxComboBox9",
            "cxCheckBox7",
            "cxCheckBoxBaitMultipleDuel",
            "cxCheckBox22",
            "cxCheckBox44",
            "cxCheckBox40",
            "cxMaskEdit18",
            "cxMaskEdit48",
            "cxMaskEdit49"};
}

}  // namespace brenvale::app::window_pages
