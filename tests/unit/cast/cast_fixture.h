#pragma once

// The Cast process wired to the real shell (main window, timers, stop) and to a scripted screen,
// with recording stand-ins for the readers, the Fish Records window and the service.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actions/process_start.h"
#include "app/application.h"
#include "app/windows.h"
#include "forms/headless_dialogs.h"
#include "input/mouse_input.h"
#include "input/send_keys.h"
#include "processes/cast/cast_options.h"
#include "processes/cast/cast_process.h"
#include "processes/cast/cast_screen_tests.h"
#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "supervision/watchdog.h"
#include "tests/support/fake_system_info.h"
#include "tests/unit/app/fakes.h"
#include "tests/unit/cast/scripted_screen.h"
#include "tests/unit/input/fakes.h"
#include "vision/templates/synthetic_pack.h"

namespace brenvale::cast_testing {

using namespace std::chrono_literals;

inline constexpr const char* kWindowTitle = "BlueStacks App Player";

// One landed fish as the card shows it.
struct Catch {
    std::uint8_t stars = 11;
    std::string fishClass = "RARE";
    std::string score = "120";
};

struct FakeReaders final : actions::CastReaders {
    explicit FakeReaders(forms::SharedState& s) : state(s) {}
    void CatchStarClassRead() override {
        ++starReads;
        state.BalikYildiz = card.stars;
        state.BalikSinifi = card.fishClass;
    }
    std::string CatchScoreRead() override {
        ++scoreReads;
        return card.score;
    }
    void BalikRadarDegeriYeni() override {
        ++radarReads;
        const auto v = radar.empty() ? std::pair{0, false} : radar.front();
        if (!radar.empty()) radar.pop_front();
        state.RadarDegeriTop = v.first;
        state.SiraDisiSeckin = v.second;
    }
    forms::SharedState& state;
    Catch card;
    std::deque<std::pair<int, bool>> radar;  // value, variant
    int starReads = 0;
    int scoreReads = 0;
    int radarReads = 0;
};

struct FakeEmulator final : actions::EmulatorDiscovery {
    explicit FakeEmulator(forms::SharedState& s) : state(s) {}
    void PencereKontrolu(bool) override { state.PencereIsmi = kWindowTitle; }
    void ChromeKonumYakala() override { state.ChromeKonum = {0, 0, 1300, 760}; }
    forms::SharedState& state;
};

struct FakeRecords final : actions::CatchRecords {
    void appendCatch(const actions::CatchRow& row) override { rows.push_back(row); }
    void countStar(int stars) override { counted.push_back(stars); }
    [[nodiscard]] bool screenshotWanted(int stars) const override {
        return stars == screenshotsFor;
    }
    void BalikYildizResimKaydet(std::string_view, std::string_view, int stars) override {
        screenshots.push_back(stars);
    }
    std::vector<actions::CatchRow> rows;
    std::vector<int> counted;
    std::vector<int> screenshots;
    int screenshotsFor = 0;
};

struct FakeServiceHooks final : actions::ServiceHooks {
    void VersionCheck() override { calls.push_back("VersionCheck"); }
    void CatchCountIncrease(int) override { calls.push_back("CatchCountIncrease"); }
    void KullaniciResimGonder(std::string_view) override {
        calls.push_back("KullaniciResimGonder");
    }
    void UserRecordLoad() override { calls.push_back("UserRecordLoad"); }
    void TemplateDownload() override { calls.push_back("TemplateDownload"); }
    // What the program's service port answers: the pictures of the start's bindings the
    // library holds empty.
    [[nodiscard]] std::vector<std::string> missingPictures(
        std::span<const actions::SlotBinding> bindings) override {
        return actions::missingPictures(*library, bindings);
    }
    const vision::TemplateLibrary* library = nullptr;
    std::vector<std::string> calls;
};

// A picture for the service's own pictures, which the synthetic pack leaves empty.
inline base::Image checkerboard(int w, int h) {
    base::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + 2 * y) % 3 == 0) img.setPixel(x, y, {250, 250, 250});
    return img;
}

struct CastFixture : ::testing::Test {
    runtime::VirtualRuntime rt;
    forms::HeadlessDialogs dialogs;
    app::testing::FakeHotKeys hotKeys{rt};
    testsupport::FakeSystemInfo system;
    app::testing::FakeShell shell;
    std::unique_ptr<app::Application> app;

    vision::TemplateLibrary library;
    base::Image working;
    base::Image scratch;
    std::unique_ptr<ScriptedScreen> screen;
    input::testing::FakeWindowSystem windows;
    std::unique_ptr<emulator::ScreenComparer> comparer;
    std::unique_ptr<input::MouseInput> mouse;
    std::unique_ptr<input::KeySender> keys;
    std::unique_ptr<actions::GameActions> actions;
    std::unique_ptr<supervision::Watchdog> watchdog;
    std::unique_ptr<FakeReaders> readers;
    std::unique_ptr<FakeEmulator> emulator;
    FakeRecords records;
    FakeServiceHooks service;
    processes::CastHooks hooks;
    std::unique_ptr<actions::RewardPopups> rewards;
    std::unique_ptr<actions::TrapToggle> traps;
    std::unique_ptr<actions::ResourceCollection> resources;
    std::unique_ptr<processes::CastProcess> cast;
    int bossHunts = 0;

    void SetUp() override {
        app = std::make_unique<app::Application>(app::Application::Dependencies{
            rt, dialogs, hotKeys, system, shell, app::StartupServices::notConfigured(), "/data"});
        for (auto& p : vision::makeSyntheticPack()) library.setPicture(p.name, std::move(p.image));
        service.library = &library;
        library.setPicture("cxImage_Cast", checkerboard(10, 10));
        screen = std::make_unique<ScriptedScreen>(rt, library, working);
        windows.windows.push_back({1, kWindowTitle, false, {0, 0, 1300, 760}});
        auto& main = app->mainForm();
        comparer = std::make_unique<emulator::ScreenComparer>(emulator::ComparerParts{
            working, scratch, library, *screen, rt, main.get<forms::MaskEdit>("cxMaskEdit31"),
            main.get<forms::StatusBar>("dxStatusBar1"), main.get<forms::MaskEdit>("cxMaskEdit31")});
        auto& state = app->state();
        mouse = std::make_unique<input::MouseInput>(
            *screen, windows, app->waits(), state,
            [this](const std::string&) { app->button("cxButton3").click(); });
        keys = std::make_unique<input::KeySender>(*screen, dialogs, rt);
        actions = std::make_unique<actions::GameActions>(
            actions::GameActions{*comparer, library, working, *mouse, *keys, *screen, app->waits(),
                                 state, main.get<forms::MaskEdit>("cxMaskEdit7")});
        watchdog = std::make_unique<supervision::Watchdog>(supervision::WatchdogParts{
            app->timer("TmBalikTakip"), app->timer("TmBalikTakipCupDrop"), app->timer("TmRestart"),
            app->timer("TmManuelRestartSay"), main.get<forms::CheckBox>("cxCheckBox6"),
            main.get<forms::ComboBox>("cxComboBox31"), main.get<forms::MaskEdit>("cxMaskEdit47"),
            main.get<forms::Button>("cxButton3"), nullptr});
        actions->bind(actions::kGaugeNeedleBindings);  // as the start-up step does
        rewards = std::make_unique<actions::RewardPopups>(*actions);
        traps = std::make_unique<actions::TrapToggle>(*actions);
        resources = std::make_unique<actions::ResourceCollection>(
            *actions, [this] { rewards->RewardPopupCollect(); });
        readers = std::make_unique<FakeReaders>(state);
        emulator = std::make_unique<FakeEmulator>(state);
        processes::connectCastOptionHandlers(main, {});
        hooks.startBossHunt = [this] { ++bossHunts; };
        defineSigns();
    }

    void makeCast() {
        cast = std::make_unique<processes::CastProcess>(processes::CastParts{
            *actions, *watchdog, app->mainForm(), app->form("TFmKapisma"), system, dialogs,
            [this](forms::Button& b) { app->armSpamGuard(b); }, *readers, *emulator, records,
            service, *rewards, *traps, *resources, hooks});
        app->setProcess(app::StartButton::Cast, [this] { cast->cxButton1000Click(); });
    }

    // Binds the templates a routine binds itself, for tests that call a routine directly.
    void startedAsCast() {
        auto& s = app->state();
        emulator->PencereKontrolu(true);
        emulator->ChromeKonumYakala();
        actions->bind(actions::screens::kCastBindings);
        s.Durdur = true;
    }

    template <typename T = forms::CheckBox>
    T& control(std::string_view name) {
        return app->mainForm().get<T>(name);
    }

    // Every sign the scenarios use, at the regions the process looks at.
    void defineSigns() {
        auto& s = *screen;
        s.definePicture("fishing", "cxImage_Cast", 1068, 711);
        s.definePicture("fishing corner", "cxImageC_CastEkranKontrolu", 1225, 58);
        s.definePicture("broken line", "cxImageC_IpKoptu", 747, 636);
        s.definePicture("hunt screen", "cxImageC_BH_AnaEkran", 1015, 60);
        s.definePicture("catch card", "cxImageC_CastAlYeni5", 360, 465);
        s.definePatch("keep button", {200, 677, 350, 727}, {84, 95, 70, 78, 76, 85});
        s.definePatch("strike button", {1085, 590, 1165, 670}, {23, 27, 94, 98, 98, 102});
        s.definePatch("strike button 1500", {1085, 590, 1165, 670}, {23, 27, 94, 98, 98, 102},
                      1500);
        s.definePatch("bite sign", {1171, 258, 1177, 290}, {12, 18, 82, 102, 84, 102});
        s.definePicture("fight gauge", "cxImageC1_BalikIbresi2", 620, 99);
        s.definePatch("gauge light", {380, 97, 390, 110}, {175, 195, 61, 81, 68, 88});
        s.definePicture("needle in zone", "cxImageC1_CastIbre1", 648, 123);
        s.definePicture("instant offer", "cxImageC_AnindaYakalaTiklamali", 882, 640);
        s.definePicture("radar release", "cxImageC_RadarBirak", 354, 690);
        for (int z = 0; z < 4; ++z)
            s.definePicture("zone " + std::to_string(z + 1), "cxImageC_KaydirmaliBalikIbre",
                            processes::kSwipeZones[static_cast<std::size_t>(z)].x, 120);
        // Pop-ups.
        s.definePicture("quick claim", "cxImageC_QuickClaimYeni", 1050, 660);
        s.definePatch("blue bar", {1087, 710, 1230, 730}, {185, 195, 72, 82, 79, 89});
        s.definePatch("green panel A", {1015, 605, 1160, 650}, {86, 93, 81, 87, 71, 79});
        s.definePatch("red corner", {1215, 45, 1275, 100}, {345, 359, 60, 75, 80, 100});
        s.definePicture("green pack", "cxImageC_YesilPaket", 791, 675);
        // Bait (the "CAST" kind).
        s.definePicture("bait line", "cxImageT_TuzakSiyahCizgi", 1014, 495);
        s.definePatch("bait button", {1050, 501, 1068, 511}, {0, 0, 0, 0, 97, 103});
        s.definePatch("bait entry 3", {755, 470, 780, 492}, {34, 40, 74, 80, 97, 103});
        // Resources.
        s.definePatch("resources red", {947, 662, 968, 675}, {0, 6, 97, 103, 71, 77});
    }

    // Runs `f` as a process would: inside the stop's reach, catching the silent abort.
    template <typename F>
    bool runUntilStopped(F&& f) {
        try {
            f();
        } catch (const runtime::SilentAbort&) {
            return true;
        }
        return false;
    }
};

}  // namespace brenvale::cast_testing
