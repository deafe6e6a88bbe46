#include "online/url_rules.h"

#include <cctype>

namespace brenvale::online {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool plainAfter(std::string_view text, std::size_t schemeLength) {
    const std::string_view rest = text.substr(schemeLength);
    if (rest.empty() || rest.front() == '/' || rest.front() == ':' || rest.front() == '@' ||
        rest.front() == '?' || rest.front() == '#')
        return false;  // no host
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
    }
    return true;
}

}  // namespace

bool isHttpsUrl(std::string_view text) {
    return startsWithNoCase(text, "https://") && plainAfter(text, 8);
}

bool isWebUrl(std::string_view text) {
    return isHttpsUrl(text) || (startsWithNoCase(text, "http://") && plainAfter(text, 7));
}

}  // namespace brenvale::online
