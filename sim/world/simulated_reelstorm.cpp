#include "sim/world/simulated_reelstorm.h"

#include <stdexcept>

#include "platform/sim/still_game.h"
#include "sim/render/font_number_painter.h"

namespace brenvale::sim {

Scenario playScenario(std::uint64_t seed, std::chrono::milliseconds length) {
    using namespace std::chrono_literals;
    Scenario s;
    s.seed = seed;
    // A pop-up after roughly one catch in six, spread over the kinds the clean-up knows.
    s.popupChances[static_cast<std::size_t>(PopupKind::Gift)] = 0.03;
    s.popupChances[static_cast<std::size_t>(PopupKind::Offer)] = 0.03;
    s.popupChances[static_cast<std::size_t>(PopupKind::BossFight)] = 0.02;
    s.popupChances[static_cast<std::size_t>(PopupKind::GreenBar)] = 0.02;
    s.popupChances[static_cast<std::size_t>(PopupKind::QuickClaim)] = 0.02;
    s.popupChances[static_cast<std::size_t>(PopupKind::QuickClaimBlueBar)] = 0.02;
    s.popupChances[static_cast<std::size_t>(PopupKind::ClaimAll)] = 0.02;
    s.greenPackChance = 0.02;

    // Freezes: the first within the hour, then about one every two hours; one in three thaws by
    // itself after 40 s, the others last until the app restarts.
    Dice dice(seed ^ 0x9e3779b97f4a7c15ULL);
    Millis at = Millis{dice.between({20 * 60'000, 50 * 60'000})};
    int n = 0;
    while (at < length) {
        Freeze f{at, std::nullopt};
        if (++n % 3 == 0) f.length = 40s;
        s.freezes.push_back(f);
        at += Millis{dice.between({90 * 60'000, 150 * 60'000})};
    }
    return s;
}

SimulatedReelstorm::SimulatedReelstorm(runtime::Runtime& runtime, const std::filesystem::path& pack,
                                       Scenario scenario) {
    const auto report = pictures_.loadPack(pack);
    if (!report.problems.empty())
        throw std::runtime_error("template pack " + pack.string() + ": " +
                                 report.problems.front().message);
    provideGamePictures(pictures_);
    auto painter = FontNumberPainter::create(pictures_);
    if (!painter) throw std::runtime_error(painter.error().message);

    const WindowFault fault = scenario.windowFault;
    desktop_ = std::make_shared<platform::sim::SimDesktop>(runtime);
    desktop_->setChromePictures(platform::sim::chromePicturesFrom(pictures_));
    game_ = std::make_shared<ReelstormGame>(runtime, pictures_, std::move(scenario),
                                            std::move(painter).value());
    platform::sim::EmulatorWindowLayout bs;
    bs.model = platform::sim::EmulatorModel::BlueStacks5;
    bs.topLeft = {40, 20};
    shell_ = std::make_shared<EmulatorShell>(game_, bs.model, game_->iconPlace());
    bs.game = shell_;
    window_ = desktop_->addEmulator(std::move(bs));
    if (fault.kind != WindowFault::Kind::None)
        runtime.schedule(runtime.now() + fault.at,
                         [this, &runtime, kind = fault.kind] { breakWindow(kind, runtime.now()); });
}

void SimulatedReelstorm::breakWindow(WindowFault::Kind kind, runtime::Instant now) {
    const auto info = desktop_->info(window_);
    if (!info) return;
    windowFaultAt_ = now;
    const platform::Rect r = info->outer;
    switch (kind) {
        case WindowFault::Kind::Close:
            desktop_->close(window_);
            break;
        case WindowFault::Kind::Minimise:
            desktop_->setMinimised(window_, true);
            break;
        case WindowFault::Kind::Cover: {
            platform::sim::PlainWindowLayout other;
            other.title = "Untitled - Notepad";
            other.outer = r;
            desktop_->addWindow(std::move(other));
            break;
        }
        case WindowFault::Kind::Move:
            (void)desktop_->move(window_, r.left + 300, r.top + 150);
            break;
        case WindowFault::Kind::None:
            break;
    }
}

platform::Platform SimulatedReelstorm::platform() const {
    return platform::sim::makeSimPlatform(desktop_);
}

}  // namespace brenvale::sim
