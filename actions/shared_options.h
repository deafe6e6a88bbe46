#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/form.h"

// Option steps several processes share.
namespace brenvale::actions {

// The Cast page's star boxes (11 … 15 stars), which "Fast Claim" turns off.
inline constexpr std::array<std::string_view, 5> kCastStarBoxes{
    "cxCheckBox60", "cxCheckBox61", "cxCheckBox62", "cxCheckBox63", "cxCheckBox64"};

// Adds one to a counter label written as `prefix` followed by a number ("11 star : 4" →
// "11 star : 5"); text that is not of that form starts again from 1.
[[nodiscard]] std::string incrementedCounterText(const std::string& text,
                                                 const std::string& prefix);

// The Cast page's "Fast Claim" handler: the star stops, the count edit and the score stop follow
// the Cast box. The event tabs' "Fast Claim" boxes run it too.
void cxCheckBox41PropertiesChange(forms::Form& mainForm);

}  // namespace brenvale::actions
