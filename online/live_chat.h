#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "forms/signal.h"
#include "online/online_controls.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

inline constexpr std::string_view kChatNotActive =
    "Chat is not currently active. Please try again later.";
inline constexpr std::string_view kChatOffline =
    "Chat : Offline -The message can be sent. It will be answered later.";
inline constexpr std::string_view kChatOnline = "Chat : Online";
inline constexpr std::string_view kChatUnreachable =
    "Chat : The service cannot be reached. New messages will be fetched when it is back.";
inline constexpr std::string_view kSkinPlain = "DevExpressStyle";
inline constexpr std::string_view kSkinDark = "VisualStudio2013Dark";
inline constexpr forms::Colour kOperatorColour{204, 66, 0};

// The line a chat row becomes in the view.
[[nodiscard]] MessageLine chatLine(const service::ChatRow& row);

// Live chat: the main window's "Live Chat" button and its blinking, and the window `TFmChat`.
class LiveChat {
public:
    LiveChat(app::Application& app, service::ServiceClient& client, platform::SystemInfo& system);

    // "Live Chat" on the main window.
    void liveChatClick();
    // Appends the rows of `chat_cagir` in the given mode (1 the whole history, 2 only new ones).
    void loadMessages(int mode);
    // "SEND", or Enter in the input.
    void send();
    void TmChatSuzTimer();
    void TmSpamTimer();
    void TmChatKontrolTimer();
    void TmChatButtonYakTimer();
    // The window has just been shown.
    void formShow();

    [[nodiscard]] const std::string& liveChatSkin() const { return skin_; }
    forms::Signal<> skinChanged;

private:
    void setSkin(std::string_view skin);
    [[nodiscard]] forms::Form& window() const;
    // The status line as it was before the polls began to fail: shown again when one succeeds.
    std::optional<forms::StatusPanel> statusBeforePollFailure_;

    app::Application& app_;
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
    std::string skin_{kSkinPlain};
};

}  // namespace brenvale::online
