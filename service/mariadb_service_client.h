#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "service/service_client.h"
#include "service/service_config.h"

namespace brenvale::service {

// The service client over MariaDB Connector/C. Every call is a prepared "CALL name(?, …)" with
// bound parameters; OUT parameters come back as the server's OUT-parameter result set. The
// connection speaks latin5, runs with auto-commit off and commits after each call. A call that
// finds the connection lost reconnects and runs once more.
class MariaDbServiceClient : public ServiceClient {
public:
    // Connects lazily, at the first call or at connect().
    MariaDbServiceClient(ServiceConfig config, std::string password,
                         std::chrono::seconds timeout = std::chrono::seconds(20));
    ~MariaDbServiceClient() override;
    MariaDbServiceClient(const MariaDbServiceClient&) = delete;
    MariaDbServiceClient& operator=(const MariaDbServiceClient&) = delete;

    // Opens the connection now; throws ServiceError when it cannot.
    void connect();
    [[nodiscard]] bool connected() const;
    void disconnect();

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

    class Connection;  // the Connector/C handle and the generic call; defined in the .cpp

private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace brenvale::service
