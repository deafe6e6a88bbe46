#include "tests/unit/online/online_fixture.h"

#include "files/image_io.h"
#include "vision/bmp_io.h"
#include "vision/templates/catalogue.h"

namespace brenvale::online::testing {
namespace {

service::Bytes bmpOf(int w, int h, std::uint8_t v) {
    return vision::encodeBmp(base::Image(w, h, base::Rgb{v, v, v}));
}

std::vector<service::ResimRow> rows(int n) {
    std::vector<service::ResimRow> out;
    for (int i = 1; i <= n; ++i) out.push_back({bmpOf(4, 4, static_cast<std::uint8_t>(i))});
    return out;
}

TEST(Bmp, RoundTripsAndRefusesWhatItCannotTake) {
    base::Image img(5, 3);
    img.setPixel(4, 2, {1, 2, 3});
    img.setPixel(0, 0, {200, 100, 50});
    auto back = vision::decodeBmp(vision::encodeBmp(img));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), img);

    auto big = vision::encodeBmp(base::Image(1281, 1));
    auto shortOne = vision::encodeBmp(img);
    shortOne.resize(shortOne.size() - 1);
    auto compressed = vision::encodeBmp(img);
    compressed[30] = 1;  // RLE8
    const std::pair<const char*, service::Bytes> bad[] = {
        {"too wide", big},
        {"cut short", shortOne},
        {"compressed", compressed},
        {"not a bitmap", service::Bytes{'G', 'I', 'F', '8', '9', 'a'}},
        {"empty", {}},
    };
    for (const auto& [what, bytes] : bad) EXPECT_FALSE(vision::decodeBmp(bytes).ok()) << what;
}

TEST(ServicePicture, APngIsRefusedByTheSizeItsHeaderClaimsBeforeDecoding) {
    auto png = files::encodePng(base::Image(3, 2, base::Rgb{9, 9, 9}));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(decodeServicePicture(png.value()).value().width(), 3);

    // A header claiming 100000 x 100000 with nothing behind it: refused for its size, not for
    // the damage a decoder would find after allocating.
    service::Bytes huge(png.value().begin(), png.value().begin() + 33);
    for (std::size_t at : {16U, 20U}) {
        huge[at] = 0;
        huge[at + 1] = 0x01;
        huge[at + 2] = 0x86;
        huge[at + 3] = 0xA0;
    }
    const auto refused = decodeServicePicture(huge);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The picture is larger than the game screen.");
}

struct TemplateDownloadTest : OnlineFixture {
    TemplateDownloadFeature& feature() { return online->templates(); }
};

TEST_F(TemplateDownloadTest, TenRowsOrFewerReplaceNothing) {
    client.answers.resim_cagir_yeni = rows(10);
    feature().TemplateDownload();
    EXPECT_FALSE(feature().TemplatesLoaded());
    EXPECT_TRUE(library.picture("cxImage_Ibre").empty());
    EXPECT_EQ(client.callsOf<service::ResimCagirYeniParams>().at(0).d_makine_kodu_yeni,
              ids().d_makine_kodu_yeni);
}

TEST_F(TemplateDownloadTest, EveryRowOfTheTableReachesItsPicture) {
    client.answers.resim_cagir_yeni = rows(33);
    feature().TemplateDownload();
    EXPECT_TRUE(feature().TemplatesLoaded());
    for (int row = 1; row <= 33; ++row) {
        const auto* p = vision::pictureForServiceRow(row);
        if (p == nullptr) continue;
        const auto& img = library.picture(p->name);
        ASSERT_EQ(img.width(), 4) << p->name;
        EXPECT_EQ(img.pixel(0, 0).r, row) << p->name;
    }
    EXPECT_EQ(library.picture("cxImage_CastDuelloYeni").width(), 4);  // stored 10 x 5 replaced
}

TEST_F(TemplateDownloadTest, ABadPictureIsRefusedAndTheStoredOneKept) {
    client.answers.resim_cagir_yeni = rows(33);
    feature().TemplateDownload();
    auto next = rows(33);
    next[29].resim = {'B', 'M', 0, 0};    // row 30, cxImage_CastAl
    next[31].resim = bmpOf(2000, 10, 1);  // row 32, cxImage_Cast: larger than a screen
    next[2].resim = bmpOf(6, 6, 77);      // row 3 still fine
    client.answers.resim_cagir_yeni = next;
    feature().TemplateDownload();
    EXPECT_FALSE(feature().TemplatesLoaded());
    ASSERT_EQ(feature().refused().size(), 2U);
    EXPECT_EQ(feature().refused()[0].picture, "cxImage_CastAl");
    EXPECT_EQ(feature().refused()[1].picture, "cxImage_Cast");
    EXPECT_EQ(library.picture("cxImage_CastAl").pixel(0, 0).r, 30);  // the earlier one stays
    EXPECT_EQ(library.picture("cxImage_Ibre").width(), 6);
}

TEST_F(TemplateDownloadTest, FewerRowsThanTheTableNamesLeaveTheFlagDown) {
    client.answers.resim_cagir_yeni = rows(20);
    feature().TemplateDownload();
    EXPECT_FALSE(feature().TemplatesLoaded());
    EXPECT_EQ(library.picture("cxImage_12Yildiz").width(), 4);
}

TEST_F(TemplateDownloadTest, AProcessStartTriesOnceAndGoesOn) {
    client.failOn("resim_cagir_yeni", "timeout");
    EXPECT_FALSE(online->serviceStepAtProcessStart());
    EXPECT_EQ(client.callsOf<service::ResimCagirYeniParams>().size(), 1U);
    client.clearFailures();
    client.answers.resim_cagir_yeni = rows(33);
    EXPECT_TRUE(online->serviceStepAtProcessStart());
    const auto before = client.calls().size();
    EXPECT_TRUE(online->serviceStepAtProcessStart());
    EXPECT_EQ(client.calls().size(), before);
}

}  // namespace
}  // namespace brenvale::online::testing
