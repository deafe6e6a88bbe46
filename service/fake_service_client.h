#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "service/service_client.h"
#include "service/service_error.h"

namespace brenvale::service {

// A service client for tests of the features: it records every call with its parameters and
// answers with what the test put in `answers`. A test can make a procedure fail.
class FakeServiceClient : public ServiceClient {
public:
    using Params =
        std::variant<KullaniciOlusturYeni12Params, KullaniciTakipEkleParams,
                     KullaniciAyarKaydet1Params, KullaniciKontrol2Params, VersiyonKontrol2Params,
                     KullaniciManuelGuncelleParams, ChatDurumParams, ChatCagirParams,
                     ChatEkleParams, BalikSayisiArttirParams, KullaniciResimGonderParams,
                     OnikiOnucYildizKaydetParams, YardimCagirParams, ResimCagirYeniParams,
                     RestartDuzenle3Params, KullaniciTanimliRestartKaydetParams>;

    struct Call {
        std::string procedure;
        Params params;
    };

    // What each procedure answers. chat_cagir answers the front of its queue per call (then
    // nothing), so a test can script a first load and later fetches.
    struct Answers {
        KullaniciOlusturYeni12Result kullanici_olustur_yeni_12;
        KullaniciKontrol2Result kullanici_kontrol_2;
        std::vector<VersiyonRow> versiyon_kontrol_2;
        ChatDurumResult chat_durum;
        std::vector<std::vector<ChatRow>> chat_cagir;
        BalikSayisiArttirResult balik_sayisi_arttir;
        std::vector<YardimRow> yardim_cagir;
        std::vector<ResimRow> resim_cagir_yeni;
    };
    Answers answers;

    // Makes every later call of `procedure` throw ServiceError(message), until cleared.
    void failOn(std::string procedure, std::string message,
                ServiceError::Reason reason = ServiceError::Reason::Other);
    void clearFailures();

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    // The procedures called, in order.
    [[nodiscard]] std::vector<std::string> procedures() const;
    // The parameters of every call of the procedure whose parameter type is T.
    template <typename T>
    [[nodiscard]] std::vector<T> callsOf() const {
        std::vector<T> out;
        for (const Call& c : calls_) {
            if (const T* p = std::get_if<T>(&c.params)) out.push_back(*p);
        }
        return out;
    }

    KullaniciOlusturYeni12Result kullanici_olustur_yeni_12(
        const KullaniciOlusturYeni12Params& p) override;
    void kullanici_takip_ekle(const KullaniciTakipEkleParams& p) override;
    void kullanici_ayar_kaydet_1(const KullaniciAyarKaydet1Params& p) override;
    KullaniciKontrol2Result kullanici_kontrol_2(const KullaniciKontrol2Params& p) override;
    std::vector<VersiyonRow> versiyon_kontrol_2() override;
    void kullanici_manuel_guncelle(const KullaniciManuelGuncelleParams& p) override;
    ChatDurumResult chat_durum(const ChatDurumParams& p) override;
    std::vector<ChatRow> chat_cagir(const ChatCagirParams& p) override;
    void chat_ekle(const ChatEkleParams& p) override;
    BalikSayisiArttirResult balik_sayisi_arttir(const BalikSayisiArttirParams& p) override;
    void kullanici_resim_gonder(const KullaniciResimGonderParams& p) override;
    void oniki_onuc_yildiz_kaydet(const OnikiOnucYildizKaydetParams& p) override;
    std::vector<YardimRow> yardim_cagir() override;
    std::vector<ResimRow> resim_cagir_yeni(const ResimCagirYeniParams& p) override;
    void restart_duzenle_3(const RestartDuzenle3Params& p) override;
    void kullanici_tanimli_restart_kaydet(const KullaniciTanimliRestartKaydetParams& p) override;

private:
    // Records the call, then throws when the procedure was told to fail.
    void record(std::string_view procedure, Params params);

    std::vector<Call> calls_;
    std::map<std::string, std::pair<std::string, ServiceError::Reason>, std::less<>> failures_;
};

}  // namespace brenvale::service
