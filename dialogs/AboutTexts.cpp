/*
 * Composes the fixed texts of the About box from literals and the TIKIRAMA_ build macros. Each
 * call returns a new string, with CR LF between lines and none at the end.
 */
#include "AboutTexts.h"

namespace tikirama {

namespace {
constexpr const char* Crlf = "\r\n";
}

std::string ProgramAboutText() {
  // Neighbouring literals are joined at compile time, so the macros among them must be string
  // literals too. The std::string around them is needed because two character pointers cannot be
  // added with +.
  return std::string(
             TIKIRAMA_PRODUCT " is a collection of three slot machine games: Tropical Tikirama, "
             "Coral Reef and Safari Beats. All three are played on a standard three-reel "
             "machine, each with its own graphics and its own payoff combinations.") +
         Crlf + Crlf + TIKIRAMA_PRODUCT " is the property of " TIKIRAMA_VENDOR ". All rights reserved.";
}

std::string CompanyText() {
  const std::string lines[] = {
      TIKIRAMA_VENDOR,
      "Address:\t12 Lagoon Lane",
      "\tExample Bay, EX 00000",
      "",
      "Orders:\t555-0142",
      "Toll-free orders:\t555-0143",
      "Fax:\t555-0144",
      "",
      "E-mail:\t" TIKIRAMA_EMAIL,
      "Web:\t" TIKIRAMA_HOMEPAGE_HOST,
  };
  std::string text;
  for (const auto& line : lines) {
    // The break goes before each line but the first, so the empty entries become blank lines. This
    // relies on the first entry not being empty, or its break would be left out.
    if (!text.empty()) text += Crlf;
    text += line;
  }
  return text;
}

std::string InternetText() {
  return std::string(
             "Visit " TIKIRAMA_VENDOR " on the Internet for news about " TIKIRAMA_PRODUCT ", new "
             "themes for your machine and our other games.") +
         Crlf + Crlf + "Our web site:" + Crlf + TIKIRAMA_HOMEPAGE + Crlf + Crlf +
         "Our players' pages:" + Crlf + "https://www.example.org/tikirama/";
}

std::string AboutSubtitle() { return "Three games, one lucky machine"; }

std::string ProgramVersionText() { return std::string("v") + TIKIRAMA_VERSION; }

}  // namespace tikirama
