#include "input/send_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace brenvale::input {

using base::Error;
using base::Status;
using platform::KeyStroke;

static_assert(std::is_sorted(kKeyNames.begin(), kKeyNames.end(),
                             [](const KeyName& a, const KeyName& b) { return a.name < b.name; }),
              "the key names must stay sorted for the binary search");

std::optional<int> virtualKeyForName(std::string_view upperName) {
    const auto it = std::lower_bound(
        kKeyNames.begin(), kKeyNames.end(), upperName,
        [](const KeyName& entry, std::string_view name) { return entry.name < name; });
    if (it == kKeyNames.end() || it->name != upperName) return std::nullopt;
    return it->virtualKey;
}

namespace {

constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;  // Alt
constexpr int kVkReturn = 13;

constexpr std::size_t kMaxKeyNameLength = 20;
// The most presses one "{KEY COUNT}" may ask for: enough for any text the program types, while a
// damaged count cannot hold the program in a loop of millions of key events.
constexpr int kMaxKeyRepeat = 100;
constexpr std::string_view kCaption = "SendKeys";
constexpr std::string_view kNoClose = "No Close";
constexpr std::string_view kInvalidKeyName = "Invalid Key Name";
constexpr std::string_view kCharacterWithoutKey = "Invalid KeyName";

// One UTF-8 character at the front of `s`: its code point and byte length; nothing when the
// bytes are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> firstCharacter(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) return std::pair{static_cast<char32_t>(b0), std::size_t{1}};
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07u;
    } else {
        return std::nullopt;
    }
    if (s.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return std::pair{cp, length};
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// A key event the system refused; carried out of the typing loop to SendKeys.
struct KeyEventFailed {
    Error error;
};

// The typing of one text: which modifiers it holds, and the events it sends. Whatever way the
// typing ends, the destructor lets go of the modifiers it still holds.
class Typist {
public:
    Typist(platform::InputDevice& device, runtime::Runtime& runtime, bool wait,
           const std::function<void()>& beforeInput)
        : device_(device), runtime_(runtime), wait_(wait), beforeInput_(beforeInput) {}
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;
    ~Typist() {
        for (int vk : {kVkShift, kVkControl, kVkMenu}) {
            if (isHeld(vk)) (void)device_.keyUp(stroke(vk));
        }
    }

    void holdModifier(int vk) {
        if (isHeld(vk)) return;
        event(vk, true);
        held(vk) = true;
    }

    // Outside a group the held modifiers last for one key only.
    void afterKey() {
        if (!inGroup_) releaseModifiers();
    }

    void openGroup() { inGroup_ = true; }
    void closeGroup() {
        inGroup_ = false;
        releaseModifiers();
    }

    // Taps `vk` `times` times, with Shift around it when the character needs Shift and the text
    // does not already hold it (pressing it again and letting go would drop the text's own Shift).
    void tap(int vk, bool needsShift, int times = 1) {
        const bool addShift = needsShift && !isHeld(kVkShift);
        // Held like a modifier meanwhile, so a refused key still lets go of it.
        if (addShift) holdModifier(kVkShift);
        for (int i = 0; i < times; ++i) {
            event(vk, true);
            event(vk, false);
        }
        if (addShift) {
            shift_ = false;
            event(kVkShift, false);
        }
    }

    void releaseModifiers() {
        for (int vk : {kVkShift, kVkControl, kVkMenu}) {
            if (!isHeld(vk)) continue;
            held(vk) = false;
            event(vk, false);
        }
    }

private:
    [[nodiscard]] KeyStroke stroke(int vk) const {
        return {vk, device_.scanCodeFor(vk), isExtendedKey(vk)};
    }

    void event(int vk, bool down) {
        if (!started_) {
            started_ = true;
            if (beforeInput_) beforeInput_();
        }
        const Status s = down ? device_.keyDown(stroke(vk)) : device_.keyUp(stroke(vk));
        if (!s.ok()) throw KeyEventFailed{s.error()};
        if (wait_) runtime_.runPending();
    }

    [[nodiscard]] bool isHeld(int vk) const {
        return vk == kVkShift ? shift_ : vk == kVkControl ? control_ : alt_;
    }
    bool& held(int vk) { return vk == kVkShift ? shift_ : vk == kVkControl ? control_ : alt_; }

    platform::InputDevice& device_;
    runtime::Runtime& runtime_;
    bool wait_;
    const std::function<void()>& beforeInput_;
    bool started_ = false;
    bool inGroup_ = false;
    bool shift_ = false;
    bool control_ = false;
    bool alt_ = false;
};

// "NAME" or "NAME COUNT" from between braces.
struct BraceKey {
    std::string name;  // as written, at most kMaxKeyNameLength characters
    int count = 1;
};

std::optional<BraceKey> parseBraceKey(std::string_view inside) {
    BraceKey key;
    const std::string_view kept = inside.substr(0, kMaxKeyNameLength);
    const auto space = kept.find(' ');
    key.name = std::string(kept.substr(0, space));
    if (space != std::string_view::npos) {
        const std::string_view digits = kept.substr(space + 1);
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), key.count);
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() ||
            key.count < 0 || key.count > kMaxKeyRepeat)
            return std::nullopt;
    }
    if (key.name.empty()) return std::nullopt;
    return key;
}

}  // namespace

KeySender::KeySender(platform::InputDevice& device, forms::Dialogs& dialogs,
                     runtime::Runtime& runtime, std::function<void()> beforeInput)
    : device_(device), dialogs_(dialogs), runtime_(runtime), beforeInput_(std::move(beforeInput)) {}

Status KeySender::SendKeys(std::string_view text, bool wait) {
    std::optional<Error> firstProblem;
    const auto complain = [&](std::string_view message) {
        dialogs_.message(std::string(message), std::string(kCaption));
        if (!firstProblem) firstProblem = Error{std::string(message)};
    };
    // The key that types character `c`, tapped `times` times; false when the layout has none.
    const auto typeCharacter = [&](Typist& typist, char32_t c, int times) {
        const auto key = device_.keyForCharacter(c);
        if (!key) return false;
        typist.tap(key->virtualKey, key->shift, times);
        return true;
    };

    try {
        Typist typist(device_, runtime_, wait, beforeInput_);
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            switch (c) {
                case '+':
                    typist.holdModifier(kVkShift);
                    ++i;
                    break;
                case '^':
                    typist.holdModifier(kVkControl);
                    ++i;
                    break;
                case '%':
                    typist.holdModifier(kVkMenu);
                    ++i;
                    break;
                case '(':
                    typist.openGroup();
                    ++i;
                    break;
                case ')':
                    typist.closeGroup();
                    ++i;
                    break;
                case '~':
                    typist.tap(kVkReturn, false);
                    typist.afterKey();
                    ++i;
                    break;
                case '{': {
                    const std::string_view rest = text.substr(i);
                    if (rest.starts_with("{{}") || rest.starts_with("{}}")) {
                        if (!typeCharacter(typist, static_cast<char32_t>(rest[1]), 1))
                            complain(kCharacterWithoutKey);
                        typist.afterKey();
                        i += 3;
                        break;
                    }
                    const auto close = text.find('}', i + 1);
                    if (close == std::string_view::npos) {
                        complain(kNoClose);
                        return Error{std::string(kNoClose)};
                    }
                    const auto key = parseBraceKey(text.substr(i + 1, close - i - 1));
                    i = close + 1;
                    if (!key) {
                        complain(kInvalidKeyName);
                        break;
                    }
                    const auto single = firstCharacter(key->name);
                    if (single && single->second == key->name.size()) {
                        if (!typeCharacter(typist, single->first, key->count))
                            complain(kCharacterWithoutKey);
                    } else if (const auto vk = virtualKeyForName(upperAscii(key->name))) {
                        typist.tap(*vk, false, key->count);
                    } else {
                        complain(kInvalidKeyName);
                        break;
                    }
                    typist.afterKey();
                    break;
                }
                default: {
                    const auto ch = firstCharacter(text.substr(i));
                    i += ch ? ch->second : 1;
                    if (!ch || !typeCharacter(typist, ch->first, 1)) {
                        complain(kCharacterWithoutKey);
                        break;
                    }
                    typist.afterKey();
                    break;
                }
            }
        }
        typist.releaseModifiers();
    } catch (const KeyEventFailed& failed) {
        return failed.error;
    }
    if (firstProblem) return *firstProblem;
    return Status::success();
}

}  // namespace brenvale::input
