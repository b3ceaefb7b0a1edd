#pragma once

#include <string>
#include <string_view>

#include "ManualFacts.h"

namespace tikirama::manual {

// The manual is written as HTML with placeholders in double braces, which the
// build fills from the facts of the themes (T is a theme 0..2):
//   {{symbol T C}}  the picture of symbol code C with its name below it
//   {{name T C}}    the name of symbol code C
//   {{pays T R}}    the multiplier of payoff row R
//   {{odds T F}}    a figure of the theme's par sheet, F one of: combinations,
//                   return, pool, hit, hit-one-in, jackpot, bonus, bonus-value
struct FilledManual {
  std::string html;
  std::string error;  // empty when every placeholder was filled
};

FilledManual FillManual(std::string_view text, const ManualFacts& facts);

// How the manual writes a figure: a percentage with two decimals ("106.29%");
// the N of odds of one in N, to one decimal that is left off when it is 0,
// with commas between the thousands ("1,219.6", "14"); a multiple of the
// wager with two decimals ("3.34").
std::string Percent(double value);
std::string OneIn(double odds);
std::string Times(double value);

}  // namespace tikirama::manual
