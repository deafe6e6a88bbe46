// The option-set files (Cast, Duel, Multiple Duel and its task list, Fishing Battle, Grand
// Tournament, Challenge with Radar, restart page), each with and without a byte-order mark: read
// into their tables, written back, and put into the windows' controls.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/windows.h"
#include "forms/table_grid.h"
#include "settings/cast_settings.h"
#include "settings/challenge_radar_settings.h"
#include "settings/duel_settings.h"
#include "settings/fishing_battle_settings.h"
#include "settings/grand_tour_settings.h"
#include "settings/multiple_duel_settings.h"
#include "settings/restart_settings_file.h"
#include "tests/fuzz/round_trip.h"

using namespace brenvale;

namespace {

forms::Table restartTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : settings::kRestartMacroColumns)
        fields.push_back({std::string(c.field), c.type, 0});
    fields.push_back(forms::Field::text("RestartEmulator", 100));
    fields.push_back({std::string(settings::kRestartScheduleColumn.field),
                      settings::kRestartScheduleColumn.type, 0});
    return forms::Table("RestartSettings", std::move(fields));
}

forms::Form& mainForm() {
    static auto form = [] {
        auto f = std::make_unique<forms::Form>("FrmMain", "Brenvale");
        app::buildMainForm(*f);
        return f;
    }();
    return *form;
}

// The challenge fish record window, whose lists the Challenge with Radar file also holds.
forms::Form& recordWindow() {
    static auto windows = app::createWindows();
    for (auto& f : windows)
        if (f->name() == "TFmChallangeFishRecord") return *f;
    std::abort();
}

// The task list's schema, as the Multiple Duel page's grid has it.
forms::Table taskTable() {
    forms::Table t = mainForm().get<forms::TableGrid>(app::main_controls::MultipleDuelGrid).table();
    t.clear();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the file (low bits) and whether it starts with a UTF-8 byte-order mark
    // (high bit).
    const unsigned pick = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((pick & 0x80U) != 0) bytes.insert(0, files::kUtf8ByteOrderMark);
    switch ((pick & 0x7FU) % 8) {
        case 0: {
            forms::Table t = settings::makeCastSettingsTable();
            fuzz::readAndRoundTrip(t, bytes);
            (void)forms::parseTableFile(t, bytes);
            settings::applyToControls(t, mainForm(), settings::kCastColumns);
            break;
        }
        case 1:
            fuzz::readAndRoundTrip(settings::makeDuelSettingsTable(), bytes);
            break;
        case 2:
            fuzz::readAndRoundTrip(settings::makeFisBatSettingsTable(), bytes);
            break;
        case 3: {
            forms::Table t = settings::makeGrandTourTable();
            fuzz::readAndRoundTrip(t, bytes);
            (void)forms::parseTableFile(t, bytes);
            settings::applyToControls(t, mainForm(), settings::kGrandTourColumns);
            break;
        }
        case 5: {
            forms::Table t = settings::makeMultipleDuelSettingsTable();
            fuzz::readAndRoundTrip(t, bytes);
            (void)forms::parseTableFile(t, bytes);
            settings::applyToControls(t, mainForm(), settings::kMultipleDuelColumns);
            break;
        }
        case 6:
            fuzz::readAndRoundTrip(taskTable(), bytes);
            break;
        case 7: {
            forms::Table t = settings::makeChallengeRadarTable();
            fuzz::readAndRoundTrip(t, bytes);
            (void)forms::parseTableFile(t, bytes);
            settings::applyToControls(t, mainForm(), settings::kChallengeRadarColumns);
            settings::applyToControls(t, recordWindow(), settings::kChallengeRecordColumns);
            break;
        }
        default: {
            forms::Table t = restartTable();
            fuzz::readAndRoundTrip(t, bytes);
            (void)forms::parseTableFile(t, bytes);
            settings::applyToControls(t, mainForm(), settings::kRestartMacroColumns);
            break;
        }
    }
    return 0;
}
