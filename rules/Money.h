#pragma once

#include <cstdint>

namespace tikirama {

// Credits, totals and jackpot pools are kept in whole cents so that no cent is
// ever lost, however long a player plays. One credit is 100 cents.
using Cents = std::int64_t;

constexpr Cents CentsPerCredit = 100;

constexpr Cents FromCredits(std::int64_t credits) { return credits * CentsPerCredit; }

}  // namespace tikirama
