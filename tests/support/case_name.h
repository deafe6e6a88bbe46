#pragma once

// Readable names for the cases of a parametrised test, as ctest lists them: the case's place in
// its table, then its `name` (or `what`) when it has one, or the value itself for numbers and
// texts. The place keeps two cases that read alike apart.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenvale::testsupport {

struct CaseName {
    template <typename P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string words;
        const P& p = info.param;
        if constexpr (requires { std::string_view(p.name); }) {
            words = std::string(std::string_view(p.name));
        } else if constexpr (requires { std::string_view(p.what); }) {
            words = std::string(std::string_view(p.what));
        } else if constexpr (std::is_arithmetic_v<P>) {
            words = std::to_string(p);
        } else if constexpr (std::is_convertible_v<const P&, std::string_view>) {
            words = std::string(std::string_view(p));
        }
        std::string out = std::to_string(info.index);
        bool gap = true;
        for (const char c : words) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                if (gap) out += '_';
                out += c;
                gap = false;
            } else if (c == '-' && out.back() == '_') {
                out += "minus";
            } else {
                gap = true;
            }
        }
        return out;
    }
};

}  // namespace brenvale::testsupport
