#include "service/service_config.h"

#include "platform/process_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "testbed/temp_folder.h"

namespace brenvale::service {
namespace {

using State = ServiceConfigLoad::State;

TEST(ServiceConfig, WithoutAHostTheServiceIsNotConfigured) {
    for (const char* text : {"", "\n\n", "# host=db.example\n", "  \r\n", "database=other\n"}) {
        EXPECT_EQ(parseServiceConfig(text).state, State::NotConfigured) << text;
    }
}

TEST(ServiceConfig, DefaultsFillWhatTheFileLeavesOut) {
    const ServiceConfigLoad r = parseServiceConfig("host=db.example\nuser=reel\n");
    ASSERT_EQ(r.state, State::Configured) << r.error;
    EXPECT_EQ(r.config.host, "db.example");
    EXPECT_EQ(r.config.user, "reel");
    EXPECT_EQ(r.config.port, 3306);
    EXPECT_EQ(r.config.database, "balik");
    EXPECT_EQ(r.config.tls, TlsMode::Required);
    EXPECT_EQ(r.config.caFile, "");
}

TEST(ServiceConfig, ReadsEveryKeyWithBlanksCommentsAndCrLf) {
    const ServiceConfigLoad r = parseServiceConfig(
        "# the service\r\n host = 127.0.0.5 \r\nport=3307\r\n\r\ndatabase = balik_test\r\n"
        "user=reel\r\ntls=none\r\nca_file=/etc/ssl/service-ca.pem");
    ASSERT_EQ(r.state, State::Configured) << r.error;
    EXPECT_EQ(r.config.host, "127.0.0.5");
    EXPECT_EQ(r.config.port, 3307);
    EXPECT_EQ(r.config.database, "balik_test");
    EXPECT_EQ(r.config.tls, TlsMode::Plain);
    EXPECT_EQ(r.config.caFile, "/etc/ssl/service-ca.pem");
}

TEST(ServiceConfig, BadValuesGiveAClearErrorNamingTheLine) {
    struct Case {
        const char* text;
        const char* expected;  // a part of the message
    };
    const Case cases[] = {
        {"host=h\nport=0\nuser=u", "line 2: port must be a number from 1 to 65535, found \"0\""},
        {"host=h\nport=65536\nuser=u", "found \"65536\""},
        {"host=h\nport=33o6\nuser=u", "found \"33o6\""},
        {"host=h\nport=\nuser=u", "port must be a number"},
        {"host=h\nport=-1\nuser=u", "port must be a number"},
        {"host=h\ntls=sometimes\nuser=u", "line 2: tls must be required or none"},
        // It fell back to plain TCP and took any certificate.
        {"host=h\ntls=preferred\nuser=u", "line 2: tls=preferred is not supported any more"},
        // Plain TCP only to this computer.
        {"host=db.example\ntls=none\nuser=u", "tls=none is allowed only for a server on this"},
        {"host=128.0.0.1\ntls=none\nuser=u", "not for 128.0.0.1"},
        {"host=127.0.0.1.example\ntls=none\nuser=u", "tls=none is allowed only"},
        {"host=h\nusr=u", "line 2: unknown key \"usr\""},
        {"host=h\njust words", "line 2: expected key=value"},
        {"host=h\ndatabase=\nuser=u", "database must not be empty"},
        {"host=h", "host is set but user is missing"},
    };
    for (const Case& c : cases) {
        const ServiceConfigLoad r = parseServiceConfig(c.text, "service.conf");
        EXPECT_EQ(r.state, State::Invalid) << c.text;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
        EXPECT_EQ(r.error.rfind("service.conf", 0), 0U) << r.error;
    }
}

TEST(ServiceConfig, APasswordInTheFileIsRefusedWithoutRepeatingIt) {
    const ServiceConfigLoad r = parseServiceConfig("host=h\nuser=u\npassword=Hunter2secret\n");
    EXPECT_EQ(r.state, State::Invalid);
    EXPECT_NE(r.error.find("BRENVALE_SERVICE_PASSWORD"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("Hunter2secret"), std::string::npos) << r.error;
}

class ServiceConfigFile : public ::testing::Test {
protected:
    testbed::TempFolder dir_{"config"};
};

TEST_F(ServiceConfigFile, AMissingFileMeansNotConfigured) {
    EXPECT_EQ(loadServiceConfig(dir_.path()).state, State::NotConfigured);
}

TEST_F(ServiceConfigFile, ReadsTheFileInTheDataFolder) {
    std::ofstream(dir_ / "service.conf") << "host=db.example\nuser=reel\nport=3310\n";
    const ServiceConfigLoad r = loadServiceConfig(dir_.path());
    ASSERT_EQ(r.state, State::Configured) << r.error;
    EXPECT_EQ(r.config.port, 3310);
}

TEST_F(ServiceConfigFile, AnErrorNamesTheFile) {
    std::ofstream(dir_ / "service.conf") << "host=db.example\nport=x\n";
    const ServiceConfigLoad r = loadServiceConfig(dir_.path());
    EXPECT_EQ(r.state, State::Invalid);
    EXPECT_NE(r.error.find((dir_ / "service.conf").string() + " line 2"), std::string::npos)
        << r.error;
}

TEST(ServiceConfig, LoopbackHostsAreOnlyThisComputersAddresses) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"})
        EXPECT_TRUE(isLoopbackHost(host)) << host;
    for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.256", "127.0.0.1.5", "localhost.evil",
                             "10.0.0.1", "", "127..0.1"})
        EXPECT_FALSE(isLoopbackHost(host)) << host;
}

TEST(EnvironmentSecretStore, TakesItsVariableOnceAndRemovesItFromTheEnvironment) {
    EXPECT_EQ(EnvironmentSecretStore("BRENVALE_TEST_SURELY_UNSET_VARIABLE").servicePassword(),
              std::nullopt);
    ASSERT_TRUE(platform::setEnvironmentVariable("BRENVALE_TEST_SECRET", "s3cret"));
    const EnvironmentSecretStore store("BRENVALE_TEST_SECRET");
    EXPECT_EQ(store.servicePassword(), "s3cret");
    EXPECT_EQ(std::getenv("BRENVALE_TEST_SECRET"), nullptr);  // no child can inherit it
    EXPECT_EQ(store.servicePassword(), "s3cret");             // still known to the program
}

TEST_F(ServiceConfigFile, InstallationPasswordsAreKeptReadableByTheUserAlone) {
    const auto file = dir_ / "sub" / "service-account.secret";
    EnvironmentSecretStore store("BRENVALE_TEST_SURELY_UNSET_VARIABLE", file);
    EXPECT_EQ(store.installationPassword("bv1"), std::nullopt);
    ASSERT_TRUE(store.keepInstallationPassword("bv1", "first"));
    ASSERT_TRUE(store.keepInstallationPassword("bv2", "second"));
    ASSERT_TRUE(store.keepInstallationPassword("bv1", "again"));
    EXPECT_EQ(store.installationPassword("bv1"), "again");
    EXPECT_EQ(EnvironmentSecretStore("X_UNSET", file).installationPassword("bv2"), "second");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all,
              perms::owner_read | perms::owner_write);
    EXPECT_FALSE(store.keepInstallationPassword("bad=name", "x"));
    EXPECT_FALSE(EnvironmentSecretStore("X_UNSET").keepInstallationPassword("bv1", "x"));
}

}  // namespace
}  // namespace brenvale::service
