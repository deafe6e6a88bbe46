#pragma once

// What the engine's own wiring files share; nothing outside engine/ includes this.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace brenvale::engine {

inline constexpr std::string_view kResimWindow = "TFmResim";
inline constexpr std::string_view kChallengeWindow = "TFmKapisma";
inline constexpr std::string_view kAdminWindow = "TFmYoneticiCalistir";

// The form's control of that name, added when the form has none.
template <typename T>
T& ensure(forms::Form& form, std::string_view name) {
    if (T* c = form.find<T>(name)) return *c;
    return form.add<T>(std::string(name));
}

// Today's date ("YYYY-MM-DD") on the wall clock, for the diagnostic folders' names.
[[nodiscard]] std::string wallDate();

// The processes' ports over the real pieces: the number readers, emulator discovery, the Fish
// Records window and the online features.
class Engine::Adapters {
public:
    struct Readers final : actions::CastReaders {
        explicit Readers(emulator::NumberReaders& r) : readers(r) {}
        void CatchStarClassRead() override;
        std::string CatchScoreRead() override;
        void BalikRadarDegeriYeni() override;
        emulator::NumberReaders& readers;
    };

    struct Emulator final : actions::EmulatorDiscovery {
        Emulator(emulator::EmulatorDiscovery& d, platform::WindowSystem& w, forms::SharedState& s)
            : discovery(d), windows(w), state(s) {}
        void PencereKontrolu(bool Boyutlandir) override;
        void ChromeKonumYakala() override;
        emulator::EmulatorDiscovery& discovery;
        platform::WindowSystem& windows;
        forms::SharedState& state;
    };

    struct Records final : actions::CatchRecords {
        Records(online::CatchRecords& r, std::function<std::string(runtime::Instant)> t)
            : records(r), timeOfDayAt(std::move(t)) {}
        void appendCatch(const actions::CatchRow& row) override;
        void countStar(int stars) override;
        [[nodiscard]] bool screenshotWanted(int stars) const override;
        void BalikYildizResimKaydet(std::string_view kind, std::string_view fishClass,
                                    int stars) override;
        online::CatchRecords& records;
        std::function<std::string(runtime::Instant)> timeOfDayAt;
    };

    struct Service final : actions::ServiceHooks {
        Service(online::OnlineFeatures& o, const vision::TemplateLibrary& l)
            : online(o), library(l) {}
        void VersionCheck() override;
        void CatchCountIncrease(int count) override;
        void KullaniciResimGonder(std::string_view process) override;
        void UserRecordLoad() override;
        void TemplateDownload() override;
        [[nodiscard]] std::vector<std::string> missingPictures(
            std::span<const actions::SlotBinding> bindings) override;
        online::OnlineFeatures& online;
        const vision::TemplateLibrary& library;
    };

    Adapters(emulator::NumberReaders& r, emulator::EmulatorDiscovery& d, platform::WindowSystem& w,
             forms::SharedState& s, online::OnlineFeatures& o, const vision::TemplateLibrary& l,
             std::function<std::string(runtime::Instant)> t)
        : readers(r), emulator(d, w, s), records(o.catchRecords(), std::move(t)), service(o, l) {}

    Readers readers;
    Emulator emulator;
    Records records;
    Service service;
};

}  // namespace brenvale::engine
