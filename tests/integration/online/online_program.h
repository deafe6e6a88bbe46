#pragma once

// The program with its online features over the real client and the server that
// scripts/with-mariadb.sh lends (BRENVALE_TEST_DB_*); without that server the tests skip.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "forms/headless_dialogs.h"
#include "online/machine_ids.h"
#include "online/online.h"
#include "runtime/virtual_runtime.h"
#include "service/mariadb_service_client.h"
#include "testbed/temp_folder.h"
#include "tests/integration/service/test_server.h"
#include "tests/support/fake_system_info.h"
#include "tests/unit/app/fakes.h"
#include "tests/unit/online/online_fixture.h"

namespace brenvale::online::testing {

using service::testing::env;

// Counts how often the start-up step looks at the link.
class CountingLink final : public app::ServiceConnection {
public:
    explicit CountingLink(service::MariaDbServiceClient& c) : link_(&c) {}
    [[nodiscard]] State state() const override {
        ++looks;
        return link_.state();
    }
    mutable int looks = 0;

private:
    ServiceLink link_;
};

class OnlineIntegration : public ::testing::Test {
public:
    void SetUp() override {
        server = service::testing::testServer();
        if (!server)
            GTEST_SKIP() << "BRENVALE_TEST_DB_HOST is not set (run under scripts/with-mariadb.sh)";
        // As the program connects: TLS required, the installation's own account.
        service::ClientOptions o;
        o.installation = currentMachineIds(system);
        o.secrets = &secrets;
        client =
            std::make_unique<service::MariaDbServiceClient>(server->config(), server->password, o);
    }
    void TearDown() override {
        online.reset();
        app.reset();
    }

    // A new run of the program: the application and its online features over the real client.
    void startProgram() {
        online.reset();
        app.reset();
        auto counting = std::make_unique<CountingLink>(*client);
        link = counting.get();
        app = std::make_unique<app::Application>(app::Application::Dependencies{
            rt, dialogs, keys, system, shell,
            onlineStartup(std::move(counting), [this] { return online.get(); }), dataFolder});
        online = std::make_unique<OnlineFeatures>(*app, OnlineDependencies{*client,
                                                                           system,
                                                                           shell,
                                                                           store,
                                                                           library,
                                                                           downloader,
                                                                           verifier,
                                                                           dataFolder,
                                                                           "1.0.0.0",
                                                                           {},
                                                                           wallClockTimeOfDay,
                                                                           newGuidText,
                                                                           {},
                                                                           ownSurface});
        online->FormCreate();
        app->FormCreate();
    }

    void control(const std::string& action) {
        const std::string command = env("BRENVALE_TEST_DB_CONTROL") + " " + action;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    runtime::VirtualRuntime rt;
    forms::HeadlessDialogs dialogs;
    app::testing::FakeHotKeys keys{rt};
    // Each test is its own machine, so tests do not see each other's records.
    testsupport::FakeSystemInfo system = [] {
        testsupport::FakeSystemInfo m;
        m.identity = "online-integration:" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        return m;
    }();
    RecordingShell shell;
    MemoryUserStore store;
    vision::TemplateLibrary library;
    FakeDownloader downloader{rt};
    FakeVerifier verifier;
    testbed::TempFolder dataTemp{"online-it"};
    std::filesystem::path dataFolder = dataTemp.path();
    std::optional<service::testing::TestServer> server;
    service::testing::MemorySecretStore secrets;
    std::unique_ptr<service::MariaDbServiceClient> client;
    std::unique_ptr<app::Application> app;
    std::unique_ptr<OnlineFeatures> online;
    CountingLink* link = nullptr;
    // What the emulator window's own surface shows, for the picture uploads: a grey crop.
    CaptureOwnSurface ownSurface = [](base::Region r) -> std::optional<base::Image> {
        return base::Image(r.width(), r.height(), base::Rgb{90, 90, 90});
    };
};

}  // namespace brenvale::online::testing
