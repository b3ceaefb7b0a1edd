#include "AboutTexts.h"

namespace tikirama {

namespace {
constexpr const char* Crlf = "\r\n";
}

std::string ProgramAboutText() {
  return std::string(
             "Tikirama Slots is a collection of three slot machine games: Tropical Tikirama, "
             "Coral Reef and Safari Beats. All three are played on a standard three-reel "
             "machine, each with its own graphics and its own payoff combinations.") +
         Crlf + Crlf + "Tikirama Slots is the property of Example Island Games. All rights reserved.";
}

std::string CompanyText() {
  const std::string lines[] = {
      "Example Island Games",
      "Address:\t\t12 Lagoon Lane",
      "\t\tExample Bay, EX 00000",
      "",
      "Orders:\t\t555-0142",
      "Toll-free orders:\t555-0143",
      "Fax:\t\t555-0144",
      "",
      "E-mail:\t\torders@example.com",
      "Web:\t\twww.example.com",
  };
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += Crlf;
    text += line;
  }
  return text;
}

std::string InternetText() {
  return std::string(
             "Visit Example Island Games on the Internet for news about Tikirama Slots, new "
             "themes for your machine and our other games.") +
         Crlf + Crlf + "Our web site: https://www.example.com/" + Crlf +
         "Our players' pages: https://www.example.org/tikirama/";
}

std::string AboutSubtitle() { return "Three games, one lucky machine"; }

}  // namespace tikirama
