// The start-up's view of the program's folder and the session defaults.
#include <gtest/gtest.h>

#include "BannerFile.h"
#include "StartUp.h"
#include "ThemeInfo.h"

namespace tikirama {
namespace {

TEST(StartUp, ProgramFolderHasNoBlanksAndNoClosingSlash) {
  struct Case {
    const char* given;
    const char* folder;
  };
  // Blanks at both ends and a closing slash of either kind are dropped. The root folder becomes an
  // empty text, and AppFile puts its slash back when it joins the file name.
  for (const Case c : {Case{"/opt/tikirama", "/opt/tikirama"}, Case{"  /opt/tikirama  ", "/opt/tikirama"},
                       Case{"/opt/tikirama/", "/opt/tikirama"}, Case{"/", ""},
                       Case{"C:\\Games\\Tiki\\", "C:\\Games\\Tiki"}, Case{"C:\\", "C:"}}) {
    EXPECT_EQ(ProgramFolder(c.given), c.folder) << c.given;
  }
}

TEST(KeepSavesIn, SessionReadsDataAndSavesInTheirFoldersAndAboutNamesTheSaves) {
  GameSession s;
  s.AboutText = "About the game.";
  s.ThemeInfo = ThemeTableRow(1);
  s.AppDir = ProgramFolder("/usr/share/tikirama");
  // AboutText must be set before this call, which adds its paragraph to the text already there.
  // AppDir stays as it was, so data files and saves come from different folders.
  KeepSavesIn(s, "/home/ann/.local/share/tikirama");
  EXPECT_EQ(AppFile(s, "CORAL.BMP"), "/usr/share/tikirama/CORAL.BMP");
  EXPECT_EQ(SaveFile(s, "CORAL.SAV"), "/home/ann/.local/share/tikirama/CORAL.SAV");
  EXPECT_EQ(BannerFilePath(s), "/home/ann/.local/share/tikirama/CORAL.BAN");
  EXPECT_EQ(s.AboutText,
            "About the game.\r\n\r\nYour saved games are kept in /home/ann/.local/share/tikirama.");
}

TEST(StartUp, FileInTheRootFolderHasExactlyOneSlash) {
  GameSession s = StartUpSession(ProgramFolder("/"));
  EXPECT_EQ(AppFile(s, "TROPICAL.BMP"), "/TROPICAL.BMP");
}

// The paths the player reads in messages use the system's own separator.
TEST(StartUp, AFileJoinsItsFolderWithTheFrontEndsSeparator) {
  GameSession s = StartUpSession(ProgramFolder("C:\\Games\\Tiki\\"));
  // StartUpSession leaves the separator at a forward slash, as the root folder's test shows, so it
  // is changed before a path is joined.
  s.FolderSeparator = '\\';
  EXPECT_EQ(AppFile(s, "TIKIRAMA.HLP"), "C:\\Games\\Tiki\\TIKIRAMA.HLP");
  // The two bytes after "Zo" are one letter in UTF-8 and have to come through unchanged.
  s.SaveDir = "C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Tikirama";
  EXPECT_EQ(SaveFile(s, "CORAL.SAV"), "C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Tikirama\\CORAL.SAV");
}

TEST(StartUp, SessionStartsWithTheGamesDefaults) {
  const GameSession s = StartUpSession("/games");
  EXPECT_EQ(s.AppDir, "/games");
  EXPECT_EQ(s.ProductTitle, "Tikirama Slots");
  // The compiler joins the two texts, so TIKIRAMA_VERSION must be defined as a string literal.
  EXPECT_EQ(s.VersionText, "v" TIKIRAMA_VERSION);
  EXPECT_NE(s.AboutText.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(s.MaxWager, 3);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(s.FrameDelay, 25);
  EXPECT_EQ(s.Wager, 0);
  EXPECT_EQ(s.LastWager, 0);
  EXPECT_TRUE(s.Ready);
  EXPECT_EQ(s.CoinValue, 1);
  EXPECT_EQ(s.CoinLabel, "$1");
  EXPECT_EQ(s.CoinLabelColor, 14);
  EXPECT_EQ(s.LabelColor, 12);
  EXPECT_EQ(s.ReelOriginX, 55);
  EXPECT_EQ(s.ReelOriginY, 83);
  EXPECT_TRUE(s.MidiBaseName.empty());
}

}  // namespace
}  // namespace tikirama
