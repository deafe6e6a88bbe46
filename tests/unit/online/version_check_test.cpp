#include "tests/unit/online/online_fixture.h"

#include "online/curl_downloader.h"
#include "online/online_controls.h"
#include "online/online_windows.h"
#include "online/url_rules.h"
#include "testbed/temp_folder.h"

namespace brenvale::online::testing {
namespace {

namespace uc = update_controls;
using Lines = std::vector<std::string>;

struct MemoCase {
    std::string description;
    Lines items;  // the lines after "New Version : …" and the empty line
};

TEST(UpdateMemoLines, FollowTheDashRule) {
    const MemoCase cases[] = {
        {"a -one -two -", {"-one", "-two", ""}},
        {"no items", {}},
        {"", {}},
        {"x -only", {""}},
        {"x -Şamandıra düzeltmesi -Yeni düello ekranı -",
         {"-Şamandıra düzeltmesi", "-Yeni düello ekranı", ""}},
    };
    for (const auto& c : cases) {
        Lines expected = {"New Version : 2.0.0.0", ""};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(updateMemoLines("2.0.0.0", c.description), expected) << c.description;
    }
}

struct UpdateTest : OnlineFixture {
    void version(std::string v) {
        client.answers.versiyon_kontrol_2 = {
            {std::move(v), "x -Fix -", "https://up.example/a.exe", "https://up.example/b.exe"}};
    }
    forms::Form& window() { return app->form(uc::Window); }
};

TEST_F(UpdateTest, EqualVersionsAndNoForcedUpdateShowNothing) {
    version("1.0.0.0");
    online->update().VersionCheck();
    EXPECT_TRUE(dialogs.modals().empty());
    EXPECT_EQ(client.procedures(), (Lines{"kullanici_kontrol_2", "versiyon_kontrol_2"}));
}

TEST_F(UpdateTest, TheComparisonIsByTextAndClosingTheWindowEndsTheProgram) {
    version("1.0.0.00");
    online->update().VersionCheck();
    ASSERT_EQ(dialogs.modals().size(), 1U);
    EXPECT_EQ(dialogs.modals()[0].caption, "Update 1.0.0.0");
    EXPECT_EQ(online->update().downloadAddress(), "https://up.example/a.exe");
    EXPECT_EQ(window().get<Memo>(uc::Memo).lines(),
              (Lines{"New Version : 1.0.0.00", "", "-Fix", ""}));
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(UpdateTest, AForcedUpdateShowsTheSecondLinkEvenWhenVersionsAreEqual) {
    version("1.0.0.0");
    client.answers.kullanici_kontrol_2.o_manuel_guncelle = 1;
    online->update().VersionCheck();
    EXPECT_EQ(client.procedures(), (Lines{"kullanici_kontrol_2", "versiyon_kontrol_2",
                                          "kullanici_manuel_guncelle", "versiyon_kontrol_2"}));
    EXPECT_EQ(client.callsOf<service::KullaniciManuelGuncelleParams>()[0].d_makine_kodu_yeni,
              ids().d_makine_kodu_yeni);
    ASSERT_EQ(dialogs.modals().size(), 1U);
    EXPECT_EQ(online->update().downloadAddress(), "https://up.example/b.exe");
}

TEST_F(UpdateTest, NoVersionRowShowsNoWindow) {
    client.answers.kullanici_kontrol_2.o_manuel_guncelle = 1;
    online->update().VersionCheck();
    client.answers.versiyon_kontrol_2 = {{"", "", "", ""}};
    online->update().VersionCheck();
    EXPECT_TRUE(dialogs.modals().empty());
    EXPECT_EQ(closeRequests, 0);
}

// Plays the user pressing "Start Update" and waiting for the download.
forms::HeadlessDialogs::ModalAction pressStartUpdate(runtime::VirtualRuntime& rt) {
    return [&rt](forms::Form& f) {
        f.get<forms::Button>(uc::StartUpdate).click();
        rt.advance(std::chrono::milliseconds(100));
        return forms::ModalResult::Cancel;
    };
}

TEST_F(UpdateTest, AnUnsignedInstallerIsNotStartedAndTheProgramKeepsRunning) {
    version("2.0.0.0");
    dialogs.answerModal(pressStartUpdate(rt));
    online->update().VersionCheck();
    ASSERT_EQ(downloader.urls, (Lines{"https://up.example/a.exe"}));
    EXPECT_EQ(verifier.checked, (std::vector{online->update().updateFile()}));
    EXPECT_TRUE(shell.launched.empty());
    EXPECT_EQ(closeRequests, 0);
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_NE(dialogs.messages()[0].request.text.find("no valid signature"), std::string::npos);
    EXPECT_EQ(online->update().updateFile().filename(), "BrenvaleUpdate.exe");
}

TEST_F(UpdateTest, AVerifiedInstallerIsStartedAndTheProgramEnds) {
    version("2.0.0.0");
    verifier.trusted = true;
    dialogs.answerModal(pressStartUpdate(rt));
    online->update().VersionCheck();
    EXPECT_EQ(shell.launched, (Lines{online->update().updateFile().string()}));
    EXPECT_EQ(window().get<ProgressBar>(uc::Progress).position(), 9);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(UpdateTest, APlainHttpLinkIsNotDownloaded) {
    client.answers.versiyon_kontrol_2 = {{"2.0.0.0", "", "http://up.example/a.exe", ""}};
    dialogs.answerModal(pressStartUpdate(rt));
    online->update().VersionCheck();
    EXPECT_TRUE(downloader.urls.empty());
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].request.text, kNotHttpsMessage);
}

TEST_F(UpdateTest, AFailedDownloadLeavesTheWindowOpen) {
    version("2.0.0.0");
    downloader.failure = "connection reset";
    dialogs.answerModal([this](forms::Form& f) {
        f.get<forms::Button>(uc::StartUpdate).click();
        rt.advance(std::chrono::milliseconds(100));
        EXPECT_TRUE(f.visible());
        EXPECT_TRUE(f.get<forms::Button>(uc::StartUpdate).enabled());
        return forms::ModalResult::Cancel;
    });
    online->update().VersionCheck();
    EXPECT_TRUE(shell.launched.empty());
    EXPECT_EQ(closeRequests, 1);  // then the user closed it
}

TEST(UrlRules, OnlyPlainWebAddressesPass) {
    struct Case {
        const char* text;
        bool web;
        bool https;
    };
    const Case cases[] = {
        {"https://help.example/a?b=1", true, true},
        {"HTTPS://help.example", true, true},
        {"http://help.example/x", true, false},
        {"file:///etc/passwd", false, false},
        {"C:\\Windows\\system32\\calc.exe", false, false},
        {"javascript:alert(1)", false, false},
        {"https://", false, false},
        {"https:///path", false, false},
        {"https://host/a b", false, false},
        {" https://host", false, false},
        {"0", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWebUrl(c.text), c.web) << c.text;
        EXPECT_EQ(isHttpsUrl(c.text), c.https) << c.text;
    }
}

}  // namespace
}  // namespace brenvale::online::testing

namespace brenvale::online::testing {
namespace {

TEST(CurlDownloader, RefusesAnythingButHttpsWithoutTouchingTheNetwork) {
    runtime::VirtualRuntime rt;
    CurlDownloader d(rt);
    const testbed::TempFolder folder("never-written");
    const auto target = folder / "brenvale.exe";
    for (const char* url : {"http://up.example/a.exe", "ftp://up.example/a.exe", "file:///x"}) {
        std::optional<std::string> error;
        bool finished = false;
        d.start(url, target, {}, [&](std::optional<std::string> e) {
            finished = true;
            error = std::move(e);
        });
        rt.advance(std::chrono::milliseconds(1));
        EXPECT_TRUE(finished) << url;
        EXPECT_TRUE(error.has_value()) << url;
        EXPECT_FALSE(d.running());
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

}  // namespace
}  // namespace brenvale::online::testing
