#include "app/windows.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/page_control.h"
#include "app/window_pages.h"

namespace brenvale::app {

using namespace window_pages;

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
                          {"Challenge with Radar", true, "", buildChallengeRadarPage(f)}});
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

std::vector<std::unique_ptr<forms::Form>> createWindows() {
    std::vector<std::unique_ptr<forms::Form>> out;
    for (std::string_view name : kWindowOrder) {
        auto form = std::make_unique<forms::Form>(str(name), "Brenvale");
        if (name == "TFmMain") {
            buildMainForm(*form);
        } else if (name == "TFmKapisma") {
            buildChallengeWindow(*form);
        } else if (name == "TFmChallangeFishRecord") {
            buildChallengeFishRecordWindow(*form);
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
