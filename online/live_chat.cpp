#include "online/live_chat.h"

#include <chrono>
#include <exception>

#include "online/machine_ids.h"
#include "online/online_windows.h"

namespace brenvale::online {

namespace {
using namespace std::chrono_literals;
namespace cc = chat_controls;
constexpr std::string_view kMain = "TFmMain";
}  // namespace

MessageLine chatLine(const service::ChatRow& row) {
    if (row.kullanici_admin == 1) return {"\t" + row.mesaj, forms::colours::Green, 10};
    return {"\t" + row.mesaj, kOperatorColour, 0};
}

LiveChat::LiveChat(app::Application& app, service::ServiceClient& client,
                   platform::SystemInfo& system)
    : app_(app), client_(client), system_(system) {
    auto& spam = app_.addTimer(cc::Window, "TmSpam", 1000ms);
    auto& fetch = app_.addTimer(cc::Window, "TmChatSuz", 10000ms, runtime::Timer::Mode::Repeating);
    spam.setHandler([this] { TmSpamTimer(); });
    fetch.setHandler([this] { TmChatSuzTimer(); });
    app_.timer("TmChatKontrol", kMain).setHandler([this] { TmChatKontrolTimer(); });
    app_.timer("TmChatButtonYak", kMain).setHandler([this] { TmChatButtonYakTimer(); });

    auto& w = window();
    w.get<forms::Button>(cc::Send).clicked.connect([this] { send(); });
    w.get<forms::Button>(cc::ScrollToEnd).clicked.connect([&w] {
        w.get<MessageView>(cc::View).scrollToEnd();
    });
    w.shown.connect([this] { formShow(); });
    app_.button("liveChatButton").clicked.connect([this] { liveChatClick(); });

    spam.start();
    fetch.start();
    app_.timer("TmChatKontrol", kMain).start();
}

forms::Form& LiveChat::window() const {
    return app_.form(cc::Window);
}

void LiveChat::setSkin(std::string_view skin) {
    if (skin_ == skin) return;
    skin_ = std::string(skin);
    skinChanged.emit();
}

void LiveChat::liveChatClick() {
    app_.state().ChatSayisi = 0;
    app_.timer("TmChatButtonYak", kMain).stop();
    setSkin(kSkinPlain);

    const auto ids = currentMachineIds(system_);
    const auto status = client_.chat_durum({ids.d_makine_kodu});
    if (!((status.o_chat_durum == 1 || status.o_chat_durum == 2) &&
          status.o_kullanici_chat_durum == 1)) {
        app_.dialogs().message(std::string(kChatNotActive), "Live Chat");
        return;
    }
    auto& w = window();
    loadMessages(w.get<MessageView>(cc::View).lines().empty() ? 1 : 2);
    auto& bar = w.get<forms::StatusBar>(cc::Status);
    statusBeforePollFailure_.reset();
    if (status.o_chat_durum == 2)
        bar.set(0, std::string(kChatOffline), forms::colours::Red);
    else
        bar.set(0, std::string(kChatOnline), forms::colours::Green);
    w.showModal(app_.dialogs());
}

void LiveChat::loadMessages(int mode) {
    const auto ids = currentMachineIds(system_);
    const auto rows = client_.chat_cagir({ids.d_makine_kodu, mode});
    std::vector<MessageLine> lines;
    lines.reserve(rows.size());
    for (const auto& r : rows) lines.push_back(chatLine(r));
    auto& view = window().get<MessageView>(cc::View);
    view.append(lines);
    view.scrollToEnd();
}

void LiveChat::TmChatSuzTimer() {
    auto& w = window();
    if (!w.visible() || w.get<MessageView>(cc::View).lines().empty()) return;
    auto& bar = w.get<forms::StatusBar>(cc::Status);
    try {
        loadMessages(2);
    } catch (const std::exception&) {
        // The poll comes every ten seconds: the window says so once instead of an error box per
        // poll, and the next polls fetch what was missed (only unfetched messages are asked for).
        if (!statusBeforePollFailure_) {
            statusBeforePollFailure_ = bar.panel(0);
            bar.set(0, std::string(kChatUnreachable), forms::colours::Red);
        }
        return;
    }
    if (statusBeforePollFailure_) {
        bar.set(0, statusBeforePollFailure_->text, statusBeforePollFailure_->colour);
        statusBeforePollFailure_.reset();
    }
}

void LiveChat::send() {
    auto& w = window();
    auto& sendButton = w.get<forms::Button>(cc::Send);
    auto& input = w.get<LimitedEdit>(cc::Input);
    if (sendButton.enabled() && !input.text().empty()) {
        sendButton.setEnabled(false);
        const std::string text = input.text();
        try {
            const auto ids = currentMachineIds(system_);
            client_.chat_ekle({ids.d_makine_kodu, text, 1});
            auto& view = w.get<MessageView>(cc::View);
            view.append({chatLine({1, text})});
            view.scrollToEnd();
            input.setText("");
        } catch (const std::exception& e) {
            // Not shown as sent: the text stays in the input for another try.
            w.get<forms::StatusBar>(cc::Status)
                .set(0, std::string("Your message was not sent: ") + e.what(), forms::colours::Red);
        }
    }
    app_.timer("TmSpam", cc::Window).start();
}

void LiveChat::TmSpamTimer() {
    app_.timer("TmSpam", cc::Window).stop();
    window().get<forms::Button>(cc::Send).setEnabled(true);
}

void LiveChat::TmChatKontrolTimer() {
    if (app_.state().ChatSayisi > 0) app_.timer("TmChatButtonYak", kMain).start();
    app_.timer("TmChatKontrol", kMain).start();  // it keeps ticking every ten seconds
}

void LiveChat::TmChatButtonYakTimer() {
    setSkin(skin_ == kSkinPlain ? kSkinDark : kSkinPlain);
}

void LiveChat::formShow() {
    window().get<MessageView>(cc::View).scrollToEnd();
}

}  // namespace brenvale::online
