/*
 * Turns the manual's template into finished HTML in one pass. FillManual copies the plain text
 * through and hands the inside of each pair of double braces to Expand, which picks the theme and
 * then a symbol, a payoff row or, through OddsFigure, a figure of the par sheet. Failures travel
 * back as text, first in Expansion and then in FilledManual, and the first one ends the run.
 * Percent, OneIn and Times decide how the figures look.
 */
#include "ManualTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace tikirama::manual {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Commas between the thousands of the whole part of a number's text.
std::string Grouped(const std::string& number) {
  const auto point = number.find('.');
  std::string whole = number.substr(0, point);
  const std::string rest = point == std::string::npos ? "" : number.substr(point);
  // Working from the right keeps the positions still to come valid after an insertion: "1234567"
  // gets commas at 4 and then at 1. The index is signed because a short number such as "14" starts
  // at -1, which must end the loop.
  for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3)
    whole.insert(static_cast<std::size_t>(at), ",");
  return whole + rest;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Why a placeholder cannot be filled, or its text.
struct Expansion {
  std::string text;
  // FillManual tests only this field, so a failure has to put some text here.
  std::string error;
};

// Takes exactly one digit below count: with a count of 3, "2" gives 2, while "3", "02" and an
// empty word give nothing. Count must not exceed 10, the number of digits.
std::optional<int> Index(const std::string& word, int count) {
  if (word.size() != 1 || word[0] < '0' || word[0] >= '0' + count) return std::nullopt;
  return word[0] - '0';
}

Expansion OddsFigure(const ThemeFacts& theme, const std::string& figure) {
  const sim::ParSheet& odds = theme.odds;
  if (figure == "combinations") return {Grouped(std::to_string(odds.combinations)), ""};
  if (figure == "return") return {Percent(odds.returnPercent), ""};
  if (figure == "pool") return {Percent(odds.poolFeedPercent), ""};
  if (figure == "hit") return {Percent(odds.hitPercent), ""};
  // A chance of p percent is one in 100 / p, so 25 percent gives 4.
  if (figure == "hit-one-in") return {OneIn(100.0 / odds.hitPercent), ""};
  if (figure == "jackpot") return {OneIn(odds.jackpotOdds), ""};
  // A theme without a bonus has neither value, and asking for one is an error, not a blank in the
  // manual.
  if (figure == "bonus" || figure == "bonus-value") {
    const auto& value = figure == "bonus" ? odds.bonusOdds : odds.bonusValue;
    if (!value) return {"", theme.name + " has no bonus"};
    return {figure == "bonus" ? OneIn(*value) : Times(*value), ""};
  }
  return {"", "unknown figure \"" + figure + "\""};
}

Expansion Expand(const std::string& placeholder, const ManualFacts& facts) {
  std::istringstream in(placeholder);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() != 3) return {"", "a placeholder is a word, a theme and one more word"};
  const auto theme = Index(words[1], static_cast<int>(facts.size()));
  if (!theme) return {"", "no theme " + words[1]};
  const ThemeFacts& themeFacts = facts[static_cast<std::size_t>(*theme)];
  const std::string& kind = words[0];
  if (kind == "odds") return OddsFigure(themeFacts, words[2]);
  // Symbol codes and payoff rows share the range 0 to 7. It is checked before the kind, so the
  // indexing below stays within it.
  const auto index = Index(words[2], 8);
  if (!index) return {"", "no symbol or row " + words[2]};
  const auto i = static_cast<std::size_t>(*index);
  if (kind == "name") return {Escaped(themeFacts.symbolNames[i]), ""};
  if (kind == "pays") return {std::to_string(themeFacts.multipliers[i]), ""};
  if (kind == "symbol") {
    const std::string name = Escaped(themeFacts.symbolNames[i]);
    return {"<img src=\"" + Escaped(themeFacts.pictures[i]) + "\" width=\"64\" height=\"64\" alt=\"" + name + "\"><br>" +
                name,
            ""};
  }
  return {"", "unknown placeholder \"" + kind + "\""};
}

}  // namespace

std::string Percent(double value) { return Fixed(value, 2) + "%"; }

std::string OneIn(double odds) {
  // Rounding to tenths comes before the test for a whole number, so that the test agrees with what
  // is printed: 13.96 becomes 140 tenths and gives "14", not "14.0".
  const double tenths = std::round(odds * 10.0);
  const bool whole = std::fmod(tenths, 10.0) == 0.0;
  return Grouped(Fixed(tenths / 10.0, whole ? 0 : 1));
}

std::string Times(double value) { return Fixed(value, 2); }

FilledManual FillManual(std::string_view text, const ManualFacts& facts) {
  FilledManual filled;
  std::size_t line = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find("{{", at);
    const std::string_view plain = text.substr(at, open == std::string_view::npos ? text.npos : open - at);
    filled.html += plain;
    line += static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n'));
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("}}", open);
    if (close == std::string_view::npos) {
      filled.error = "line " + std::to_string(line) + ": a placeholder without \"}}\"";
      return filled;
    }
    const std::string placeholder(text.substr(open + 2, close - open - 2));
    const Expansion expansion = Expand(placeholder, facts);
    if (!expansion.error.empty()) {
      filled.error = "line " + std::to_string(line) + ": {{" + placeholder + "}}: " + expansion.error;
      return filled;
    }
    filled.html += expansion.text;
    // The search goes on behind the closing braces in the template, so braces inside the inserted
    // text are not expanded again.
    at = close + 2;
  }
  return filled;
}

}  // namespace tikirama::manual
