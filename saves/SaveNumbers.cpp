/*
 * Turns money and counts into field text and back. Formatting builds the whole text first and then
 * lets Fitted refuse it if it is too wide. All reading ends in ReadAmount: ReadWhole drops its
 * decimals, and ReadMenuIndex admits only digits before calling ReadWhole.
 */
#include "SaveNumbers.h"

#include <algorithm>
#include <limits>

#include "Blanks.h"
#include "SaveRecord.h"

namespace tikirama {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Saved fields are at most twelve characters wide; a longer run of digits in
// some other text stops growing here instead of overflowing.
constexpr std::int64_t LargestMagnitude = std::numeric_limits<std::int64_t>::max() / 1000;

std::optional<std::string> Fitted(std::string text, int width) {
  if (text.size() > static_cast<std::size_t>(width)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> FormatAmount(Cents value, int width) {
  // The sign is kept apart because -5 cents has 0 whole credits, which alone would lose the minus
  // of "-0.05".
  const bool negative = value < 0;
  // Work on the magnitude as unsigned so that the most negative value is safe.
  const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const auto cents = magnitude % CentsPerCredit;
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / CentsPerCredit);
  text += '.';
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return Fitted(std::move(text), width);
}

std::optional<std::string> FormatWhole(std::int64_t value, int width) {
  return Fitted(std::to_string(value), width);
}

Cents ReadAmount(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';

  bool anyDigit = false;
  std::int64_t whole = 0;
  for (; i < field.size() && IsDigit(field[i]); ++i) {
    anyDigit = true;
    // The cap leaves room for ten times the value plus a digit here, and for the conversion to
    // cents below.
    whole = std::min(LargestMagnitude, whole * 10 + (field[i] - '0'));
  }
  std::int64_t cents = 0;
  if (i < field.size() && field[i] == '.') {
    ++i;
    for (int place = 0; i < field.size() && IsDigit(field[i]); ++i, ++place) {
      anyDigit = true;
      // Only the first two places count: "1.239" reads as 123 cents and "1.5" as 150.
      if (place == 0) cents += 10 * (field[i] - '0');
      if (place == 1) cents += field[i] - '0';
    }
  }
  if (!anyDigit) return 0;
  const Cents magnitude = whole * CentsPerCredit + cents;
  return negative ? -magnitude : magnitude;
}

// Division drops the fraction towards zero, so "-0.50" reads as 0.
std::int64_t ReadWhole(std::string_view field) { return ReadAmount(field) / CentsPerCredit; }

std::optional<int> ReadMenuIndex(std::string_view field, int choices) {
  const auto text = TrimBlanks(field);
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  const auto value = ReadWhole(text);
  // Capped digit runs stop here too, so the cast to int cannot overflow.
  if (value >= choices) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace tikirama
