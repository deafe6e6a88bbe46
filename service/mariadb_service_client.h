#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/client_options.h"
#include "service/machine_id.h"
#include "service/service_client.h"
#include "service/service_config.h"

namespace brenvale::service {

class ProcedureCaller;  // service/procedure_caller.h

// The service client over MariaDB Connector/C. Every call is a prepared "CALL name(?, …)" with
// bound parameters, bound by name: the procedures' parameter lists are read from the server once
// per connection, and our named values go in the server's order. A procedure whose parameters do
// not match ours by name is not called; the call fails with a message saying so. OUT parameters
// come back as the server's OUT-parameter result set. The connection is TLS with the server's
// certificate and host name verified (plain TCP only to a loopback address when the
// configuration asks), speaks latin5, runs with auto-commit off and commits after each call. A
// call that finds the connection lost reconnects and runs once more.
class MariaDbServiceClient : public ServiceClient {
public:
    // Connects lazily, at the first call or at connect().
    MariaDbServiceClient(ServiceConfig config, std::string password, ClientOptions options = {});
    ~MariaDbServiceClient() override;
    MariaDbServiceClient(const MariaDbServiceClient&) = delete;
    MariaDbServiceClient& operator=(const MariaDbServiceClient&) = delete;

    // Opens the connection now; throws ServiceError when it cannot.
    void connect();
    // Safe to ask while a call runs on a worker.
    [[nodiscard]] bool connected() const;
    // The account the open connection is logged in with; empty when closed.
    [[nodiscard]] std::string account() const;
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

private:
    std::unique_ptr<ProcedureCaller> connection_;
};

}  // namespace brenvale::service
