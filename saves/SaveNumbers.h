#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Money.h"

namespace tikirama {

// Numbers in saved-game fields. Amounts are written with at least one integer
// digit, a point and exactly two decimals ("######0.00"), whole numbers with
// at least one digit ("#####0"); no thousands separator, a minus sign in front
// of a negative value. A text wider than its field would be cut into a wrong
// number, so formatting gives nothing when the text does not fit.
std::optional<std::string> FormatAmount(Cents value, int width);
std::optional<std::string> FormatWhole(std::int64_t value, int width);

// Reading takes the longest numeric prefix after leading blanks: an optional
// sign, digits, an optional point and more digits, with at least one digit in
// all. A field that does not start that way reads as 0. Decimals beyond the
// second are cut, never rounded, so a value read never grows; a whole number
// keeps only its integer part.
Cents ReadAmount(std::string_view field);
std::int64_t ReadWhole(std::string_view field);

// A menu item index: the field without blanks must be a decimal number below
// `choices`. Anything else is no index at all.
std::optional<int> ReadMenuIndex(std::string_view field, int choices);

}  // namespace tikirama
