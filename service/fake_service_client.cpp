#include "service/fake_service_client.h"

#include "service/service_error.h"

namespace brenvale::service {

void FakeServiceClient::failOn(std::string procedure, std::string message,
                               ServiceError::Reason reason) {
    failures_[std::move(procedure)] = {std::move(message), reason};
}

void FakeServiceClient::clearFailures() {
    failures_.clear();
}

std::vector<std::string> FakeServiceClient::procedures() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& c : calls_) out.push_back(c.procedure);
    return out;
}

void FakeServiceClient::record(std::string_view procedure, Params params) {
    calls_.push_back({std::string(procedure), std::move(params)});
    if (const auto it = failures_.find(procedure); it != failures_.end()) {
        throw ServiceError(it->second.first, 0, it->second.second);
    }
}

KullaniciOlusturYeni12Result FakeServiceClient::kullanici_olustur_yeni_12(
    const KullaniciOlusturYeni12Params& p) {
    record("kullanici_olustur_yeni_12", p);
    return answers.kullanici_olustur_yeni_12;
}

void FakeServiceClient::kullanici_takip_ekle(const KullaniciTakipEkleParams& p) {
    record("kullanici_takip_ekle", p);
}

void FakeServiceClient::kullanici_ayar_kaydet_1(const KullaniciAyarKaydet1Params& p) {
    record("kullanici_ayar_kaydet_1", p);
}

KullaniciKontrol2Result FakeServiceClient::kullanici_kontrol_2(const KullaniciKontrol2Params& p) {
    record("kullanici_kontrol_2", p);
    return answers.kullanici_kontrol_2;
}

std::vector<VersiyonRow> FakeServiceClient::versiyon_kontrol_2() {
    record("versiyon_kontrol_2", VersiyonKontrol2Params{});
    return answers.versiyon_kontrol_2;
}

void FakeServiceClient::kullanici_manuel_guncelle(const KullaniciManuelGuncelleParams& p) {
    record("kullanici_manuel_guncelle", p);
}

ChatDurumResult FakeServiceClient::chat_durum(const ChatDurumParams& p) {
    record("chat_durum", p);
    return answers.chat_durum;
}

std::vector<ChatRow> FakeServiceClient::chat_cagir(const ChatCagirParams& p) {
    record("chat_cagir", p);
    if (answers.chat_cagir.empty()) return {};
    std::vector<ChatRow> rows = std::move(answers.chat_cagir.front());
    answers.chat_cagir.erase(answers.chat_cagir.begin());
    return rows;
}

void FakeServiceClient::chat_ekle(const ChatEkleParams& p) {
    record("chat_ekle", p);
}

BalikSayisiArttirResult FakeServiceClient::balik_sayisi_arttir(const BalikSayisiArttirParams& p) {
    record("balik_sayisi_arttir", p);
    return answers.balik_sayisi_arttir;
}

void FakeServiceClient::kullanici_resim_gonder(const KullaniciResimGonderParams& p) {
    record("kullanici_resim_gonder", p);
}

void FakeServiceClient::oniki_onuc_yildiz_kaydet(const OnikiOnucYildizKaydetParams& p) {
    record("oniki_onuc_yildiz_kaydet", p);
}

std::vector<YardimRow> FakeServiceClient::yardim_cagir() {
    record("yardim_cagir", YardimCagirParams{});
    return answers.yardim_cagir;
}

std::vector<ResimRow> FakeServiceClient::resim_cagir_yeni(const ResimCagirYeniParams& p) {
    record("resim_cagir_yeni", p);
    return answers.resim_cagir_yeni;
}

void FakeServiceClient::restart_duzenle_3(const RestartDuzenle3Params& p) {
    record("restart_duzenle_3", p);
}

void FakeServiceClient::kullanici_tanimli_restart_kaydet(
    const KullaniciTanimliRestartKaydetParams& p) {
    record("kullanici_tanimli_restart_kaydet", p);
}

}  // namespace brenvale::service
