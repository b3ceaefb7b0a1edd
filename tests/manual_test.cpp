// The manual the build writes beside the program: its placeholders are
// filled from the rules, the odds calculator and the reel pictures, and a
// mistake in the template stops the build with the line it is on.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "GameRules.h"
#include "ManualFacts.h"
#include "ManualTemplate.h"
#include "ParSheet.h"

namespace tikirama::manual {
namespace {

namespace fs = std::filesystem;

// The facts are gathered on the first call and kept in a local static, so the template tests share
// one set and pay for gathering it once per process.
const ManualFacts& Facts() {
  static const ManualFacts facts = GatherFacts();
  return facts;
}

// Binary mode keeps every byte as stored, which the byte-for-byte comparison of two manuals below
// needs. A file that cannot be opened gives an empty string instead of an error, so callers have
// to check for that where it matters.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ManualTemplate, FillsPicturesNamesMultipliersAndOdds) {
  const auto filled =
      FillManual("<p>{{symbol 2 7}}|{{name 1 5}}|{{pays 2 3}}|{{odds 1 return}}|{{odds 0 bonus}}</p>", Facts());
  // An empty error string is how FillManual reports success; the page is only worth comparing
  // after that.
  ASSERT_EQ(filled.error, "");
  // The name and the pay are written out, but the odds come from the calculator, so a change to
  // the reels does not break this test. The bonus odds are optional: theme 0 has them, while theme
  // 1 would have nothing to dereference.
  EXPECT_EQ(filled.html, "<p><img src=\"SAFARI-7.PNG\" width=\"64\" height=\"64\" alt=\"Paw print\"><br>Paw print|"
                         "Starfish|12|" + Percent(sim::ComputeParSheet(1).returnPercent) + "|" +
                         OneIn(*sim::ComputeParSheet(0).bonusOdds) + "</p>");
}

TEST(ManualTemplate, RefusesWhatItCannotFillAndNamesTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"a\nb {{odds 1 bonus}}", "line 2: {{odds 1 bonus}}: Coral Reef has no bonus"},
      {"{{odds 1 bonus-value}}", "line 1: {{odds 1 bonus-value}}: Coral Reef has no bonus"},
      {"{{pays 3 0}}", "line 1: {{pays 3 0}}: no theme 3"},
      {"{{symbol 0 8}}", "line 1: {{symbol 0 8}}: no symbol or row 8"},
      {"{{colour 0 1}}", "line 1: {{colour 0 1}}: unknown placeholder \"colour\""},
      {"{{odds 0 luck}}", "line 1: {{odds 0 luck}}: unknown figure \"luck\""},
      {"{{pays 0}}", "line 1: {{pays 0}}: a placeholder is a word, a theme and one more word"},
      {"\n\n{{pays 0 1", "line 3: a placeholder without \"}}\""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillManual(c.text, Facts()).error, c.error) << c.text;
}

// Percent and Times keep two decimals, even when they are zero. OneIn rounds to one decimal, drops
// it when it is zero (813.037 becomes 813) and groups thousands with commas.
TEST(ManualTemplate, WritesFiguresTheWayTheManualShowsThem) {
  EXPECT_EQ(Percent(106.28814), "106.29%");
  EXPECT_EQ(Percent(10), "10.00%");
  EXPECT_EQ(OneIn(14.0), "14");
  EXPECT_EQ(OneIn(813.037), "813");
  EXPECT_EQ(OneIn(1219.5556), "1,219.6");
  EXPECT_EQ(OneIn(21952), "21,952");
  EXPECT_EQ(OneIn(1234567.84), "1,234,567.8");
  EXPECT_EQ(Times(3.34019), "3.34");
}

// The picture name is built from the theme's reel stem and the symbol code, so code 7 of the stem
// SAFARI is SAFARI-7.PNG.
TEST(ManualTemplate, NamesEverySymbolAndGivesItsPictureTheReelBitmapsName) {
  for (int t = 0; t < 3; ++t) {
    for (std::size_t code = 0; code < 8; ++code) {
      EXPECT_FALSE(Facts()[static_cast<std::size_t>(t)].symbolNames[code].empty());
      EXPECT_EQ(Facts()[static_cast<std::size_t>(t)].pictures[code],
                ThemeTableRow(t).ReelStem + "-" + std::to_string(code) + ".PNG");
    }
  }
}

// Reads the manual the build has already written, not a fresh fill, so the build must run first.
// The fixture is made anew for each test; a missing file leaves html empty.
class BuiltManual : public ::testing::Test {
 protected:
  BuiltManual() : html(QString::fromStdString(ReadText(fs::path(TIKIRAMA_BIN_DIR) / "TIKIRAMA.HLP"))) {}
  QString html;
};

TEST_F(BuiltManual, LeavesNoPlaceholderUnfilled) {
  // An empty page contains no braces either, so without this check a missing manual would pass.
  ASSERT_FALSE(html.isEmpty());
  EXPECT_FALSE(html.contains(QStringLiteral("{{")));
  EXPECT_FALSE(html.contains(QStringLiteral("}}")));
}

TEST_F(BuiltManual, ShowsEachSymbolWithThePictureOfItsReelTile) {
  const QRegularExpression image(QStringLiteral("<img src=\"(\\w+)-(\\d)\\.PNG\""));
  int pictures = 0;
  for (const auto& match : image.globalMatch(html)) {
    ++pictures;
    const QString stem = match.captured(1);
    const int code = match.captured(2).toInt();
    const QDir bin(QStringLiteral(TIKIRAMA_BIN_DIR));
    // Both images are brought to one pixel format first, because QImage compares images of
    // different formats as unequal.
    const QImage picture = QImage(bin.filePath(stem + QStringLiteral("-%1.PNG").arg(code)), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
    const QImage reels = QImage(bin.filePath(stem + QStringLiteral(".BMP")), "BMP")
                             .convertToFormat(QImage::Format_RGB32);
    // The reel bitmap holds 64-pixel tiles, three to a row. Code 7 is column 1 of row 2, so its
    // tile starts at x 64, y 128.
    EXPECT_EQ(picture, reels.copy(64 * (code % 3), 64 * (code / 3), 64, 64)) << match.captured(0).toStdString();
  }
  // Three tables of eight rows, up to three reels each.
  EXPECT_GT(pictures, 60);
}

TEST_F(BuiltManual, DisclosesTheOddsTheCalculatorFindsForEveryTheme) {
  // The search starts at the odds section, so a figure printed earlier in the manual cannot
  // satisfy it.
  const QString odds = html.mid(html.indexOf(QStringLiteral("name=\"odds\"")));
  for (int t = 0; t < 3; ++t) {
    const sim::ParSheet sheet = sim::ComputeParSheet(t);
    for (const std::string& figure : {Percent(sheet.returnPercent), Percent(sheet.hitPercent),
                                      "1 in " + OneIn(sheet.jackpotOdds), Percent(sheet.poolFeedPercent)}) {
      EXPECT_TRUE(odds.contains(QString::fromStdString(figure))) << "theme " << t << ": " << figure;
    }
    // A theme without a bonus is skipped. The bonus value is read under the same condition, so the
    // calculator has to set both or neither.
    if (sheet.bonusOdds) {
      EXPECT_TRUE(odds.contains(QString::fromStdString("1 in " + OneIn(*sheet.bonusOdds)))) << t;
      EXPECT_TRUE(odds.contains(QString::fromStdString(Times(*sheet.bonusValue) + " &times; the wager"))) << t;
    }
  }
}

TEST_F(BuiltManual, TellsWhereToClickTheKeysAndWhereGamesAreKept) {
  // The phrases are matched against the raw HTML, tags included, so a line break put inside one of
  // them in the template fails this test.
  for (const char* part : {"red knob of the handle", "middle band of the middle or the right reel window",
                           "Clicks on the left reel", "jackpot display", "coin dome", "right Windows logo key",
                           "F1", "<b>Music</b>", "<b>Stats</b>", "opening light show", "$XDG_DATA_HOME/tikirama",
                           "~/.local/share/tikirama", "A wild symbol never awards a bonus"}) {
    EXPECT_TRUE(html.contains(QString::fromLatin1(part))) << part;
  }
}

TEST(ManualTool, StopsOnABrokenTemplateAndWritesNothing) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const auto dir = fs::temp_directory_path() / ("tikirama-manual-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the template is complete on disk
  // before the tool reads it.
  std::ofstream(dir / "broken.html") << "<p>{{pays 0 9}}</p>\n";
  const std::string command = std::string(TIKIRAMA_MANUAL_TOOL) + " " + (dir / "broken.html").string() + " " +
                              TIKIRAMA_BIN_DIR + " " + dir.string() + " 2>" + (dir / "errors.txt").string();
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(dir / "TIKIRAMA.HLP"));
  EXPECT_NE(ReadText(dir / "errors.txt").find("no symbol or row 9"), std::string::npos);
  fs::remove_all(dir);
}

TEST(ManualTool, WritesTheSameManualAndPicturesEveryTime) {
  const auto dir = fs::temp_directory_path() / ("tikirama-manual-again-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string command =
      std::string(TIKIRAMA_MANUAL_TOOL) + " " + TIKIRAMA_MANUAL_TEMPLATE + " " + TIKIRAMA_BIN_DIR + " " + dir.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // A file the build folder lacks reads as empty there, so an extra file with content fails here
    // too.
    EXPECT_EQ(ReadText(entry.path()), ReadText(fs::path(TIKIRAMA_BIN_DIR) / entry.path().filename()))
        << entry.path().filename();
  }
  // The loop sees only files that were written, so the count catches missing ones: one manual and
  // 3 x 8 symbol pictures make 25.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 25);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tikirama::manual
