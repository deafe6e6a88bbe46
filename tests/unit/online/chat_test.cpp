#include "tests/unit/online/online_fixture.h"

#include "online/online_controls.h"
#include "online/online_windows.h"

namespace brenvale::online::testing {
namespace {

namespace cc = chat_controls;
using namespace std::chrono_literals;

struct ChatTest : OnlineFixture {
    void SetUp() override {
        OnlineFixture::SetUp();
        client.answers.chat_durum = {1, 1};
    }
    forms::Form& window() { return app->form(cc::Window); }
    MessageView& view() { return window().get<MessageView>(cc::View); }
    LimitedEdit& input() { return window().get<LimitedEdit>(cc::Input); }
    void openChat() { app->button("liveChatButton").click(); }
    std::vector<int> modes() {
        std::vector<int> out;
        for (const auto& c : client.callsOf<service::ChatCagirParams>())
            out.push_back(c.d_getirilecek_data);
        return out;
    }
};

TEST_F(ChatTest, TheFirstOpeningLoadsTheHistoryAndLaterOnesOnlyNewMessages) {
    client.answers.chat_cagir = {{{1, "hello"}, {0, "hi, how can we help?"}},
                                 {{0, "still there?"}}};
    openChat();
    openChat();
    EXPECT_EQ(modes(), (std::vector<int>{1, 2}));
    ASSERT_EQ(view().lines().size(), 3U);
    EXPECT_EQ(view().lines()[0], (MessageLine{"\thello", forms::colours::Green, 10}));
    EXPECT_EQ(view().lines()[1], (MessageLine{"\thi, how can we help?", kOperatorColour, 0}));
    EXPECT_EQ(window().get<forms::StatusBar>(cc::Status).text(), kChatOnline);
    EXPECT_EQ(dialogs.modals().size(), 2U);
}

TEST_F(ChatTest, AClosedChatSaysSoAndLoadsNothing) {
    const service::ChatDurumResult closed[] = {{0, 1}, {1, 0}, {3, 1}};
    for (const auto& status : closed) {
        client.answers.chat_durum = status;
        openChat();
    }
    EXPECT_TRUE(modes().empty());
    ASSERT_EQ(dialogs.messages().size(), 3U);
    EXPECT_EQ(dialogs.messages()[0].request.text, kChatNotActive);
}

TEST_F(ChatTest, OfflineChatStillOpensWithTheOfflineText) {
    client.answers.chat_durum = {2, 1};
    openChat();
    EXPECT_EQ(window().get<forms::StatusBar>(cc::Status).panel(),
              (forms::StatusPanel{std::string(kChatOffline), forms::colours::Red}));
}

TEST_F(ChatTest, ThePeriodicFetchRunsOnlyWhileTheWindowShowsLines) {
    client.answers.chat_cagir = {{{0, "first"}}, {{0, "later"}}};
    rt.advance(10s);  // hidden, empty: nothing
    EXPECT_TRUE(modes().empty());
    dialogs.answerModal([this](forms::Form&) {
        rt.advance(10s);
        return forms::ModalResult::Cancel;
    });
    openChat();
    EXPECT_EQ(modes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(view().lines().back().text, "\tlater");
}

TEST_F(ChatTest, SendingStoresTheMessageShowsItAndClearsTheInput) {
    window().get<forms::Button>(cc::Send).setEnabled(true);
    input().setText("need help");
    window().get<forms::Button>(cc::Send).click();
    const auto sent = client.callsOf<service::ChatEkleParams>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].d_mesaj, "need help");
    EXPECT_EQ(sent[0].d_kullanici_admin, 1);
    EXPECT_EQ(view().lines().back().text, "\tneed help");
    EXPECT_TRUE(input().text().empty());
    EXPECT_FALSE(window().get<forms::Button>(cc::Send).enabled());
    rt.advance(1000ms);
    EXPECT_TRUE(window().get<forms::Button>(cc::Send).enabled());
}

TEST_F(ChatTest, FailingPollsAreSaidOnceInTheWindowAndTheNextGoodPollRestoresIt) {
    client.answers.chat_cagir = {{{0, "first"}}, {{0, "sent while we were away"}}};
    dialogs.answerModal([this](forms::Form& w) {
        input().setText("typed during the outage");
        client.failOn("chat_cagir", "Lost connection to server");
        EXPECT_NO_THROW(rt.advance(30s));  // three polls, none escapes to the error box
        EXPECT_EQ(w.get<forms::StatusBar>(cc::Status).text(), kChatUnreachable);
        client.clearFailures();
        rt.advance(10s);
        EXPECT_EQ(w.get<forms::StatusBar>(cc::Status).panel(),
                  (forms::StatusPanel{std::string(kChatOnline), forms::colours::Green}));
        return forms::ModalResult::Cancel;
    });
    openChat();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(modes(), (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(view().lines().back().text, "\tsent while we were away");
    EXPECT_EQ(input().text(), "typed during the outage");
}

TEST_F(ChatTest, AFailedSendKeepsTheTextAndSaysItWasNotSent) {
    rt.advance(1000ms);
    client.failOn("chat_ekle", "Lost connection to server");
    input().setText("are you there?");
    online->chat().send();
    EXPECT_EQ(input().text(), "are you there?");
    EXPECT_TRUE(view().lines().empty());
    const auto& status = window().get<forms::StatusBar>(cc::Status).panel();
    EXPECT_NE(status.text.find("not sent"), std::string::npos);
    EXPECT_EQ(status.colour, forms::colours::Red);
}

TEST_F(ChatTest, AnEmptyInputSendsNothingButStillStartsTheSpamTimer) {
    rt.advance(1000ms);
    online->chat().send();
    EXPECT_TRUE(client.callsOf<service::ChatEkleParams>().empty());
    EXPECT_TRUE(app->timer("TmSpam", cc::Window).enabled());
}

TEST_F(ChatTest, TheInputTakesAtMost180Characters) {
    input().setText(std::string(200, 'a'));
    EXPECT_EQ(input().text().size(), 180U);
    std::string turkish;
    for (int i = 0; i < 181; ++i) turkish += "ş";
    input().setText(turkish);
    EXPECT_EQ(input().text().size(), 360U);  // 180 two-byte letters
}

TEST_F(ChatTest, TheButtonBlinksWhileMessagesWaitAndStopsWhenOpened) {
    app->state().ChatSayisi = 2;
    rt.advance(10s);
    EXPECT_TRUE(app->timer("TmChatButtonYak").enabled());
    rt.advance(500ms);
    EXPECT_EQ(online->chat().liveChatSkin(), kSkinDark);
    rt.advance(500ms);
    EXPECT_EQ(online->chat().liveChatSkin(), kSkinPlain);
    rt.advance(500ms);
    openChat();
    EXPECT_EQ(app->state().ChatSayisi, 0);
    EXPECT_FALSE(app->timer("TmChatButtonYak").enabled());
    EXPECT_EQ(online->chat().liveChatSkin(), kSkinPlain);
}

}  // namespace
}  // namespace brenvale::online::testing
