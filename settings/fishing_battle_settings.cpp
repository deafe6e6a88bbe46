#include "settings/fishing_battle_settings.h"

#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "forms/table_file.h"

namespace brenvale::settings {

namespace {

using W = FisBatWindow;

struct RoundNames {
    const char* castCount;
    const char* strikeWait;
    const char* castWait;
    const char* radarCount;
    const char* radarTop;
    int firstStarStop;
    const char* startFrom;
    const char* whileWinning;
};
constexpr std::array<RoundNames, 5> kRoundNames{{
    {"cxComboBox19", "cxComboBox10", "cxComboBox12", "cxComboBox26", "cxMaskEdit39", 140,
     "cxRadioGroup1", "cxCheckBox21"},
    {"cxComboBox20", "cxComboBox16", "cxComboBox13", "cxComboBox27", "cxMaskEdit38", 143,
     "cxRadioGroup2", "cxCheckBox24"},
    {"cxComboBox21", "cxComboBox17", "cxComboBox14", "cxComboBox28", "cxMaskEdit40", 146,
     "cxRadioGroup3", "cxCheckBox25"},
    {"cxComboBox22", "cxComboBox18", "cxComboBox15", "cxComboBox29", "cxMaskEdit41", 149,
     "cxRadioGroup4", "cxCheckBox26"},
    {"cxComboBox25", "cxComboBox24", "cxComboBox23", "cxComboBox30", "cxMaskEdit42", 152,
     "cxRadioGroup5", "cxCheckBox36"},
}};
constexpr std::array<const char*, 6> kClasses{"Common",   "Rare",      "Epic",
                                              "Mythical", "Legendary", "Special"};
constexpr int kStrikeWaitNormal = 2;
constexpr int kRecordTenPercent = 10;

// The columns with the names they are built from; the names live as long as the program.
struct Columns {
    std::deque<std::string> names;
    std::vector<FisBatColumn> columns;

    std::string_view keep(std::string s) { return names.emplace_back(std::move(s)); }
    void add(std::string field, forms::FieldType type, std::string control, StoredAs as,
             ResetTo reset, W window = W::Main, int item = 0) {
        const auto f = keep(std::move(field));
        const auto c = control.empty() ? std::string_view{} : keep(std::move(control));
        columns.push_back({{f, type, c, as, reset, item}, window});
    }
};

Columns build() {
    using F = forms::FieldType;
    using S = StoredAs;
    using R = ResetTo;
    Columns c;
    c.add("UsePower", F::Byte, "cxCheckBox20", S::CheckBox, R::Unchecked);
    c.add("PreventBait", F::Int16, "cxCheckBoxBaitFB", S::CheckBox, R::Checked);
    const char* slots[] = {"P1", "P2", "P3", "P5", "P6"};
    const char* powers[] = {"Power1", "Power2", "Power3", "Power5", "Power6"};
    for (int n = 1; n <= 5; ++n) {
        const RoundNames& r = kRoundNames[static_cast<std::size_t>(n - 1)];
        const std::string rn = "R" + std::to_string(n);
        for (int i = 0; i < 5; ++i)
            c.add(rn + "_" + powers[i], F::Byte, "cxCheck_" + rn + "_" + slots[i], S::CheckBox,
                  R::Unchecked);
        c.add(rn + "_Power7", F::Int16, "cxCheck_" + rn + "_MultiHook", S::CheckBox, R::Unchecked);
        c.add(rn + "_RadarUseCount", F::Byte, r.radarCount, S::ListIndex, R::FirstItem);
        c.add(rn + "_RadarTopValue", F::Int32, r.radarTop, S::GuardedNumber, R::Zero);
        for (int i = 0; i < 3; ++i)
            c.add(rn + "_CastStop" + std::to_string(11 + i), F::Byte,
                  "cxCheckBox" + std::to_string(r.firstStarStop + i), S::CheckBox, R::Unchecked);
        c.add(rn + "_NumberOfCast", F::Byte, r.castCount, S::ListIndex, R::FirstItem);
        c.add(rn + "_AddCastWait", F::Byte, r.castWait, S::ListIndex, R::FirstItem);
        c.add(rn + "_StrikeWaitTime", F::Byte, r.strikeWait, S::ListIndex, R::Item, W::Main,
              kStrikeWaitNormal);
        c.add(rn + "_LetsStartUsing", F::Byte, r.startFrom, S::ListIndex, R::FirstItem);
        c.add(rn + "_UsingBooster", F::Byte, r.whileWinning, S::CheckBox, R::Unchecked);
    }
    c.add("InstantCatch", F::Byte, "", S::AlwaysEmpty, R::Unchanged);
    c.add("FastClaim", F::Byte, "", S::AlwaysEmpty, R::Unchanged);
    c.add("StartTheChallenge", F::Byte, "cxCheckBox27", S::CheckBox, R::Unchecked);
    for (int n = 1; n <= 5; ++n)
        c.add("FastClaimR" + std::to_string(n), F::Byte, "cxCheckBoxFast_R" + std::to_string(n),
              S::CheckBox, R::Unchecked);
    for (int n = 1; n <= 5; ++n)
        c.add("InstantCatchR" + std::to_string(n), F::Byte, "cxCheckBoxIns_R" + std::to_string(n),
              S::CheckBox, R::Unchecked);
    c.add("CollectReward", F::Int16, "cxCheckBox48", S::CheckBox, R::Unchecked);
    for (int n = 1; n <= 5; ++n) {
        const std::string round = std::to_string(n);
        c.add("FishClassRadarValue_" + round, F::Int16, "cxCheckBoxFishClassValueR" + round,
              S::CheckBox, R::Unchecked, W::RadarValues);
        for (const char* cls : kClasses)
            c.add(std::string("FishClassRadarValue") + cls + "_" + round, F::Int32,
                  std::string("cxMaskE_FishValue_") + cls + "_R" + round, S::UnguardedNumber,
                  R::Unchanged, W::RadarValues);
    }
    for (int n = 1; n <= 5; ++n)
        c.add("RadarFishRecordR" + std::to_string(n), F::Int16,
              "cxCheckBox_FishRecord_R" + std::to_string(n), S::CheckBox, R::Unchecked,
              W::RadarValues);
    for (int n = 1; n <= 5; ++n)
        c.add("RadarFishRecordR" + std::to_string(n) + "_Value", F::Int16,
              "cxComboBox_FishRecord_R" + std::to_string(n), S::ListIndex, R::Item, W::RadarValues,
              kRecordTenPercent);
    for (int n = 1; n <= 5; ++n)
        c.add("R" + std::to_string(n) + "_MultiHoook_Count", F::Byte,
              "cxCombo_FB_R" + std::to_string(n) + "_MultiHook", S::ListIndex, R::FirstItem);
    c.add("CollectFarm", F::Int16, "cxCheckBox65", S::CheckBox, R::Unchecked);
    for (int n = 1; n <= 5; ++n)
        c.add("R" + std::to_string(n) + "_CatchVariants", F::Int16,
              "cxCheckBoxVariants_R" + std::to_string(n), S::CheckBox, R::Unchanged);
    return c;
}

}  // namespace

const std::vector<FisBatColumn>& fisBatColumns() {
    static const Columns columns = build();
    return columns.columns;
}

forms::Table makeFisBatSettingsTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : fisBatColumns()) fields.push_back(fieldOf(c.column));
    return forms::Table("dxMemFishBat", std::move(fields));
}

FisBatSettings::FisBatSettings(forms::Form& mainForm, forms::Form& radarWindow,
                               forms::Dialogs& dialogs, std::filesystem::path dataFolder)
    : main_(mainForm),
      radar_(radarWindow),
      dialogs_(dialogs),
      folder_(std::move(dataFolder)),
      table_(makeFisBatSettingsTable()) {}

forms::Form& FisBatSettings::formOf(FisBatWindow w) const {
    return w == FisBatWindow::RadarValues ? radar_ : main_;
}

void FisBatSettings::fail(const std::string& message) const {
    dialogs_.message(message, "Brenvale", forms::MessageIcon::Error);
}

bool FisBatSettings::FisBatSettingsSave() {
    auto table = makeFisBatSettingsTable();
    try {
        const auto r = table.append();
        for (const auto& c : fisBatColumns())
            table.set(r, c.column.field, cellFromControl(formOf(c.window), c.column));
    } catch (const std::invalid_argument& e) {
        // An empty class value cannot be stored: the file stays as it was.
        fail(e.what());
        return false;
    }
    table_ = std::move(table);
    const auto result = forms::saveTableFile(table_, file(), fileFaults());
    if (!result.ok()) {
        fail(result.message());
        return false;
    }
    return true;
}

bool FisBatSettings::FisBatSettingsLoad() {
    auto loaded = makeFisBatSettingsTable();
    const auto result = forms::loadTableFile(loaded, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        fail(result.message());
        return false;
    }
    // The whole file read cleanly: only now does anything change.
    table_ = std::move(loaded);
    if (table_.empty()) return true;
    // The tab's handlers change their neighbours as values arrive ("Radar count" sets the round's
    // "Cast Count", the radar sources set "Radar count"); a second pass puts back what a later
    // column's handler changed.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : fisBatColumns())
            if (c.column.storedAs != StoredAs::AlwaysEmpty)
                applyToControl(formOf(c.window), c.column, table_.integer(0, c.column.field));
    return true;
}

void FisBatSettings::FisBatSettingsReset() {
    // "USE POWER" and the class source clear "Catch Variants" and the class values when they
    // change; those are the options a reset keeps, so they are put back afterwards.
    std::vector<std::pair<const FisBatColumn*, forms::Cell>> kept;
    for (const auto& c : fisBatColumns())
        if (c.column.reset == ResetTo::Unchanged && c.column.storedAs != StoredAs::AlwaysEmpty) {
            const auto& e = formOf(c.window);
            kept.emplace_back(&c, c.column.storedAs == StoredAs::UnguardedNumber &&
                                          !e.get<forms::MaskEdit>(c.column.control).number()
                                      ? forms::Cell{}
                                      : cellFromControl(e, c.column));
        }
    for (const auto& c : fisBatColumns())
        if (c.column.storedAs != StoredAs::AlwaysEmpty) resetControl(formOf(c.window), c.column);
    for (const auto& [c, cell] : kept) {
        std::optional<std::int64_t> v;
        if (cell) v = std::get<std::int64_t>(*cell);
        applyToControl(formOf(c->window), c->column, v);
    }
}

void connectFisBatSettingsMenu(forms::Form& dataModule, FisBatSettings& settings) {
    dataModule.get<forms::Button>("fisBatSettingsSave").clicked.connect([&settings] {
        (void)settings.FisBatSettingsSave();
    });
    dataModule.get<forms::Button>("fisBatSettingsLoad").clicked.connect([&settings] {
        (void)settings.FisBatSettingsLoad();
    });
    dataModule.get<forms::Button>("fisBatSettingsReset").clicked.connect([&settings] {
        settings.FisBatSettingsReset();
    });
}

}  // namespace brenvale::settings
