// The service client against a real MariaDB server holding the reference service. Run under
// scripts/with-mariadb.sh, which starts the server and exports BRENVALE_TEST_DB_*; without it
// every test here is skipped.
#include <mysql.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "service/machine_id.h"
#include "service/mariadb_service_client.h"
#include "service/service_error.h"
#include "tests/integration/service/test_server.h"

namespace brenvale::service {

// Readable failures for the rows the tests compare.
void PrintTo(const ChatRow& r, std::ostream* os) {
    *os << "{" << r.kullanici_admin << ", \"" << r.mesaj << "\"}";
}
void PrintTo(const VersiyonRow& r, std::ostream* os) {
    *os << "{" << r.versiyon << ", " << r.guncelleme_aciklama << "}";
}
void PrintTo(const YardimRow& r, std::ostream* os) {
    *os << "{" << r.sira << ", " << r.group_kod << ", " << r.item << ", " << r.item_caption << ", "
        << r.link << "}";
}

namespace {

using testing::AdminSql;
using testing::MemorySecretStore;
using testing::TestServer;
using Reason = ServiceError::Reason;

class ServiceIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = testing::testServer();
        if (!server_)
            GTEST_SKIP() << "BRENVALE_TEST_DB_HOST is not set (run under scripts/with-mariadb.sh)";
        // Each test is its own installation, so tests do not see each other's records.
        test_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ids_ = machineIdsFrom("integration-test:" + test_);
    }

    // The program's client of an installation: TLS required, its own account, registered at
    // the first connect.
    [[nodiscard]] std::unique_ptr<MariaDbServiceClient> client(const MachineIds& ids,
                                                               MemorySecretStore& secrets) const {
        ClientOptions o;
        o.installation = ids;
        o.secrets = &secrets;
        return std::make_unique<MariaDbServiceClient>(server_->config(), server_->password, o);
    }
    [[nodiscard]] std::unique_ptr<MariaDbServiceClient> client() { return client(ids_, secrets_); }
    // A client logged in with the given account only (no installation of its own).
    [[nodiscard]] std::unique_ptr<MariaDbServiceClient> clientAs(
        const std::string& user, const std::string& password,
        const std::string& database = "balik") const {
        ServiceConfig c = server_->config();
        c.user = user;
        c.database = database;
        return std::make_unique<MariaDbServiceClient>(c, password);
    }
    [[nodiscard]] AdminSql admin() const { return AdminSql(*server_); }

    // An account the administrator makes, reachable over TLS only; returns its password.
    std::string makeAccount(const std::string& user, const std::string& grants) {
        const std::string password = "Pw" + std::to_string(std::hash<std::string>{}(user));
        auto a = admin();
        a.query("DROP USER IF EXISTS '" + user + "'@'%'");
        a.query("CREATE USER '" + user + "'@'%' IDENTIFIED BY '" + password + "' REQUIRE SSL");
        for (std::size_t from = 0; from < grants.size();) {
            const auto end = std::min(grants.find(';', from), grants.size());
            a.query(grants.substr(from, end - from));
            from = end + 1;
        }
        return password;
    }
    // An operator of the chat: the program's procedures and the operator role.
    std::unique_ptr<MariaDbServiceClient> operatorClient() {
        const std::string user = "op" + std::to_string(std::hash<std::string>{}(test_) % 100000);
        const std::string password = makeAccount(
            user, "GRANT brenvale_service TO '" + user + "'@'%';GRANT " + "brenvale_operator TO '" +
                      user + "'@'%';SET DEFAULT ROLE " + "brenvale_service FOR '" + user + "'@'%'");
        return clientAs(user, password);
    }

    // A raw TLS connection, for what the program never does (plain SQL).
    [[nodiscard]] MYSQL* rawConnect(const std::string& user, const std::string& password) const {
        MYSQL* m = mysql_init(nullptr);
        const my_bool yes = 1;
        mysql_optionsv(m, MYSQL_OPT_SSL_ENFORCE, &yes);
        mysql_optionsv(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &yes);
        mysql_optionsv(m, MYSQL_OPT_SSL_CA, server_->ca.c_str());
        if (mysql_real_connect(m, server_->host.c_str(), user.c_str(), password.c_str(), "balik",
                               server_->port, nullptr, CLIENT_MULTI_RESULTS) == nullptr)
            ADD_FAILURE() << user << ": " << mysql_error(m);
        return m;
    }

    void registerUser(ServiceClient& c, std::optional<std::string> email = std::nullopt) {
        c.kullanici_olustur_yeni_12(
            {ids_.d_makine_kodu, ids_.d_makine_kodu_yeni, std::move(email)});
    }
    // A quoted machine identifier for the admin's SQL (digits only, so quoting is enough).
    [[nodiscard]] std::string quoted(const std::string& id) const { return "'" + id + "'"; }

    std::optional<TestServer> server_;
    std::string test_;
    MachineIds ids_;
    MemorySecretStore secrets_;
};

// Runs `call` and expects the server to refuse it with a message holding `expected`.
template <typename Call>
void expectRefused(Call&& call, const std::string& expected, const std::string& what) {
    try {
        call();
        ADD_FAILURE() << what << ": not refused";
    } catch (const ServiceError& e) {
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
            << what << ": " << e.what();
    }
}

// ---------------------------------------------------------------- accounts

TEST_F(ServiceIntegration, ANewInstallationRegistersAndLogsInWithItsOwnAccount) {
    auto c = client();
    c->connect();
    EXPECT_EQ(c->account(), installationAccountName(ids_));
    ASSERT_EQ(secrets_.kept.size(), 1U);
    EXPECT_EQ(secrets_.kept.at(installationAccountName(ids_)).size(), 32U);
    EXPECT_EQ(admin().scalar("SELECT hesap FROM kullanici WHERE makine_kodu = " +
                             quoted(ids_.d_makine_kodu)),
              installationAccountName(ids_));

    // The next run finds its password and logs straight in.
    auto again = client();
    EXPECT_EQ(again->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);
    EXPECT_EQ(again->account(), installationAccountName(ids_));
    EXPECT_EQ(admin().scalar("SELECT COUNT(*) FROM kullanici WHERE makine_kodu = " +
                             quoted(ids_.d_makine_kodu)),
              "1");
}

TEST_F(ServiceIntegration, AnInstallationCannotActWithAnothersIdentifiers) {
    const MachineIds other = machineIdsFrom("integration-test:the other one");
    MemorySecretStore otherSecrets;
    auto victim = client(other, otherSecrets);
    victim->kullanici_olustur_yeni_12(
        {other.d_makine_kodu, other.d_makine_kodu_yeni, std::string("victim@example.org")});

    auto c = client();
    c->connect();
    const std::string& k = other.d_makine_kodu;
    const std::string& y = other.d_makine_kodu_yeni;
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"take over the record and e-mail",
         [&] {
             c->kullanici_olustur_yeni_12({k, y, std::string("thief@example.org")});
         }},
        {"mixed identifiers",
         [&] {
             c->kullanici_olustur_yeni_12({ids_.d_makine_kodu, y, std::nullopt});
         }},
        {"track",
         [&] {
             c->kullanici_takip_ekle({k, "{guid}"});
         }},
        {"save settings",
         [&] {
             c->kullanici_ayar_kaydet_1({y, 1, 1, 1});
         }},
        {"forced update flag", [&] { (void)c->kullanici_kontrol_2({k}); }},
        {"clear the forced update", [&] { c->kullanici_manuel_guncelle({y}); }},
        {"chat status", [&] { (void)c->chat_durum({k}); }},
        {"read the chat",
         [&] {
             (void)c->chat_cagir({k, 1});
         }},
        {"write into the chat",
         [&] {
             c->chat_ekle({k, "hello", 1});
         }},
        {"usage counter",
         [&] {
             (void)c->balik_sayisi_arttir({y, "duzenle", 1});
         }},
        {"picture upload",
         [&] {
             c->kullanici_resim_gonder({k, Bytes{1}, {}, {}});
         }},
        {"screenshot options",
         [&] {
             c->oniki_onuc_yildiz_kaydet({y, 1, 1, 1, 1});
         }},
        {"templates", [&] { (void)c->resim_cagir_yeni({y}); }},
        {"restart settings",
         [&] {
             RestartDuzenle3Params p;
             p.d_makine_kodu_yeni = y;
             c->restart_duzenle_3(p);
         }},
        {"scheduled restart",
         [&] {
             c->kullanici_tanimli_restart_kaydet({y, 3});
         }},
    };
    for (const auto& [what, call] : calls)
        expectRefused(call, "does not belong to this account", what);

    auto a = admin();
    EXPECT_EQ(a.scalar("SELECT CONCAT(e_mail, '/', yesil_paket_ac, '/', ekran_goruntusu12) FROM "
                       "kullanici WHERE makine_kodu = " +
                       quoted(k)),
              "victim@example.org/0/0");
    EXPECT_EQ(a.scalar("SELECT COUNT(*) FROM chat_mesaj WHERE makine_kodu = " + quoted(k)), "0");
    EXPECT_EQ(a.scalar("SELECT COUNT(*) FROM kullanici_resim WHERE makine_kodu = " + quoted(k)),
              "0");
}

TEST_F(ServiceIntegration, OnlyAnOperatorWritesOperatorMessages) {
    auto c = client();
    registerUser(*c);
    expectRefused(
        [&] {
            c->chat_ekle({ids_.d_makine_kodu, "I am the operator", 0});
        },
        "Only an operator may write operator messages", "a user as the operator");

    operatorClient()->chat_ekle({ids_.d_makine_kodu, "Hangi emülatör?", 0});
    EXPECT_EQ(c->chat_cagir({ids_.d_makine_kodu, 1}),
              (std::vector<ChatRow>{{0, "Hangi emülatör?"}}));
}

TEST_F(ServiceIntegration, RegistrationCannotTakeOverAnExistingRecord) {
    auto owner = client();
    registerUser(*owner, "owner@example.org");

    // Another computer claiming the same identifiers, without the owner's password.
    MemorySecretStore impostorSecrets;
    auto impostor = client(ids_, impostorSecrets);
    try {
        impostor->connect();
        FAIL() << "registered over an existing record";
    } catch (const ServiceError& e) {
        EXPECT_EQ(e.reason(), Reason::Registration) << e.what();
        EXPECT_NE(std::string(e.what()).find("registered already"), std::string::npos) << e.what();
    }
    // Half of another's identifiers is refused as well.
    MemorySecretStore halfSecrets;
    auto half = client({ids_.d_makine_kodu, "4242"}, halfSecrets);
    EXPECT_THROW(half->connect(), ServiceError);

    EXPECT_EQ(owner->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);
    EXPECT_EQ(admin().scalar("SELECT CONCAT(hesap, '/', e_mail) FROM kullanici WHERE "
                             "makine_kodu = " +
                             quoted(ids_.d_makine_kodu)),
              installationAccountName(ids_) + "/owner@example.org");
}

TEST_F(ServiceIntegration, AccountsReachOnlyTheirProceduresAndNoTable) {
    client()->connect();
    struct Case {
        std::string user, password;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {server_->user,
         server_->password,
         {"CALL kullanici_kontrol_2('1', @x)", "CALL versiyon_kontrol_2()",
          "SELECT * FROM kullanici"}},
        {installationAccountName(ids_),
         secrets_.kept.at(installationAccountName(ids_)),
         {"SELECT * FROM kullanici", "SELECT resim FROM resim",
          "INSERT INTO chat_mesaj (makine_kodu, kullanici_admin, mesaj) VALUES ('1', 0, 'x')",
          "DELETE FROM versiyon", "CALL kurulum_kaydet('1', '2', 'abcdefghijklmnopqrstuvwxyz')",
          "CALL hesap_kodu_dogrula('1')"}},
    };
    for (const Case& c : cases) {
        MYSQL* m = rawConnect(c.user, c.password);
        for (const auto& sql : c.refused) {
            EXPECT_NE(mysql_query(m, sql.c_str()), 0) << c.user << ": " << sql;
            EXPECT_NE(std::string(mysql_error(m)).find("denied"), std::string::npos)
                << c.user << ": " << mysql_error(m);
        }
        mysql_close(m);
    }
}

// ---------------------------------------------------------------- parameters by name

TEST_F(ServiceIntegration, ParametersAreBoundByNameInTheServersOrder) {
    auto a = admin();
    a.query("DROP DATABASE IF EXISTS balik_sira");
    a.query("CREATE DATABASE balik_sira");
    a.query("CREATE TABLE balik_sira.kayit (ne VARCHAR(200))");
    // The same names as ours, in another order; and one procedure with other names.
    a.query(
        "CREATE PROCEDURE balik_sira.kullanici_ayar_kaydet_1(IN d_blue560 SMALLINT, "
        "IN d_strike_bekleme_suresi INT, IN d_makine_kodu_yeni VARCHAR(20), "
        "IN d_yesil_paket_ac SMALLINT) INSERT INTO balik_sira.kayit VALUES (CONCAT_WS(',', "
        "d_makine_kodu_yeni, d_yesil_paket_ac, d_strike_bekleme_suresi, d_blue560))");
    a.query(
        "CREATE PROCEDURE balik_sira.kullanici_kontrol_2(OUT o_manuel_guncelle INT, "
        "IN d_makine_kodu VARCHAR(20)) SET o_manuel_guncelle = d_makine_kodu * 2");
    a.query(
        "CREATE PROCEDURE balik_sira.chat_durum(IN d_makine VARCHAR(20), OUT o_chat_durum INT, "
        "OUT o_kullanici_chat_durum INT) INSERT INTO balik_sira.kayit VALUES ('called')");
    const std::string password =
        makeAccount("sira_test", "GRANT EXECUTE ON balik_sira.* TO 'sira_test'@'%'");
    auto c = clientAs("sira_test", password, "balik_sira");

    c->kullanici_ayar_kaydet_1({"123", 1, 4, 0});
    EXPECT_EQ(a.scalar("SELECT ne FROM balik_sira.kayit"), "123,1,4,0");
    EXPECT_EQ(c->kullanici_kontrol_2({"21"}).o_manuel_guncelle, 42);
    try {
        (void)c->chat_durum({"1"});
        FAIL() << "called a procedure whose parameters differ";
    } catch (const ServiceError& e) {
        EXPECT_EQ(e.reason(), Reason::ParameterMismatch);
        EXPECT_EQ(std::string(e.what()),
                  "The service's procedure chat_durum takes (IN d_makine, OUT o_chat_durum, OUT "
                  "o_kullanici_chat_durum), but this program sends (IN d_makine_kodu, OUT "
                  "o_chat_durum, OUT o_kullanici_chat_durum); it is not called");
    }
    EXPECT_EQ(a.scalar("SELECT COUNT(*) FROM balik_sira.kayit"), "1");  // never called
    a.query("DROP DATABASE balik_sira");
    a.query("DROP USER 'sira_test'@'%'");
}

// ---------------------------------------------------------------- transport

TEST_F(ServiceIntegration, TheServerIsReachedOnlyOverVerifiedTls) {
    struct Case {
        const char* what;
        std::function<void(ServiceConfig&)> change;
        Reason reason;
    };
    const Case cases[] = {
        {"a CA that did not sign the server's certificate",
         [&](ServiceConfig& c) { c.caFile = server_->otherCa; }, Reason::Certificate},
        {"a host name the certificate is not for", [](ServiceConfig& c) { c.host = "localhost"; },
         Reason::HostName},
        // The server refuses the login of any account that comes without TLS.
        {"plain TCP, even to this computer", [](ServiceConfig& c) { c.tls = TlsMode::Plain; },
         Reason::Login},
    };
    for (const Case& k : cases) {
        ServiceConfig config = server_->config();
        k.change(config);
        MariaDbServiceClient c(config, server_->password);
        try {
            c.connect();
            ADD_FAILURE() << k.what << ": connected";
        } catch (const ServiceError& e) {
            EXPECT_EQ(e.reason(), k.reason) << k.what << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).find(server_->password), std::string::npos);
        }
        EXPECT_FALSE(c.connected()) << k.what;
    }
}

TEST_F(ServiceIntegration, NoPasswordLessRootOverTcp) {
    for (const std::string& user : {std::string("root"), server_->adminUser}) {
        ServiceConfig config = server_->config();
        config.user = user;
        MariaDbServiceClient root(config, "");
        try {
            root.connect();
            ADD_FAILURE() << user << " logged in over TCP without a password";
        } catch (const ServiceError& e) {
            EXPECT_EQ(e.reason(), Reason::Login) << e.what();
        }
    }
}

// ---------------------------------------------------------------- user record

TEST_F(ServiceIntegration, UserRecordStartsWithDefaultsAndMirrorsWhatTheSavesStored) {
    auto c = client();
    const KullaniciOlusturYeni12Result fresh = c->kullanici_olustur_yeni_12(
        {ids_.d_makine_kodu, ids_.d_makine_kodu_yeni, "reel@example.org"});
    KullaniciOlusturYeni12Result expected;
    expected.o_yb_mouse_wait1 = expected.o_yb_mouse_wait2 = 10;
    expected.o_yb_mouse_wait3 = expected.o_yb_mouse_wait4 = 10;
    expected.o_strike_bekleme_suresi = 2;
    EXPECT_EQ(fresh, expected);

    RestartDuzenle3Params restart{ids_.d_makine_kodu_yeni,
                                  1,
                                  1,
                                  0,
                                  1,
                                  0,
                                  101,
                                  102,
                                  13,
                                  201,
                                  202,
                                  23,
                                  301,
                                  302,
                                  33,
                                  401,
                                  402,
                                  43,
                                  "Nox Çalışan İş",
                                  7,
                                  4};
    c->restart_duzenle_3(restart);
    c->kullanici_ayar_kaydet_1({ids_.d_makine_kodu_yeni, 1, 4, 1});
    c->oniki_onuc_yildiz_kaydet({ids_.d_makine_kodu_yeni, 1, 0, 1, 0});
    c->kullanici_tanimli_restart_kaydet({ids_.d_makine_kodu_yeni, 3});

    // Without an address the stored one stays.
    const KullaniciOlusturYeni12Result back =
        c->kullanici_olustur_yeni_12({ids_.d_makine_kodu, ids_.d_makine_kodu_yeni, std::nullopt});
    expected = {
        0, 1, 1, 0, 1, 0, 101, 102, 13, 201, 202, 23, 301, 302, 33, 401, 402, 43, "Nox Çalışan İş",
        7, 4, 1, 4, 3, 1, 0,   1,   0,  1};
    EXPECT_EQ(back, expected);
    EXPECT_EQ(admin().scalar("SELECT e_mail FROM kullanici WHERE makine_kodu_yeni = " +
                             quoted(ids_.d_makine_kodu_yeni)),
              "reel@example.org");
}

TEST_F(ServiceIntegration, InstallationIdentifierIsTrackedPerMachine) {
    auto c = client();
    const std::string guid = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    c->kullanici_takip_ekle({ids_.d_makine_kodu, guid});
    c->kullanici_takip_ekle({ids_.d_makine_kodu, guid});
    EXPECT_EQ(admin().scalar("SELECT sayi FROM kullanici_takip WHERE makine_kodu = " +
                             quoted(ids_.d_makine_kodu) + " AND guid = '" + guid + "'"),
              "2");
}

// ---------------------------------------------------------------- version check

TEST_F(ServiceIntegration, ForcedUpdateFlagAndVersionRows) {
    auto c = client();
    registerUser(*c);
    EXPECT_EQ(c->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);
    admin().query("UPDATE kullanici SET manuel_guncelle = 1 WHERE makine_kodu = " +
                  quoted(ids_.d_makine_kodu));
    EXPECT_EQ(c->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 1);
    c->kullanici_manuel_guncelle({ids_.d_makine_kodu_yeni});
    EXPECT_EQ(c->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);

    const std::vector<VersiyonRow> rows = c->versiyon_kontrol_2();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], (VersiyonRow{"1.0.0.0", "x -Şamandıra düzeltmesi -Yeni düello ekranı -",
                                    "https://updates.example.invalid/brenvale-1.0.0.0.exe",
                                    "https://updates.example.invalid/brenvale-1.0.0.0-full.exe"}));
}

// ---------------------------------------------------------------- live chat

TEST_F(ServiceIntegration, ChatStatusIsTheDeskAndTheUsersPermission) {
    auto c = client();
    registerUser(*c);
    const ChatDurumResult status = c->chat_durum({ids_.d_makine_kodu});
    EXPECT_EQ(status.o_chat_durum, 1);
    EXPECT_EQ(status.o_kullanici_chat_durum, 1);
}

TEST_F(ServiceIntegration, ChatModeOneLoadsTheHistoryAndModeTwoOnlyWhatIsNew) {
    auto c = client();
    registerUser(*c);
    auto desk = operatorClient();
    c->chat_ekle({ids_.d_makine_kodu, "Merhaba, balık gelmiyor", 1});
    desk->chat_ekle({ids_.d_makine_kodu, "Hangi emülatör?", 0});
    desk->chat_ekle({ids_.d_makine_kodu, "Şimdi bakıyoruz", 0});

    // The operator's two replies are waiting, and both counters report them.
    EXPECT_EQ(c->balik_sayisi_arttir({ids_.d_makine_kodu_yeni, "duzenle", 1}).o_chat_varmi, 2);
    EXPECT_EQ(c->kullanici_olustur_yeni_12({ids_.d_makine_kodu, ids_.d_makine_kodu_yeni, {}})
                  .o_chat_varmi,
              2);

    const std::vector<ChatRow> history{
        {1, "Merhaba, balık gelmiyor"}, {0, "Hangi emülatör?"}, {0, "Şimdi bakıyoruz"}};
    EXPECT_EQ(c->chat_cagir({ids_.d_makine_kodu, 1}), history);
    EXPECT_TRUE(c->chat_cagir({ids_.d_makine_kodu, 2}).empty());
    EXPECT_EQ(c->balik_sayisi_arttir({ids_.d_makine_kodu_yeni, "duzenle", 1}).o_chat_varmi, 0);

    c->chat_ekle({ids_.d_makine_kodu, "BlueStacks 5 kullanıyorum", 1});  // shown at once, not again
    desk->chat_ekle({ids_.d_makine_kodu, "Çözünürlüğü 1280 × 720 yapın", 0});
    EXPECT_EQ(c->chat_cagir({ids_.d_makine_kodu, 2}),
              (std::vector<ChatRow>{{0, "Çözünürlüğü 1280 × 720 yapın"}}));
    EXPECT_TRUE(c->chat_cagir({ids_.d_makine_kodu, 2}).empty());
    EXPECT_EQ(c->chat_cagir({ids_.d_makine_kodu, 1}).size(), 5U);
}

TEST_F(ServiceIntegration, TurkishTextTravelsAsLatin5AndBack) {
    auto c = client();
    c->chat_ekle({ids_.d_makine_kodu, "çşğüöıİĞŞÇÖÜ", 1});
    c->chat_ekle({ids_.d_makine_kodu, "5€ ðý", 1});
    // Stored as latin5 bytes, not as UTF-8 squeezed into latin5.
    EXPECT_EQ(admin().scalar("SELECT HEX(mesaj) FROM chat_mesaj WHERE makine_kodu = " +
                             quoted(ids_.d_makine_kodu) + " ORDER BY id LIMIT 1"),
              "E7FEF0FCF6FDDDD0DEC7D6DC");
    EXPECT_EQ(c->chat_cagir({ids_.d_makine_kodu, 1}),
              (std::vector<ChatRow>{{1, "çşğüöıİĞŞÇÖÜ"}, {1, "5? ??"}}));
}

// ---------------------------------------------------------------- catch records

TEST_F(ServiceIntegration, UsageCountersCountPerProcessCode) {
    auto c = client();
    registerUser(*c);
    for (int i = 0; i < 3; ++i) c->balik_sayisi_arttir({ids_.d_makine_kodu_yeni, "duzenle", 1});
    c->balik_sayisi_arttir({ids_.d_makine_kodu_yeni, "duzenle", 4});
    const auto rows =
        admin().query("SELECT emilator, islem, sayi FROM balik_sayisi WHERE makine_kodu_yeni = " +
                      quoted(ids_.d_makine_kodu_yeni) + " ORDER BY islem");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"duzenle", "1", "3"},
                                                           {"duzenle", "4", "1"}}));
}

TEST_F(ServiceIntegration, PictureUploadKeepsEveryByteAndLeavesTheOtherKindsNull) {
    auto c = client();
    Bytes picture(30000);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
    c->kullanici_resim_gonder({ids_.d_makine_kodu, std::nullopt, picture, std::nullopt});
    const auto rows = admin().query(
        "SELECT cast_resim, duel_resim, fishing_battle_resim FROM kullanici_resim "
        "WHERE makine_kodu = " +
        quoted(ids_.d_makine_kodu));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][0], "NULL");
    EXPECT_EQ(rows[0][1], std::string(picture.begin(), picture.end()));
    EXPECT_EQ(rows[0][2], "NULL");
}

// ---------------------------------------------------------------- help and templates

TEST_F(ServiceIntegration, HelpTopicsComeInOrderWithTheirFields) {
    auto c = client();
    const std::vector<YardimRow> rows = c->yardim_cagir();
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[1], (YardimRow{2, 0, 1, "Emülatör çözünürlüğü",
                                  "https://help.example.invalid/cozunurluk"}));
    EXPECT_EQ(rows[4], (YardimRow{5, 6, 0, "Grand Tournament", "0"}));
}

TEST_F(ServiceIntegration, TemplatePicturesArriveAsBlobRowsInOrder) {
    auto c = client();
    const std::vector<ResimRow> rows = c->resim_cagir_yeni({ids_.d_makine_kodu_yeni});
    ASSERT_GT(rows.size(), 10U);
    ASSERT_EQ(rows.size(), 33U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Bytes& bmp = rows[i].resim;
        ASSERT_EQ(bmp.size(), 102U) << "row " << i + 1;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(bmp[54], i + 1) << "row " << i + 1;  // the first pixel byte is the row number
        EXPECT_EQ(bmp.back(), i + 1);
    }
}

// ---------------------------------------------------------------- safety

TEST_F(ServiceIntegration, AWrongPasswordFailsWithoutShowingIt) {
    const std::string wrong = "Wrong-" + server_->password;
    MariaDbServiceClient c(server_->config(), wrong);
    try {
        (void)c.versiyon_kontrol_2();
        FAIL() << "logged in with a wrong password";
    } catch (const ServiceError& e) {
        const std::string message = e.what();
        EXPECT_EQ(e.reason(), Reason::Login) << message;
        EXPECT_NE(message.find("Access denied"), std::string::npos) << message;
        EXPECT_EQ(message.find(wrong), std::string::npos) << message;
    }
}

TEST_F(ServiceIntegration, AProcedureErrorIsReportedAndTheConnectionStaysUsable) {
    auto c = client();
    registerUser(*c);
    // Not this account's identifier: the server refuses it.
    try {
        c->kullanici_takip_ekle({std::string(40, '9'), "{guid}"});
        FAIL() << "the server took an over-long identifier";
    } catch (const ServiceError& e) {
        EXPECT_NE(std::string(e.what()).find("Service call kullanici_takip_ekle failed: "),
                  std::string::npos)
            << e.what();
        EXPECT_NE(e.code(), 0U);
    }
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_kullanici_chat_durum, 1);
}

// ---------------------------------------------------------------- lost connection

// Brings the server back up whatever the test did, so the tests after it find one.
class ServerRestarter {
public:
    explicit ServerRestarter(std::string control) : control_(std::move(control)) {}
    ~ServerRestarter() {
        if (stopped_) (void)start();
    }
    ServerRestarter(const ServerRestarter&) = delete;
    ServerRestarter& operator=(const ServerRestarter&) = delete;
    // Each waits (bounded, inside the script) until the server is down or answering.
    bool stop() {
        stopped_ = true;
        return std::system((control_ + " stop").c_str()) == 0;
    }
    bool start() {
        const bool ok = std::system((control_ + " start").c_str()) == 0;
        stopped_ = !ok;
        return ok;
    }

private:
    std::string control_;
    bool stopped_ = false;
};

TEST_F(ServiceIntegration, ACallAfterAServerRestartReconnectsAndRuns) {
    ASSERT_FALSE(server_->control.empty()) << "BRENVALE_TEST_DB_CONTROL is not set";
    auto c = client();
    registerUser(*c);
    ASSERT_TRUE(c->connected());
    ServerRestarter restarter(server_->control);

    // The client still holds the connection the restart broke: the call finds it gone,
    // reconnects and runs once more.
    ASSERT_TRUE(restarter.stop());
    ASSERT_TRUE(restarter.start());
    EXPECT_EQ(c->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_kullanici_chat_durum, 1);

    // With the server down the call fails with a clear error; once it is back, calls work again.
    ASSERT_TRUE(restarter.stop());
    try {
        (void)c->kullanici_kontrol_2({ids_.d_makine_kodu});
        FAIL() << "a call succeeded while the server was down";
    } catch (const ServiceError& e) {
        EXPECT_NE(std::string(e.what()).find("Service call kullanici_kontrol_2 failed"),
                  std::string::npos)
            << e.what();
    }
    ASSERT_TRUE(restarter.start());
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_chat_durum, 1);
}

TEST_F(ServiceIntegration, AKilledConnectionIsReopenedTransparently) {
    auto c = client();
    registerUser(*c);
    // Kill the program's session from outside, as a server-side timeout or an operator would.
    AdminSql a = admin();
    a.query("SELECT 1");
    const auto ids = a.query("SELECT id FROM information_schema.processlist WHERE user = '" +
                             installationAccountName(ids_) + "'");
    ASSERT_FALSE(ids.empty());
    for (const auto& row : ids) a.query("KILL CONNECTION " + row[0]);
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_kullanici_chat_durum, 1);
}

}  // namespace
}  // namespace brenvale::service
