#include "StatisticsFormat.h"

#include <limits>

namespace tikirama {

namespace {

// A number kept in hundredths, written with grouped thousands and two
// decimals.
std::string FormatHundredths(std::int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Unsigned, so that even the most negative value has a magnitude.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
  const std::string whole = std::to_string(magnitude / 100);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);

  std::string text = negative ? "-" : "";
  for (std::size_t k = 0; k < whole.size(); ++k) {
    if (k > 0 && (whole.size() - k) % 3 == 0) text += ',';
    text += whole[k];
  }
  text += '.';
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

}  // namespace

std::string FormatTotal(Cents total) { return FormatHundredths(total); }

std::int64_t PayoffHundredthsOfPercent(Cents won, Cents wagered) {
  if (wagered <= 0 || won <= 0) return 0;
  // Long division, one decimal at a time, so the figure is exact and rounds
  // half up like the printed format does.
  const auto divisor = static_cast<std::uint64_t>(wagered);
  const auto dividend = static_cast<std::uint64_t>(won);
  constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max() / 10000;
  const std::uint64_t ratio = dividend / divisor;
  if (ratio > limit) return std::numeric_limits<std::int64_t>::max();
  std::uint64_t result = ratio;
  std::uint64_t remainder = dividend % divisor;
  for (int digit = 0; digit < 4; ++digit) {
    remainder *= 10;
    result = result * 10 + remainder / divisor;
    remainder %= divisor;
  }
  if (remainder >= divisor - remainder) ++result;
  return static_cast<std::int64_t>(result);
}

std::string FormatPayoff(Cents won, Cents wagered) {
  return FormatHundredths(PayoffHundredthsOfPercent(won, wagered));
}

}  // namespace tikirama
