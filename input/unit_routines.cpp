#include "input/unit_routines.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brenvale::input {

int KarakterSay(std::string_view ArananKar, std::string_view AranacakMetin) {
    if (ArananKar.empty()) return 0;
    int count = 0;
    // 0-based 1 is the second character.
    for (auto hit = AranacakMetin.find(ArananKar, 1); hit != std::string_view::npos;
         hit = AranacakMetin.find(ArananKar, hit + 1)) {
        ++count;
    }
    return count;
}

int ScreenPixelsPerInch(const platform::SystemInfo& system) {
    return system.screenPixelsPerInch();
}

bool IsProcessElevated(const platform::SystemInfo& system) {
    return system.isProcessElevated().valueOr(false);
}

namespace {

// "a.b.c.d" with four non-empty runs of decimal digits.
bool isFourPartVersion(std::string_view text) {
    int parts = 1;
    bool digitSeen = false;
    for (char c : text) {
        if (c == '.') {
            if (!digitSeen) return false;
            ++parts;
            digitSeen = false;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else {
            return false;
        }
    }
    return parts == 4 && digitSeen;
}

}  // namespace

base::Result<std::string> FileVersionText(const platform::WindowSystem& windows,
                                          const std::string& FileName) {
    auto version = windows.fileVersion(FileName);
    if (!version) {
        return base::Error{"Cannot read the version of \"" + FileName +
                           "\": " + version.error().message};
    }
    if (!isFourPartVersion(*version)) {
        return base::Error{"The version of \"" + FileName + "\" is not four numbers: \"" +
                           *version + "\""};
    }
    return std::move(version).value();
}

}  // namespace brenvale::input
