#pragma once

// The application with the online features over the fake service client, headless, on virtual
// time, in a temporary data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "forms/headless_dialogs.h"
#include "online/online.h"
#include "runtime/virtual_runtime.h"
#include "service/fake_service_client.h"
#include "service/machine_id.h"
#include "testbed/temp_folder.h"
#include "tests/support/fake_system_info.h"
#include "tests/unit/app/fakes.h"
#include "vision/similarity.h"
#include "vision/template_library.h"

namespace brenvale::online::testing {

class RecordingShell final : public platform::Shell {
public:
    base::Status openUrl(const std::string& url) override {
        opened.push_back(url);
        return {};
    }
    base::Status launchFile(const std::string& path, const std::string&) override {
        launched.push_back(path);
        return {};
    }
    base::Status relaunchElevated(const std::string&) override { return {}; }
    std::vector<std::string> opened;
    std::vector<std::string> launched;
};

class MemoryUserStore final : public platform::UserStore {
public:
    [[nodiscard]] base::Result<std::optional<std::string>> read(
        const std::string& key) const override {
        const auto it = values.find(key);
        if (it == values.end()) return std::optional<std::string>{};
        return std::optional<std::string>{it->second};
    }
    base::Status write(const std::string& key, const std::string& value) override {
        values[key] = value;
        return {};
    }
    std::map<std::string, std::string> values;
};

// Finishes at once (as an event), writing `content`, or fails with `failure`.
class FakeDownloader final : public Downloader {
public:
    explicit FakeDownloader(runtime::Runtime& rt) : rt_(rt) {}
    void start(const std::string& url, const std::filesystem::path& target, Progress progress,
               Done done) override {
        urls.push_back(url);
        running_ = true;
        rt_.post([this, target, progress, done] {
            running_ = false;
            if (failure) return done(failure);
            std::FILE* f = std::fopen(target.string().c_str(), "wb");
            std::fputs(content.c_str(), f);
            std::fclose(f);
            progress(static_cast<std::int64_t>(content.size()),
                     static_cast<std::int64_t>(content.size()));
            done(std::nullopt);
        });
    }
    [[nodiscard]] bool running() const override { return running_; }
    std::vector<std::string> urls;
    std::optional<std::string> failure;
    std::string content = "installer";

private:
    runtime::Runtime& rt_;
    bool running_ = false;
};

// Trusts only the files it is told to.
class FakeVerifier final : public InstallerVerifier {
public:
    base::Status verify(const std::filesystem::path& file) override {
        checked.push_back(file);
        if (trusted) return {};
        return base::Error{"The installer has no valid signature."};
    }
    bool trusted = false;
    std::vector<std::filesystem::path> checked;
};

struct OnlineFixture : ::testing::Test {
    runtime::VirtualRuntime rt;
    forms::HeadlessDialogs dialogs;
    app::testing::FakeHotKeys keys{rt};
    testsupport::FakeSystemInfo system;
    RecordingShell shell;
    MemoryUserStore store;
    service::FakeServiceClient client;
    vision::TemplateLibrary library;
    FakeDownloader downloader{rt};
    FakeVerifier verifier;
    testbed::TempFolder dataTemp{"online"};
    std::filesystem::path dataFolder = dataTemp.path();
    base::Image screen{1280, 720, base::Rgb{10, 20, 30}};
    std::unique_ptr<app::Application> app;
    std::unique_ptr<OnlineFeatures> online;
    int closeRequests = 0;
    bool emulatorThere = true;  // whether the emulator window's own surface can be read
    int ownSurfaceReads = 0;

    void SetUp() override { build(); }
    void TearDown() override {
        online.reset();
        app.reset();
    }

    void build() {
        online.reset();
        app = std::make_unique<app::Application>(app::Application::Dependencies{
            rt, dialogs, keys, system, shell, app::StartupServices::notConfigured(), dataFolder});
        app->closeRequested.connect([this] { ++closeRequests; });
        OnlineDependencies deps{
            client,
            system,
            shell,
            store,
            library,
            downloader,
            verifier,
            dataFolder,
            "1.0.0.0",
            [this] { return screen; },
            [] { return std::string("12:34:56"); },
            [] { return std::string("{11111111-2222-4333-8444-555555555555}"); },
            helpPictures(),
            [this](base::Region r) -> std::optional<base::Image> {
                ++ownSurfaceReads;
                if (!emulatorThere) return std::nullopt;
                return vision::cutOut(screen, r);
            }};
        online = std::make_unique<OnlineFeatures>(*app, std::move(deps));
    }

    forms::Form& main() { return app->mainForm(); }
    template <typename T = forms::Control>
    T& control(std::string_view window, std::string_view name) {
        return app->form(window).get<T>(name);
    }
    service::MachineIds ids() { return service::machineIdsFrom("machine-42"); }
    // Three help pictures told apart by their grey level: 1, 2 and 3.
    static std::vector<base::Image> helpPictures() {
        std::vector<base::Image> out;
        for (std::uint8_t g = 1; g <= 3; ++g) out.emplace_back(2, 2, base::Rgb{g, g, g});
        return out;
    }
};

}  // namespace brenvale::online::testing
