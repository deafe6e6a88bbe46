#include "app/windows.h"

#include <string>
#include <utility>

#include "app/page_control.h"
#include "app/shell_tables.h"
#include "forms/controls.h"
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
    return {"cxComboBox11",
            "cxCheckBox39",
            "cxCheckBox19",
            str(mc::PlayInBackground),
            "cxButton19",
            "notificationSettingsHeading",
            "cxMaskEdit1",
            "cxCheckBox3",
            "cxCheckBox5",
            "cxCheckBox4",
            "cxButton8",
            "uploadScreenCropsCheckBox"};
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
    auto multipleDuelPage = buildMultipleDuelPage(f);
    // The catches of this run (the Duel page has its own picture-help button).
    button(f, "cxButton17", "Caught fish list");
    castPage.push_back("cxButton17");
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
    f.add<PageControl>(
        str(mc::EventPages),
        std::vector<Page>{{"Grand Tournament", true, "", {str(mc::GrandTournamentStart)}},
                          {"Lucky Lures", true, "", {str(mc::LuckyLuresStart)}},
                          {"Boss Hunt", true, "", {str(mc::HuntStart)}}});
    f.add<PageControl>(str(mc::SettingsPages),
                       std::vector<Page>{{"Settings", true, "", std::move(settings)},
                                         {"Restart the game", true, "", std::move(restart)}});
    f.add<PageControl>(str(mc::PageControl),
                       std::vector<Page>{{"Cast", true, str(mc::CastPages), {}},
                                         {"Duel", true, str(mc::DuelPages), {}},
                                         {"F&&B", true, "", {str(mc::FishingBattleStart)}},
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

std::vector<std::unique_ptr<forms::Form>> createWindows() {
    std::vector<std::unique_ptr<forms::Form>> out;
    for (std::string_view name : kWindowOrder) {
        auto form = std::make_unique<forms::Form>(str(name), "Brenvale");
        if (name == "TFmMain") {
            buildMainForm(*form);
        } else if (name == "TFmKapisma") {
            // The challenge window's counter; the challenge scheduler owns the rest.
            edit(*form, "cxMaskEdit3", "", "0");
        } else if (name == "TDmKontrol") {
            buildSettingsMenus(*form);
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
