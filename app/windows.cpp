#include "app/windows.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "app/page_control.h"
#include "app/shell_tables.h"
#include "forms/controls.h"
#include "forms/radio_group.h"
#include "forms/table_grid.h"

namespace brenvale::app {

namespace {

using forms::Button;
using forms::CheckBox;
using forms::ComboBox;
using forms::Control;
using forms::Label;
using forms::MaskEdit;
using forms::StatusBar;
namespace mc = main_controls;

std::string str(std::string_view s) {
    return std::string(s);
}

Button& button(forms::Form& f, std::string_view name, std::string caption) {
    return f.add<Button>(str(name), std::move(caption));
}

MaskEdit& edit(forms::Form& f, std::string_view name, std::string caption, std::string text,
               bool visible = true) {
    auto& e = f.add<MaskEdit>(str(name), std::move(caption));
    e.setText(std::move(text));
    e.setVisible(visible);
    return e;
}

ComboBox& combo(forms::Form& f, std::string_view name, std::string caption,
                std::vector<std::string> items, int index) {
    auto& c = f.add<ComboBox>(str(name), std::move(caption));
    c.setItems(std::move(items));
    c.setItemIndex(index);
    return c;
}

// ---- Cast page ("     CAST     " of "Cast"): the options of ordinary fishing ----------------
// Their handlers are connected by the Cast process (connectCastOptionHandlers); the Cast settings
// file stores them.
std::vector<std::string> buildCastPage(forms::Form& f) {
    const std::vector<std::string> counts{"Endless", "Specified number"};
    f.add<Label>("castPassesLabel", "Number of casting starts");
    combo(f, "cxComboBox2", "", counts, 0);
    edit(f, "cxMaskEdit2", "", "").setEnabled(false);
    f.add<Label>("castScoreStopLabel",
                 "Stop if the caught fish score is above the specified value.");
    combo(f, "cxComboBox5", "", counts, 0);
    edit(f, "cxMaskEdit3", "", "").setEnabled(false);
    f.add<CheckBox>("cxCheckBox1", "Prevent Booster").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitCast", "Prevent Bait").setChecked(true);
    f.add<CheckBox>("cxCheckBox17", "Instant Catch");
    f.add<Label>("castStarStopLabel", "Stop when you catch fish of the chosen star value.");
    for (int n = 0; n < 5; ++n)
        f.add<CheckBox>("cxCheckBox" + std::to_string(60 + n), std::to_string(11 + n));
    f.add<CheckBox>("cxCheckBox37", "Use Radar");
    edit(f, "cxMaskEdit36", "Num. of starts", "0").setEnabled(false);
    edit(f, "cxMaskEdit37", "Radar top value", "0").setEnabled(false);
    auto& turnOff = f.add<CheckBox>("cxCheckBox38", "Turn off powers when complete");
    turnOff.setChecked(true);
    turnOff.setEnabled(false);
    f.add<CheckBox>("cxCheckBox66", "Catch Variants").setEnabled(false);
    f.add<Label>("cxLabel80", "Radar value top :");
    f.add<CheckBox>("cxCheckBox41", "Fast Claim");
    f.add<CheckBox>("cxCheckBox58", "Collect&&Build Resources").setChecked(true);
    std::vector<std::string> castWait{"Cast Wait"};
    for (int s = 1; s <= 40; ++s) castWait.push_back(std::to_string(s) + " Sec");
    combo(f, "cxComboBox36", "", std::move(castWait), 0);
    f.add<CheckBox>("cxCheckBox28", "Start the Challenge ");
    button(f, "castChallengeSettingsButton", "");  // opens TFmKapisma
    f.add<CheckBox>("cxCheckBox46", "Collect Rewards");
    button(f, "castResourcesButton", "").setVisible(false);  // opens TFmFarm
    // Developer options: hidden in the normal configuration.
    for (auto [name, caption] :
         {std::pair{"cxCheckBox50", "Only Boss Fish"}, std::pair{"cxCheckBox52", "Only Dream Fish"},
          std::pair{"cxCheckBox15", "Yüksek Skor Balık"}, std::pair{"cxCheckBox13", "Random Catch"},
          std::pair{"cxCheckBox14", "Instant catch task"}})
        f.add<CheckBox>(name, caption).setVisible(false);
    edit(f, "cxMaskEdit8", "", "12", false);
    edit(f, "cxMaskEdit4", "", "12", false);
    button(f, "cxButton48", "").setVisible(false);  // opens TFmCastPower
    return {str(main_controls::CastStart),
            "castPassesLabel",
            "cxComboBox2",
            "cxMaskEdit2",
            "castScoreStopLabel",
            "cxComboBox5",
            "cxMaskEdit3",
            "cxCheckBox1",
            "cxCheckBoxBaitCast",
            "cxCheckBox17",
            "castStarStopLabel",
            "cxCheckBox60",
            "cxCheckBox61",
            "cxCheckBox62",
            "cxCheckBox63",
            "cxCheckBox64",
            "cxCheckBox37",
            "cxMaskEdit36",
            "cxMaskEdit37",
            "cxCheckBox38",
            "cxCheckBox66",
            "cxLabel80",
            "cxCheckBox41",
            "cxCheckBox58",
            "cxComboBox36",
            "cxCheckBox28",
            "castChallengeSettingsButton",
            "cxCheckBox46",
            "castResourcesButton"};
}

// ---- end of Cast page ------------------------------------------------------------------------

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
    edit(f, "cxMaskEdit2", "Low Cup Value", "500").setEnabled(false);
    edit(f, "cxMaskEdit1", "High Cup Value", "2000").setEnabled(false);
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
    edit(f, "cxMaskEdit18", "Low cup value", "500").setEnabled(false);
    edit(f, "cxMaskEdit48", "High cup value", "2000").setEnabled(false);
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
// ---- end of Duel page ------------------------------------------------------------------------

// ---- Event pages ("Grand Tournament" and "Lucky Lures" of "L&&L") -------------------------------
// Their handlers are connected by the event processes; the Grand Tournament settings file stores
// the first page's options.

// The start buttons reset the Cast tab's options: say so where the user presses them.
constexpr std::string_view kCastResetNote =
    "Starting resets the Cast tab's options to their defaults (a challenge handed to Cast runs "
    "with them): save your Cast settings first to keep them.";

std::vector<std::string> buildGrandTournamentPage(forms::Form& f) {
    f.add<CheckBox>("cxCheckBox8", "Start the Challenge");
    button(f, "cxButton9", "Settings");  // shows TFmKapisma
    f.add<CheckBox>("cxCheckBox54", "Collect Rewards");
    f.add<CheckBox>("cxCheckBox55", "USE POWER");
    for (auto [name, caption] : {std::pair{"cxCheckBoxGTGuc1", "Power 1 :  WEIGHT"},
                                 std::pair{"cxCheckBoxGTGuc2", "Power 2 :  CATCH CHANCE"},
                                 std::pair{"cxCheckBoxGTGuc3", "Power 3 :  SPEED"},
                                 std::pair{"cxCheckBoxGTGuc5", "Power 5 :  LUCK"},
                                 std::pair{"cxCheckBoxGTGuc6", "Power 6 :  PRO LINE"}})
        f.add<CheckBox>(name, caption).setEnabled(false);
    f.add<CheckBox>("cxCheckBoxGTAnindaYakala", "Instant Catch");
    f.add<CheckBox>("cxCheckBoxGTFastClaim", "Fast Claim");
    f.add<CheckBox>("cxCheckBoxGTRepeatTheGame", "Repeat The Game").setChecked(true);
    auto& stopWhen = f.add<forms::RadioGroup>("cxRadioGroup6");
    stopWhen.setItems(
        {"Endless loop", "Stop when hearts are over", "Stop if the Tournament is won"});
    stopWhen.setItemIndex(0);
    f.add<CheckBox>("cxCheckBox56", "Don't Cast last 10 seconds").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitGT", "Prevent Bait").setChecked(true);
    f.add<Label>("gtCastResetNote", str(kCastResetNote));
    return {"cxCheckBox8",           "cxButton9",
            "cxCheckBox54",          "cxCheckBox55",
            "cxCheckBoxGTGuc1",      "cxCheckBoxGTGuc2",
            "cxCheckBoxGTGuc3",      "cxCheckBoxGTGuc5",
            "cxCheckBoxGTGuc6",      "cxCheckBoxGTAnindaYakala",
            "cxCheckBoxGTFastClaim", "cxCheckBoxGTRepeatTheGame",
            "cxRadioGroup6",         "cxCheckBox56",
            "cxCheckBoxBaitGT",      str(main_controls::GrandTournamentStart),
            "gtCastResetNote"};
}

std::vector<std::string> buildLuckyLuresPage(forms::Form& f) {
    f.add<Label>("cxLabel103", "Tier 1 reward : 0");
    f.add<Label>("cxLabel104", "Tier 2 reward : 0");
    f.add<Label>("cxLabel105", "Tier 3 reward : 0");
    button(f, "cxButton39", "Reset");
    f.add<CheckBox>("cxCheckBox45", "Start the Challenge");
    button(f, "cxButton38", "Settings");
    f.add<CheckBox>("cxCheckBox49", "Collect Rewards").setVisible(false);
    f.add<CheckBox>("cxCheckBox42", "USE POWER");
    for (auto [name, caption] : {std::pair{"cxCheckBoxLLGuc1", "Power 1 :  WEIGHT"},
                                 std::pair{"cxCheckBoxLLGuc2", "Power 2 :  CATCH CHANCE"},
                                 std::pair{"cxCheckBoxLLGuc3", "Power 3 :  SPEED"},
                                 std::pair{"cxCheckBoxLLGuc5", "Power 5 :  LUCK"}})
        f.add<CheckBox>(name, caption).setEnabled(false);
    f.add<CheckBox>("cxCheckBoxLLAnindaYakala", "Instant Catch");
    f.add<CheckBox>("cxCheckBoxLLFastClaim", "Fast Claim");
    f.add<Label>("llCastResetNote", str(kCastResetNote));
    return {"cxLabel103",
            "cxLabel104",
            "cxLabel105",
            "cxButton39",
            "cxCheckBox45",
            "cxButton38",
            "cxCheckBox49",
            "cxCheckBox42",
            "cxCheckBoxLLGuc1",
            "cxCheckBoxLLGuc2",
            "cxCheckBoxLLGuc3",
            "cxCheckBoxLLGuc5",
            "cxCheckBoxLLAnindaYakala",
            "cxCheckBoxLLFastClaim",
            str(main_controls::LuckyLuresStart),
            "llCastResetNote"};
}
// ---- end of Event pages ----------------------------------------------------------------------

// ---- Fishing Battle page ("F&&B"): the battle's options and its five round pages -------------
// Their handlers are connected by the Fishing Battle process (connectBattleOptionHandlers); the
// Fishing Battle settings file stores them.
struct FbRoundNames {
    const char* castCount;
    const char* strikeWait;
    const char* castWait;
    const char* radarCount;
    const char* radarTop;
    const char* radarButton;
    int firstStarStop;
    const char* startFrom;
    const char* whileWinning;
};
constexpr std::array<FbRoundNames, 5> kFbRoundNames{{
    {"cxComboBox19", "cxComboBox10", "cxComboBox12", "cxComboBox26", "cxMaskEdit39", "cxButton4",
     140, "cxRadioGroup1", "cxCheckBox21"},
    {"cxComboBox20", "cxComboBox16", "cxComboBox13", "cxComboBox27", "cxMaskEdit38", "cxButton12",
     143, "cxRadioGroup2", "cxCheckBox24"},
    {"cxComboBox21", "cxComboBox17", "cxComboBox14", "cxComboBox28", "cxMaskEdit40", "cxButton41",
     146, "cxRadioGroup3", "cxCheckBox25"},
    {"cxComboBox22", "cxComboBox18", "cxComboBox15", "cxComboBox29", "cxMaskEdit41", "cxButton42",
     149, "cxRadioGroup4", "cxCheckBox26"},
    {"cxComboBox25", "cxComboBox24", "cxComboBox23", "cxComboBox30", "cxMaskEdit42", "cxButton43",
     152, "cxRadioGroup5", "cxCheckBox36"},
}};

std::vector<std::string> castWaitItems() {
    std::vector<std::string> items{"Cast Wait"};
    for (int s = 1; s <= 40; ++s) items.push_back(std::to_string(s) + " Sec");
    return items;
}

// One round page ("R-n"): its controls, top to bottom.
std::vector<std::string> buildFbRoundPage(forms::Form& f, int n) {
    const FbRoundNames& r = kFbRoundNames[static_cast<std::size_t>(n - 1)];
    const std::string rn = "R" + std::to_string(n);
    std::vector<std::string> placed;
    auto put = [&placed](Control& c) { placed.push_back(c.name()); };
    put(f.add<Label>("fbRoundTitle" + rn, "-- Round " + std::to_string(n) + " Power usage --"));
    const char* powers[] = {"WEIGHT", "CATCH CHANCE", "SPEED", "LUCK", "PRO LINE"};
    const char* slots[] = {"P1", "P2", "P3", "P5", "P6"};
    for (int i = 0; i < 5; ++i) {
        auto& box = f.add<CheckBox>("cxCheck_" + rn + "_" + slots[i], powers[i]);
        box.setEnabled(false);
        put(box);
    }
    auto& multi = f.add<CheckBox>("cxCheck_" + rn + "_MultiHook", "MULTI HOOK");
    multi.setEnabled(false);
    multi.setVisible(false);
    auto& multiCount = combo(f, "cxCombo_FB_" + rn + "_MultiHook", "", {"2", "3", "5"}, 0);
    multiCount.setEnabled(false);
    multiCount.setVisible(false);
    put(combo(f, r.startFrom, "Let's start using power in the fish", {"1", "2", "3"}, 0));
    f.get(r.startFrom).setEnabled(false);
    auto& winning = f.add<CheckBox>(r.whileWinning, "Using booster while winning.");
    winning.setEnabled(false);
    put(winning);
    std::vector<std::string> casts{"Cast Count"};
    for (int c = 1; c <= 5; ++c) casts.push_back(std::to_string(c) + " Cast");
    put(combo(f, r.castCount, "", std::move(casts), 0));
    put(combo(f, r.strikeWait, "Strike waiting time",
              {"Very Short", "Short", "Normal", "Long", "Very Long"}, 2));
    put(combo(f, r.castWait, "", castWaitItems(), 0));
    std::vector<std::string> radar;
    for (int c = 0; c <= 20; ++c) radar.push_back(std::to_string(c));
    auto& radarCount = combo(f, r.radarCount, "Radar count", std::move(radar), 0);
    radarCount.setEnabled(false);
    put(radarCount);
    put(edit(f, r.radarTop, "Radar top value", "0"));
    f.get(r.radarTop).setEnabled(false);
    put(button(f, r.radarButton, "Radar values"));
    auto& variants = f.add<CheckBox>("cxCheckBoxVariants_" + rn, "Catch Variants");
    variants.setEnabled(false);
    put(variants);
    put(f.add<CheckBox>("cxCheckBoxIns_" + rn, "Instant Catch"));
    put(f.add<CheckBox>("cxCheckBoxFast_" + rn, "Fast Claim"));
    put(f.add<Label>("fbStarStopLabel" + rn, "Cast stop when the selected star fish is caught."));
    for (int i = 0; i < 3; ++i) {
        auto& stop = f.add<CheckBox>("cxCheckBox" + std::to_string(r.firstStarStop + i),
                                     std::to_string(11 + i));
        stop.setEnabled(false);
        put(stop);
    }
    return placed;
}

std::vector<std::string> buildFishingBattlePage(forms::Form& f) {
    std::vector<std::string> placed{str(mc::FishingBattleStart)};
    auto put = [&placed](Control& c) { placed.push_back(c.name()); };
    put(f.add<CheckBox>("cxCheckBox20", "USE POWER"));
    put(f.add<CheckBox>("cxCheckBoxBaitFB", "Prevent Bait"));
    f.get<CheckBox>("cxCheckBoxBaitFB").setChecked(true);
    put(f.add<CheckBox>("cxCheckBox27", "Start the Challenge"));
    put(button(f, "cxButton27", "Challenge settings"));  // opens TFmKapisma
    put(f.add<CheckBox>("cxCheckBox48", "Collect Rewards"));
    put(f.add<CheckBox>("cxCheckBox65", "Collect&&Build Resources"));
    f.get<CheckBox>("cxCheckBox65").setChecked(true);
    put(button(f, "cxButton45", ""));  // opens TFmFarm
    f.get("cxButton45").setVisible(false);
    const char* results[] = {"Win 1", "Win 2", "Win 3", "Lost"};
    const char* counters[] = {"cxLabelFBWin1", "cxLabelFBWin2", "cxLabelFBWin3", "cxLabelFBLost"};
    for (int i = 0; i < 4; ++i) {
        put(f.add<Label>(std::string("fbResultCaption") + std::to_string(i + 1), results[i]));
        put(f.add<Label>(counters[i], "0"));
    }
    put(button(f, "cxButton21", "Reset"));
    return placed;
}

// The radar values window: per round, the record and the class sources of "Radar top value".
void buildRadarValuesWindow(forms::Form& f) {
    f.setCaption("Radar top values");
    static constexpr std::array<const char*, 6> kClasses{"Common",   "Rare",      "Epic",
                                                         "Mythical", "Legendary", "Special"};
    static constexpr std::array<forms::Colour, 6> kColours{
        {{64, 64, 64}, {7, 115, 180}, {108, 154, 3}, {155, 30, 166}, {242, 188, 0}, {222, 24, 24}}};
    std::vector<PageControl::Page> pages;
    for (int n = 1; n <= 5; ++n) {
        const std::string rn = "R" + std::to_string(n);
        const std::string round = std::to_string(n);
        std::vector<std::string> placed;
        auto put = [&placed](Control& c) { placed.push_back(c.name()); };
        put(f.add<Label>("recordCaption" + rn,
                         "Round " + round + " Radar top value by Fish RECORD -%"));
        put(f.add<CheckBox>("cxCheckBox_FishRecord_" + rn, "Radar Fish Record"));
        put(f.add<Label>("cxLabel_AllFish_" + rn, "All Fish"));
        f.get("cxLabel_AllFish_" + rn).setEnabled(false);
        std::vector<std::string> percentages;
        for (int p = 0; p <= 25; ++p) {
            char text[16];
            std::snprintf(text, sizeof text, "%%-0.%02d", p);
            percentages.emplace_back(text);
        }
        put(combo(f, "cxComboBox_FishRecord_" + rn, "", std::move(percentages), 10));
        f.get("cxComboBox_FishRecord_" + rn).setEnabled(false);
        put(f.add<Label>("classCaption" + rn, "Round " + round + " Radar top value by Fish class"));
        put(f.add<CheckBox>("cxCheckBoxFishClassValue" + rn, "Fish Class - Radar Value"));
        for (std::size_t c = 0; c < kClasses.size(); ++c) {
            auto& label =
                f.add<Label>(std::string("cxLabelFishClass") + kClasses[c] + rn, kClasses[c]);
            label.setFontColour(kColours[c]);
            label.setEnabled(false);
            put(label);
            put(edit(f, std::string("cxMaskE_FishValue_") + kClasses[c] + "_" + rn, "", "0"));
            f.get(std::string("cxMaskE_FishValue_") + kClasses[c] + "_" + rn).setEnabled(false);
        }
        pages.push_back({"R-" + round, true, "", std::move(placed)});
    }
    f.add<PageControl>("cxPageControl2", std::move(pages));
}

// The Cast Power developer window: Cast's own power choice.
void buildCastPowerWindow(forms::Form& f) {
    f.setCaption("Cast Power");
    const char* powers[] = {"WEIGHT", "CATCH CHANCE", "SPEED", "LUCK", "PRO LINE"};
    const char* boxes[] = {"cxCheck_Power1", "cxCheck_Power2", "cxCheck_Power3", "cxCheck_Power5",
                           "cxCheck_Power6"};
    const char* labels[] = {"Power 1 :", "Power 2 :", "Power 3 :", "Power 5 :", "Power 6 :"};
    for (int i = 0; i < 5; ++i) {
        f.add<Label>(std::string("castPowerLabel") + std::to_string(i + 1), labels[i]);
        f.add<CheckBox>(boxes[i], powers[i]).setEnabled(false);
    }
    combo(f, "cxComboBox1", "", {"Disable", "1", "2", "3", "4", "5"}, 0);
    combo(f, "cxComboBoxCastWait1", "", castWaitItems(), 0);
    combo(f, "cxComboBoxCastWait2", "", castWaitItems(), 0);
}
// ---- end of Fishing Battle page --------------------------------------------------------------

// The buttons behind the settings data module's menu entries; the option sets connect them.
void buildSettingsMenus(forms::Form& f) {
    for (const auto& row : kSettingsMenus)
        for (const auto& entry : row.entries)
            if (!entry.button.empty()) button(f, entry.button, std::string(entry.caption));
}

// The "Settings" inner page: the options the user record stores and the notification group.
std::vector<std::string> buildSettingsPage(forms::Form& f) {
    combo(f, "cxComboBox11", "CAST & DUEL Strike waiting time",
          {"Very Short", "Short", "Normal", "Long", "Very Long"}, 2);
    f.add<CheckBox>("cxCheckBox39", "Open green reward packs");
    f.add<CheckBox>("cxCheckBox19", "Fix BlueStacks 5.6.0   Cast line breaking issue.");
    f.add<CheckBox>(str(mc::PlayInBackground), "Play in the background (the mouse stays free)");
    button(f, "cxButton19", "  Save");
    f.add<Label>("notificationSettingsHeading", "Notification settings");
    edit(f, "cxMaskEdit1", "Your e-mail adress", "");
    f.add<CheckBox>("cxCheckBox3", "Send e-mail when 11 stars fish is caught.");
    f.add<CheckBox>("cxCheckBox5", "Send e-mail when 12 stars fish is caught.");
    f.add<CheckBox>("cxCheckBox4", "Send e-mail after long period of inactivity.");
    button(f, "cxButton8", "Save");
    // Off until the user chooses it: what leaves the computer is the user's call.
    f.add<CheckBox>("uploadScreenCropsCheckBox",
                    "Send a small crop of the game screen to the service at process starts");
    return {"cxComboBox11", "cxCheckBox39",
            "cxCheckBox19", str(mc::PlayInBackground),
            "cxButton19",   "notificationSettingsHeading",
            "cxMaskEdit1",  "cxCheckBox3",
            "cxCheckBox5",  "cxCheckBox4",
            "cxButton8",    "uploadScreenCropsCheckBox"};
}

// The "Restart the game" inner page; the restart logic fills in what its buttons do.
std::vector<std::string> buildRestartPage(forms::Form& f) {
    f.add<Label>(
        "cxLabel52",
        "After the game closes or freezes, the macro below activates and reopens the game.");
    f.add<CheckBox>("cxCheckBox6", "Restart is active.");
    button(f, "cxButton35", "Load preset");
    edit(f, "cxMaskEdit45", "Emulator used", "");
    edit(f, "cxMaskEdit46", "Icon Position", "");
    std::vector<std::string> waits;
    for (int halfMinutes = 2; halfMinutes <= 14; ++halfMinutes) {
        const std::string whole = std::to_string(halfMinutes / 2);
        waits.push_back(whole + (halfMinutes % 2 ? ".5" : "") + " Minute");
    }
    combo(f, "cxComboBox32", "Waiting time to restart", std::move(waits), 1);
    auto& schedule =
        combo(f, "cxComboBox31", "Start restarting by specifying a time.",
              {"Never", "Every 30 minutes", "Every 1 hours", "Every 2 hours", "Every 3 hours",
               "Every 4 hours", "Every 5 hours", "Every 6 hours", "Every 7 hours", "Every 8 hours"},
              0);
    schedule.setEnabled(false);
    button(f, "cxButton36", "Save");
    button(f, "cxButton34", "Reset");
    button(f, str(mc::RestartTest), "Test");
    button(f, "cxButton32", "Save");
    edit(f, mc::RestartSeconds, "", "0", false);
    return {"cxLabel52",    "cxCheckBox6",  "cxButton35",   "cxMaskEdit45",
            "cxMaskEdit46", "cxComboBox32", "cxComboBox31", "cxButton36",
            "cxButton34",   "cxButton33",   "cxButton32",   str(mc::RestartSeconds)};
}

// The developer page "1": the four click groups of the restart macro.
std::vector<std::string> buildDeveloperPage(forms::Form& f) {
    struct Group {
        const char* option;
        int firstEdit;
        const char* capture;
    };
    const Group groups[] = {{"cxCheckBox31", 19, "cxButton15"},
                            {"cxCheckBox32", 22, "cxButton29"},
                            {"cxCheckBox33", 25, "cxButton30"},
                            {"cxCheckBox34", 28, "cxButton31"}};
    std::vector<std::string> placed;
    int n = 1;
    for (const auto& g : groups) {
        auto& option = f.add<CheckBox>(g.option, "Simulate mouse click - " + std::to_string(n++));
        option.setEnabled(false);
        placed.emplace_back(g.option);
        const char* captions[] = {"X :", "Y :", "Wait Time (Second) :"};
        const char* defaults[] = {"0", "0", "5"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "cxMaskEdit" + std::to_string(g.firstEdit + i);
            edit(f, name, captions[i], defaults[i]).setEnabled(false);
            placed.push_back(name);
        }
        button(f, g.capture, "Capture").setEnabled(false);
        placed.emplace_back(g.capture);
    }
    return placed;
}

void buildAdminWindow(forms::Form& f) {
    f.add<Label>("messageLabel",
                 "If the emulator is run as an administrator, it needs to be run as an "
                 "administrator for the program to function.");
    button(f, "runAsAdministratorButton", "Run as administrator");
    button(f, "cancelButton", "Cancel");
}

void buildEmulatorErrorWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "An error occurred while setting up the emulator.");
    f.add<Label>("settingsHeadingLabel", "****** Settings to be made ******");
    f.add<Label>("resolutionLabel",
                 "- The resolution should be set to 1280x720 in the settings of the emulator.");
    f.add<Label>("desktopLabel", "- The Windows desktop resolution must be 1360x768 or higher.");
    f.add<Label>("scalingLabel",
                 "- The \"Change the size of apps and text on the main display\" value in Windows "
                 "display settings should be 100%.");
    f.add<Label>("taskbarLabel",
                 "- If your desktop resolution is set to 1360x768, you need to enable the "
                 "automatically hide option of the windows taskbar for the processes to work "
                 "properly.");
    f.add<Label>("administratorLabel",
                 "- If the emulator is run as an administrator, it needs to be run as an "
                 "administrator for the program to function.")
        .setVisible(false);
    button(f, "runAsAdministratorButton", "Run as administrator").setVisible(false);
    button(f, "okButton", "OK");
}

void buildNoEmulatorWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "No open emulator detected");
    f.add<Label>("adviceLabel",
                 "If there is an emulator open and you are getting this error, correct the "
                 "emulator names to be the example names below by using the \"Multi-Memu\" "
                 "shortcut on your desktop.");
    f.add<Label>("blueStacksLabel",
                 "- Emulator names to be set for BlueStacks (Blue1 or BlueStacks 2 or BlueStacks A "
                 "or BlueStacks B ...)");
    f.add<Label>("noxLabel",
                 "- Emulator names to set for Nox Player (NoxPlayer 1 or NoxPlayer 2 or NoxPlayer "
                 "A or NoxPlayer B ...)");
    f.add<Label>("ldPlayerLabel",
                 "- Emulator names to set for LdPlayer (LdPlayer 1 or LdPlayer 2 or LdPlayer A or "
                 "LdPlayer B ...)");
    f.add<Label>("memuLabel",
                 "- Emulator names to set for MEmu (MEmu1 or MEmu2 or MEmuA or MEmuB ...)");
    button(f, "okButton", "OK");
}

// ---- Boss Hunt page ("Boss Hunt" of "L&&L"): the number of hunts -------------------------------
// Its handler is connected by the Boss Hunt process; the page has no settings file.
std::vector<std::string> buildBossHuntPage(forms::Form& f) {
    f.add<Label>("huntCountLabel", "Number of casting starts");
    combo(f, "cxComboBox34", "", {"Endless", "Specified number"}, 0);
    edit(f, "cxMaskEdit34", "", "").setEnabled(false);
    return {str(mc::HuntStart), "huntCountLabel", "cxComboBox34", "cxMaskEdit34"};
}

void buildAdsWindow(forms::Form& f) {
    f.add<Label>("headingLabel", "You need to turn off Ads from BlueStacks 5 settings.");
    f.add<Label>("step1Label", "- Click Options       from the shortcuts on the right");
    f.add<Label>("step2Label", "- Click on Preferences");
    f.add<Label>("step3Label", "- Turn off the option");
}

}  // namespace

void buildMainForm(forms::Form& f) {
    f.setCaption("Brenvale");

    // Process pages: each process fills its own page; the shell only needs the start buttons.
    button(f, mc::CastStart, "CAST Start (F5)");
    button(f, mc::ChallengeRadarStart, "Challenge with Radar Start");
    button(f, mc::DuelStart, "DUEL Start (F8)");
    button(f, mc::CupDropStart, "Start Cup Drop (F6)");
    button(f, mc::MultipleDuelStart, "Multiple Duelling Task Start (F4)");
    button(f, mc::FishingBattleStart, "Fishing Battle Start (F7)");
    button(f, mc::GrandTournamentStart, "Grand Tournament Start");
    button(f, mc::LuckyLuresStart, "Lucky Lures Start");
    button(f, mc::HuntStart, "HUNT Start");

    auto castPage = buildCastPage(f);
    auto duelPage = buildDuelPage(f);
    auto tournamentPage = buildGrandTournamentPage(f);
    auto luckyLuresPage = buildLuckyLuresPage(f);
    auto multipleDuelPage = buildMultipleDuelPage(f);
    // The catches of this run (the Duel page has its own picture-help button).
    button(f, "cxButton17", "Caught fish list");
    castPage.push_back("cxButton17");
    auto battlePage = buildFishingBattlePage(f);
    std::vector<PageControl::Page> roundPages;
    for (int n = 1; n <= 5; ++n)
        roundPages.push_back({"R-" + std::to_string(n), true, "", buildFbRoundPage(f, n)});
    auto settings = buildSettingsPage(f);
    auto restart = buildRestartPage(f);
    auto developer = buildDeveloperPage(f);

    using Page = PageControl::Page;
    f.add<PageControl>(
        str(mc::CastPages),
        std::vector<Page>{{"     CAST     ", true, "", std::move(castPage)},
                          {"Challenge with Radar", true, "", {str(mc::ChallengeRadarStart)}}});
    f.add<PageControl>(
        str(mc::DuelPages),
        std::vector<Page>{{"DUEL", true, "", std::move(duelPage)},
                          {"Multiple Dueling Task", true, "", std::move(multipleDuelPage)}});
    f.add<PageControl>(str(mc::BattleRoundPages), std::move(roundPages));
    f.add<PageControl>(str(mc::EventPages),
                       std::vector<Page>{{"Grand Tournament", true, "", std::move(tournamentPage)},
                                         {"Lucky Lures", true, "", std::move(luckyLuresPage)},
                                         {"Boss Hunt", true, "", buildBossHuntPage(f)}});
    f.add<PageControl>(str(mc::SettingsPages),
                       std::vector<Page>{{"Settings", true, "", std::move(settings)},
                                         {"Restart the game", true, "", std::move(restart)}});
    f.add<PageControl>(
        str(mc::PageControl),
        std::vector<Page>{{"Cast", true, str(mc::CastPages), {}},
                          {"Duel", true, str(mc::DuelPages), {}},
                          {"F&&B", true, str(mc::BattleRoundPages), std::move(battlePage)},
                          {"L&&L", true, str(mc::EventPages), {}},
                          {"Settings", true, str(mc::SettingsPages), {}},
                          {"1", false, "", std::move(developer)}});

    // Panel 0: "READY" or the running process; panel 1: why the last run stopped, if not asked.
    auto& status = f.add<StatusBar>(str(mc::StatusLine), 2);
    status.set(0, "READY", forms::colours::Green);
    f.add<StatusBar>(str(mc::HiddenStatusLine)).setVisible(false);

    // Stop panel. A click on its own background starts Cast.
    f.add<Control>(str(mc::StopPanel));
    f.add<CheckBox>(str(mc::StopAfterCatch), "Stop after the catching.(F10)");
    button(f, mc::StopAll, "STOP All Catching (F9)");
    button(f, mc::FishStarsButton, "★");  // opens "Fish Star Screenshots"
    edit(f, mc::StepTrace, "", "", false);
    edit(f, mc::LastMatch, "", "", false);
    edit(f, mc::CropX, "", "-2", false);
    edit(f, mc::CropY, "", "-6", false);

    // Bottom panel.
    button(f, mc::LiveChat, "Live Chat");
    button(f, mc::Help, "Help");  // opens "How to use the program"
    button(f, mc::CapturePage, "Resim Sayfası").setVisible(false);
    f.add<Label>(str(mc::ServiceStatus), "");
}

// ---- "Challenge Settings": the challenge scheduler's options -----------------------------------
static void buildChallengeWindow(forms::Form& f) {
    std::vector<std::string> fishCounts;
    for (int i = 0; i <= 30; ++i) fishCounts.push_back(std::to_string(i));
    combo(f, "cxRadioGroup2", "Fish to choose", {"Don't choose fish.", "Challenge Fish"}, 1);
    combo(f, "cxComboBox2", "Select the fish from the left", fishCounts, 0);
    combo(f, "cxComboBox3", "Select the fish from the right", fishCounts, 0);
    f.add<CheckBox>("cxCheckBox2", "Scroll to the far left");
    button(f, "cxButton2", "TEST");
    f.add<CheckBox>("cxCheckBox3", "Prevent the mysteryious fish from being selected.")
        .setChecked(true);
    f.add<CheckBox>("cxCheckBox1",
                    "Select the challenge fish again if not in the top 10 in the challenge.")
        .setChecked(true);
    edit(f, "cxMaskEdit4", "Checked every 6 minutes", "6", false);
    edit(f, "cxMaskEdit5", "", "0", false);
    edit(f, "cxMaskEdit2", "Number of Cast runs.", "0");
    edit(f, "cxMaskEdit3", "", "0", false);
    const char* powers[][2] = {{"cxCheck_R1_P1", "WEIGHT"},
                               {"cxCheck_R1_P2", "CATCH CHANCE"},
                               {"cxCheck_R1_P3", "SPEED"},
                               {"cxCheck_R1_P5", "LUCK"},
                               {"cxCheck_R1_P6", "PRO LINE"}};
    for (const auto& p : powers) f.add<CheckBox>(p[0], p[1]).setEnabled(false);
    f.add<CheckBox>("cxCheckBox41", "Fast Claim");
    for (int n = 11; n <= 15; ++n)
        f.add<CheckBox>("cxCheckBox" + std::to_string(49 + n), std::to_string(n)).setEnabled(false);
    edit(f, "cxMaskEdit1", "When fish of the specified score value are caught.", "0")
        .setEnabled(false);
    button(f, "cxButton13", "Reset");
    button(f, "cxButton1", "CLOSE");
}

std::vector<std::unique_ptr<forms::Form>> createWindows() {
    std::vector<std::unique_ptr<forms::Form>> out;
    for (std::string_view name : kWindowOrder) {
        auto form = std::make_unique<forms::Form>(str(name), "Brenvale");
        if (name == "TFmMain") {
            buildMainForm(*form);
        } else if (name == "TFmKapisma") {
            buildChallengeWindow(*form);
        } else if (name == "TDmKontrol") {
            buildSettingsMenus(*form);
        } else if (name == "TFmFbRadarDegerleri") {
            buildRadarValuesWindow(*form);
        } else if (name == "TFmCastPower") {
            buildCastPowerWindow(*form);
        } else if (name == "TFmCupDrop") {
            buildCupDropWindow(*form);
        } else if (name == "TFmYoneticiCalistir") {
            buildAdminWindow(*form);
        } else if (name == "TFmHataIleti") {
            buildEmulatorErrorWindow(*form);
        } else if (name == "TFmHataIleti2") {
            buildNoEmulatorWindow(*form);
        } else if (name == "TFmBlueStacksReklamKapat") {
            buildAdsWindow(*form);
        } else if (name == "TFmResim") {
            form->setCaption("Resim");
        } else if (name == "TFmResimler") {
            form->setCaption("Resimler");
        } else if (name == "TFmYeniYardim") {
            form->setCaption("How to use the program");
        } else if (name == "TFmChat") {
            form->setCaption("Live Chat");
        } else if (name == "TFmBalikYildizYakala") {
            form->setCaption("Fish Star Screenshots");
        }
        out.push_back(std::move(form));
    }
    return out;
}

}  // namespace brenvale::app
