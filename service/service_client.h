#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brenvale::service {

// The service is used only through these stored procedures. Each has one typed method; the field
// names are the procedures' own parameter and column names, so a reader can match them one to one.
// Texts are UTF-8 here (the client converts them to and from the service's latin5); pictures are
// raw bytes. Every method throws ServiceError when the call fails.

using Bytes = std::vector<std::uint8_t>;

// --- user record ---

struct KullaniciOlusturYeni12Params {
    std::string d_makine_kodu;
    std::string d_makine_kodu_yeni;
    std::optional<std::string> d_e_mail;  // unset (NULL) keeps the stored address
};

// The options mirrored from the user record. A NULL from the service reads as 0 (or "").
struct KullaniciOlusturYeni12Result {
    int o_chat_varmi = 0;
    int o_yb_restart_active = 0;
    int o_yb_simulate_mouse_1 = 0;
    int o_yb_simulate_mouse_2 = 0;
    int o_yb_simulate_mouse_3 = 0;
    int o_yb_simulate_mouse_4 = 0;
    int o_yb_mouse_x1 = 0;
    int o_yb_mouse_y1 = 0;
    int o_yb_mouse_wait1 = 0;
    int o_yb_mouse_x2 = 0;
    int o_yb_mouse_y2 = 0;
    int o_yb_mouse_wait2 = 0;
    int o_yb_mouse_x3 = 0;
    int o_yb_mouse_y3 = 0;
    int o_yb_mouse_wait3 = 0;
    int o_yb_mouse_x4 = 0;
    int o_yb_mouse_y4 = 0;
    int o_yb_mouse_wait4 = 0;
    std::string o_restart_emilator;
    int o_restart_icon_konumu = 0;
    int o_tekrar_restart_bekleme_suresi = 0;
    int o_yesil_paket_ac = 0;
    int o_strike_bekleme_suresi = 0;
    int o_kullanici_tanimli_restart = 0;
    int o_EkranGoruntusu12 = 0;
    int o_EkranGoruntusu13 = 0;
    int o_EkranGoruntusu14 = 0;
    int o_EkranGoruntusu15 = 0;
    int o_blue560 = 0;

    bool operator==(const KullaniciOlusturYeni12Result&) const = default;
};

struct KullaniciTakipEkleParams {
    std::string d_makine_kodu;
    std::string d_guid;
};

struct KullaniciAyarKaydet1Params {
    std::string d_makine_kodu_yeni;
    int d_yesil_paket_ac = 0;  // small integer, 0 or 1
    int d_strike_bekleme_suresi = 0;
    int d_blue560 = 0;  // small integer, 0 or 1
};

// --- version check ---

struct KullaniciKontrol2Params {
    std::string d_makine_kodu;
};
struct KullaniciKontrol2Result {
    int o_manuel_guncelle = 0;
};

struct VersiyonKontrol2Params {};
struct VersiyonRow {
    std::string versiyon;
    std::string guncelleme_aciklama;
    std::string guncelleme_link;
    std::string guncelleme_link_2;
    bool operator==(const VersiyonRow&) const = default;
};

struct KullaniciManuelGuncelleParams {
    std::string d_makine_kodu_yeni;
};

// --- live chat ---

struct ChatDurumParams {
    std::string d_makine_kodu;
};
struct ChatDurumResult {
    int o_chat_durum = 0;
    int o_kullanici_chat_durum = 0;
};

struct ChatCagirParams {
    std::string d_makine_kodu;
    int d_getirilecek_data = 1;  // 1 = the whole history, 2 = only messages not fetched before
};
struct ChatRow {
    int kullanici_admin = 0;  // 1 marks a message written by the user
    std::string mesaj;
    bool operator==(const ChatRow&) const = default;
};

struct ChatEkleParams {
    std::string d_makine_kodu;
    std::string d_mesaj;
    int d_kullanici_admin = 1;
};

// --- catch records ---

struct BalikSayisiArttirParams {
    std::string d_makine_kodu_yeni;
    std::string d_emilator = "duzenle";
    int arttirilacak_islem = 1;  // small integer: 1 Cast, 2 Duel, 3 Cup Drop, 4 the others
};
struct BalikSayisiArttirResult {
    int o_chat_varmi = 0;
};

// One upload carries one picture; the two others stay unset (NULL).
struct KullaniciResimGonderParams {
    std::string d_makine_kodu;
    std::optional<Bytes> d_cast_resim;
    std::optional<Bytes> d_duel_resim;
    std::optional<Bytes> d_fishing_battle_resim;
};

struct OnikiOnucYildizKaydetParams {
    std::string d_makine_kodu_yeni;
    int d_12 = 0;  // small integers, 0 or 1
    int d_13 = 0;
    int d_14 = 0;
    int d_15 = 0;
};

// --- help ---

struct YardimCagirParams {};
struct YardimRow {
    int sira = 0;
    int group_kod = 0;
    int item = 0;
    std::string item_caption;
    std::string link;
    bool operator==(const YardimRow&) const = default;
};

// --- templates ---

struct ResimCagirYeniParams {
    std::string d_makine_kodu_yeni;
};
struct ResimRow {
    Bytes resim;  // a bitmap image's bytes, empty when the row has none
    bool operator==(const ResimRow&) const = default;
};

// --- restart settings ---

struct RestartDuzenle3Params {
    std::string d_makine_kodu_yeni;
    int d_yb_restart_active = 0;  // small integers, 0 or 1
    int d_yb_simulate_mouse_1 = 0;
    int d_yb_simulate_mouse_2 = 0;
    int d_yb_simulate_mouse_3 = 0;
    int d_yb_simulate_mouse_4 = 0;
    int d_yb_mouse_x1 = 0;
    int d_yb_mouse_y1 = 0;
    int d_yb_mouse_wait1 = 0;
    int d_yb_mouse_x2 = 0;
    int d_yb_mouse_y2 = 0;
    int d_yb_mouse_wait2 = 0;
    int d_yb_mouse_x3 = 0;
    int d_yb_mouse_y3 = 0;
    int d_yb_mouse_wait3 = 0;
    int d_yb_mouse_x4 = 0;
    int d_yb_mouse_y4 = 0;
    int d_yb_mouse_wait4 = 0;
    std::string d_restart_emilator;
    int d_restart_icon_konumu = 0;
    int d_tekrar_restart_bekleme_suresi = 0;
};

struct KullaniciTanimliRestartKaydetParams {
    std::string d_makine_kodu_yeni;
    int d_dakika = 0;  // small integer: item index of the scheduled-restart list
};

// The remote service. One implementation talks to MariaDB; a fake one serves the tests.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    virtual KullaniciOlusturYeni12Result kullanici_olustur_yeni_12(
        const KullaniciOlusturYeni12Params& p) = 0;
    virtual void kullanici_takip_ekle(const KullaniciTakipEkleParams& p) = 0;
    virtual void kullanici_ayar_kaydet_1(const KullaniciAyarKaydet1Params& p) = 0;

    virtual KullaniciKontrol2Result kullanici_kontrol_2(const KullaniciKontrol2Params& p) = 0;
    virtual std::vector<VersiyonRow> versiyon_kontrol_2() = 0;
    virtual void kullanici_manuel_guncelle(const KullaniciManuelGuncelleParams& p) = 0;

    virtual ChatDurumResult chat_durum(const ChatDurumParams& p) = 0;
    virtual std::vector<ChatRow> chat_cagir(const ChatCagirParams& p) = 0;
    virtual void chat_ekle(const ChatEkleParams& p) = 0;

    virtual BalikSayisiArttirResult balik_sayisi_arttir(const BalikSayisiArttirParams& p) = 0;
    virtual void kullanici_resim_gonder(const KullaniciResimGonderParams& p) = 0;
    virtual void oniki_onuc_yildiz_kaydet(const OnikiOnucYildizKaydetParams& p) = 0;

    virtual std::vector<YardimRow> yardim_cagir() = 0;
    virtual std::vector<ResimRow> resim_cagir_yeni(const ResimCagirYeniParams& p) = 0;

    virtual void restart_duzenle_3(const RestartDuzenle3Params& p) = 0;
    virtual void kullanici_tanimli_restart_kaydet(const KullaniciTanimliRestartKaydetParams& p) = 0;
};

}  // namespace brenvale::service
