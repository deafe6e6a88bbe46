#include "online/help_topics.h"

#include "online/online_controls.h"
#include "online/online_windows.h"
#include "online/url_rules.h"

namespace brenvale::online {

namespace {
namespace hc = help_controls;

forms::Table topicTable() {
    using forms::Field;
    return forms::Table("dxMemData1",
                        {Field::int32("Sira"), Field::int16("Group_Kod"), Field::int32("Item"),
                         Field::text("Item_Caption", 1000), Field::text("Link", 2000)});
}
}  // namespace

std::string topicLink(const forms::Table& topics, int group, int item) {
    for (std::size_t r = 0; r < topics.recordCount(); ++r) {
        if (topics.integer(r, "Group_Kod") == group && topics.integer(r, "Item") == item)
            return topics.text(r, "Link").value_or("");
    }
    return "0";
}

HelpWindows::HelpWindows(app::Application& app, service::ServiceClient& client,
                         platform::Shell& shell)
    : app_(app), client_(client), shell_(shell), topics_(topicTable()) {
    app_.form(hc::TopicsWindow).get<NavBar>(hc::NavBar).linkClicked.connect([this] {
        topicClick();
    });
    app_.button("helpButton").clicked.connect([this] { openTopics(); });
    if (auto* b = app_.mainForm().find<forms::Button>("cxButton14"))
        b->clicked.connect([this] { showPictureHelp(); });
}

void HelpWindows::openTopics() {
    loadTopics();
    app_.form(hc::TopicsWindow).show();
}

void HelpWindows::loadTopics() {
    auto& bar = app_.form(hc::TopicsWindow).get<NavBar>(hc::NavBar);
    bar.clearLinks();
    topics_.clear();
    for (const auto& row : client_.yardim_cagir()) {
        const auto i = topics_.append();
        topics_.set(i, "Sira", forms::Value{std::int64_t{row.sira}});
        topics_.set(i, "Group_Kod", forms::Value{std::int64_t{row.group_kod}});
        topics_.set(i, "Item", forms::Value{std::int64_t{row.item}});
        topics_.set(i, "Item_Caption", forms::Value{firstCodePoints(row.item_caption, 1000)});
        topics_.set(i, "Link", forms::Value{firstCodePoints(row.link, 2000)});
        // A row naming a group the bar does not have stays in the table but shows nowhere.
        bar.addLink(row.group_kod, row.item_caption);
    }
}

void HelpWindows::topicClick() {
    const auto& bar = app_.form(hc::TopicsWindow).get<NavBar>(hc::NavBar);
    const int g = bar.activeGroup();
    const int i = bar.groups().at(static_cast<std::size_t>(g)).selectedLink;
    const std::string link = topicLink(topics_, g, i);
    if (link == "0") {
        app_.dialogs().message(std::string(kUnderConstruction));
        return;
    }
    // Only a web address goes to the shell; a path or another scheme could start anything.
    if (!isWebUrl(link)) {
        app_.dialogs().message(std::string(kNotAWebLink), "How to use the program",
                               forms::MessageIcon::Warning);
        return;
    }
    if (auto opened = shell_.openUrl(link); !opened)
        app_.dialogs().message("The help page could not be opened: " + opened.error().message,
                               "How to use the program", forms::MessageIcon::Warning);
}

void HelpWindows::showPictureHelp() {
    auto& w = app_.form(hc::PicturesWindow);
    w.get<ImageSlider>(hc::Slider).setItemIndex(1);
    w.showModal(app_.dialogs());
}

}  // namespace brenvale::online
