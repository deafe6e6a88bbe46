#include "emulator/window_search.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace brenvale::emulator {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

constexpr std::array<std::string_view, 5> kExcluded{"BLUESTACKS 5 ", "BLUESTACKS SERVER",
                                                    "BLUESTACKS MULTI", "BLUESTACKS KEYMAP",
                                                    "BLUESTACKS ANDROID"};

constexpr std::array<EmulatorKind, 4> kKinds{EmulatorKind::BlueStacks, EmulatorKind::LDPlayer,
                                             EmulatorKind::NoxPlayer, EmulatorKind::MEmu};

}  // namespace

std::string_view kindText(EmulatorKind kind) {
    switch (kind) {
        case EmulatorKind::BlueStacks:
            return "BlueStacks";
        case EmulatorKind::LDPlayer:
            return "LDPlayer";
        case EmulatorKind::NoxPlayer:
            return "NoxPlayer";
        case EmulatorKind::MEmu:
            return "MEmu";
        case EmulatorKind::None:
            break;
    }
    return {};
}

std::string_view titleFragment(EmulatorKind kind) {
    return kind == EmulatorKind::MEmu ? std::string_view{"(MEmu"} : kindText(kind);
}

bool containsNoCase(std::string_view text, std::string_view part) {
    return upper(text).find(upper(part)) != std::string::npos;
}

bool isExcludedTitle(std::string_view title) {
    const std::string t = upper(title);
    return std::any_of(kExcluded.begin(), kExcluded.end(),
                       [&](std::string_view e) { return t.find(e) != std::string::npos; });
}

EmulatorKind kindOfTitle(std::string_view title) {
    if (isExcludedTitle(title)) return EmulatorKind::None;
    for (EmulatorKind k : kKinds)
        if (containsNoCase(title, titleFragment(k))) return k;
    return EmulatorKind::None;
}

std::optional<int> FindWindowExtdSira(const platform::WindowSystem& windows,
                                      std::string_view partialTitle) {
    int position = 0;
    for (const auto& w : windows.topLevelWindows()) {
        ++position;
        if (containsNoCase(w.title, partialTitle) && !isExcludedTitle(w.title)) return position;
    }
    return std::nullopt;
}

std::optional<platform::WindowInfo> FindWindowExtd(const platform::WindowSystem& windows,
                                                   std::string_view partialTitle) {
    for (auto& w : windows.topLevelWindows())
        if (containsNoCase(w.title, partialTitle) && !isExcludedTitle(w.title)) return w;
    return std::nullopt;
}

EmulatorKind chooseKind(const platform::WindowSystem& windows) {
    EmulatorKind best = EmulatorKind::None;
    std::optional<int> bestPosition;
    bool tie = false;
    for (EmulatorKind k : kKinds) {
        const auto position = FindWindowExtdSira(windows, titleFragment(k));
        if (!position) continue;
        if (!bestPosition || *position < *bestPosition) {
            best = k;
            bestPosition = position;
            tie = false;
        } else if (*position == *bestPosition) {
            tie = true;
        }
    }
    return tie ? EmulatorKind::None : best;
}

bool takesWindows10Path(const platform::OsVersion& os) {
    if (!containsNoCase(os.name, "Windows")) return true;
    return os.major > 6 || (os.major == 6 && os.minor >= 1);
}

void ChromeKonumYakala(const platform::WindowSystem& windows, forms::SharedState& state) {
    if (const auto w = windows.findByTitle(state.PencereIsmi)) state.ChromeKonum = w->outer;
}

base::Result<std::string> GetCurrentActiveProcessPath(const platform::WindowSystem& windows,
                                                      const forms::SharedState& state) {
    const auto w = windows.findByTitle(state.PencereIsmi);
    if (!w) return base::Error{"There is no window titled \"" + state.PencereIsmi + "\"."};
    return windows.processExecutablePath(w->handle);
}

}  // namespace brenvale::emulator
