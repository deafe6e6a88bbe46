#pragma once

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale::cli {

// A bad command line: the message is printed on one line and the tool exits with code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "a,b,c" → N integers, or a UsageError naming the option.
template <std::size_t N>
std::array<int, N> parseInts(std::string_view text, std::string_view what) {
    std::array<int, N> out{};
    std::size_t i = 0;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (i >= N || part.empty() || ec != std::errc{} || end != part.data() + part.size())
            throw UsageError(std::string(what) + " must be " + std::to_string(N) +
                             " integers separated by commas, not '" + std::string(text) + "'");
        out[i++] = v;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (i != N)
        throw UsageError(std::string(what) + " must be " + std::to_string(N) +
                         " integers separated by commas");
    return out;
}

// Options of the form --name value, and flags of the form --name.
class Options {
public:
    Options(const std::vector<std::string>& args, const std::vector<std::string>& flags) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a.rfind("--", 0) != 0) {
                positional_.push_back(a);
                continue;
            }
            bool isFlag = false;
            for (const auto& f : flags) isFlag = isFlag || f == a;
            if (isFlag) {
                values_[a] = "";
            } else {
                if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
                values_[a] = args[++i];
            }
        }
    }
    [[nodiscard]] bool has(const std::string& name) const { return values_.count(name) != 0; }
    [[nodiscard]] const std::string& required(const std::string& name) const {
        auto it = values_.find(name);
        if (it == values_.end()) throw UsageError("missing " + name);
        return it->second;
    }
    [[nodiscard]] std::optional<std::string> optional(const std::string& name) const {
        auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    [[nodiscard]] const std::vector<std::string>& positional() const { return positional_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
};

}  // namespace brenvale::cli
