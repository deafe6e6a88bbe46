// The MariaDB server goes down in the middle of the online features' calls and comes back. Each
// row of the table begins one call, stops the server at its point (before the call, inside it
// while the server holds it, or while a poll is armed), and asks: did anything escape a timer,
// did the user get more than one message, was anything the user typed lost, and once the server
// is back, did the call (or the next one) go through? A summary line gives the figures.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "forms/controls.h"
#include "online/online_controls.h"
#include "online/online_windows.h"
#include "runtime/off_thread.h"
#include "runtime/real_time_runtime.h"
#include "service/service_error.h"
#include "tests/integration/online/online_program.h"

namespace brenvale::online::testing {
namespace {

using namespace std::chrono_literals;
namespace cc = chat_controls;

// The figures of the whole table, printed once at the end.
struct Tally {
    int interrupted = 0;
    int retriedOk = 0;
    int reportedOnce = 0;
    int silent = 0;
    int inputsLost = 0;
};

class ServiceOutage;

struct OutageRow {
    const char* name;
    // Runs the call with the server going down at the row's point, then (through
    // stopServer/startServer) brings it back and checks the call or the next one went through.
    // Says whether the interrupted call's effect reached the service in the end.
    std::function<bool(ServiceOutage&)> run;
    bool userInput;  // whether the row holds something the user typed
};

void PrintTo(const OutageRow& row, std::ostream* os) {
    *os << row.name;
}

class ServiceOutage : public OnlineIntegration, public ::testing::WithParamInterface<OutageRow> {
public:
    static void TearDownTestSuite() {
        if (tally.interrupted == 0) return;  // skipped: no server
        std::printf(
            "service outage: calls interrupted %d, went through once the server was back %d, "
            "reported once %d, silent %d, inputs lost %d\n",
            tally.interrupted, tally.retriedOk, tally.reportedOnce, tally.silent, tally.inputsLost);
    }

    // --- the server ---

    void stopServer() {
        control("stop");
        stopped_ = true;
    }
    void startServer() {
        control("start");
        stopped_ = false;
    }

    // Holds `table` locked from the administrator's session, so the program's next call that
    // touches it waits inside the server; a watcher stops the server as soon as it sees that
    // call waiting (and `readyToStop`, when given, says so). Returns once the call has come back
    // and the server is down.
    void stopInsideCall(const std::string& table, const std::function<void()>& call,
                        const std::function<bool()>& readyToStop = {}) {
        service::testing::AdminSql holder(*server);
        holder.query("LOCK TABLES " + table + " WRITE");
        std::atomic<bool> seen{false};
        std::thread watcher([this, &seen, &readyToStop] {
            service::testing::AdminSql look(*server);
            // Bounded: a call that never arrives fails the row rather than hanging it.
            for (int i = 0; i < 500 && !seen; ++i) {
                if (look.scalar("SELECT COUNT(*) FROM information_schema.processlist WHERE "
                                "state LIKE 'Waiting for table%'") != "0")
                    seen = true;
                else
                    std::this_thread::sleep_for(20ms);
            }
            for (int i = 0; i < 500 && readyToStop && !readyToStop(); ++i)
                std::this_thread::sleep_for(20ms);
            const std::string command = env("BRENVALE_TEST_DB_CONTROL") + " stop";
            stopExit_ = std::system(command.c_str());
        });
        call();
        watcher.join();
        stopped_ = true;
        EXPECT_TRUE(seen) << "the call never waited on " << table;
        EXPECT_EQ(stopExit_, 0);
    }

    // --- the program, as its event loop runs it ---

    // A user action: an error goes to the error box, as the program's event dispatch does.
    void act(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            app->showError(e.what());
        }
    }
    // Time passing: a timer's error would reach the error box too, but the features handle
    // their own; one that escapes is counted.
    void advance(runtime::Duration d) {
        const auto until = rt.now() + d;
        do {
            try {
                rt.advance(until - rt.now());
            } catch (const std::exception& e) {
                ++timerEscapes;  // the event loop reports it and goes on
                app->showError(e.what());
            }
        } while (rt.now() < until);
    }

    // Start-up done against the live server, and the chat's failure lines counted.
    void startAndSettle() {
        startProgram();
        chatStatus().changed.connect([this] {
            if (chatStatus().panel().colour == forms::colours::Red &&
                chatStatus().text() != kChatOffline)
                ++chatFailureLines;
        });
        advance(1000ms);
    }

    [[nodiscard]] forms::Form& chat() const { return app->form(cc::Window); }
    [[nodiscard]] forms::StatusBar& chatStatus() const {
        return chat().get<forms::StatusBar>(cc::Status);
    }
    [[nodiscard]] LimitedEdit& chatInput() const { return chat().get<LimitedEdit>(cc::Input); }
    void clickSend() {
        act([this] { chat().get<forms::Button>(cc::Send).click(); });
    }
    // The chat window open for `inside`, with one message of ours in it so that it polls.
    void inChat(const std::function<void()>& inside) {
        startAndSettle();
        dialogs.answerModal([this, inside](forms::Form&) {
            advance(1000ms);  // the send button's first pause
            chatInput().setText("before the outage");
            clickSend();
            inside();
            return forms::ModalResult::Cancel;
        });
        act([this] { app->button("liveChatButton").click(); });
    }

    // An operator answers; the next poll must bring it.
    bool nextPollFetchesAnAnswer() {
        stored("INSERT INTO chat_mesaj (makine_kodu, kullanici_admin, mesaj, getirildi) VALUES ('" +
               ids().d_makine_kodu + "', 0, 'answered meanwhile', 0)");
        advance(10s);
        const auto& lines = chat().get<MessageView>(cc::View).lines();
        return !lines.empty() && lines.back().text == "\tanswered meanwhile";
    }

    // What the service holds for this installation.
    std::string stored(const std::string& sql) {
        return service::testing::AdminSql(*server).scalar(sql);
    }
    service::MachineIds ids() { return currentMachineIds(system); }
    std::string byCode() { return "makine_kodu = '" + ids().d_makine_kodu + "'"; }
    std::string byNewCode() { return "makine_kodu_yeni = '" + ids().d_makine_kodu_yeni + "'"; }
    std::string messagesLike(const std::string& text) {
        return stored("SELECT COUNT(*) FROM chat_mesaj WHERE " + byCode() + " AND mesaj = '" +
                      text + "'");
    }
    std::string catchCount() {
        return stored("SELECT COALESCE(SUM(sayi), 0) FROM balik_sayisi WHERE " + byNewCode());
    }

    [[nodiscard]] int reports() const {
        return static_cast<int>(dialogs.messages().size()) + chatFailureLines;
    }

    int timerEscapes = 0;
    int chatFailureLines = 0;
    bool inputKept = true;
    static Tally tally;

protected:
    void TearDown() override {
        if (stopped_) control("start");  // the next row, and the next test, need it
        OnlineIntegration::TearDown();
    }

private:
    bool stopped_ = false;
    int stopExit_ = -1;
};

Tally ServiceOutage::tally;

// ---------------------------------------------------------------- the rows

// The user changes two settings and saves while the service is down; they reach the service by
// the retry pause, or by the next run's start-up when the program was closed meanwhile.
bool settingsSaved(ServiceOutage& f, bool newRun) {
    f.startAndSettle();
    auto* main = &f.app->mainForm();
    main->get<forms::ComboBox>("cxComboBox11").setItemIndex(3);
    main->get<forms::CheckBox>("cxCheckBox39").setChecked(true);
    f.stopServer();
    f.act([&] { main->get<forms::Button>("cxButton19").click(); });
    f.advance(kSettingsRetryPause * 2);  // quiet tries while it is down
    f.startServer();
    if (newRun) {
        f.startAndSettle();
        main = &f.app->mainForm();
    } else {
        f.advance(kSettingsRetryPause);
    }
    f.inputKept = main->get<forms::ComboBox>("cxComboBox11").itemIndex() == 3 &&
                  main->get<forms::CheckBox>("cxCheckBox39").checked();
    return f.stored(
               "SELECT CONCAT(strike_bekleme_suresi, ',', yesil_paket_ac) FROM kullanici "
               "WHERE " +
               f.byNewCode()) == "3,1";
}

bool settingsSaveWhileDown(ServiceOutage& f) {
    return settingsSaved(f, false);
}

bool settingsSaveWhileDownThenANewRun(ServiceOutage& f) {
    return settingsSaved(f, true);
}

bool recordLoadInsideTheStartUpStep(ServiceOutage& f) {
    f.client->connect();  // registered: the step goes straight to the record
    f.startProgram();
    f.stopInsideCall("kullanici", [&] { f.advance(1000ms); });
    EXPECT_FALSE(f.online->templates().TemplatesLoaded());
    f.startServer();
    // The next process start loads what the start-up missed.
    return f.online->serviceStepAtProcessStart() &&
           f.stored("SELECT COUNT(*) FROM kullanici_takip WHERE " + f.byCode()) == "1";
}

bool chatPollWhileArmed(ServiceOutage& f) {
    bool fetched = false;
    f.inChat([&] {
        f.chatInput().setText("typed while the service is down");
        f.stopServer();
        f.advance(30s);  // three polls
        EXPECT_EQ(f.chatStatus().text(), kChatUnreachable);
        f.startServer();
        fetched = f.nextPollFetchesAnAnswer();
        EXPECT_EQ(f.chatStatus().text(), kChatOnline);
        f.inputKept = f.chatInput().text() == "typed while the service is down";
        f.clickSend();
    });
    return fetched && f.messagesLike("typed while the service is down") == "1";
}

bool chatPollInsideTheCall(ServiceOutage& f) {
    bool fetched = false;
    f.inChat([&] {
        f.stopInsideCall("chat_mesaj", [&] { f.advance(10s); });
        EXPECT_EQ(f.chatStatus().text(), kChatUnreachable);
        f.startServer();
        fetched = f.nextPollFetchesAnAnswer();
    });
    return fetched;
}

bool chatSendInsideTheCall(ServiceOutage& f) {
    f.inChat([&] {
        f.advance(1000ms);
        f.chatInput().setText("sent as the service went down");
        f.stopInsideCall("chat_mesaj", [&] { f.clickSend(); });
        f.inputKept = f.chatInput().text() == "sent as the service went down";
        f.startServer();
        f.advance(1000ms);
        f.clickSend();
        EXPECT_TRUE(f.chatInput().text().empty());
    });
    return f.messagesLike("sent as the service went down") == "1";  // once, not twice
}

bool catchCountsWhileDown(ServiceOutage& f) {
    f.startAndSettle();
    auto& records = f.online->catchRecords();
    records.CatchCountIncrease(CatchProcess::Cast);
    f.stopServer();
    for (int i = 0; i < 3; ++i) {
        f.advance(20s);
        records.CatchCountIncrease(CatchProcess::Cast);
    }
    f.startServer();
    f.advance(kCountRetryPause);
    records.CatchCountIncrease(CatchProcess::Cast);
    return f.catchCount() == "5";
}

bool catchCountInsideTheCall(ServiceOutage& f) {
    f.startAndSettle();
    auto& records = f.online->catchRecords();
    f.stopInsideCall("balik_sayisi", [&] { records.CatchCountIncrease(CatchProcess::Duel); });
    f.startServer();
    f.advance(kCountRetryPause);
    records.CatchCountIncrease(CatchProcess::Duel);
    return f.catchCount() == "2";
}

// The start-up step cut inside its call on `table`, after the user record: it says so once, and
// the next process start downloads the templates it missed.
bool startUpStepCutInside(ServiceOutage& f, const std::string& table) {
    f.client->connect();
    f.startProgram();
    f.stopInsideCall(table, [&] { f.advance(1000ms); });
    EXPECT_FALSE(f.online->templates().TemplatesLoaded());
    f.startServer();
    return f.online->serviceStepAtProcessStart();
}

bool versionCheckInsideTheStartUpStep(ServiceOutage& f) {
    return startUpStepCutInside(f, "versiyon");
}

bool templateDownloadInsideTheStartUpStep(ServiceOutage& f) {
    return startUpStepCutInside(f, "resim");
}

// A picture upload the user opted into: a failure is never shown (a process asked for it), and the
// next upload goes through.
bool pictureUploadInsideTheCall(ServiceOutage& f) {
    f.startAndSettle();
    f.app->mainForm().get<forms::CheckBox>(kUploadOption).setChecked(true);
    auto& records = f.online->catchRecords();
    f.stopInsideCall("kullanici_resim", [&] { records.KullaniciResimGonder("duel"); });
    f.startServer();
    records.KullaniciResimGonder("cast");
    return f.stored("SELECT COUNT(*) FROM kullanici_resim WHERE " + f.byCode() +
                    " AND cast_resim IS NOT NULL") == "1";
}

bool templateDownloadAtAProcessStartWhileDown(ServiceOutage& f) {
    f.client->connect();
    f.startProgram();
    f.stopServer();
    f.advance(1000ms);  // the start-up step finds no service: said once
    bool loaded = true;
    f.act([&] { loaded = f.online->serviceStepAtProcessStart(); });  // quiet, the process goes on
    EXPECT_FALSE(loaded);
    f.startServer();
    return f.online->serviceStepAtProcessStart();
}

// The program runs each call on a worker while its window pumps its events: a call the server
// holds and then drops never freezes the window.
bool catchCountOnAWorkerWhileTheWindowPumps(ServiceOutage& f) {
    f.startAndSettle();
    runtime::RealTimeRuntime window;
    service::ClientOptions o;
    o.installation = f.ids();
    o.secrets = &f.secrets;
    o.runBlocking = [&window](const std::function<void()>& job) {
        runtime::runOffThread(window, job);
    };
    service::MariaDbServiceClient worker(f.server->config(), f.server->password, o);
    worker.connect();
    std::atomic<int> beats{0};
    std::atomic<int> beatsWhenCalled{0};
    std::function<void()> beat = [&] {
        ++beats;
        window.scheduleAfter(10ms, beat);
    };
    window.scheduleAfter(10ms, beat);
    const service::BalikSayisiArttirParams count{f.ids().d_makine_kodu_yeni, "duzenle", 1};
    f.stopInsideCall(
        "balik_sayisi",
        [&] {
            beatsWhenCalled = beats.load();
            EXPECT_THROW((void)worker.balik_sayisi_arttir(count), service::ServiceError);
        },
        // The server is stopped only once the window has gone on beating during the call.
        [&] { return beats >= beatsWhenCalled + 5; });
    EXPECT_GE(beats - beatsWhenCalled, 5);
    f.startServer();
    (void)worker.balik_sayisi_arttir(count);
    return f.catchCount() == "1";
}

const OutageRow kRows[] = {
    {"SettingsSaveWhileDown", settingsSaveWhileDown, true},
    {"SettingsSaveWhileDownThenANewRun", settingsSaveWhileDownThenANewRun, true},
    {"RecordLoadInsideTheStartUpStep", recordLoadInsideTheStartUpStep, false},
    {"ChatPollWhileArmed", chatPollWhileArmed, true},
    {"ChatPollInsideTheCall", chatPollInsideTheCall, false},
    {"ChatSendInsideTheCall", chatSendInsideTheCall, true},
    {"CatchCountsWhileDown", catchCountsWhileDown, false},
    {"CatchCountInsideTheCall", catchCountInsideTheCall, false},
    {"CatchCountOnAWorkerWhileTheWindowPumps", catchCountOnAWorkerWhileTheWindowPumps, false},
    {"PictureUploadInsideTheCall", pictureUploadInsideTheCall, false},
    {"VersionCheckInsideTheStartUpStep", versionCheckInsideTheStartUpStep, false},
    {"TemplateDownloadInsideTheStartUpStep", templateDownloadInsideTheStartUpStep, false},
    {"TemplateDownloadAtAProcessStartWhileDown", templateDownloadAtAProcessStartWhileDown, false},
};

TEST_P(ServiceOutage, NoEscapeAtMostOneMessageNothingLostAndTheCallGoesThroughLater) {
    ++tally.interrupted;
    const bool through = GetParam().run(*this);
    EXPECT_EQ(timerEscapes, 0);
    EXPECT_LE(reports(), 1) << (dialogs.messages().empty() ? std::string("chat lines")
                                                           : dialogs.messages()[0].request.text);
    EXPECT_TRUE(inputKept);
    EXPECT_TRUE(through) << "the call did not reach the service once it was back";
    // The windows still answer.
    app->button("cxButton3").click();
    EXPECT_EQ(app->mainForm().get<forms::StatusBar>("dxStatusBar3").text(), "READY");

    tally.retriedOk += through ? 1 : 0;
    tally.reportedOnce += reports() == 1 ? 1 : 0;
    tally.silent += reports() == 0 ? 1 : 0;
    tally.inputsLost += GetParam().userInput && !inputKept ? 1 : 0;
}

INSTANTIATE_TEST_SUITE_P(Calls, ServiceOutage, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brenvale::online::testing
