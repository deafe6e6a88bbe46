#include "tests/unit/online/online_fixture.h"

#include "service/service_error.h"

namespace brenvale::online::testing {
namespace {

using forms::CheckBox;
using forms::ComboBox;
using forms::MaskEdit;

struct UserRecordTest : OnlineFixture {};

TEST_F(UserRecordTest, EmptyAddressLeavesTheParameterUnsetAndAFilledOneIsSent) {
    online->userRecord().UserRecordLoad();
    main().get<MaskEdit>("cxMaskEdit1").setText("fisher@example.org");
    online->userRecord().UserRecordLoad();
    const auto calls = client.callsOf<service::KullaniciOlusturYeni12Params>();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_FALSE(calls[0].d_e_mail.has_value());
    EXPECT_EQ(calls[1].d_e_mail, "fisher@example.org");
    EXPECT_EQ(calls[0].d_makine_kodu, ids().d_makine_kodu);
    EXPECT_EQ(calls[0].d_makine_kodu_yeni, ids().d_makine_kodu_yeni);
}

TEST_F(UserRecordTest, AStoredZeroDoesNotUncheckRestartOptionsButClearsTheOthers) {
    for (auto n : {"cxCheckBox6", "cxCheckBox31", "cxCheckBox34", "cxCheckBox39", "cxCheckBox19"})
        main().get<CheckBox>(n).setChecked(true);
    control<CheckBox>("TFmBalikYildizYakala", "cxCheckBox13").setChecked(true);
    online->userRecord().UserRecordLoad();  // every stored value 0

    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox6").checked());
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox31").checked());
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox34").checked());
    EXPECT_FALSE(main().get<CheckBox>("cxCheckBox39").checked());
    EXPECT_FALSE(main().get<CheckBox>("cxCheckBox19").checked());
    EXPECT_FALSE(control<CheckBox>("TFmBalikYildizYakala", "cxCheckBox13").checked());
}

TEST_F(UserRecordTest, StoredOptionsReachTheirControlsAndAreNotSentBack) {
    auto& r = client.answers.kullanici_olustur_yeni_12;
    r.o_chat_varmi = 3;
    r.o_yb_restart_active = 1;
    r.o_yb_simulate_mouse_2 = 1;
    r.o_yb_mouse_x1 = 640;
    r.o_yb_mouse_wait4 = 9;
    r.o_restart_emilator = "BlueStacks 5";
    r.o_restart_icon_konumu = 4;
    r.o_tekrar_restart_bekleme_suresi = 3;
    r.o_yesil_paket_ac = 1;
    r.o_strike_bekleme_suresi = 4;
    r.o_kullanici_tanimli_restart = 2;
    r.o_EkranGoruntusu15 = 1;
    r.o_blue560 = 1;
    online->userRecord().UserRecordLoad();

    EXPECT_EQ(app->state().ChatSayisi, 3);
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox6").checked());
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox32").checked());
    EXPECT_FALSE(main().get<CheckBox>("cxCheckBox33").checked());
    EXPECT_EQ(main().get<MaskEdit>("cxMaskEdit19").text(), "640");
    EXPECT_EQ(main().get<MaskEdit>("cxMaskEdit30").text(), "9");
    EXPECT_EQ(main().get<MaskEdit>("cxMaskEdit45").text(), "BlueStacks 5");
    EXPECT_EQ(main().get<MaskEdit>("cxMaskEdit46").text(), "4");
    EXPECT_EQ(main().get<ComboBox>("cxComboBox32").itemIndex(), 3);
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox39").checked());
    EXPECT_EQ(main().get<ComboBox>("cxComboBox11").itemIndex(), 4);
    EXPECT_EQ(main().get<ComboBox>("cxComboBox31").itemIndex(), 2);
    EXPECT_TRUE(control<CheckBox>("TFmBalikYildizYakala", "cxCheckBox15").checked());
    EXPECT_TRUE(main().get<CheckBox>("cxCheckBox19").checked());
    // Restoring is not the user changing the options.
    EXPECT_TRUE(client.callsOf<service::KullaniciAyarKaydet1Params>().empty());
    EXPECT_TRUE(client.callsOf<service::OnikiOnucYildizKaydetParams>().empty());
    EXPECT_FALSE(app->state().Durdur);
}

TEST_F(UserRecordTest, TheInstallationIdentifierIsCreatedOnceAndReported) {
    online->userRecord().UserRecordLoad();
    store.values[std::string(kInstallationIdKey)] = "{AAAAAAAA-0000-4000-8000-000000000000}";
    online->userRecord().UserRecordLoad();
    const auto calls = client.callsOf<service::KullaniciTakipEkleParams>();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].d_guid, "{11111111-2222-4333-8444-555555555555}");
    EXPECT_EQ(calls[1].d_guid, "{AAAAAAAA-0000-4000-8000-000000000000}");
    EXPECT_EQ(client.procedures().front(), "kullanici_olustur_yeni_12");
}

TEST_F(UserRecordTest, NewGuidsHaveTheRegistryForm) {
    const std::string g = newGuidText();
    ASSERT_EQ(g.size(), 38U);
    EXPECT_EQ(g.front(), '{');
    EXPECT_EQ(g.back(), '}');
    EXPECT_EQ(g[9], '-');
    EXPECT_EQ(g[15], '4');
    EXPECT_NE(g, newGuidText());
}

TEST_F(UserRecordTest, SettingsSaveSendsTheThreeOptionsAndGreysTheButton) {
    main().get<CheckBox>("cxCheckBox39").setChecked(true);
    main().get<ComboBox>("cxComboBox11").setItemIndex(1);
    main().get<forms::Button>("cxButton19").click();
    auto calls = client.callsOf<service::KullaniciAyarKaydet1Params>();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].d_yesil_paket_ac, 1);
    EXPECT_EQ(calls[0].d_strike_bekleme_suresi, 1);
    EXPECT_EQ(calls[0].d_blue560, 0);
    EXPECT_FALSE(main().get<forms::Button>("cxButton19").enabled());
    rt.advance(std::chrono::milliseconds(2000));
    EXPECT_TRUE(main().get<forms::Button>("cxButton19").enabled());
    // The BlueStacks fix saves when the user changes it.
    main().get<CheckBox>("cxCheckBox19").setChecked(true);
    calls = client.callsOf<service::KullaniciAyarKaydet1Params>();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].d_blue560, 1);
}

// A save the service did not take: said once, kept in the controls (and the user store), and
// sent later by the retry pause, by the next load or by the next run's load; the stored values
// must not overwrite the user's.
TEST_F(UserRecordTest, ASaveTheServiceMissedIsSaidOnceKeptAndSentLater) {
    enum class Via { RetryPause, NextLoad, NextRun };
    for (const Via via : {Via::RetryPause, Via::NextLoad, Via::NextRun}) {
        SCOPED_TRACE(static_cast<int>(via));
        build();
        client.answers.kullanici_olustur_yeni_12.o_strike_bekleme_suresi = 0;
        client.failOn("kullanici_ayar_kaydet_1", "Lost connection to server");
        const auto before = client.callsOf<service::KullaniciAyarKaydet1Params>().size();
        main().get<ComboBox>("cxComboBox11").setItemIndex(3);
        try {
            main().get<forms::Button>("cxButton19").click();
            ADD_FAILURE() << "the failed save was not reported";
        } catch (const service::ServiceError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(kSettingsNotSaved, 0), 0U) << e.what();
        }
        EXPECT_NO_THROW(rt.advance(kSettingsRetryPause * 3));  // quiet tries while it is down
        EXPECT_EQ(client.callsOf<service::KullaniciAyarKaydet1Params>().size(), before + 4);
        client.clearFailures();
        if (via == Via::RetryPause) rt.advance(kSettingsRetryPause);
        if (via == Via::NextRun) build();
        if (via != Via::RetryPause) online->userRecord().UserRecordLoad();
        EXPECT_EQ(main().get<ComboBox>("cxComboBox11").itemIndex(), 3);
        const auto calls = client.callsOf<service::KullaniciAyarKaydet1Params>();
        ASSERT_EQ(calls.size(), before + 5);
        EXPECT_EQ(calls.back().d_strike_bekleme_suresi, 3);
        EXPECT_EQ(calls.back().d_makine_kodu_yeni, calls.front().d_makine_kodu_yeni);
        rt.advance(kSettingsRetryPause * 2);  // sent: no more tries
        EXPECT_EQ(client.callsOf<service::KullaniciAyarKaydet1Params>().size(), before + 5);
        EXPECT_EQ(store.values.at(std::string(kUnsavedSettingsKey)), "");
    }
}

TEST_F(UserRecordTest, WithoutAServiceASaveSaysSoAndKeepsNothing) {
    client.failOn("kullanici_ayar_kaydet_1", "The remote data service is not configured.",
                  service::ServiceError::Reason::NotConfigured);
    main().get<ComboBox>("cxComboBox11").setItemIndex(3);
    try {
        main().get<forms::Button>("cxButton19").click();
        ADD_FAILURE() << "the failed save was not reported";
    } catch (const service::ServiceError& e) {
        EXPECT_STREQ(e.what(), "The remote data service is not configured.");
    }
    const auto tries = client.callsOf<service::KullaniciAyarKaydet1Params>().size();
    rt.advance(kSettingsRetryPause * 3);
    EXPECT_EQ(client.callsOf<service::KullaniciAyarKaydet1Params>().size(), tries);
    const auto kept = store.values.find(std::string(kUnsavedSettingsKey));
    EXPECT_TRUE(kept == store.values.end() || kept->second.empty());
}

TEST_F(UserRecordTest, DamagedKeptSettingsAreDroppedNotSent) {
    for (const char* text : {"1,3", "1,3,0x", "2,3,0", "1,-1,0", "a,b,c"}) {
        store.values[std::string(kUnsavedSettingsKey)] = text;
        build();
        online->userRecord().UserRecordLoad();
        rt.advance(kSettingsRetryPause);
        EXPECT_TRUE(client.callsOf<service::KullaniciAyarKaydet1Params>().empty()) << text;
        EXPECT_EQ(store.values.at(std::string(kUnsavedSettingsKey)), "") << text;
    }
}

TEST_F(UserRecordTest, RestartSavesSendThePageAsItIs) {
    main().get<CheckBox>("cxCheckBox6").setChecked(true);
    main().get<MaskEdit>("cxMaskEdit22").setText("300");
    main().get<MaskEdit>("cxMaskEdit45").setText("LDPlayer");
    main().get<ComboBox>("cxComboBox31").setItemIndex(5);
    online->restartSettings().RestartSettingsSave();
    online->restartSettings().ScheduledRestartSave();
    const auto r = client.callsOf<service::RestartDuzenle3Params>();
    ASSERT_EQ(r.size(), 1U);
    EXPECT_EQ(r[0].d_yb_restart_active, 1);
    EXPECT_EQ(r[0].d_yb_mouse_x2, 300);
    EXPECT_EQ(r[0].d_yb_mouse_wait1, 5);
    EXPECT_EQ(r[0].d_restart_emilator, "LDPlayer");
    EXPECT_EQ(r[0].d_tekrar_restart_bekleme_suresi, 1);
    const auto s = client.callsOf<service::KullaniciTanimliRestartKaydetParams>();
    ASSERT_EQ(s.size(), 1U);
    EXPECT_EQ(s[0].d_dakika, 5);
    EXPECT_FALSE(main().get<forms::Button>("cxButton32").enabled());
    EXPECT_FALSE(main().get<forms::Button>("cxButton36").enabled());
}

}  // namespace
}  // namespace brenvale::online::testing
