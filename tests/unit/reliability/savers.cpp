#include "tests/unit/reliability/savers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>

#include "app/application.h"
#include "app/windows.h"
#include "files/image_io.h"
#include "forms/headless_dialogs.h"
#include "online/notification_settings.h"
#include "processes/duel/fish_selection.h"
#include "runtime/virtual_runtime.h"
#include "service/service_config.h"
#include "settings/cast_settings.h"
#include "settings/challenge_radar_settings.h"
#include "settings/duel_settings.h"
#include "settings/fishing_battle_settings.h"
#include "settings/grand_tour_settings.h"
#include "settings/multiple_duel_settings.h"
#include "settings/restart_settings_file.h"
#include "tests/support/fake_system_info.h"
#include "tests/unit/app/fakes.h"

namespace brenvale::reliability::testing {

std::vector<std::string> folderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<FileCall> stepsOfOneSave(Saver& saver, int version) {
    struct Record final : files::FileFaults {
        std::optional<std::error_code> refuse(files::FileStep step,
                                              const std::filesystem::path& target) override {
            calls.push_back({step, target});
            return std::nullopt;
        }
        std::vector<FileCall> calls;
    } record;
    saver.setFileFaults(record);
    const bool saved = saver.save(version).saved;
    saver.setFileFaults(files::noFileFaults());
    if (!saved) return {};
    return record.calls;
}

std::vector<std::filesystem::path> filesWritten(const std::vector<FileCall>& calls) {
    std::vector<std::filesystem::path> files;
    for (const auto& c : calls)
        if (std::find(files.begin(), files.end(), c.file) == files.end()) files.push_back(c.file);
    return files;
}

namespace {

using settings::OptionColumn;
using settings::StoredAs;

struct Windows {
    std::vector<std::unique_ptr<forms::Form>> all = app::createWindows();
    forms::Form& operator[](std::string_view name) {
        for (auto& w : all)
            if (w->name() == name) return *w;
        throw std::out_of_range(std::string(name));
    }
    forms::Form& main() { return (*this)["TFmMain"]; }
};

bool isNumber(const OptionColumn& c) {
    return c.storedAs == StoredAs::GuardedNumber || c.storedAs == StoredAs::UnguardedNumber;
}

// Every number box of `columns` gets a value of its own for `version`.
void numbersFor(forms::Form& form, std::span<const OptionColumn> columns, int version) {
    int i = 0;
    for (const auto& c : columns)
        if (isNumber(c)) form.get<forms::MaskEdit>(c.control).setNumber(version + i++);
}

std::string lastMessage(const forms::HeadlessDialogs& dialogs) {
    const auto shown = dialogs.messages();
    return shown.empty() ? std::string{} : shown.back().request.text;
}

// An option set of the settings data module: its controls set for a version, its menu's save
// and load, problems shown in a message box.
template <class Owner>
class OptionSetSaver final : public Saver {
public:
    struct Ops {
        std::function<std::unique_ptr<Owner>(Windows&, forms::Dialogs&,
                                             const std::filesystem::path&)>
            make;
        std::function<void(Windows&, Owner&, int)> setVersion;
        std::function<bool(Owner&)> save;
        std::function<bool(Owner&)> load;
        std::function<std::vector<std::filesystem::path>(const Owner&)> files;
        std::function<files::FileFaultsHook&(Owner&)> hook;
    };
    OptionSetSaver(Ops ops, const std::filesystem::path& folder)
        : ops_(std::move(ops)), owner_(ops_.make(windows_, dialogs_, folder)) {}

    std::vector<std::filesystem::path> files() const override { return ops_.files(*owner_); }
    void setFileFaults(files::FileFaults& faults) override {
        ops_.hook(*owner_).setFileFaults(faults);
    }
    SaveOutcome save(int version) override {
        ops_.setVersion(windows_, *owner_, version);
        dialogs_.clearRecords();
        const bool saved = ops_.save(*owner_);
        return {saved, lastMessage(dialogs_)};
    }
    bool loads() override {
        dialogs_.clearRecords();
        return ops_.load(*owner_) && dialogs_.messages().empty();
    }

private:
    Windows windows_;
    forms::HeadlessDialogs dialogs_;
    Ops ops_;
    std::unique_ptr<Owner> owner_;
};

template <class Owner>
SaverKind optionSet(std::string name, typename OptionSetSaver<Owner>::Ops ops) {
    return {std::move(name), [ops](const std::filesystem::path& folder) {
                return std::make_unique<OptionSetSaver<Owner>>(ops, folder);
            }};
}

template <class Settings>
files::FileFaultsHook& itself(Settings& s) {
    return s;
}

SaverKind castSettings() {
    using S = settings::CastSettings;
    return optionSet<S>(
        "Cast settings",
        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
             return std::make_unique<S>(w.main(), d, f);
         },
         [](Windows& w, S&, int v) { numbersFor(w.main(), settings::kCastColumns, v); },
         [](S& s) { return s.CastSettingsSave(); }, [](S& s) { return s.CastSettingsLoad(); },
         [](const S& s) { return std::vector{s.file()}; }, itself<S>});
}

SaverKind grandTourSettings() {
    using S = settings::GrandTourSettings;
    return optionSet<S>(
        "Grand Tournament settings",
        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
             return std::make_unique<S>(w.main(), d, f);
         },
         [](Windows& w, S&, int v) {
             // Check boxes only: the version in their bits.
             int bit = 0;
             for (const auto& c : settings::kGrandTourColumns)
                 if (c.storedAs == StoredAs::CheckBox)
                     w.main().get<forms::CheckBox>(c.control).setChecked(((v >> bit++) & 1) != 0);
         },
         [](S& s) { return s.GrandTourSettingsSave(); },
         [](S& s) { return s.GrandTourSettingsLoad(); },
         [](const S& s) { return std::vector{s.file()}; }, itself<S>});
}

SaverKind challengeRadarSettings() {
    using S = settings::ChallengeRadarSettings;
    return optionSet<S>(
        "Challenge Radar settings",
        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
             return std::make_unique<S>(w.main(), w["TFmChallangeFishRecord"], d, f);
         },
         [](Windows& w, S&, int v) { numbersFor(w.main(), settings::kChallengeRadarColumns, v); },
         [](S& s) { return s.ChallegeRadarSettingsSave(); },
         [](S& s) { return s.ChallegeRadarSettingsLoad(); },
         [](const S& s) { return std::vector{s.file()}; }, itself<S>});
}

SaverKind fishingBattleSettings() {
    using S = settings::FisBatSettings;
    return optionSet<S>(
        "Fishing Battle settings",
        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
             return std::make_unique<S>(w.main(), w["TFmFbRadarDegerleri"], d, f);
         },
         [](Windows& w, S&, int v) {
             int i = 0;
             for (const auto& c : settings::fisBatColumns()) {
                 if (!isNumber(c.column)) continue;
                 auto& form =
                     c.window == settings::FisBatWindow::Main ? w.main() : w["TFmFbRadarDegerleri"];
                 form.get<forms::MaskEdit>(c.column.control).setNumber(v + i++);
             }
         },
         [](S& s) { return s.FisBatSettingsSave(); }, [](S& s) { return s.FisBatSettingsLoad(); },
         [](const S& s) { return std::vector{s.file()}; }, itself<S>});
}

// The Duel set and the fish order window it is saved with.
struct DuelOwner {
    explicit DuelOwner(Windows& w, forms::Dialogs& d, const std::filesystem::path& folder)
        : order(w["TFmBalikSiralama"]),
          settings({w.main(), w["TFmCupDrop"], w["TFmBalikSiralama"],
                    [this]() -> const forms::Table& { return order.dxMemData1(); },
                    [this](const forms::Table& rows) { order.setOrder(rows); },
                    [this] { order.cxButton2Click(); }, d, folder}) {}
    processes::FishOrder order;
    settings::DuelSettings settings;
};

SaverKind duelSettings() {
    return optionSet<DuelOwner>(
        "Duel settings and fish order",
        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
             return std::make_unique<DuelOwner>(w, d, f);
         },
         [](Windows& w, DuelOwner& o, int v) {
             int i = 0;
             for (const auto& c : settings::kDuelColumns) {
                 if (!isNumber(c.column)) continue;
                 auto& form = c.window == settings::DuelWindow::Main ? w.main() : w["TFmCupDrop"];
                 form.get<forms::MaskEdit>(c.column.control).setNumber(v * 10 + i++);
             }
             // From the first order, a middle row moved up: the order differs from the version
             // before, and depends on the version alone.
             o.order.cxButton2Click();
             o.order.focusRow(1 + v % 3);
             o.order.cxButton1Click();
         },
         [](DuelOwner& o) { return o.settings.DuelSettingsSave(); },
         [](DuelOwner& o) { return o.settings.DuelSettingsLoad(); },
         [](const DuelOwner& o) {
             return std::vector{o.settings.file(), o.settings.orderFile()};
         },
         [](DuelOwner& o) -> files::FileFaultsHook& { return o.settings; }});
}

struct MultipleDuelOwner {
    MultipleDuelOwner(Windows& w, forms::Dialogs& d, const std::filesystem::path& folder)
        : grid(w.main().get<forms::TableGrid>("cxGrid1")),
          settings({w.main(), grid, {}, d, folder}) {}
    forms::TableGrid& grid;
    settings::MultipleDuelSettings settings;
};

SaverKind multipleDuelSettings() {
    using O = MultipleDuelOwner;
    return optionSet<O>("Multiple Duel settings and task list",
                        {[](Windows& w, forms::Dialogs& d, const std::filesystem::path& f) {
                             return std::make_unique<O>(w, d, f);
                         },
                         [](Windows& w, O& o, int v) {
                             numbersFor(w.main(), settings::kMultipleDuelColumns, v);
                             o.grid.edit([v](forms::Table& t) {
                                 t.clear();
                                 const auto r = t.append();
                                 t.set(r, "EventTask", forms::Value{std::string("Task -2-")});
                                 t.set(r, "WonDuel", forms::Value{std::int64_t{v}});
                                 t.set(r, "Win", forms::Value{std::int64_t{0}});
                                 t.set(r, "FirstFish", forms::Value{v % 2 == 0});
                             });
                         },
                         [](O& o) { return o.settings.MultipleDuelSettingsSave(); },
                         [](O& o) { return o.settings.MultipleDuelSettingsLoad(); },
                         [](const O& o) {
                             return std::vector{o.settings.file(), o.settings.taskFile()};
                         },
                         [](O& o) -> files::FileFaultsHook& { return o.settings; }});
}

// The restart page's file: its save answers with the result the page shows.
class RestartSettingsSaver final : public Saver {
public:
    explicit RestartSettingsSaver(const std::filesystem::path& folder) : file_(folder) {}
    std::vector<std::filesystem::path> files() const override { return {file_.file()}; }
    void setFileFaults(files::FileFaults& faults) override { file_.setFileFaults(faults); }
    SaveOutcome save(int version) override {
        windows_.main().get<forms::MaskEdit>("cxMaskEdit19").setNumber(version);
        const auto written = file_.saveMacro(windows_.main(), version % 2 == 0);
        return {written.ok(), written.ok() ? std::string{} : written.message()};
    }
    bool loads() override {
        settings::RestartSettingsFile fresh(file_.file().parent_path());
        return fresh.load() && fresh.hasMacro();
    }

private:
    Windows windows_;
    settings::RestartSettingsFile file_;
};

// veri.txt behind the main window's "Save": a failure propagates to the program's error box.
class VeriSaver final : public Saver {
public:
    explicit VeriSaver(const std::filesystem::path& folder)
        : app_({rt_, dialogs_, keys_, system_, shell_, app::StartupServices::notConfigured(),
                folder}),
          notifications_(app_, folder, {}) {}
    std::vector<std::filesystem::path> files() const override { return {notifications_.file()}; }
    void setFileFaults(files::FileFaults& faults) override { notifications_.setFileFaults(faults); }
    SaveOutcome save(int version) override {
        app_.mainForm()
            .get<forms::MaskEdit>("cxMaskEdit1")
            .setText("user" + std::to_string(version) + "@example.org");
        dialogs_.clearRecords();
        try {
            notifications_.save();
        } catch (const std::exception& e) {
            app_.showError(e.what());  // what the program's event dispatch does with it
            return {false, lastMessage(dialogs_)};
        }
        return {true, lastMessage(dialogs_)};
    }
    bool loads() override {
        // The main window's own load: it sets a damaged file aside, so the file must still be
        // there afterwards.
        return std::filesystem::exists(notifications_.file()) && !notifications_.load() &&
               std::filesystem::exists(notifications_.file());
    }

private:
    runtime::VirtualRuntime rt_;
    forms::HeadlessDialogs dialogs_;
    app::testing::FakeHotKeys keys_{rt_};
    testsupport::FakeSystemInfo system_;
    app::testing::FakeShell shell_;
    app::Application app_;
    online::NotificationSettings notifications_;
};

// A picture (templates, diagnostic pictures, screenshots saved by the user).
class PictureSaver final : public Saver {
public:
    explicit PictureSaver(const std::filesystem::path& folder)
        : file_(folder / "cxImageC_CastAl.png") {}
    std::vector<std::filesystem::path> files() const override { return {file_}; }
    void setFileFaults(files::FileFaults& faults) override { faults_ = &faults; }
    SaveOutcome save(int version) override {
        base::Image image(8, 6, base::Rgb{static_cast<std::uint8_t>(version), 20, 30});
        const auto error = files::writePng(file_, image, *faults_);
        return {!error, error ? error->message : std::string{}};
    }
    bool loads() override { return files::readPng(file_).ok(); }

private:
    std::filesystem::path file_;
    files::FileFaults* faults_ = &files::noFileFaults();
};

// The installation's own service password, owner-only.
class InstallationPasswordSaver final : public Saver {
public:
    explicit InstallationPasswordSaver(const std::filesystem::path& folder)
        : file_(folder / "installation.secret"), store_("BRENVALE_FAULT_TEST_UNSET", file_) {}
    std::vector<std::filesystem::path> files() const override { return {file_}; }
    void setFileFaults(files::FileFaults& faults) override { store_.setFileFaults(faults); }
    SaveOutcome save(int version) override {
        return {store_.keepInstallationPassword("brenvale_install", "pw" + std::to_string(version)),
                {}};
    }
    bool loads() override { return store_.installationPassword("brenvale_install").has_value(); }

private:
    std::filesystem::path file_;
    service::EnvironmentSecretStore store_;
};

}  // namespace

std::vector<SaverKind> programSavers() {
    std::vector<SaverKind> all{
        castSettings(),
        grandTourSettings(),
        challengeRadarSettings(),
        fishingBattleSettings(),
        duelSettings(),
        multipleDuelSettings(),
        {"Restart settings",
         [](const std::filesystem::path& f) { return std::make_unique<RestartSettingsSaver>(f); }},
        {"veri.txt", [](const std::filesystem::path& f) { return std::make_unique<VeriSaver>(f); }},
        {"Picture",
         [](const std::filesystem::path& f) { return std::make_unique<PictureSaver>(f); }},
        {"Installation password",
         [](const std::filesystem::path& f) {
             return std::make_unique<InstallationPasswordSaver>(f);
         },
         false},
    };
    for (auto& k : platformSavers()) all.push_back(std::move(k));
    return all;
}

}  // namespace brenvale::reliability::testing
