#pragma once

// Small stand-ins for the desktop and the service, for driving the Application headlessly.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/startup_services.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace brenvale::app::testing {

// Hot keys that arrive when the test presses them, as events on the runtime.
class FakeHotKeys final : public platform::HotKeys {
public:
    explicit FakeHotKeys(runtime::Runtime& rt) : rt_(rt) {}

    base::Result<int> addAtom(const std::string& name) override {
        const int atom = nextAtom_++;
        atoms[atom] = name;
        return atom;
    }
    base::Status deleteAtom(int atom) override {
        deletedAtoms.push_back(atom);
        return {};
    }
    base::Status registerHotKey(int id, int virtualKey) override {
        if (takenKeys.count(virtualKey)) return base::Error{"taken"};
        registered[virtualKey] = id;
        return {};
    }
    base::Status unregisterHotKey(int id) override {
        unregistered.push_back(id);
        return {};
    }
    void setHandler(std::function<void(int)> h) override { handler_ = std::move(h); }

    // The user presses the key: delivered at the next pump, like a real hot-key message.
    void press(int virtualKey) {
        const auto it = registered.find(virtualKey);
        if (it == registered.end()) return;
        const int id = it->second;
        rt_.post([this, id] { handler_(id); });
    }

    std::set<int> takenKeys;
    std::map<int, std::string> atoms;
    std::map<int, int> registered;  // key -> id
    std::vector<int> unregistered;
    std::vector<int> deletedAtoms;

private:
    runtime::Runtime& rt_;
    std::function<void(int)> handler_;
    int nextAtom_ = 0xC001;
};

class FakeShell final : public platform::Shell {
public:
    base::Status openUrl(const std::string&) override { return {}; }
    base::Status launchFile(const std::string&, const std::string&) override { return {}; }
    base::Status relaunchElevated(const std::string& arguments) override {
        relaunches.push_back(arguments);
        if (refuse) return base::Error{"The operation was cancelled by the user."};
        return {};
    }
    bool refuse = false;
    std::vector<std::string> relaunches;
};

// A lock another copy may hold until a given moment.
class FakeSingleInstance final : public platform::SingleInstance {
public:
    explicit FakeSingleInstance(runtime::Runtime& rt) : rt_(rt) {}
    base::Result<std::unique_ptr<platform::InstanceLock>> acquire(
        const std::string& name) override {
        names.push_back(name);
        if (heldUntil && rt_.now() < *heldUntil) return std::unique_ptr<platform::InstanceLock>{};
        return std::unique_ptr<platform::InstanceLock>(std::make_unique<Lock>());
    }
    std::optional<runtime::Instant> heldUntil;  // held by another copy until then
    std::vector<std::string> names;

private:
    struct Lock : platform::InstanceLock {};
    runtime::Runtime& rt_;
};

// The service: its connection opens at a set moment (or never), and records the calls in order.
struct FakeService {
    std::optional<runtime::Instant> opensAt;
    bool configured = true;
    std::vector<std::string> calls;
    std::string failingCall;  // this call throws
    int ocrCreations = 0;
};

inline StartupServices makeStartup(FakeService& svc, runtime::Runtime& rt) {
    struct Connection final : ServiceConnection {
        Connection(FakeService& s, runtime::Runtime& r) : svc(s), rt(r) {}
        [[nodiscard]] State state() const override {
            if (!svc.configured) return State::NotConfigured;
            return svc.opensAt && rt.now() >= *svc.opensAt ? State::Open : State::Closed;
        }
        FakeService& svc;
        runtime::Runtime& rt;
    };
    struct Calls final : UserRecord, VersionChecker, TemplateDownloader {
        explicit Calls(FakeService& s) : svc(s) {}
        void call(const std::string& n) {
            svc.calls.push_back(n);
            if (svc.failingCall == n) throw std::runtime_error(n + " failed");
        }
        void UserRecordLoad() override { call("UserRecordLoad"); }
        void VersionCheck() override { call("VersionCheck"); }
        void TemplateDownload() override { call("TemplateDownload"); }
        FakeService& svc;
    };
    struct Ocr final : OcrEngineFactory {
        explicit Ocr(FakeService& s) : svc(s) {}
        std::shared_ptr<vision::OcrEngine> create(const std::string& language,
                                                  const std::filesystem::path&, int mode) override {
            ++svc.ocrCreations;
            if (language != "eng" || mode != 7) throw std::invalid_argument("bad OCR set-up");
            return nullptr;
        }
        FakeService& svc;
    };
    StartupServices s;
    s.connection = std::make_unique<Connection>(svc, rt);
    s.userRecord = std::make_unique<Calls>(svc);
    s.versionChecker = std::make_unique<Calls>(svc);
    s.templates = std::make_unique<Calls>(svc);
    s.ocr = std::make_unique<Ocr>(svc);
    return s;
}

}  // namespace brenvale::app::testing
