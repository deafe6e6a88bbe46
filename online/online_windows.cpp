#include "online/online_windows.h"

#include <string>
#include <utility>

#include "online/online_controls.h"

namespace brenvale::online {

namespace {
std::string str(std::string_view s) {
    return std::string(s);
}
}  // namespace

void buildUpdateWindow(forms::Form& f) {
    namespace c = update_controls;
    f.setCaption("Update");
    f.add<forms::Label>(str(c::InfoLabel), "Update Information");
    f.add<Memo>(str(c::Memo));
    f.add<forms::Button>(str(c::StartUpdate), "Start Update");
    f.add<ProgressBar>(str(c::Progress));
}

void buildChatWindow(forms::Form& f) {
    namespace c = chat_controls;
    f.setCaption("Live Chat");
    f.add<MessageView>(str(c::View));
    f.add<LimitedEdit>(str(c::Input), "", c::InputLimit);
    f.add<forms::Button>(str(c::Send), "SEND");
    f.add<forms::Button>(str(c::ScrollToEnd), "\u2193");
    f.add<forms::StatusBar>(str(c::Status));
}

void buildFishRecordsWindow(forms::Form& f) {
    namespace c = records_controls;
    using forms::Field;
    f.setCaption("Fish Records");
    forms::Table table("dxMemData1",
                       {Field::text("Saat", 8), Field::int32("Score"), Field::int32("OltaZaman"),
                        Field::byte("Yildiz"), Field::text("BalikSinifi", 20)});
    f.add<TableGrid>(str(c::Grid), std::move(table),
                     std::vector<TableGrid::Column>{{"Score", "Fish Score"},
                                                    {"Saat", "Time"},
                                                    {"OltaZaman", "Olta Zaman"},
                                                    {"Yildiz", "Star"},
                                                    {"BalikSinifi", "Fish Class"}});
    for (std::size_t i = 0; i < c::StarLabels.size(); ++i)
        f.add<forms::Label>(str(c::StarLabels[i]), std::to_string(11 + i) + " star : 0");
    f.add<forms::Button>(str(c::ResetTable), "RESET");
    f.add<forms::Button>(str(c::ResetCounters), "Reset");
}

void buildScreenshotsWindow(forms::Form& f) {
    namespace c = screenshots_controls;
    using forms::Field;
    f.setCaption("Fish Star Screenshots");
    // The pictures themselves are kept beside the table, one per record.
    forms::Table table("dxMemData1",
                       {Field::text("BalikYakalamaSaat", 8), Field::text("HangiIslem", 20),
                        Field::text("BalisTuru", 30), Field::int16("BalikYildiz")});
    f.add<TableGrid>(str(c::Grid), std::move(table),
                     std::vector<TableGrid::Column>{{"BalikYakalamaSaat", "Time"},
                                                    {"HangiIslem", "Process"},
                                                    {"BalisTuru", "Fish Class"},
                                                    {"BalikYildiz", "Star"}});
    f.add<PictureView>(str(c::Preview));
    f.add<forms::Button>(str(c::SaveImageAs), "Save image as");
    for (std::size_t i = 0; i < c::Options.size(); ++i)
        f.add<forms::CheckBox>(str(c::Options[i]),
                               "Capture " + std::to_string(12 + i) + " star fish screenshots");
}

void buildTopicsWindow(forms::Form& f) {
    f.setCaption("How to use the program");
    std::vector<NavBar::Group> groups;
    for (const char* caption : {"Installation and Settings", "CAST", "DUEL", "MULTI DUELING TASK",
                                "FISHING BATTLE", "LUCKY LURES", "GRAND TOURNAMENT"})
        groups.push_back({caption, false, {}, -1});
    groups.front().expanded = true;
    groups.back().expanded = true;
    f.add<NavBar>(str(help_controls::NavBar), std::move(groups));
}

void buildPicturesWindow(forms::Form& f, std::vector<base::Image> pictures) {
    f.add<ImageSlider>(str(help_controls::Slider), std::move(pictures));
}

}  // namespace brenvale::online
