#include "online/notification_settings.h"

#include <stdexcept>
#include <system_error>

#include "forms/table_file.h"
#include "online/online_controls.h"

namespace brenvale::online {

namespace {
constexpr std::string_view kMail = "cxMaskEdit1";
constexpr std::string_view k11 = "cxCheckBox3";
constexpr std::string_view k12 = "cxCheckBox5";
constexpr std::string_view kLong = "cxCheckBox4";
constexpr std::string_view kSave = "cxButton8";
}  // namespace

forms::Table notificationTable() {
    using forms::Field;
    return forms::Table("dxMemData1",
                        {Field::text("mailadresi", 100), Field::boolean("11yildiz"),
                         Field::boolean("uzunsure"), Field::boolean("12yildiz"),
                         Field::text("iletisimmail", 100), Field::boolean("balikkaydi")});
}

NotificationSettings::NotificationSettings(app::Application& app, std::filesystem::path dataFolder,
                                           std::function<void()> userRecordLoad)
    : app_(app),
      dataFolder_(std::move(dataFolder)),
      userRecordLoad_(std::move(userRecordLoad)),
      table_(notificationTable()) {
    app_.button(kSave).clicked.connect([this] { save(); });
}

bool mailFits(const std::string& address) {
    return firstCodePoints(address, kMailLimit) == address;
}

std::optional<std::string> NotificationSettings::load() {
    const auto path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    table_.clear();
    const auto result = forms::loadTableFile(table_, path);
    if (!result.ok()) {
        table_.clear();
        auto aside = path;
        aside += std::string(kDamagedSuffix);
        std::filesystem::rename(path, aside, ec);
        std::string why = result.message();
        if (ec) why += " (it could not be set aside: " + ec.message() + ")";
        return why;
    }
    if (table_.empty()) return std::nullopt;
    auto& main = app_.mainForm();
    main.get<forms::MaskEdit>(kMail).setText(table_.text(0, "mailadresi").value_or(""));
    main.get<forms::CheckBox>(k11).setChecked(table_.boolean(0, "11yildiz").value_or(false));
    main.get<forms::CheckBox>(kLong).setChecked(table_.boolean(0, "uzunsure").value_or(false));
    main.get<forms::CheckBox>(k12).setChecked(table_.boolean(0, "12yildiz").value_or(false));
    return std::nullopt;
}

void NotificationSettings::save() {
    auto& main = app_.mainForm();
    app_.armSpamGuard(main.get<forms::Button>(kSave));
    const auto& mail = main.get<forms::MaskEdit>(kMail).text();
    // The service keeps 100 characters: a longer address is refused whole, never cut to another
    // (wrong) address.
    if (!mailFits(mail)) {
        app_.dialogs().message(std::string(kMailTooLong), "Brenvale", forms::MessageIcon::Warning);
        return;
    }
    if (table_.empty()) table_.append();
    // An emptied edit keeps the address stored before.
    if (!mail.empty()) table_.set(0, "mailadresi", forms::Value{mail});
    table_.set(0, "11yildiz", forms::Value{main.get<forms::CheckBox>(k11).checked()});
    table_.set(0, "12yildiz", forms::Value{main.get<forms::CheckBox>(k12).checked()});
    table_.set(0, "uzunsure", forms::Value{main.get<forms::CheckBox>(kLong).checked()});
    const auto saved = forms::saveTableFile(table_, file(), fileFaults());
    if (!saved.ok()) throw std::runtime_error(saved.message());
    if (userRecordLoad_) userRecordLoad_();
}

}  // namespace brenvale::online
