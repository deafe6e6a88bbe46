#include "app/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "app/windows.h"
#include "fakes.h"
#include "forms/headless_dialogs.h"
#include "runtime/virtual_runtime.h"
#include "service/machine_id.h"
#include "tests/support/fake_system_info.h"

namespace brenvale::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeHotKeys;
using testing::FakeService;
using testing::FakeShell;
namespace mc = main_controls;

runtime::Instant at(long ms) {
    return runtime::Instant{std::chrono::milliseconds{ms}};
}

// Where the views would put "STOP All Catching (F9)" on the screen.
constexpr platform::Rect kStopButtonOnScreen{110, 640, 300, 670};

struct AppFixture : ::testing::Test {
    runtime::VirtualRuntime rt;
    forms::HeadlessDialogs dialogs;
    FakeHotKeys keys{rt};
    testsupport::FakeSystemInfo system;
    FakeShell shell;
    FakeService service;
    std::unique_ptr<Application> app;
    std::map<StartButton, int> starts;
    std::vector<StartButton> unwound;  // in the order the processes unwound

    void SetUp() override {
        service.opensAt = at(0);
        build();
    }

    void build() {
        app = std::make_unique<Application>(Application::Dependencies{
            rt, dialogs, keys, system, shell, testing::makeStartup(service, rt), "/data"});
        app->setScreenRectProvider([](std::string_view name) -> std::optional<platform::Rect> {
            if (name == mc::StopAll) return kStopButtonOnScreen;
            return std::nullopt;
        });
        auto& s = app->state();
        fakeProcess(StartButton::Cast, &s.CastIslemi);
        fakeProcess(StartButton::Duel, &s.DuelIslemi);
        fakeProcess(StartButton::CupDrop, &s.CupDropIslemi);
        fakeProcess(StartButton::FishingBattle, &s.FishingBattleIslemi);
        fakeProcess(StartButton::MultipleDuel, &s.CokluDuelloGorevleri);
        fakeProcess(StartButton::GrandTournament, nullptr);
        fakeProcess(StartButton::LuckyLures, nullptr);
    }

    // Plays a process the way every real one begins, then waits in a loop until it is stopped.
    void fakeProcess(StartButton b, bool* flag) {
        app->setProcess(b, [this, b, flag] {
            app->armSpamGuard(app->startButton(b));
            if (flag) *flag = true;
            app->state().Durdur = true;
            ++starts[b];
            struct Unwind {
                std::vector<StartButton>& order;
                StartButton b;
                ~Unwind() { order.push_back(b); }
            } unwind{unwound, b};
            // Bounded so that a test that forgets to stop cannot hang.
            while (rt.now() < at(600'000)) app->waits().Bekle250(4);
        });
    }

    void schedule(long ms, std::function<void()> f) { rt.schedule(at(ms), std::move(f)); }
    void runTo(long ms) { rt.advance(at(ms) - rt.now()); }

    forms::Form& main() { return app->mainForm(); }
    forms::CheckBox& stopAfterCatch() { return main().get<forms::CheckBox>(mc::StopAfterCatch); }
    const forms::StatusBar& statusLine() { return main().get<forms::StatusBar>(mc::StatusLine); }
    bool anyProcessFlag() {
        const auto& s = app->state();
        return s.CastIslemi || s.DuelIslemi || s.CupDropIslemi || s.FishingBattleIslemi ||
               s.CokluDuelloGorevleri;
    }
};

TEST_F(AppFixture, MainWindowIsFirstAndEveryWindowExistsOnceInCreationOrder) {
    ASSERT_EQ(app->windows().size(), kWindowOrder.size());
    for (std::size_t i = 0; i < kWindowOrder.size(); ++i)
        EXPECT_EQ(app->windows()[i]->name(), kWindowOrder[i]);
    EXPECT_EQ(main().caption(), "Brenvale");
    EXPECT_EQ(statusLine().panel(), (forms::StatusPanel{"READY", forms::colours::Green}));
    for (std::size_t i = 1; i < app->windows().size(); ++i)
        EXPECT_FALSE(app->windows()[i]->visible()) << app->windows()[i]->name();
}

TEST_F(AppFixture, HotKeysRegisterUnderTheirAtomsInOrder) {
    app->FormCreate();
    const auto& s = app->state();
    const int fields[] = {s.HotKey1, s.HotKey2, s.HotKey3, s.HotKey4,
                          s.HotKey5, s.HotKey6, s.HotKey7};
    const int keysInOrder[] = {vk::F5, vk::F8, vk::F9, vk::F10, vk::F7, vk::F4, vk::F6};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(keys.atoms.at(fields[i]), "Hotkey" + std::to_string(i + 1));
        EXPECT_EQ(keys.registered.at(keysInOrder[i]), fields[i]);
    }
    EXPECT_TRUE(app->failedHotKeys().empty());
    runTo(20'000);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(AppFixture, StartHotKeysFollowTheBusyRule) {
    struct Case {
        const char* name;
        std::optional<StartButton> running;
        int key;
        bool hint;
        std::optional<StartButton> started;
    };
    const Case cases[] = {
        {"F5 while Duel runs", StartButton::Duel, vk::F5, true, std::nullopt},
        {"F5 while Grand Tournament runs", StartButton::GrandTournament, vk::F5, false,
         StartButton::Cast},
        {"F8 while Cast runs", StartButton::Cast, vk::F8, true, std::nullopt},
        {"F6 while Fishing Battle runs", StartButton::FishingBattle, vk::F6, true, std::nullopt},
        {"F7 while Lucky Lures runs", StartButton::LuckyLures, vk::F7, false,
         StartButton::FishingBattle},
        {"F4 while Cup Drop runs", StartButton::CupDrop, vk::F4, true, std::nullopt},
        {"F4 with nothing running", std::nullopt, vk::F4, false, StartButton::MultipleDuel},
        {"F5 with nothing running", std::nullopt, vk::F5, false, StartButton::Cast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        starts.clear();
        build();
        rt.advance(1ms);
        const long t0 = rt.now().time_since_epoch().count();
        app->FormCreate();
        if (c.running) schedule(t0 + 100, [&] { app->startButton(*c.running).click(); });
        schedule(t0 + 3000, [&] { keys.press(c.key); });
        BalloonHint hint;
        std::map<StartButton, int> startsAfterKey;
        schedule(t0 + 3001, [&] {
            hint = app->balloonHint();
            startsAfterKey = starts;
        });
        schedule(t0 + 4000, [&] { keys.press(vk::F9); });
        runTo(t0 + 5000);

        if (c.hint) {
            EXPECT_EQ(hint, (BalloonHint{true,
                                         "Vidu Reelstorm",
                                         "Please stop other ongoing processes\r\nbefore starting "
                                         "a new one.",
                                         {140, 640}}));
        } else {
            EXPECT_FALSE(hint.visible);
        }
        std::map<StartButton, int> expected;
        if (c.running) expected[*c.running] = 1;
        if (c.started) expected[*c.started] += 1;
        EXPECT_EQ(startsAfterKey, expected);
        EXPECT_FALSE(anyProcessFlag());
    }
}

TEST_F(AppFixture, BusyHintHidesAfterFiveSeconds) {
    app->FormCreate();
    app->state().DuelIslemi = true;
    keys.press(vk::F5);
    runTo(4999);
    EXPECT_TRUE(app->balloonHint().visible);
    runTo(5001);
    EXPECT_FALSE(app->balloonHint().visible);
    EXPECT_EQ(starts[StartButton::Cast], 0);
}

TEST_F(AppFixture, F9StopsEveryProcessNestedOnesFirst) {
    app->FormCreate();
    schedule(100, [&] { app->startButton(StartButton::GrandTournament).click(); });
    // Grand Tournament sets no busy flag, so F5 starts Cast inside its wait.
    schedule(200, [&] { keys.press(vk::F5); });
    std::size_t unwoundBeforeStop = 99;
    schedule(999, [&] { unwoundBeforeStop = unwound.size(); });
    schedule(1000, [&] { keys.press(vk::F9); });
    runTo(3000);
    EXPECT_EQ(unwoundBeforeStop, 0u);
    EXPECT_EQ(starts[StartButton::Cast], 1);
    EXPECT_EQ(unwound, (std::vector<StartButton>{StartButton::Cast, StartButton::GrandTournament}));
    EXPECT_FALSE(app->state().Durdur);
    EXPECT_FALSE(anyProcessFlag());
    EXPECT_EQ(statusLine().panel(), (forms::StatusPanel{"READY", forms::colours::Green}));
}

TEST_F(AppFixture, F9WithNothingRunningShowsReady) {
    app->FormCreate();
    main()
        .get<forms::StatusBar>(mc::StatusLine)
        .set(0, "11 star fish caught.", forms::colours::Navy);
    keys.press(vk::F9);
    runTo(10);
    EXPECT_EQ(statusLine().panel(), (forms::StatusPanel{"READY", forms::colours::Green}));
    EXPECT_FALSE(anyProcessFlag());
    EXPECT_FALSE(app->state().Durdur);
    EXPECT_TRUE(starts.empty());
}

TEST_F(AppFixture, F10TwiceLeavesTheBoxAsItWasTheTrayEntryTwiceLeavesItTicked) {
    app->FormCreate();
    for (const bool initial : {false, true}) {
        SCOPED_TRACE(initial);
        stopAfterCatch().setChecked(initial);
        keys.press(vk::F10);
        rt.advance(10ms);
        EXPECT_EQ(stopAfterCatch().checked(), !initial);
        keys.press(vk::F10);
        rt.advance(10ms);
        EXPECT_EQ(stopAfterCatch().checked(), initial);

        stopAfterCatch().setChecked(initial);
        app->trayEntryClicked(6);
        app->trayEntryClicked(6);
        EXPECT_TRUE(stopAfterCatch().checked());
    }
}

TEST_F(AppFixture, TrayEntriesClickTheirButtonsWithoutTheBusyRule) {
    app->FormCreate();
    EXPECT_EQ(kTrayMenu[2].caption, "Multiple Duellng Task Start (F4)");
    schedule(100, [&] { app->startButton(StartButton::Duel).click(); });
    schedule(200, [&] { app->trayEntryClicked(0); });  // "CAST Start (F5)" while Duel runs
    schedule(300, [&] { app->trayEntryClicked(4); });  // the separator does nothing
    schedule(400, [&] { app->trayEntryClicked(5); });  // "STOP All Catching (F9)"
    runTo(1000);
    EXPECT_EQ(starts[StartButton::Duel], 1);
    EXPECT_EQ(starts[StartButton::Cast], 1);
    EXPECT_FALSE(app->balloonHint().visible);
    EXPECT_FALSE(anyProcessFlag());
}

TEST_F(AppFixture, SpamGuardStartsOnceWithinTwoSecondsAndEnablesAgainWhileRunning) {
    app->FormCreate();
    auto& cast = app->startButton(StartButton::Cast);
    auto& multi = app->startButton(StartButton::MultipleDuel);
    auto& saveSettings = main().get<forms::Button>("cxButton19");
    saveSettings.setEnabled(false);
    schedule(0, [&] { cast.click(); });
    schedule(1500, [&] { cast.click(); });
    bool enabledAt1999 = true;
    int startsAt1999 = 0;
    schedule(1999, [&] {
        enabledAt1999 = cast.enabled();
        startsAt1999 = starts[StartButton::Cast];
    });
    bool enabledAt2001 = false;
    bool castRunningAt2001 = false;
    schedule(2001, [&] {
        enabledAt2001 = cast.enabled();
        castRunningAt2001 = app->state().CastIslemi;
    });
    schedule(2100, [&] { multi.click(); });  // not on the guard's list: stays grey
    bool multiEnabledAt4200 = true;
    schedule(4200, [&] { multiEnabledAt4200 = multi.enabled(); });
    schedule(5000, [&] { keys.press(vk::F9); });
    runTo(6000);
    EXPECT_FALSE(enabledAt1999);
    EXPECT_EQ(startsAt1999, 1);
    EXPECT_TRUE(enabledAt2001);
    EXPECT_TRUE(castRunningAt2001);
    EXPECT_TRUE(saveSettings.enabled());
    EXPECT_FALSE(multiEnabledAt4200);
}

TEST_F(AppFixture, StopButtonAndResetToReadyClearExactlyTheirList) {
    auto& s = app->state();
    s.Durdur = s.CastIslemi = s.DuelIslemi = s.CupDropIslemi = s.FishingBattleIslemi = true;
    s.CokluDuelloGorevleri = s.KapismaBaslatildi = s.KapismaFishingBattleBaslatildi = true;
    s.KapismaDuelloBaslatildi = true;
    // Not on the list: the event processes clear their own, and elevation stays as measured.
    s.KapismaLuckyLuresBaslatildi = s.KapismaGrandTournamentBaslatildi = true;
    s.KapismaChallengeWithRadarBaslatildi = s.KapismaKupaDusurBaslatildi = true;
    s.ProgramYoneticiOlarakCalisti = true;
    s.RestartHangiIslem = "duello";
    app->form("TFmKapisma").get<forms::MaskEdit>("cxMaskEdit3").setNumber(7);
    main().get<forms::StatusBar>(mc::StatusLine).set(0, "DUEL is running", forms::colours::Navy);
    main().get(mc::MultipleDuelGrid).setEnabled(false);
    stopAfterCatch().setChecked(true);
    main().get<forms::Button>(mc::RestartTest).setEnabled(false);
    main().get<forms::MaskEdit>(mc::RestartSeconds).setNumber(1234);
    for (const char* t :
         {"TmBalikTakip", "TmBalikTakipCupDrop", "TmCRBirSaatTakip", "TmManuelRestartSay"})
        app->timer(t).start();
    app->timer("TmTekrarBalikSec", "TFmKapisma").start();
    s.DuelIslemi = true;
    app->FormCreate();
    keys.press(vk::F5);  // busy: the hint shows
    rt.advance(1ms);
    ASSERT_TRUE(app->balloonHint().visible);

    main().get<forms::Button>(mc::StopAll).click();

    EXPECT_FALSE(s.Durdur || s.CastIslemi || s.DuelIslemi || s.CupDropIslemi ||
                 s.FishingBattleIslemi || s.CokluDuelloGorevleri || s.KapismaBaslatildi ||
                 s.KapismaFishingBattleBaslatildi || s.KapismaDuelloBaslatildi);
    EXPECT_TRUE(s.KapismaLuckyLuresBaslatildi && s.KapismaGrandTournamentBaslatildi &&
                s.KapismaChallengeWithRadarBaslatildi && s.KapismaKupaDusurBaslatildi &&
                s.ProgramYoneticiOlarakCalisti);
    EXPECT_EQ(s.RestartHangiIslem, "duello");
    EXPECT_EQ(app->form("TFmKapisma").get<forms::MaskEdit>("cxMaskEdit3").text(), "0");
    EXPECT_EQ(statusLine().panel(), (forms::StatusPanel{"READY", forms::colours::Green}));
    EXPECT_TRUE(main().get(mc::MultipleDuelGrid).enabled());
    EXPECT_FALSE(app->balloonHint().visible);
    EXPECT_FALSE(stopAfterCatch().checked());
    EXPECT_TRUE(main().get<forms::Button>(mc::RestartTest).enabled());
    EXPECT_EQ(main().get<forms::MaskEdit>(mc::RestartSeconds).text(), "0");
    EXPECT_FALSE(app->timer("TmBalikTakip").enabled());
    EXPECT_FALSE(app->timer("TmBalikTakipCupDrop").enabled());
    EXPECT_FALSE(app->timer("TmCRBirSaatTakip").enabled());
    EXPECT_FALSE(app->timer("TmTekrarBalikSec", "TFmKapisma").enabled());
    // The scheduled-restart counter keeps counting; only its value goes back to 0.
    EXPECT_TRUE(app->timer("TmManuelRestartSay").enabled());
}

TEST_F(AppFixture, StopPanelBackgroundStartsCast) {
    schedule(0, [&] { app->cxGroupBox5Click(); });
    schedule(500, [&] { app->cxButton3Click(); });
    runTo(1000);
    EXPECT_EQ(starts[StartButton::Cast], 1);
}

// --- start-up step ---

TEST_F(AppFixture, UnreachableServiceGivesUpAfterFiveWaitsAndTheWindowStaysUsable) {
    service.opensAt.reset();
    app->FormCreate();
    schedule(4000, [&] { keys.press(vk::F10); });
    std::size_t messagesBefore = 99;
    schedule(10'999, [&] { messagesBefore = dialogs.messages().size(); });
    runTo(30'000);
    EXPECT_EQ(messagesBefore, 0u);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].request.text, "Could not establish remote data connection.");
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(service.ocrCreations, 1);  // made without the service
    EXPECT_TRUE(stopAfterCatch().checked());
}

TEST_F(AppFixture, ServiceOpeningLateRunsTheServiceStepsInOrder) {
    service.opensAt = at(6000);
    system.elevated = true;
    app->FormCreate();
    runTo(30'000);
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"UserRecordLoad", "VersionCheck", "TemplateDownload"}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(service.ocrCreations, 1);
    EXPECT_TRUE(app->state().ProgramYoneticiOlarakCalisti);
}

TEST_F(AppFixture, EveryProcessOfThisVersionStartsWithoutTheNotAvailableStandIn) {
    // Without the stand-in processes of the fixture: as the program is today, where every start
    // button has its process.
    Application bare(Application::Dependencies{rt, dialogs, keys, system, shell,
                                               testing::makeStartup(service, rt), "/data"});
    bare.FormCreate();
    const auto& status = bare.mainForm().get<forms::StatusBar>(mc::StatusLine);
    const auto notHere = [&status] {
        return status.text().find("is not available in this version") != std::string::npos;
    };
    for (const auto& row : kProcessesInThisVersion) {
        EXPECT_TRUE(row.available) << row.process;
        bare.startButton(row.start).click();
        EXPECT_FALSE(notHere()) << row.process;
    }
    keys.press(vk::F6);
    runTo(100);
    bare.trayEntryClicked(2);  // "Multiple Duellng Task Start (F4)"
    EXPECT_FALSE(notHere());
    bare.FormDestroy();
}

TEST_F(AppFixture, AnElevationTestThatFailsCountsAsElevated) {
    system.elevated = base::Error{"the process token cannot be read"};
    app->FormCreate();
    runTo(2000);
    EXPECT_TRUE(app->state().ProgramYoneticiOlarakCalisti);
}

TEST_F(AppFixture, AFailingServiceStepEndsTheServiceStepsButNotTheOcrEngine) {
    service.failingCall = "VersionCheck";
    app->FormCreate();
    runTo(2000);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"UserRecordLoad", "VersionCheck"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].request.icon, forms::MessageIcon::Error);
    EXPECT_EQ(service.ocrCreations, 1);
}

TEST_F(AppFixture, NoServiceConfiguredIsSaidOnceWithoutABox) {
    service.configured = false;
    app->FormCreate();
    runTo(999);
    EXPECT_EQ(main().get<forms::Label>(mc::ServiceStatus).caption(), "");
    runTo(60'000);
    EXPECT_EQ(main().get<forms::Label>(mc::ServiceStatus).caption(),
              "Remote data service not configured.");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(service.ocrCreations, 1);
}

TEST_F(AppFixture, HotKeysTakenByAnotherProgramAreReportedOnce) {
    keys.takenKeys = {vk::F9, vk::F10};
    app->FormCreate();
    runTo(20'000);
    EXPECT_EQ(app->failedHotKeys(), (std::vector<std::string>{"F9", "F10"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].request.text.find("F9, F10"), std::string::npos);
    // The keys that did register still work.
    schedule(20'100, [&] { keys.press(vk::F5); });
    schedule(20'200, [&] { app->cxButton3Click(); });
    runTo(21'000);
    EXPECT_EQ(starts[StartButton::Cast], 1);
}

TEST_F(AppFixture, FormDestroyUnregistersEveryKeyAndDeletesItsAtom) {
    app->FormCreate();
    std::vector<int> ids;
    for (const auto& [key, id] : keys.registered) ids.push_back(id);
    app->FormDestroy();
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(keys.unregistered), sorted(ids));
    EXPECT_EQ(sorted(keys.deletedAtoms), sorted(ids));
    app->FormDestroy();  // a second time finds nothing left to undo
    EXPECT_EQ(keys.unregistered.size(), 7u);
}

// --- developer toggles ---

TEST_F(AppFixture, DeveloperKeysToggleTheirControls) {
    auto visible = [&](std::string_view n) { return main().get(n).visible(); };
    auto& pages = main().get<PageControl>(mc::PageControl);
    const int developer = pages.indexOf("1");
    ASSERT_GE(developer, 0);
    EXPECT_FALSE(pages.tabVisible(developer));

    app->FormKeyUp({vk::F9, true, true});
    EXPECT_TRUE(visible(mc::CapturePage) && visible(mc::CropX) && visible(mc::CropY));
    EXPECT_EQ(main().get<forms::MaskEdit>(mc::CropX).text(), "-2");
    EXPECT_EQ(main().get<forms::MaskEdit>(mc::CropY).text(), "-6");
    app->FormKeyUp({vk::F9, true, false});  // Ctrl+F9 alone does nothing
    EXPECT_TRUE(visible(mc::CapturePage));
    app->FormKeyUp({vk::F9, true, true});
    EXPECT_FALSE(visible(mc::CapturePage) || visible(mc::CropX) || visible(mc::CropY));

    app->FormKeyUp({vk::F12, true, false});
    EXPECT_TRUE(visible(mc::StepTrace) && visible(mc::LastMatch));
    app->FormKeyUp({vk::F12, true, false});
    EXPECT_FALSE(visible(mc::StepTrace) || visible(mc::LastMatch));

    app->FormKeyUp({vk::F2, true, false});
    EXPECT_TRUE(pages.tabVisible(developer));
    EXPECT_TRUE(visible(mc::StepTrace) && visible(mc::LastMatch));
    app->FormKeyUp({vk::F2, true, false});
    EXPECT_FALSE(pages.tabVisible(developer));
    EXPECT_FALSE(visible(mc::StepTrace));
    EXPECT_TRUE(visible(mc::LastMatch));
}

TEST_F(AppFixture, CapturePageShowsTheMachineIdentifierOnlyInTheDeveloperWindow) {
    app->FormKeyUp({vk::F9, true, true});
    main().get<forms::Button>(mc::CapturePage).click();
    EXPECT_EQ(main().get(mc::CapturePage).caption(), "Resim Sayfası");
    EXPECT_NE(
        app->form("TFmResim").caption().find(service::machineIdsFrom("machine-42").d_makine_kodu),
        std::string::npos);
    EXPECT_TRUE(app->form("TFmResim").visible());
    EXPECT_TRUE(app->form("TFmResimler").visible());
}

// --- context menus ---

TEST(SettingsMenuFor, FollowsThePageBeingEntered) {
    struct Case {
        std::string_view pageControl;
        int index, castInner, duelInner;
        std::optional<SettingsMenu> menu;
    };
    const Case cases[] = {
        {mc::PageControl, 0, 0, 0, SettingsMenu::Cast},
        {mc::PageControl, 0, 1, 0, SettingsMenu::ChallengeRadar},
        {mc::PageControl, 1, 0, 0, SettingsMenu::Duel},
        {mc::PageControl, 1, 0, 1, SettingsMenu::MultipleDuel},
        {mc::PageControl, 2, 1, 1, SettingsMenu::FishingBattle},
        {mc::PageControl, 3, 0, 0, SettingsMenu::GrandTournament},
        {mc::PageControl, 4, 0, 0, SettingsMenu::None},
        {mc::CastPages, 0, 1, 0, SettingsMenu::Cast},
        {mc::CastPages, 1, 0, 0, SettingsMenu::ChallengeRadar},
        {mc::DuelPages, 0, 0, 1, SettingsMenu::Duel},
        {mc::DuelPages, 1, 0, 0, SettingsMenu::MultipleDuel},
        {mc::EventPages, 0, 0, 0, SettingsMenu::GrandTournament},
        {mc::EventPages, 1, 0, 0, SettingsMenu::None},
        {mc::SettingsPages, 1, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pageControl) + " " + std::to_string(c.index));
        EXPECT_EQ(settingsMenuFor(c.pageControl, c.index, c.castInner, c.duelInner), c.menu);
    }
}

TEST_F(AppFixture, ContextMenuFollowsThePagesShown) {
    auto& outer = main().get<PageControl>(mc::PageControl);
    auto& cast = main().get<PageControl>(mc::CastPages);
    EXPECT_EQ(app->contextMenu(), SettingsMenu::Cast);
    cast.setActivePage(1);
    EXPECT_EQ(app->contextMenu(), SettingsMenu::ChallengeRadar);
    outer.setActivePage(outer.indexOf("F&&B"));
    EXPECT_EQ(app->contextMenu(), SettingsMenu::FishingBattle);
    outer.setActivePage(outer.indexOf("Cast"));
    EXPECT_EQ(app->contextMenu(), SettingsMenu::ChallengeRadar);
    outer.setActivePage(outer.indexOf("Settings"));
    EXPECT_EQ(app->contextMenu(), SettingsMenu::None);
}

// --- administrator relaunch ---

TEST_F(AppFixture, RunAsAdministratorStopsThenRelaunchesAndClosesOnlyWhenStarted) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        build();
        shell.refuse = refused;
        shell.relaunches.clear();
        dialogs.clearRecords();
        int closes = 0;
        app->closeRequested.connect([&] { ++closes; });
        app->state().Durdur = true;
        auto& window = app->form("TFmYoneticiCalistir");
        window.show();
        auto& run = window.get<forms::Button>("runAsAdministratorButton");
        const auto t0 = rt.now();
        run.click();
        EXPECT_FALSE(app->state().Durdur);
        EXPECT_FALSE(run.enabled());
        rt.advance(1499ms);
        EXPECT_TRUE(shell.relaunches.empty());
        rt.advance(1ms);
        EXPECT_EQ(rt.now() - t0, 1500ms);
        EXPECT_EQ(shell.relaunches, std::vector<std::string>{"/restart"});
        EXPECT_EQ(closes, refused ? 0 : 1);
        EXPECT_EQ(run.enabled(), refused);
        EXPECT_EQ(dialogs.messages().size(), refused ? 1u : 0u);
    }
}

TEST_F(AppFixture, AdviceWindowsCloseWithTheirButtons) {
    auto& admin = app->form("TFmYoneticiCalistir");
    admin.show();
    admin.get<forms::Button>("cancelButton").click();
    EXPECT_FALSE(admin.visible());
    EXPECT_EQ(admin.modalResult(), forms::ModalResult::Cancel);
    for (const char* name : {"TFmHataIleti", "TFmHataIleti2"}) {
        auto& f = app->form(name);
        f.show();
        f.get<forms::Button>("okButton").click();
        EXPECT_FALSE(f.visible()) << name;
    }
    EXPECT_FALSE(app->form("TFmHataIleti").get("runAsAdministratorButton").visible());
}

}  // namespace
}  // namespace brenvale::app
