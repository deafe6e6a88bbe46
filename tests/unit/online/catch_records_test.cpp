#include "tests/unit/online/online_fixture.h"

#include "files/image_io.h"
#include "online/online_controls.h"
#include "online/online_windows.h"
#include "vision/bmp_io.h"

namespace brenvale::online::testing {
namespace {

namespace rc = records_controls;
namespace sc = screenshots_controls;
using namespace std::chrono_literals;

TEST(SaveImageAs, AddsJpgOnlyWhenMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"/x/fish", "/x/fish.jpg"},
        {"/x/fish.jpg", "/x/fish.jpg"},
        {"/x/fish.JPG", "/x/fish.JPG"},
        {"/x/fish.png", "/x/fish.png.jpg"},
        {"/x/fish.jpg.txt", "/x/fish.jpg.txt.jpg"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(withJpgExtension(chosen), std::filesystem::path(saved)) << chosen;
}

struct CatchRecordsTest : OnlineFixture {
    CatchRecords& records() { return online->catchRecords(); }
};

TEST_F(CatchRecordsTest, FishRecordsAppendAndReset) {
    records().appendFishRecord({"10:00:01", 1234, 7, 12, "LEGENDARY"});
    records().appendFishRecord({"10:02:00", 99, 7, 11, "A class name longer than twenty"});
    auto& grid = control<TableGrid>(rc::Window, rc::Grid);
    ASSERT_EQ(grid.table().recordCount(), 2U);
    EXPECT_EQ(grid.focusedRow(), 1);
    EXPECT_EQ(grid.table().integer(0, "Score"), 1234);
    EXPECT_EQ(grid.table().text(1, "BalikSinifi"), "A class name longer ");  // 20 characters
    control<forms::Button>(rc::Window, rc::ResetTable).click();
    EXPECT_EQ(grid.table().recordCount(), 0U);
}

TEST_F(CatchRecordsTest, StarCountersCountAndReset) {
    records().increaseStarCounter(11);
    records().increaseStarCounter(11);
    records().increaseStarCounter(15);
    records().increaseStarCounter(16);
    EXPECT_EQ(control<forms::Label>(rc::Window, "cxLabel11").caption(), "11 star : 2");
    EXPECT_EQ(control<forms::Label>(rc::Window, "cxLabel15").caption(), "15 star : 1");
    control<forms::Button>(rc::Window, rc::ResetCounters).click();
    EXPECT_EQ(records().starCount(11), 0);
    EXPECT_EQ(control<forms::Label>(rc::Window, "cxLabel11").caption(), "11 star : 0");
}

TEST_F(CatchRecordsTest, AStarScreenshotKeepsAJpegRowAndSavesIt) {
    records().BalikYildizResimKaydet("Cast", "EPIC", 13);
    auto& grid = control<TableGrid>(sc::Window, sc::Grid);
    ASSERT_EQ(grid.table().recordCount(), 1U);
    EXPECT_EQ(grid.table().text(0, "HangiIslem"), "Cast");
    EXPECT_EQ(grid.table().text(0, "BalisTuru"), "EPIC");
    EXPECT_EQ(grid.table().integer(0, "BalikYildiz"), 13);
    EXPECT_EQ(grid.table().text(0, "BalikYakalamaSaat"), "12:34:56");
    ASSERT_EQ(records().screenshotPictures().size(), 1U);
    EXPECT_TRUE(files::decodeJpeg(records().screenshotPictures()[0]).ok());
    EXPECT_EQ(control<PictureView>(sc::Window, sc::Preview).image().width(), 1280);

    dialogs.answerSaveFile(dataFolder / "catch.jpg");
    control<forms::Button>(sc::Window, sc::SaveImageAs).click();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "catch.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "catch.jpg.jpg"));
    EXPECT_EQ(dialogs.saveFiles()[0].request.filter, "JPEG graphics from DevExpress (*.jpg)|*.jpg");
}

TEST_F(CatchRecordsTest, ScreenshotOptionsAreStoredWhenTheUserChangesThem) {
    EXPECT_FALSE(records().screenshotOptionChecked(14));
    control<forms::CheckBox>(sc::Window, "cxCheckBox14").setChecked(true);
    EXPECT_TRUE(records().screenshotOptionChecked(14));
    const auto calls = client.callsOf<service::OnikiOnucYildizKaydetParams>();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ((std::vector{calls[0].d_12, calls[0].d_13, calls[0].d_14, calls[0].d_15}),
              (std::vector{0, 0, 1, 0}));
    EXPECT_FALSE(app->state().Durdur) << "saving the options must not undo a stop";
}

TEST_F(CatchRecordsTest, TheUsageCounterSetsChatSayisiAndIgnoresErrors) {
    client.answers.balik_sayisi_arttir.o_chat_varmi = 4;
    records().CatchCountIncrease(CatchProcess::Duel);
    EXPECT_EQ(app->state().ChatSayisi, 4);
    const auto p = client.callsOf<service::BalikSayisiArttirParams>().at(0);
    EXPECT_EQ(p.d_emilator, "duzenle");
    EXPECT_EQ(p.arttirilacak_islem, 2);
    client.failOn("balik_sayisi_arttir", "gone");
    EXPECT_NO_THROW(records().CatchCountIncrease(CatchProcess::Cast));
}

TEST_F(CatchRecordsTest, CountsTheServiceMissedAreKeptAndSentAfterThePause) {
    client.failOn("balik_sayisi_arttir", "Lost connection to server");
    records().CatchCountIncrease(CatchProcess::Cast);
    EXPECT_EQ(client.callsOf<service::BalikSayisiArttirParams>().size(), 1U);
    for (int i = 0; i < 6; ++i) {
        rt.advance(5s);
        records().CatchCountIncrease(CatchProcess::Duel);  // within the pause: not tried
    }
    EXPECT_EQ(client.callsOf<service::BalikSayisiArttirParams>().size(), 1U);
    EXPECT_EQ(records().unsentCatchCounts(), 7);
    client.clearFailures();
    rt.advance(kCountRetryPause);
    records().CatchCountIncrease(CatchProcess::Cast);  // the kept ones go, a few per catch
    records().CatchCountIncrease(CatchProcess::Cast);
    std::map<int, int> sent;
    for (const auto& p : client.callsOf<service::BalikSayisiArttirParams>())
        ++sent[p.arttirilacak_islem];
    EXPECT_EQ(sent, (std::map<int, int>{{1, 1 + 3}, {2, 6}}));  // with the first, failed try
    EXPECT_EQ(records().unsentCatchCounts(), 0);
}

TEST_F(CatchRecordsTest, UploadsAreOffUntilTheUserOptsInAndKeepTheChoice) {
    records().KullaniciResimGonder("cast");
    EXPECT_EQ(ownSurfaceReads, 0) << "nothing is read, let alone sent";
    EXPECT_TRUE(client.callsOf<service::KullaniciResimGonderParams>().empty());

    main().get<forms::CheckBox>(kUploadOption).setChecked(true);
    EXPECT_EQ(store.values.at(std::string(kUploadOptionKey)), "1");
    build();  // the next run
    EXPECT_TRUE(main().get<forms::CheckBox>(kUploadOption).checked());
}

TEST_F(CatchRecordsTest, NoUploadWithoutTheEmulatorWindowsOwnSurface) {
    main().get<forms::CheckBox>(kUploadOption).setChecked(true);
    emulatorThere = false;  // gone or minimised: the desktop is not read in its place
    records().KullaniciResimGonder("duel");
    EXPECT_EQ(ownSurfaceReads, 1);
    EXPECT_TRUE(client.callsOf<service::KullaniciResimGonderParams>().empty());
}

TEST_F(CatchRecordsTest, UploadsCarryABmpCropInTheColumnOfTheirKind) {
    main().get<forms::CheckBox>(kUploadOption).setChecked(true);
    struct Case {
        const char* kind;
        int width;
        int height;
    };
    for (const Case c : {Case{"cast", 90, 87}, Case{"duel", 300, 25}, Case{"battle", 90, 87}}) {
        records().KullaniciResimGonder(c.kind);
        auto bmp = vision::decodeBmp(records().uploadPicture());
        ASSERT_TRUE(bmp.ok()) << c.kind;
        EXPECT_EQ(bmp.value().width(), c.width);
        EXPECT_EQ(bmp.value().height(), c.height);
        EXPECT_EQ(bmp.value().pixel(0, 0), (base::Rgb{10, 20, 30}));
    }
    const auto sent = client.callsOf<service::KullaniciResimGonderParams>();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_TRUE(sent[0].d_cast_resim && !sent[0].d_duel_resim && !sent[0].d_fishing_battle_resim);
    EXPECT_TRUE(sent[1].d_duel_resim && !sent[1].d_cast_resim);
    EXPECT_TRUE(sent[2].d_fishing_battle_resim && !sent[2].d_cast_resim);
    client.failOn("kullanici_resim_gonder", "too big");
    EXPECT_NO_THROW(records().KullaniciResimGonder("cast"));
}

}  // namespace
}  // namespace brenvale::online::testing
