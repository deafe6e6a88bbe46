#include "service/fake_service_client.h"

#include <gtest/gtest.h>

#include "service/service_error.h"

namespace brenvale::service {
namespace {

TEST(FakeServiceClient, RecordsEachCallWithItsParametersInOrder) {
    FakeServiceClient fake;
    fake.kullanici_kontrol_2({"111"});
    fake.versiyon_kontrol_2();
    fake.kullanici_manuel_guncelle({"222"});
    fake.chat_ekle({"111", "selam", 1});

    EXPECT_EQ(fake.procedures(),
              (std::vector<std::string>{"kullanici_kontrol_2", "versiyon_kontrol_2",
                                        "kullanici_manuel_guncelle", "chat_ekle"}));
    ASSERT_EQ(fake.callsOf<ChatEkleParams>().size(), 1U);
    EXPECT_EQ(fake.callsOf<ChatEkleParams>()[0].d_mesaj, "selam");
    EXPECT_EQ(fake.callsOf<KullaniciManuelGuncelleParams>()[0].d_makine_kodu_yeni, "222");
}

TEST(FakeServiceClient, AnswersWhatTheTestScripted) {
    FakeServiceClient fake;
    fake.answers.kullanici_kontrol_2.o_manuel_guncelle = 1;
    fake.answers.versiyon_kontrol_2 = {{"2.0.0.0", "-a", "https://x/1", "https://x/2"}};
    fake.answers.resim_cagir_yeni = std::vector<ResimRow>(11, ResimRow{{0x42, 0x4D}});

    EXPECT_EQ(fake.kullanici_kontrol_2({"1"}).o_manuel_guncelle, 1);
    EXPECT_EQ(fake.versiyon_kontrol_2().at(0).versiyon, "2.0.0.0");
    EXPECT_EQ(fake.resim_cagir_yeni({"1"}).size(), 11U);
}

// A first load gets the history, later fetches what the test queued next, then nothing.
TEST(FakeServiceClient, ChatFetchesComeFromAQueue) {
    FakeServiceClient fake;
    fake.answers.chat_cagir = {{{1, "hi"}, {0, "hello"}}, {{0, "new"}}};
    EXPECT_EQ(fake.chat_cagir({"1", 1}).size(), 2U);
    EXPECT_EQ(fake.chat_cagir({"1", 2}), (std::vector<ChatRow>{{0, "new"}}));
    EXPECT_TRUE(fake.chat_cagir({"1", 2}).empty());
    EXPECT_EQ(fake.callsOf<ChatCagirParams>().at(1).d_getirilecek_data, 2);
}

TEST(FakeServiceClient, AFailingProcedureThrowsButIsStillRecorded) {
    FakeServiceClient fake;
    fake.failOn("kullanici_resim_gonder", "Service call kullanici_resim_gonder failed: gone");
    KullaniciResimGonderParams upload{"1", Bytes{1, 2, 3}, std::nullopt, std::nullopt};
    EXPECT_THROW(fake.kullanici_resim_gonder(upload), ServiceError);
    EXPECT_EQ(fake.callsOf<KullaniciResimGonderParams>().size(), 1U);
    EXPECT_NO_THROW(fake.balik_sayisi_arttir({"1", "duzenle", 1}));

    fake.clearFailures();
    EXPECT_NO_THROW(fake.kullanici_resim_gonder(upload));
}

}  // namespace
}  // namespace brenvale::service
