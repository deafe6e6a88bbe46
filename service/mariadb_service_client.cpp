#include "service/mariadb_service_client.h"

#include <string_view>
#include <utility>
#include <vector>

#include "service/procedure_caller.h"

namespace brenvale::service {

// ---- the client ----

MariaDbServiceClient::MariaDbServiceClient(ServiceConfig config, std::string password,
                                           ClientOptions options)
    : connection_(std::make_unique<ProcedureCaller>(std::move(config), std::move(password),
                                                    std::move(options))) {}

MariaDbServiceClient::~MariaDbServiceClient() = default;

void MariaDbServiceClient::connect() {
    connection_->open();
}
bool MariaDbServiceClient::connected() const {
    return connection_->isOpen();
}
std::string MariaDbServiceClient::account() const {
    return connection_->account();
}
void MariaDbServiceClient::disconnect() {
    connection_->close();
}

namespace {

const Row& outRow(const Outcome& o) {
    return *o.out;
}  // call() guarantees it when asked for

}  // namespace

KullaniciOlusturYeni12Result MariaDbServiceClient::kullanici_olustur_yeni_12(
    const KullaniciOlusturYeni12Params& p) {
    constexpr std::string_view name = "kullanici_olustur_yeni_12";
    const Outcome o = connection_->call(name, {in("d_makine_kodu", p.d_makine_kodu),
                                               in("d_makine_kodu_yeni", p.d_makine_kodu_yeni),
                                               in("d_e_mail", p.d_e_mail),
                                               out("o_chat_varmi"),
                                               out("o_yb_restart_active"),
                                               out("o_yb_simulate_mouse_1"),
                                               out("o_yb_simulate_mouse_2"),
                                               out("o_yb_simulate_mouse_3"),
                                               out("o_yb_simulate_mouse_4"),
                                               out("o_yb_mouse_x1"),
                                               out("o_yb_mouse_y1"),
                                               out("o_yb_mouse_wait1"),
                                               out("o_yb_mouse_x2"),
                                               out("o_yb_mouse_y2"),
                                               out("o_yb_mouse_wait2"),
                                               out("o_yb_mouse_x3"),
                                               out("o_yb_mouse_y3"),
                                               out("o_yb_mouse_wait3"),
                                               out("o_yb_mouse_x4"),
                                               out("o_yb_mouse_y4"),
                                               out("o_yb_mouse_wait4"),
                                               out("o_restart_emilator"),
                                               out("o_restart_icon_konumu"),
                                               out("o_tekrar_restart_bekleme_suresi"),
                                               out("o_yesil_paket_ac"),
                                               out("o_strike_bekleme_suresi"),
                                               out("o_kullanici_tanimli_restart"),
                                               out("o_EkranGoruntusu12"),
                                               out("o_EkranGoruntusu13"),
                                               out("o_EkranGoruntusu14"),
                                               out("o_EkranGoruntusu15"),
                                               out("o_blue560")});
    const Reader r(outRow(o), name);
    KullaniciOlusturYeni12Result res;
    res.o_chat_varmi = r.integer("o_chat_varmi");
    res.o_yb_restart_active = r.integer("o_yb_restart_active");
    res.o_yb_simulate_mouse_1 = r.integer("o_yb_simulate_mouse_1");
    res.o_yb_simulate_mouse_2 = r.integer("o_yb_simulate_mouse_2");
    res.o_yb_simulate_mouse_3 = r.integer("o_yb_simulate_mouse_3");
    res.o_yb_simulate_mouse_4 = r.integer("o_yb_simulate_mouse_4");
    res.o_yb_mouse_x1 = r.integer("o_yb_mouse_x1");
    res.o_yb_mouse_y1 = r.integer("o_yb_mouse_y1");
    res.o_yb_mouse_wait1 = r.integer("o_yb_mouse_wait1");
    res.o_yb_mouse_x2 = r.integer("o_yb_mouse_x2");
    res.o_yb_mouse_y2 = r.integer("o_yb_mouse_y2");
    res.o_yb_mouse_wait2 = r.integer("o_yb_mouse_wait2");
    res.o_yb_mouse_x3 = r.integer("o_yb_mouse_x3");
    res.o_yb_mouse_y3 = r.integer("o_yb_mouse_y3");
    res.o_yb_mouse_wait3 = r.integer("o_yb_mouse_wait3");
    res.o_yb_mouse_x4 = r.integer("o_yb_mouse_x4");
    res.o_yb_mouse_y4 = r.integer("o_yb_mouse_y4");
    res.o_yb_mouse_wait4 = r.integer("o_yb_mouse_wait4");
    res.o_restart_emilator = r.text("o_restart_emilator");
    res.o_restart_icon_konumu = r.integer("o_restart_icon_konumu");
    res.o_tekrar_restart_bekleme_suresi = r.integer("o_tekrar_restart_bekleme_suresi");
    res.o_yesil_paket_ac = r.integer("o_yesil_paket_ac");
    res.o_strike_bekleme_suresi = r.integer("o_strike_bekleme_suresi");
    res.o_kullanici_tanimli_restart = r.integer("o_kullanici_tanimli_restart");
    res.o_EkranGoruntusu12 = r.integer("o_EkranGoruntusu12");
    res.o_EkranGoruntusu13 = r.integer("o_EkranGoruntusu13");
    res.o_EkranGoruntusu14 = r.integer("o_EkranGoruntusu14");
    res.o_EkranGoruntusu15 = r.integer("o_EkranGoruntusu15");
    res.o_blue560 = r.integer("o_blue560");
    return res;
}

void MariaDbServiceClient::kullanici_takip_ekle(const KullaniciTakipEkleParams& p) {
    connection_->call("kullanici_takip_ekle",
                      {in("d_makine_kodu", p.d_makine_kodu), in("d_guid", p.d_guid)});
}

void MariaDbServiceClient::kullanici_ayar_kaydet_1(const KullaniciAyarKaydet1Params& p) {
    connection_->call(
        "kullanici_ayar_kaydet_1",
        {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni), in("d_yesil_paket_ac", p.d_yesil_paket_ac),
         in("d_strike_bekleme_suresi", p.d_strike_bekleme_suresi), in("d_blue560", p.d_blue560)});
}

KullaniciKontrol2Result MariaDbServiceClient::kullanici_kontrol_2(
    const KullaniciKontrol2Params& p) {
    constexpr std::string_view name = "kullanici_kontrol_2";
    const Outcome o =
        connection_->call(name, {in("d_makine_kodu", p.d_makine_kodu), out("o_manuel_guncelle")});
    return {Reader(outRow(o), name).integer("o_manuel_guncelle")};
}

std::vector<VersiyonRow> MariaDbServiceClient::versiyon_kontrol_2() {
    constexpr std::string_view name = "versiyon_kontrol_2";
    const Outcome o = connection_->call(name, {});
    std::vector<VersiyonRow> rows;
    for (const Row& row : o.rows) {
        const Reader r(row, name);
        rows.push_back({r.text("versiyon"), r.text("guncelleme_aciklama"),
                        r.text("guncelleme_link"), r.text("guncelleme_link_2")});
    }
    return rows;
}

void MariaDbServiceClient::kullanici_manuel_guncelle(const KullaniciManuelGuncelleParams& p) {
    connection_->call("kullanici_manuel_guncelle",
                      {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni)});
}

ChatDurumResult MariaDbServiceClient::chat_durum(const ChatDurumParams& p) {
    constexpr std::string_view name = "chat_durum";
    const Outcome o = connection_->call(name, {in("d_makine_kodu", p.d_makine_kodu),
                                               out("o_chat_durum"), out("o_kullanici_chat_durum")});
    const Reader r(outRow(o), name);
    return {r.integer("o_chat_durum"), r.integer("o_kullanici_chat_durum")};
}

std::vector<ChatRow> MariaDbServiceClient::chat_cagir(const ChatCagirParams& p) {
    constexpr std::string_view name = "chat_cagir";
    const Outcome o = connection_->call(name, {in("d_makine_kodu", p.d_makine_kodu),
                                               in("d_getirilecek_data", p.d_getirilecek_data)});
    std::vector<ChatRow> rows;
    for (const Row& row : o.rows) {
        const Reader r(row, name);
        rows.push_back({r.integer("kullanici_admin"), r.text("mesaj")});
    }
    return rows;
}

void MariaDbServiceClient::chat_ekle(const ChatEkleParams& p) {
    connection_->call("chat_ekle", {in("d_makine_kodu", p.d_makine_kodu), in("d_mesaj", p.d_mesaj),
                                    in("d_kullanici_admin", p.d_kullanici_admin)});
}

BalikSayisiArttirResult MariaDbServiceClient::balik_sayisi_arttir(
    const BalikSayisiArttirParams& p) {
    constexpr std::string_view name = "balik_sayisi_arttir";
    const Outcome o = connection_->call(
        name, {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni), in("d_emilator", p.d_emilator),
               in("arttirilacak_islem", p.arttirilacak_islem), out("o_chat_varmi")});
    return {Reader(outRow(o), name).integer("o_chat_varmi")};
}

void MariaDbServiceClient::kullanici_resim_gonder(const KullaniciResimGonderParams& p) {
    connection_->call("kullanici_resim_gonder",
                      {in("d_makine_kodu", p.d_makine_kodu), in("d_cast_resim", p.d_cast_resim),
                       in("d_duel_resim", p.d_duel_resim),
                       in("d_fishing_battle_resim", p.d_fishing_battle_resim)});
}

void MariaDbServiceClient::oniki_onuc_yildiz_kaydet(const OnikiOnucYildizKaydetParams& p) {
    connection_->call("oniki_onuc_yildiz_kaydet",
                      {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni), in("d_12", p.d_12),
                       in("d_13", p.d_13), in("d_14", p.d_14), in("d_15", p.d_15)});
}

std::vector<YardimRow> MariaDbServiceClient::yardim_cagir() {
    constexpr std::string_view name = "yardim_cagir";
    const Outcome o = connection_->call(name, {});
    std::vector<YardimRow> rows;
    for (const Row& row : o.rows) {
        const Reader r(row, name);
        rows.push_back({r.integer("sira"), r.integer("group_kod"), r.integer("item"),
                        r.text("item_caption"), r.text("link")});
    }
    return rows;
}

std::vector<ResimRow> MariaDbServiceClient::resim_cagir_yeni(const ResimCagirYeniParams& p) {
    constexpr std::string_view name = "resim_cagir_yeni";
    const Outcome o = connection_->call(name, {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni)});
    std::vector<ResimRow> rows;
    for (const Row& row : o.rows) rows.push_back({Reader(row, name).bytes("resim")});
    return rows;
}

void MariaDbServiceClient::restart_duzenle_3(const RestartDuzenle3Params& p) {
    connection_->call("restart_duzenle_3",
                      {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni),
                       in("d_yb_restart_active", p.d_yb_restart_active),
                       in("d_yb_simulate_mouse_1", p.d_yb_simulate_mouse_1),
                       in("d_yb_simulate_mouse_2", p.d_yb_simulate_mouse_2),
                       in("d_yb_simulate_mouse_3", p.d_yb_simulate_mouse_3),
                       in("d_yb_simulate_mouse_4", p.d_yb_simulate_mouse_4),
                       in("d_yb_mouse_x1", p.d_yb_mouse_x1),
                       in("d_yb_mouse_y1", p.d_yb_mouse_y1),
                       in("d_yb_mouse_wait1", p.d_yb_mouse_wait1),
                       in("d_yb_mouse_x2", p.d_yb_mouse_x2),
                       in("d_yb_mouse_y2", p.d_yb_mouse_y2),
                       in("d_yb_mouse_wait2", p.d_yb_mouse_wait2),
                       in("d_yb_mouse_x3", p.d_yb_mouse_x3),
                       in("d_yb_mouse_y3", p.d_yb_mouse_y3),
                       in("d_yb_mouse_wait3", p.d_yb_mouse_wait3),
                       in("d_yb_mouse_x4", p.d_yb_mouse_x4),
                       in("d_yb_mouse_y4", p.d_yb_mouse_y4),
                       in("d_yb_mouse_wait4", p.d_yb_mouse_wait4),
                       in("d_restart_emilator", p.d_restart_emilator),
                       in("d_restart_icon_konumu", p.d_restart_icon_konumu),
                       in("d_tekrar_restart_bekleme_suresi", p.d_tekrar_restart_bekleme_suresi)});
}

void MariaDbServiceClient::kullanici_tanimli_restart_kaydet(
    const KullaniciTanimliRestartKaydetParams& p) {
    connection_->call("kullanici_tanimli_restart_kaydet",
                      {in("d_makine_kodu_yeni", p.d_makine_kodu_yeni), in("d_dakika", p.d_dakika)});
}

}  // namespace brenvale::service
