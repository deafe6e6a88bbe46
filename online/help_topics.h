#pragma once

#include <string>
#include <string_view>

#include "app/application.h"
#include "forms/table.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

inline constexpr std::string_view kUnderConstruction = "The under construction";
inline constexpr std::string_view kNotAWebLink =
    "This help topic's link is not a web address, so it was not opened.";

// The link of the topic at link `item` of group `group`: the first table row with that
// `Group_Kod` and `Item`, "0" when none matches. The match is by the stored values, not by
// position.
[[nodiscard]] std::string topicLink(const forms::Table& topics, int group, int item);

// The help windows: "How to use the program" with its topics from the service, and the picture
// help.
class HelpWindows {
public:
    HelpWindows(app::Application& app, service::ServiceClient& client, platform::Shell& shell);

    // The help button: load the topics and show the window (not modal).
    void openTopics();
    void loadTopics();
    void topicClick();
    // The Duel page's picture button: the second picture, modal.
    void showPictureHelp();

    [[nodiscard]] const forms::Table& topics() const { return topics_; }

private:
    app::Application& app_;
    service::ServiceClient& client_;
    platform::Shell& shell_;
    forms::Table topics_;
};

}  // namespace brenvale::online
