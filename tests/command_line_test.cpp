// What the program answers on its command line before any window is made.
#include <gtest/gtest.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "CommandLine.h"

namespace tikirama {
namespace {

// An empty status means that nothing was answered and the game should start; otherwise it is the
// exit status.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string errors;
};

// The arguments come without the program's name. Both streams are captured, so a test can also
// prove that one stayed silent.
Answer Ask(std::vector<std::string_view> arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const auto status = AnswerCommandLine(arguments, out, errors);
  return {status, out.str(), errors.str()};
}

TEST(CommandLine, NoArgumentsPlaysTheGame) {
  const Answer answer = Ask({});
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out + answer.errors, "");
}

TEST(CommandLine, VersionNamesTheProductAndItsVersion) {
  const Answer answer = Ask({"--version"});
  EXPECT_EQ(answer.status, 0);
  // The three parts are joined by the compiler, so the macro must be a string literal.
  EXPECT_EQ(answer.out, "Tikirama Slots " TIKIRAMA_VERSION "\n");
  EXPECT_EQ(answer.errors, "");
}

TEST(CommandLine, HelpIsOneShortUsage) {
  for (const std::string_view help : {"--help", "-h"}) {
    const Answer answer = Ask({help});
    EXPECT_EQ(answer.status, 0) << help;
    EXPECT_TRUE(answer.out.starts_with("Usage: tikirama [--help | --version]\n")) << answer.out;
    EXPECT_LE(std::count(answer.out.begin(), answer.out.end(), '\n'), 3);
    EXPECT_EQ(answer.errors, "");
  }
}

// Each refusal names one complaint, then the usage, all on the error stream. An unknown option is
// reported before the word after it, a valid --version does not print once something extra
// follows, and letter case counts.
TEST(CommandLine, AnythingElseIsRefusedWithStatusTwo) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* complaint;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "tikirama: unknown option '--fullscreen'\n"},
      {{"-platform", "offscreen"}, "tikirama: unknown option '-platform'\n"},
      {{"TROPICAL.SAV"}, "tikirama: unexpected argument 'TROPICAL.SAV'\n"},
      {{"--version", "extra"}, "tikirama: unexpected argument 'extra'\n"},
      {{"--help", "--version"}, "tikirama: give only one of --help and --version\n"},
      {{"--VERSION"}, "tikirama: unknown option '--VERSION'\n"},
  };
  // The complaint is printed with each failed check because it identifies the case.
  for (const Case& c : cases) {
    const Answer answer = Ask(c.arguments);
    EXPECT_EQ(answer.status, 2) << c.complaint;
    EXPECT_EQ(answer.out, "") << c.complaint;
    EXPECT_EQ(answer.errors, std::string(c.complaint) + "Usage: tikirama [--help | --version]\n");
  }
}

}  // namespace
}  // namespace tikirama
