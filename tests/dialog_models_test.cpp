// The banner-text dialog, the About box, the catalog and the manual as the
// game runs them, with scripted dialogs and a disk held in memory.

#include <gtest/gtest.h>

#include <functional>

#include "AboutTexts.h"
#include "BannerFile.h"
#include "BannerTextCommand.h"
#include "HelpMenuCommands.h"
#include "FileLimits.h"
#include "Manual.h"
#include "ThemeInfo.h"
#include "Windows1252.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

using testing::MemoryFileStore;
using testing::RecordingMessages;

// Twenty blanks, the run that Confirm puts after every text it stores. The limit test takes the
// same 20 off MaxBannerFileBytes, so the two numbers must change together.
const std::string Gap(20, ' ');

// The front end's dialogs, playing a script on each model they are given.
class ScriptedDialogs final : public BannerTextView, public AboutView, public CatalogView, public ManualView {
 public:
  void RunBannerText(BannerTextModel& model) override {
    ++runs;
    if (bannerText) bannerText(model);
  }
  void RunAbout(AboutModel& model) override {
    ++runs;
    if (about) about(model);
  }
  void RunCatalog(const CatalogModel& model) override {
    ++runs;
    if (catalog) catalog(model);
  }
  void ShowManual(const std::string& path) override { manuals.push_back(path); }

  // The scripts run later, inside the command under test, so whatever they capture by reference
  // must still be alive then.
  std::function<void(BannerTextModel&)> bannerText;
  std::function<void(AboutModel&)> about;
  std::function<void(const CatalogModel&)> catalog;
  std::vector<std::string> manuals;
  int runs = 0;
};

class BannerTextModelTest : public ::testing::Test {
 protected:
  BannerTextModelTest() {
    s.AppDir = "/games";
    // Row 1 is the theme whose banner file is CORAL.BAN. Together with AppDir this gives the path
    // /games/CORAL.BAN that the tests look up on the disk.
    s.ThemeInfo = ThemeTableRow(1);
    s.BannerText = "Welcome to Coral Reef!";
  }

  // Runs the whole command with a player who types `box` and presses OK, and expects the dialog to
  // close. The lambda copies only the view, not its characters. A temporary string as argument
  // lives until this call returns, but the script left behind in `dialogs` must be replaced before
  // the command runs again.
  void Confirm(std::string_view box) {
    dialogs.bannerText = [box](BannerTextModel& model) { EXPECT_EQ(model.Confirm(box), DialogStep::Close); };
    ChangeBannerText(s, dialogs, disk, messages);
  }

  GameSession s;
  ScriptedDialogs dialogs;
  MemoryFileStore disk;
  RecordingMessages messages;
};

TEST_F(BannerTextModelTest, OkTrimsBlanksKeepsLineBreaksAsCrLfAndAppendsTheGap) {
  struct Case {
    std::string box;
    std::string stored;
  };
  // Only blanks at the two ends of the whole text go: a blank after a line break stays, and so do
  // tabs. A lone \n becomes \r\n, while an existing \r\n is not doubled. The last literal is split
  // before the 5 because a hex escape would otherwise take that digit in.
  const Case cases[] = {
      {"  Hello  ", "Hello" + Gap},
      {"", Gap},
      {"     ", Gap},
      {" Surf's up\n\n at noon ", "Surf's up\r\n\r\n at noon" + Gap},
      {" Surf's up\r\n at noon ", "Surf's up\r\n at noon" + Gap},
      {"\tTabs stay\t", "\tTabs stay\t" + Gap},
      {"Caf\xC3\xA9 \xE2\x82\xAC" "5", "Caf\xC3\xA9 \xE2\x82\xAC" "5" + Gap},
  };
  for (const auto& c : cases) {
    // Set again for each case, so that finding it false proves this run cleared it. The session is
    // shared, so each case starts from the text the one before it stored. The third case stores
    // the same gap as the second and must still clear the flag.
    s.BannerReady = true;
    Confirm(c.box);
    EXPECT_EQ(s.NewBannerText, c.stored) << c.box;
    EXPECT_EQ(s.BannerText, c.stored) << c.box;
    EXPECT_FALSE(s.BannerReady) << c.box;
  }
  // The file holds one Windows-1252 byte per character.
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), "Caf\xE9 \x80" "5" + Gap);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BannerTextModelTest, TheBoxShowsTheTextWithTheFrontEndsLineBreaks) {
  // Holds all three kinds of line break. \r\n must count as one break, so "One" and "Two" end up
  // on neighbouring lines with no empty line between them. The blanks at the end are shown as they
  // are; trimming waits for Confirm.
  s.BannerText = "One\r\nTwo\rThree\nFour  ";
  const BannerTextModel model(s, messages);
  EXPECT_EQ(model.BoxText("\n"), "One\nTwo\nThree\nFour  ");
  EXPECT_EQ(model.BoxText("\r\n"), "One\r\nTwo\r\nThree\r\nFour  ");
  EXPECT_FALSE(model.Confirmed());
}

TEST_F(BannerTextModelTest, ConfirmingAgainDoesNotGrowTheText) {
  Confirm("  Hello  ");
  // The box now hands back "Hello" with its 20 blanks. The file must stay at 5 + 20 = 25 bytes;
  // adding a second gap would make it 45.
  dialogs.bannerText = [](BannerTextModel& model) { model.Confirm(model.BoxText("\n")); };
  ChangeBannerText(s, dialogs, disk, messages);
  EXPECT_EQ(s.BannerText, "Hello" + Gap);
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN").size(), 25u);
}

TEST_F(BannerTextModelTest, ATextTooLongForABannerFileIsRefusedAndTheDialogStaysOpen) {
  const std::string euro = "\xE2\x82\xAC";
  // The limit counts characters as the file stores them, less the gap: 65536 - 20 = 65516. The
  // euro sign shows the difference, with three bytes in UTF-8 but one in Windows-1252, so
  // `longest` takes 196548 bytes in memory and still fits.
  const std::size_t most = MaxBannerFileBytes - 20;
  std::string longest;
  for (std::size_t i = 0; i < most; ++i) longest += euro;
  disk.files["/games/CORAL.BAN"] = "Old news";
  s.BannerText = "Old news";

  // Uses a model of its own because the Confirm helper expects the dialog to close. One character
  // too many must give a message with both numbers and leave the session and the file untouched.
  BannerTextModel model(s, messages);
  EXPECT_EQ(model.Confirm(longest + euro), DialogStep::Stay);
  EXPECT_FALSE(model.Confirmed());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Banner Text Too Long");
  EXPECT_NE(messages.shown[0].text.find(std::to_string(most + 1) + " characters"), std::string::npos);
  EXPECT_NE(messages.shown[0].text.find("at most " + std::to_string(most)), std::string::npos);
  EXPECT_EQ(s.BannerText, "Old news");
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), "Old news");

  // Blanks at the ends do not count, and the longest text fits the file whole.
  Confirm("  " + longest + "  ");
  const std::string& file = disk.files.at("/games/CORAL.BAN");
  EXPECT_EQ(file.size(), MaxBannerFileBytes);
  // The last 21 bytes are the final euro sign and the gap, which shows that nothing was cut off at
  // the end.
  EXPECT_EQ(file.substr(MaxBannerFileBytes - 21), "\x80" + Gap);
  EXPECT_EQ(ReadBannerFile(disk, "/games/CORAL.BAN"), s.BannerText);
}

TEST_F(BannerTextModelTest, OkOnTheTextAsItWasWritesNothing) {
  // A file of more than 4096 bytes, without the gap the dialog would add.
  std::string longText;
  while (longText.size() < 5000) longText += "Surf's up at the reef! ";
  // The loop stops at 218 sentences of 23 bytes, 5014 in all, and these four make 5018. The last
  // byte becomes two in UTF-8, so the text in the session is one byte longer than the file.
  longText += "Caf\xE9";
  disk.files["/games/CORAL.BAN"] = longText;
  s.BannerText = *ReadBannerFile(disk, "/games/CORAL.BAN");
  s.BannerReady = 1;
  dialogs.bannerText = [](BannerTextModel& model) {
    EXPECT_EQ(model.Confirm(model.BoxText("\n")), DialogStep::Close);
    EXPECT_FALSE(model.Changed());
  };
  // Acts as a tripwire: any attempt to write would now fail and be reported, and the check for no
  // messages below would catch it.
  disk.writeFailure = "a write that should not happen";
  ChangeBannerText(s, dialogs, disk, messages);
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), longText);
  EXPECT_EQ(s.BannerText, Windows1252ToUtf8(longText));
  EXPECT_EQ(s.BannerReady, 1);
  EXPECT_TRUE(messages.shown.empty());

  // A change, even of one letter, writes the whole text.
  disk.writeFailure.reset();
  // Once the text differs it takes the normal path, so this time the gap is added as well.
  dialogs.bannerText = [](BannerTextModel& model) { model.Confirm(model.BoxText("\n") + "!"); };
  ChangeBannerText(s, dialogs, disk, messages);
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), longText + "!" + Gap);
}

TEST_F(BannerTextModelTest, ClosingWithoutOkChangesNothing) {
  disk.files["/games/CORAL.BAN"] = "Old news";
  s.BannerText = "Old news";
  // Differs from BannerText on purpose, so that copying either one over the other would be
  // noticed.
  s.NewBannerText = "Earlier text" + Gap;
  s.BannerReady = true;
  // A script that never calls Confirm stands for a dialog closed without OK.
  dialogs.bannerText = [](BannerTextModel&) {};
  ChangeBannerText(s, dialogs, disk, messages);
  EXPECT_EQ(dialogs.runs, 1);
  EXPECT_EQ(s.BannerText, "Old news");
  EXPECT_EQ(s.NewBannerText, "Earlier text" + Gap);
  EXPECT_TRUE(s.BannerReady);
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), "Old news");
}

TEST_F(BannerTextModelTest, AFailedWriteIsReportedAndTheNewTextStaysInUse) {
  disk.files["/games/CORAL.BAN"] = "Old reef news";
  disk.writeFailure = "No space left on device";
  // The helper still expects Close: the failure comes up only when the command writes the file,
  // after the model has accepted the text. The session therefore moves on to the new text while
  // the disk keeps the old one.
  Confirm("Fresh reef news");
  EXPECT_EQ(disk.files.at("/games/CORAL.BAN"), "Old reef news");
  EXPECT_EQ(s.BannerText, "Fresh reef news" + Gap);
  EXPECT_FALSE(s.BannerReady);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Banner Text Not Saved");
  EXPECT_NE(messages.shown[0].text.find("/games/CORAL.BAN"), std::string::npos);
  EXPECT_NE(messages.shown[0].text.find("No space left on device"), std::string::npos);
  EXPECT_NE(messages.shown[0].text.find("the file is left as it was"), std::string::npos);

  // Without a file before, there was nothing to leave as it was.
  disk.files.clear();
  messages.shown.clear();
  // The write failure is still set. The text has to differ from the one in use, since an unchanged
  // text would not be written and no message would appear.
  Confirm("Fresher reef news");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.find("left as it was"), std::string::npos);
}

TEST(BannerFileReading, ReadsAWholeFileUpToTheLimitAndNothingOfALongerOrMissingOne) {
  MemoryFileStore disk;
  disk.files["/games/TROPICAL.BAN"] = std::string(MaxBannerFileBytes, 'x');
  // One byte over the limit gives nothing at all, not the first 65536 bytes.
  disk.files["/games/SAFARI.BAN"] = std::string(MaxBannerFileBytes + 1, 'x');
  disk.files["/games/CORAL.BAN"] = "Caf\xE9";
  EXPECT_EQ(ReadBannerFile(disk, "/games/TROPICAL.BAN"), std::string(MaxBannerFileBytes, 'x'));
  EXPECT_EQ(ReadBannerFile(disk, "/games/SAFARI.BAN"), std::nullopt);
  EXPECT_EQ(ReadBannerFile(disk, "/games/CORAL.BAN"), "Caf\xC3\xA9");
  EXPECT_EQ(ReadBannerFile(disk, "/games/MISSING.BAN"), std::nullopt);
  // CORAL.BAN was read well just above, so the empty result below comes from the read error alone.
  // Callers get the same nullopt for a missing, an overlong and an unreadable file.
  disk.readFailure = "Input/output error";
  EXPECT_EQ(ReadBannerFile(disk, "/games/CORAL.BAN"), std::nullopt);
}

// ---------------------------------------------------------------- About box

class AboutModelTest : public ::testing::Test {
 protected:
  AboutModelTest() {
    s.ProductTitle = "Tikirama Slots";
    s.VersionText = "v1.3";
    s.AboutText = ProgramAboutText();
    s.ThemeInfo = ThemeTableRow(2);
  }
  GameSession s;
};

TEST_F(AboutModelTest, CaptionTitleAndSubtitle) {
  // The blanks around the name must not reach the caption.
  s.ThemeInfo.AboutName = "  Safari Beats  ";
  const AboutModel model(s);
  EXPECT_EQ(model.Caption(), "About Safari Beats");
  EXPECT_EQ(model.TitleLine(), "Tikirama Slots v1.3");
  EXPECT_EQ(model.TitleLinePoints(), 12);
  EXPECT_EQ(model.Subtitle(), AboutSubtitle());
  EXPECT_EQ(model.PageText(), s.AboutText);
}

TEST_F(AboutModelTest, ATitleLineOverTwentyCharactersTakesTheSmallFont) {
  struct Case {
    std::string version;
    double points;
  };
  // "Tikirama Slots " takes 15 characters. "v1.30" makes 20 and keeps 12 points, "v1.300" makes 21
  // and drops to 8. Blanks at the end do not count, and the two accented versions come to 18 and
  // 21 characters.
  const Case cases[] = {{"v1.30", 12}, {"v1.300", 8}, {"v1.3     ", 12}, {"\xC3\xA9t\xC3\xA9", 12},
                        {"\xC3\xA9t\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 8}};
  for (const auto& c : cases) {
    s.VersionText = c.version;
    EXPECT_EQ(AboutModel(s).TitleLinePoints(), c.points) << c.version;
  }
}

TEST_F(AboutModelTest, TheButtonsSwitchThePagesAndOkCloses) {
  AboutModel model(s);
  EXPECT_EQ(model.Press(AboutButton::Company), DialogStep::Stay);
  EXPECT_EQ(model.PageText(), CompanyText());
  EXPECT_EQ(model.Press(AboutButton::Internet), DialogStep::Stay);
  EXPECT_EQ(model.PageText(), InternetText());
  EXPECT_EQ(model.Press(AboutButton::Program), DialogStep::Stay);
  // The program page comes from the session, while the other two pages have texts of their own.
  EXPECT_EQ(model.PageText(), s.AboutText);
  EXPECT_EQ(model.Press(AboutButton::Ok), DialogStep::Close);
  EXPECT_EQ(AboutModel::ButtonCaptions[0], "&Program");
  EXPECT_EQ(AboutModel::ButtonCaptions[3], "&OK");
}

TEST_F(AboutModelTest, TheCompanyPageNamesItsLabelsForTheValueColumn) {
  AboutModel model(s);
  EXPECT_TRUE(model.PageLabels().empty());
  model.Press(AboutButton::Company);
  // The order matters, and the empty second entry is part of the list.
  const std::vector<std::string> labels = {"Address:", "", "Orders:", "Toll-free orders:", "Fax:", "E-mail:",
                                           "Web:"};
  EXPECT_EQ(model.PageLabels(), labels);
}

TEST_F(AboutModelTest, EveryOpeningStartsWithTheDescription) {
  ScriptedDialogs dialogs;
  std::vector<std::string> firstPages;
  dialogs.about = [&](AboutModel& model) {
    firstPages.push_back(model.PageText());
    // Leaves the box on another page, so a page remembered from the first opening would show up in
    // the second.
    model.Press(AboutButton::Internet);
  };
  ShowAbout(s, dialogs);
  ShowAbout(s, dialogs);
  EXPECT_EQ(firstPages, (std::vector<std::string>{s.AboutText, s.AboutText}));
}

// ---------------------------------------------------------------- catalog, manual

TEST(CatalogModel, ListsTheThreeGamesWithTheirPayoffSheets) {
  GameSession s;
  s.AppDir = "/games";
  s.ProductTitle = "Tikirama Slots";
  ScriptedDialogs dialogs;
  std::vector<CatalogEntry> entries;
  std::string heading;
  dialogs.catalog = [&](const CatalogModel& model) {
    heading = model.Heading();
    // Copies the entries out, so the checks after ShowCatalog do not depend on the model still
    // being there.
    entries.assign(model.Entries().begin(), model.Entries().end());
  };
  ShowCatalog(s, dialogs);
  EXPECT_EQ(heading, "The games of Tikirama Slots");
  // Stops the test on a wrong count, because the loop below uses the same index for the three
  // expected games.
  ASSERT_EQ(entries.size(), 3u);
  const std::pair<std::string, std::string> games[] = {{"Tropical Tikirama", "/games/TROPICAB.BMP"},
                                                       {"Coral Reef", "/games/CORALB.BMP"},
                                                       {"Safari Beats", "/games/SAFARIB.BMP"}};
  for (std::size_t t = 0; t < entries.size(); ++t) {
    EXPECT_EQ(entries[t].Name, games[t].first);
    EXPECT_EQ(entries[t].IconSheetPath, games[t].second);
    EXPECT_FALSE(entries[t].Description.empty());
  }
}

TEST(Manual, OpensTheHelpFileBesideTheProgram) {
  GameSession s;
  s.AppDir = "/games";
  ScriptedDialogs dialogs;
  // OpenManual is given no file store; it builds the path from AppDir and hands it to the view.
  OpenManual(s, dialogs);
  EXPECT_EQ(dialogs.manuals, std::vector<std::string>{"/games/TIKIRAMA.HLP"});
  EXPECT_EQ(ManualMissingText("/games/TIKIRAMA.HLP"), "The help file /games/TIKIRAMA.HLP could not be found.");
}

}  // namespace
}  // namespace tikirama
