// The service client against a real MariaDB server holding the reference service. Run under
// scripts/with-mariadb.sh, which starts the server and exports BRENVALE_TEST_DB_*; without it
// every test here is skipped.
#include <mysql.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "service/machine_id.h"
#include "service/mariadb_service_client.h"
#include "service/service_error.h"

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

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

struct TestServer {
    std::string host;
    std::uint16_t port = 0;
    std::string user;
    std::string password;
    std::string socket;
    std::string control;
};

std::optional<TestServer> testServer() {
    if (env("BRENVALE_TEST_DB_HOST").empty()) return std::nullopt;
    return TestServer{env("BRENVALE_TEST_DB_HOST"),
                      static_cast<std::uint16_t>(std::stoi(env("BRENVALE_TEST_DB_PORT"))),
                      env("BRENVALE_TEST_DB_USER"),
                      env("BRENVALE_TEST_DB_PASSWORD"),
                      env("BRENVALE_TEST_DB_SOCKET"),
                      env("BRENVALE_TEST_DB_CONTROL")};
}

// Plain SQL as the server's root over its socket: for setting up what no procedure sets and for
// looking at what the procedures stored. Test-only; the program never speaks SQL text.
class AdminSql {
public:
    explicit AdminSql(const std::string& socket) : mysql_(mysql_init(nullptr)) {
        mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "binary");
        if (mysql_real_connect(mysql_, nullptr, "root", "", "balik", 0, socket.c_str(), 0) ==
            nullptr) {
            ADD_FAILURE() << "admin connection: " << mysql_error(mysql_);
        }
    }
    ~AdminSql() { mysql_close(mysql_); }
    AdminSql(const AdminSql&) = delete;
    AdminSql& operator=(const AdminSql&) = delete;

    // Rows of the statement's result, each field as raw bytes ("NULL" for NULL).
    std::vector<std::vector<std::string>> query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        if (mysql_real_query(mysql_, sql.data(), sql.size()) != 0) {
            ADD_FAILURE() << sql << ": " << mysql_error(mysql_);
            return rows;
        }
        MYSQL_RES* res = mysql_store_result(mysql_);
        if (res == nullptr) return rows;
        const unsigned int n = mysql_num_fields(res);
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long* lengths = mysql_fetch_lengths(res);
            std::vector<std::string> fields;
            for (unsigned int i = 0; i < n; ++i) {
                fields.push_back(row[i] == nullptr ? "NULL" : std::string(row[i], lengths[i]));
            }
            rows.push_back(std::move(fields));
        }
        mysql_free_result(res);
        return rows;
    }
    std::string scalar(const std::string& sql) {
        const auto rows = query(sql);
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }

private:
    MYSQL* mysql_;
};

class ServiceIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = testServer();
        if (!server_)
            GTEST_SKIP() << "BRENVALE_TEST_DB_HOST is not set (run under scripts/with-mariadb.sh)";
        // Each test is its own installation, so tests do not see each other's records.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ids_ = machineIdsFrom("integration-test:" + test);
    }

    [[nodiscard]] ServiceConfig config() const {
        ServiceConfig c;
        c.host = server_->host;
        c.port = server_->port;
        c.user = server_->user;
        c.tls = TlsMode::Preferred;  // the test server has no TLS
        return c;
    }
    [[nodiscard]] std::unique_ptr<MariaDbServiceClient> client() const {
        return std::make_unique<MariaDbServiceClient>(config(), server_->password,
                                                      std::chrono::seconds(10));
    }
    [[nodiscard]] AdminSql admin() const { return AdminSql(server_->socket); }

    void registerUser(ServiceClient& c, std::optional<std::string> email = std::nullopt) {
        c.kullanici_olustur_yeni_12(
            {ids_.d_makine_kodu, ids_.d_makine_kodu_yeni, std::move(email)});
    }
    // A quoted machine identifier for the admin's SQL (digits only, so quoting is enough).
    [[nodiscard]] std::string quoted(const std::string& id) const { return "'" + id + "'"; }

    std::optional<TestServer> server_;
    MachineIds ids_;
};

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
    EXPECT_EQ(c->kullanici_kontrol_2({ids_.d_makine_kodu}).o_manuel_guncelle, 0);  // unknown user
    registerUser(*c);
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
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_kullanici_chat_durum, 0);  // unknown user
    registerUser(*c);
    const ChatDurumResult status = c->chat_durum({ids_.d_makine_kodu});
    EXPECT_EQ(status.o_chat_durum, 1);
    EXPECT_EQ(status.o_kullanici_chat_durum, 1);
}

TEST_F(ServiceIntegration, ChatModeOneLoadsTheHistoryAndModeTwoOnlyWhatIsNew) {
    auto c = client();
    registerUser(*c);
    c->chat_ekle({ids_.d_makine_kodu, "Merhaba, balık gelmiyor", 1});
    c->chat_ekle({ids_.d_makine_kodu, "Hangi emülatör?", 0});
    c->chat_ekle({ids_.d_makine_kodu, "Şimdi bakıyoruz", 0});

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
    c->chat_ekle({ids_.d_makine_kodu, "Çözünürlüğü 1280 × 720 yapın", 0});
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

TEST_F(ServiceIntegration, TheProgramsAccountCanOnlyRunTheProcedures) {
    MYSQL* m = mysql_init(nullptr);
    ASSERT_NE(mysql_real_connect(m, server_->host.c_str(), server_->user.c_str(),
                                 server_->password.c_str(), "balik", server_->port, nullptr, 0),
              nullptr)
        << mysql_error(m);
    for (const char* sql : {"SELECT * FROM kullanici", "SELECT resim FROM resim",
                            "INSERT INTO chat_mesaj (makine_kodu, kullanici_admin, mesaj) "
                            "VALUES ('1', 0, 'x')",
                            "DELETE FROM versiyon"}) {
        EXPECT_NE(mysql_query(m, sql), 0) << sql;
        EXPECT_NE(std::string(mysql_error(m)).find("denied"), std::string::npos) << mysql_error(m);
    }
    mysql_close(m);
}

TEST_F(ServiceIntegration, RequiredTlsRefusesAServerWithoutTls) {
    ServiceConfig strict = config();
    strict.tls = TlsMode::Required;
    MariaDbServiceClient c(strict, server_->password, std::chrono::seconds(10));
    try {
        c.connect();
        FAIL() << "connected without TLS";
    } catch (const ServiceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Could not connect to the service at " + server_->host),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("TLS"), std::string::npos) << message;
        EXPECT_EQ(message.find(server_->password), std::string::npos) << message;
    }
    EXPECT_FALSE(c.connected());
}

TEST_F(ServiceIntegration, AWrongPasswordFailsWithoutShowingIt) {
    const std::string wrong = "Wrong-" + server_->password;
    MariaDbServiceClient c(config(), wrong, std::chrono::seconds(10));
    try {
        (void)c.versiyon_kontrol_2();
        FAIL() << "logged in with a wrong password";
    } catch (const ServiceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Access denied"), std::string::npos) << message;
        EXPECT_EQ(message.find(wrong), std::string::npos) << message;
    }
}

TEST_F(ServiceIntegration, AProcedureErrorIsReportedAndTheConnectionStaysUsable) {
    auto c = client();
    registerUser(*c);
    // The identifier columns hold 20 characters; the server refuses a longer one.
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
                             server_->user + "'");
    ASSERT_FALSE(ids.empty());
    for (const auto& row : ids) a.query("KILL CONNECTION " + row[0]);
    EXPECT_EQ(c->chat_durum({ids_.d_makine_kodu}).o_kullanici_chat_durum, 1);
}

}  // namespace
}  // namespace brenvale::service
