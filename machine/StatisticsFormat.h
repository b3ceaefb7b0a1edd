#pragma once

#include <cstdint>
#include <string>

#include "Money.h"

namespace tikirama {

// A total in the form "###,###,##0.00": thousands grouped with "," and two
// decimals after ".", whatever the machine's own number conventions are.
std::string FormatTotal(Cents total);

// The payoff ratio won / wagered in hundredths of a percent, rounded half up;
// 0 when nothing has been wagered.
std::int64_t PayoffHundredthsOfPercent(Cents won, Cents wagered);

// The payoff figure in the form "#,##0.00" (the percent sign is printed on
// its own).
std::string FormatPayoff(Cents won, Cents wagered);

}  // namespace tikirama
