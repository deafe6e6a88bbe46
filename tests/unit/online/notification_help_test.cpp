#include <fstream>
#include <sstream>

#include "tests/unit/online/online_fixture.h"

#include "online/notification_settings.h"
#include "online/online_controls.h"
#include "online/online_windows.h"

namespace brenvale::online::testing {
namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
void write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

constexpr const char* kHeader =
    "mailadresi\t11yildiz\tuzunsure\t12yildiz\tiletisimmail\tbalikkaydi\r\n";

struct NotificationTest : OnlineFixture {
    std::filesystem::path veri() { return dataFolder / "veri.txt"; }
    forms::MaskEdit& mail() { return main().get<forms::MaskEdit>("cxMaskEdit1"); }
    forms::CheckBox& box(const char* n) { return main().get<forms::CheckBox>(n); }
};

TEST_F(NotificationTest, WithoutTheFileTheControlsKeepTheirDefaultsAndNoFileIsMade) {
    online->FormCreate();
    EXPECT_TRUE(mail().text().empty());
    EXPECT_FALSE(box("cxCheckBox3").checked());
    EXPECT_FALSE(std::filesystem::exists(veri()));
}

TEST_F(NotificationTest, SaveWritesTheFileAndAClearedAddressKeepsTheStoredOne) {
    mail().setText("me@example.org");
    box("cxCheckBox3").setChecked(true);
    box("cxCheckBox4").setChecked(true);
    main().get<forms::Button>("cxButton8").click();
    EXPECT_EQ(slurp(veri()), std::string(kHeader) + "me@example.org\tTrue\tTrue\tFalse\t\t\r\n");
    EXPECT_EQ(client.callsOf<service::KullaniciOlusturYeni12Params>().at(0).d_e_mail,
              "me@example.org");

    rt.advance(std::chrono::milliseconds(2000));
    mail().setText("");
    box("cxCheckBox5").setChecked(true);
    main().get<forms::Button>("cxButton8").click();
    EXPECT_EQ(slurp(veri()), std::string(kHeader) + "me@example.org\tTrue\tTrue\tTrue\t\t\r\n");

    // The next start reads it back.
    build();
    online->FormCreate();
    EXPECT_EQ(mail().text(), "me@example.org");
    EXPECT_TRUE(box("cxCheckBox3").checked());
    EXPECT_TRUE(box("cxCheckBox5").checked());
    EXPECT_TRUE(box("cxCheckBox4").checked());
}

TEST_F(NotificationTest, AnAddressLongerThanTheServiceKeepsIsRefusedNotCut) {
    mail().setText("first@example.org");
    main().get<forms::Button>("cxButton8").click();
    rt.advance(std::chrono::milliseconds(2000));

    const std::string tooLong = std::string(90, 'a') + "@example.org";  // 102 characters
    mail().setText(tooLong);
    main().get<forms::Button>("cxButton8").click();
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].request.text, kMailTooLong);
    EXPECT_EQ(slurp(veri()),
              std::string(kHeader) + "first@example.org\tFalse\tFalse\tFalse\t\t\r\n");
    EXPECT_EQ(client.callsOf<service::KullaniciOlusturYeni12Params>().size(), 1U);

    // Nor does a later load of the user record send it.
    online->userRecord().UserRecordLoad();
    EXPECT_FALSE(client.callsOf<service::KullaniciOlusturYeni12Params>().back().d_e_mail);
    // Exactly 100 characters is taken whole.
    mail().setText(std::string(88, 'b') + "@example.org");
    rt.advance(std::chrono::milliseconds(2000));
    main().get<forms::Button>("cxButton8").click();
    EXPECT_EQ(client.callsOf<service::KullaniciOlusturYeni12Params>().back().d_e_mail,
              std::string(88, 'b') + "@example.org");
}

TEST_F(NotificationTest, ADamagedFileIsSetAsideAndTheUserIsTold) {
    const std::string damaged =
        std::string(kHeader) + "me@example.org\tperhaps\tTrue\tFalse\t\t\r\n";
    write(veri(), damaged);
    online->FormCreate();
    EXPECT_TRUE(mail().text().empty());
    EXPECT_FALSE(box("cxCheckBox3").checked());
    EXPECT_FALSE(std::filesystem::exists(veri()));
    EXPECT_EQ(slurp(dataFolder / "veri.txt.bad"), damaged);
    rt.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_NE(dialogs.messages()[0].request.text.find("veri.txt.bad"), std::string::npos);
}

struct HelpTest : OnlineFixture {
    NavBar& bar() { return control<NavBar>(help_controls::TopicsWindow, help_controls::NavBar); }
};

TEST_F(HelpTest, TopicsFillTheirGroupsAndTheWindowShows) {
    client.answers.yardim_cagir = {{1, 0, 0, "Setup", "https://help.example/setup"},
                                   {2, 6, 0, "Tournament", "0"},
                                   {3, 9, 0, "Nowhere", "https://help.example/x"}};
    app->button("helpButton").click();
    EXPECT_TRUE(app->form(help_controls::TopicsWindow).visible());
    EXPECT_EQ(bar().groups()[0].links, (std::vector<std::string>{"Setup"}));
    EXPECT_EQ(bar().groups()[6].links, (std::vector<std::string>{"Tournament"}));
    EXPECT_EQ(online->help().topics().recordCount(), 3U);
    EXPECT_TRUE(bar().groups()[0].expanded);
    EXPECT_FALSE(bar().groups()[1].expanded);

    client.answers.yardim_cagir.clear();
    online->help().loadTopics();
    for (const auto& g : bar().groups()) EXPECT_TRUE(g.links.empty());
}

TEST_F(HelpTest, ALinkOpensOnlyWhenItIsAWebAddress) {
    struct Case {
        const char* link;
        bool opened;
        std::string_view message;
    };
    const Case cases[] = {
        {"https://help.example/a", true, ""},
        {"http://help.example/b", true, ""},
        {"0", false, kUnderConstruction},
        {"C:\\Windows\\notepad.exe", false, kNotAWebLink},
        {"file:///etc/passwd", false, kNotAWebLink},
        {"mailto:x@example.org", false, kNotAWebLink},
    };
    for (const auto& c : cases) {
        client.answers.yardim_cagir = {{1, 2, 0, "Topic", c.link}};
        online->help().loadTopics();
        shell.opened.clear();
        dialogs.clearRecords();
        bar().clickLink(2, 0);
        EXPECT_EQ(!shell.opened.empty(), c.opened) << c.link;
        if (!c.message.empty()) {
            ASSERT_EQ(dialogs.messages().size(), 1U) << c.link;
            EXPECT_EQ(dialogs.messages()[0].request.text, c.message);
        }
    }
}

TEST_F(HelpTest, TheMatchIsByTheStoredItemNotByPosition) {
    client.answers.yardim_cagir = {{1, 1, 5, "First in the group", "https://help.example/five"},
                                   {2, 1, 0, "Second in the group", "https://help.example/zero"}};
    online->help().loadTopics();
    bar().clickLink(1, 0);  // the first entry, whose stored Item is 5
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"https://help.example/zero"}));
    bar().clickLink(1, 1);  // no row has Item 1
    EXPECT_EQ(dialogs.messages().back().request.text, kUnderConstruction);
}

TEST_F(HelpTest, TheDuelPagesPictureButtonShowsTheSecondPictureModally) {
    std::optional<base::Rgb> shown;
    dialogs.answerModal([&shown](forms::Form& w) {
        const auto& slider = w.get<ImageSlider>(help_controls::Slider);
        shown = slider.pictures().at(static_cast<std::size_t>(slider.itemIndex())).pixel(0, 0);
        return forms::ModalResult::Cancel;
    });
    app->button("cxButton14").click();
    ASSERT_EQ(dialogs.modals().size(), 1U);
    EXPECT_EQ(dialogs.modals()[0].formName, "TFmYardim");
    EXPECT_EQ(shown, (base::Rgb{2, 2, 2}));
}

TEST_F(HelpTest, CaughtFishListOpensTheFishRecords) {
    EXPECT_FALSE(app->form("TFmBalikSkor").visible());
    app->button("cxButton17").click();
    EXPECT_TRUE(app->form("TFmBalikSkor").visible());
}

}  // namespace
}  // namespace brenvale::online::testing
