// The online features against a real MariaDB server holding the reference service. Run under
// scripts/with-mariadb.sh (BRENVALE_TEST_DB_*); without it every test here is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "online/online_controls.h"
#include "online/online_windows.h"
#include "tests/integration/online/online_program.h"
#include "vision/templates/catalogue.h"

namespace brenvale::online::testing {
namespace {

using namespace std::chrono_literals;

TEST_F(OnlineIntegration, TheStartUpStepRegistersChecksTheVersionAndLoadsTheSeedPictures) {
    startProgram();
    const auto start = rt.now();
    rt.advance(1000ms);
    EXPECT_EQ(rt.now() - start, 1000ms);  // the link was open at the first look: no wait
    EXPECT_GE(link->looks, 1);
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].request.text;
    EXPECT_TRUE(dialogs.modals().empty());  // the seed's newest version is this one
    EXPECT_TRUE(online->templates().TemplatesLoaded());
    for (int row = 1; row <= 33; ++row) {
        const auto* p = vision::pictureForServiceRow(row);
        if (p == nullptr) continue;
        const auto& img = library.picture(p->name);
        ASSERT_EQ(img.width(), 4) << p->name;
        ASSERT_EQ(img.height(), 4) << p->name;
        EXPECT_EQ(img.pixel(3, 3),
                  (base::Rgb{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(row),
                             static_cast<std::uint8_t>(row)}))
            << p->name;
    }
    EXPECT_FALSE(store.values.at(std::string(kInstallationIdKey)).empty());
}

TEST_F(OnlineIntegration, ServiceDownAtStartWaitsFiveTimesThenSaysSoAndTheWindowWorks) {
    control("stop");
    startProgram();
    const auto start = rt.now();
    rt.advance(1000ms);  // the step runs at one second and waits inside, pumping
    control("start");
    EXPECT_EQ(rt.now() - start, 1000ms + 5 * 2000ms);  // five waits of two seconds
    EXPECT_GE(link->looks, 6);                         // a look before and after each wait
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].request.text, app::kNoConnectionMessage);
    EXPECT_FALSE(online->templates().TemplatesLoaded());

    app->button("cxButton3").click();
    EXPECT_EQ(app->mainForm().get<forms::StatusBar>("dxStatusBar3").text(), "READY");
    online->catchRecords().appendFishRecord({"10:00:00", 500, 3, 11, "RARE"});
    EXPECT_EQ(app->form("TFmBalikSkor").get<TableGrid>("cxGrid1").table().recordCount(), 1U);
    // The service is back: the next process start loads what the start-up missed.
    EXPECT_TRUE(online->serviceStepAtProcessStart());
}

TEST_F(OnlineIntegration, AChatMessageSentInOneRunIsInTheHistoryOfTheNext) {
    startProgram();
    rt.advance(1000ms);
    dialogs.answerModal([this](forms::Form& chat) {
        rt.advance(1000ms);  // the send button's first spam pause
        chat.get<LimitedEdit>(chat_controls::Input).setText("Merhaba, şamandıra çalışmıyor");
        chat.get<forms::Button>(chat_controls::Send).click();
        return forms::ModalResult::Cancel;
    });
    app->button("liveChatButton").click();
    auto& view = app->form("TFmChat").get<MessageView>(chat_controls::View);
    ASSERT_EQ(view.lines().size(), 1U);

    startProgram();
    rt.advance(1000ms);
    app->button("liveChatButton").click();
    auto& again = app->form("TFmChat").get<MessageView>(chat_controls::View);
    ASSERT_FALSE(again.lines().empty());
    EXPECT_EQ(again.lines().back(),
              (MessageLine{"\tMerhaba, şamandıra çalışmıyor", forms::colours::Green, 10}));
}

TEST_F(OnlineIntegration, HelpTopicsAndTheUsageCounterReachTheService) {
    startProgram();
    rt.advance(1000ms);
    app->button("helpButton").click();
    const auto& bar = app->form("TFmYeniYardim").get<NavBar>(help_controls::NavBar);
    EXPECT_EQ(bar.groups()[0].links.size(), 2U);
    EXPECT_EQ(bar.groups()[0].links[1], "Emülatör çözünürlüğü");

    online->catchRecords().CatchCountIncrease(CatchProcess::Cast);
    online->catchRecords().CatchCountIncrease(CatchProcess::Cast);
    online->catchRecords().CatchCountIncrease(CatchProcess::Other);
    const auto ids = currentMachineIds(system);
    EXPECT_EQ(
        service::testing::AdminSql(*server).query(
            "SELECT emilator, islem, sayi FROM balik_sayisi WHERE makine_kodu_yeni = '" +
            ids.d_makine_kodu_yeni + "' ORDER BY islem"),
        (std::vector<std::vector<std::string>>{{"duzenle", "1", "2"}, {"duzenle", "4", "1"}}));
}

}  // namespace
}  // namespace brenvale::online::testing
