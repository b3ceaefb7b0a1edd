/*
 * Answers the command line before the game starts. No arguments return nothing, so the start goes
 * on; a lone known option prints to the output stream and returns 0; the rest print a reason and
 * the usage to the error stream and return 2.
 */
#include "CommandLine.h"

#include <algorithm>

namespace tikirama {

namespace {

constexpr std::string_view Usage = "Usage: tikirama [--help | --version]\n";

bool IsVersion(std::string_view argument) { return argument == "--version"; }
bool IsHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& errors) {
  if (arguments.empty()) return std::nullopt;
  if (arguments.size() == 1 && IsVersion(arguments[0])) {
    out << TIKIRAMA_PRODUCT " " << TIKIRAMA_VERSION << "\n";
    return 0;
  }
  if (arguments.size() == 1 && IsHelp(arguments[0])) {
    out << Usage << "Plays " TIKIRAMA_PRODUCT ", a three-reel slot machine with three themes.\n";
    return 0;
  }
  // Finds the first argument to blame. With "--help x" that is x; with "--help --version" there is
  // none, so the fault is their number.
  const auto unknown = std::ranges::find_if(
      arguments, [](std::string_view argument) { return !IsVersion(argument) && !IsHelp(argument); });
  errors << "tikirama: ";
  if (unknown == arguments.end()) {
    errors << "give only one of --help and --version\n";
  } else {
    errors << (unknown->starts_with('-') ? "unknown option" : "unexpected argument") << " '" << *unknown << "'\n";
  }
  errors << Usage;
  return 2;
}

}  // namespace tikirama
