// The dialogs' layouts as every front end lays them out: where each control
// stands, what it says, its font and colours, and what the player meets first.

#include <gtest/gtest.h>

#include <set>

#include "AboutLayout.h"
#include "AboutTexts.h"
#include "BannerTextLayout.h"
#include "CatalogLayout.h"
#include "DialogPicture.h"
#include "LoadSaveLayout.h"
#include "ThemeInfo.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

using Kind = DialogControl::Kind;
using testing::MemoryFileStore;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;

constexpr FontStyle Regular(double points) { return {points, Weight::Regular, Slant::Upright}; }
constexpr FontStyle Bold(double points) { return {points, Weight::Bold, Slant::Upright}; }

// Every dialog of the game, laid out over models of a session in Safari Beats.
class DialogLayoutsTest : public ::testing::Test {
 protected:
  // The texts must be in the session before a model is made from it. Tests that need others change
  // the session first and then call About.
  DialogLayoutsTest() {
    session_.ProductTitle = "Tikirama Slots";
    session_.VersionText = "v1.3";
    session_.AboutText = ProgramAboutText();
  }

  // The save file must exist before its names are read. If reading fails, empty names stand in, so
  // that a layout can still be built.
  DialogLayout LoadSave(DialogMode mode) {
    EXPECT_TRUE(games_.EnsureSaveFile());
    LoadSaveModel model(games_, games_.ReadSlotNames().value_or(std::array<std::string, SlotCount>{}), mode);
    return LoadSaveLayout(model);
  }
  DialogLayout About() { return AboutLayout(AboutModel(session_)); }
  DialogLayout Catalog() { return CatalogLayout(CatalogModel(session_)); }

  // Load and Save count as separate dialogs here, so the general rules below are checked in both
  // modes.
  std::vector<DialogLayout> Every() {
    return {LoadSave(DialogMode::Load), LoadSave(DialogMode::Save), BannerTextLayout(), About(), Catalog()};
  }

  GameSession session_ = SessionInTheme(2, "/games");
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  MemoryFileStore disk_;
  // Takes the members above it, so it has to be declared after them: C++ constructs members in the
  // order of declaration. The same menus object fills two of its parameters.
  SavedGames games_{session_, menus_, menus_, messages_, disk_};
};

// Shared edges count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

TEST_F(DialogLayoutsTest, EveryControlLiesInsideItsDialogAndItsFrame) {
  for (const DialogLayout& layout : Every()) {
    SCOPED_TRACE(layout.caption);
    const Rect client{0, 0, layout.width, layout.height};
    // Ids need to be unique within one dialog only, so the set starts afresh for each layout.
    std::set<int> ids;
    for (const DialogControl& control : layout.controls) {
      SCOPED_TRACE(control.id);
      EXPECT_FALSE(control.place.Empty());
      EXPECT_TRUE(Inside(control.place, client));
      // NoFrame in a control's frame field means that it stands in no frame, so a control with
      // that id could never be named as one.
      EXPECT_NE(control.id, DialogControl::NoFrame);
      EXPECT_TRUE(ids.insert(control.id).second) << "the id is used twice";
      if (control.frame != DialogControl::NoFrame) {
        const DialogControl* frame = layout.Find(control.frame);
        // Ends the test when the frame is missing, since the next lines dereference it.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->kind, Kind::Frame);
        // Both places are in the dialog's coordinates, not relative to the frame, so they compare
        // directly.
        EXPECT_TRUE(Inside(control.place, frame->place));
      }
    }
  }
}

// No control covers another, also one shown later (the Load/Save dialog's
// name box), except a frame and what it holds; the About box's title lines
// touch the icons and the text area by a pixel.
TEST_F(DialogLayoutsTest, NoControlCoversAnother) {
  for (const DialogLayout& layout : Every()) {
    SCOPED_TRACE(layout.caption);
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
      // Starts after i, so each pair is compared once and no control with itself.
      for (std::size_t j = i + 1; j < layout.controls.size(); ++j) {
        const DialogControl& a = layout.controls[i];
        const DialogControl& b = layout.controls[j];
        if (a.kind == Kind::Frame || b.kind == Kind::Frame) continue;
        const Rect shared = a.place.Intersected(b.place);
        // An overlap passes if it is at most one pixel in either direction. In the About box the
        // title line ends at x 273 and the right icon starts at 272, so they share a strip one
        // pixel wide; the subtitle ends at y 65 and the text area starts at 64.
        EXPECT_TRUE(shared.w <= 1 || shared.h <= 1) << a.id << " and " << b.id;
      }
    }
  }
}

// The Load/Save dialog's default is Cancel, as its OK button starts hidden.
TEST_F(DialogLayoutsTest, EachDialogHasOneDefaultButtonAndOpensWithTheFocusWhereThePlayerStarts) {
  struct Case {
    DialogLayout layout;
    int defaultButton;
    int focus;
  };
  const Case cases[] = {
      {LoadSave(DialogMode::Load), LoadSaveControls::Cancel, LoadSaveControls::FirstSlot},
      {LoadSave(DialogMode::Save), LoadSaveControls::Cancel, LoadSaveControls::FirstSlot},
      {BannerTextLayout(), BannerTextControls::Ok, BannerTextControls::TextBox},
      {About(), AboutControls::Of(AboutButton::Ok), AboutControls::Of(AboutButton::Program)},
      {Catalog(), CatalogControls::Ok, CatalogControls::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout.caption);
    // The count is needed beside the id check, which would pass in a dialog with no default at
    // all.
    int defaults = 0;
    for (const DialogControl& control : c.layout.controls) {
      if (!control.isDefault) continue;
      ++defaults;
      EXPECT_EQ(control.id, c.defaultButton);
      EXPECT_EQ(control.kind, Kind::Button);
    }
    EXPECT_EQ(defaults, 1);
    ASSERT_NE(c.layout.FirstFocus(), nullptr);
    EXPECT_EQ(c.layout.FirstFocus()->id, c.focus);
  }
}

TEST_F(DialogLayoutsTest, TheLoadSaveDialogShowsTheSlotsOnLightGreyAndHidesTheNameUntilAsked) {
  // Both modes must give the same layout except for the caption.
  for (const auto& [mode, caption] : {std::pair{DialogMode::Load, "Load a Game"}, {DialogMode::Save, "Save a Game"}}) {
    const DialogLayout layout = LoadSave(mode);
    EXPECT_EQ(layout.caption, caption);
    EXPECT_EQ(layout.width, 312);
    EXPECT_EQ(layout.height, 273);
    EXPECT_EQ(layout.fill, (Colour{192, 192, 192}));
    EXPECT_EQ(layout.font, Bold(8.25));
    for (int slot = 0; slot < SlotCount; ++slot) {
      const DialogControl& button = layout.At(LoadSaveControls::FirstSlot + slot);
      EXPECT_EQ(button.kind, Kind::Slot);
      EXPECT_EQ(button.caption, "Game Slot #" + std::to_string(slot + 1));
      // Five slots to a column, 32 pixels apart: index 7 is in the right column, third row, at x
      // 160 and y 40 + 32 * 2 = 104.
      EXPECT_EQ(button.place, (Rect{slot < 5 ? 8 : 160, 40 + 32 * (slot % 5), 145, 25}));
      EXPECT_EQ(button.font, Regular(8.25));
      // The order of the controls list is the tab order, so the slots must be added before all
      // others.
      EXPECT_EQ(layout.controls[static_cast<std::size_t>(slot)].id, button.id) << "the slots lead the tab order";
    }
    struct Expected {
      int id;
      Kind kind;
      Rect place;
      std::string caption;
      FontStyle font;
      bool shown;
    };
    // The name label, the name box and OK exist from the start but hidden, so their places can be
    // checked before a slot is chosen.
    const Expected others[] = {
        {LoadSaveControls::NameLabel, Kind::Label, {8, 8, 129, 25}, "Name of Game:", Bold(9.75), false},
        {LoadSaveControls::NameBox, Kind::EditBox, {144, 8, 161, 19}, "", Bold(8.25), false},
        {LoadSaveControls::Cancel, Kind::Button, {24, 224, 113, 33}, "&Cancel", Bold(8.25), true},
        {LoadSaveControls::Ok, Kind::Button, {176, 224, 113, 33}, "&OK", Bold(8.25), false},
    };
    for (const Expected& e : others) {
      const DialogControl& control = layout.At(e.id);
      EXPECT_EQ(control.kind, e.kind) << e.caption;
      EXPECT_EQ(control.place, e.place) << e.caption;
      EXPECT_EQ(control.caption, e.caption);
      EXPECT_EQ(control.font, e.font) << e.caption;
      EXPECT_EQ(control.shown, e.shown) << e.caption;
    }
    EXPECT_EQ(layout.At(LoadSaveControls::NameLabel).text, (Colour{0, 0, 255}));
  }
}

// Slot indices start at 0, so this one would otherwise read "Game Slot #4". LoadSave calls
// EnsureSaveFile again, which must leave the saved game in place. The & is part of the name here,
// unlike in "&OK", where it marks the access key, and it must reach the caption unchanged.
TEST_F(DialogLayoutsTest, ASlotShowsItsSavedGamesNameAsItIs) {
  games_.EnsureSaveFile();
  games_.SaveGame(3, "Rock & Roll");
  const DialogLayout layout = LoadSave(DialogMode::Load);
  EXPECT_EQ(layout.At(LoadSaveControls::FirstSlot + 3).caption, "Rock & Roll");
}

// The flat look and the missing title icon set this dialog apart, and its text area is the one the
// player writes in, so it must not be read-only.
TEST_F(DialogLayoutsTest, TheBannerTextDialogIsFlatWithoutAnIcon) {
  const DialogLayout layout = BannerTextLayout();
  EXPECT_EQ(layout.caption, "Change the Banner Text");
  EXPECT_EQ(layout.width, 491);
  EXPECT_EQ(layout.height, 150);
  EXPECT_EQ(layout.look, DialogLayout::Look::Flat);
  EXPECT_FALSE(layout.titleIcon);
  const DialogControl& box = layout.At(BannerTextControls::TextBox);
  EXPECT_EQ(box.kind, Kind::TextArea);
  EXPECT_EQ(box.place, (Rect{16, 8, 457, 97}));
  EXPECT_EQ(box.font, Regular(12));
  EXPECT_FALSE(box.readOnly);
  const DialogControl& ok = layout.At(BannerTextControls::Ok);
  EXPECT_EQ(ok.place, (Rect{96, 112, 297, 33}));
  EXPECT_EQ(ok.caption, "&OK");
  EXPECT_EQ(ok.font, Bold(12));
}

// The About box's places as the box's two frames hold them: each control's
// place relative to its frame.
TEST_F(DialogLayoutsTest, TheAboutBoxHoldsItsControlsInTwoFrames) {
  // The blanks around the name must not reach the caption.
  session_.ThemeInfo.AboutName = "  Safari Beats ";
  const DialogLayout layout = About();
  EXPECT_EQ(layout.caption, "About Safari Beats");
  EXPECT_EQ(layout.width, 436);
  EXPECT_EQ(layout.height, 313);
  EXPECT_TRUE(layout.titleIcon);
  EXPECT_EQ(layout.At(AboutControls::TextFrame).place, (Rect{8, 8, 313, 297}));
  EXPECT_EQ(layout.At(AboutControls::ButtonFrame).place, (Rect{328, 8, 105, 297}));
  struct Expected {
    int id;
    Kind kind;
    // Relative to the frame, while the layout holds dialog coordinates: the Program tab's (8, 32)
    // in the frame at (328, 8) stands at (336, 40).
    Rect inFrame;
    std::string caption;
    FontStyle font;
  };
  const Expected controls[] = {
      {AboutControls::LeftIcon, Kind::Picture, {8, 16, 32, 32}, "", FontStyle{}},
      {AboutControls::RightIcon, Kind::Picture, {272, 16, 32, 32}, "", FontStyle{}},
      {AboutControls::TitleLine, Kind::Label, {40, 16, 233, 25}, "Tikirama Slots v1.3", Bold(12)},
      {AboutControls::Subtitle, Kind::Label, {48, 40, 217, 25}, AboutSubtitle(), {9.75, Weight::Regular, Slant::Italic}},
      {AboutControls::TextArea, Kind::TextArea, {8, 64, 297, 225}, "", Regular(9.75)},
      {AboutControls::Of(AboutButton::Program), Kind::PageTab, {8, 32, 89, 49}, "&Program", Regular(9.75)},
      {AboutControls::Of(AboutButton::Company), Kind::PageTab, {8, 96, 89, 49}, "&Company", Regular(9.75)},
      {AboutControls::Of(AboutButton::Internet), Kind::PageTab, {8, 160, 89, 49}, "&Internet", Regular(9.75)},
      {AboutControls::Of(AboutButton::Ok), Kind::Button, {8, 224, 89, 49}, "&OK", Regular(9.75)},
  };
  for (const Expected& e : controls) {
    SCOPED_TRACE(e.id);
    const DialogControl& control = layout.At(e.id);
    // At throws for an id that is not in the layout, so a control that stands in no frame fails
    // the test here.
    const Rect frame = layout.At(control.frame).place;
    EXPECT_EQ(control.kind, e.kind);
    EXPECT_EQ((Rect{control.place.x - frame.x, control.place.y - frame.y, control.place.w, control.place.h}),
              e.inFrame);
    EXPECT_EQ(control.caption, e.caption);
    // Pictures show no text, so their font is left out and the table holds a default one.
    if (control.kind != Kind::Picture) {
      EXPECT_EQ(control.font, e.font);
    }
  }
  EXPECT_EQ(layout.At(AboutControls::TitleLine).align, DialogControl::Align::Centre);
  EXPECT_EQ(layout.At(AboutControls::Subtitle).align, DialogControl::Align::Centre);
  const DialogControl& area = layout.At(AboutControls::TextArea);
  EXPECT_EQ(area.fill, (Colour{0, 128, 128}));
  EXPECT_EQ(area.text, White);
  // An empty picture path on the text area means no background; on an icon it stands for the main
  // window's icon.
  EXPECT_TRUE(area.picture.empty());
  EXPECT_TRUE(layout.At(AboutControls::LeftIcon).picture.empty()) << "the main window's icon";
}

// Two more characters in the version take the title from 12 points down to 8, so that it still
// fits its line.
TEST_F(DialogLayoutsTest, TheAboutBoxsTitleLineTakesTheModelsFont) {
  session_.VersionText = "v1.300";
  EXPECT_EQ(About().At(AboutControls::TitleLine).caption, "Tikirama Slots v1.300");
  EXPECT_EQ(About().At(AboutControls::TitleLine).font, Bold(8));
}

// The page tabs, in their order, switch the text area between the pages; the
// layout itself does not change with the page.
TEST_F(DialogLayoutsTest, ThePageTabsShowTheAboutPages) {
  // Kept for the whole test instead of using About(), because the chosen page is state of the
  // model and has to last from one press to the next.
  AboutModel model(session_);
  const DialogLayout before = AboutLayout(model);
  // Program comes last because the dialog opens on its tab: pressing it after the others shows
  // that the player can get back to that page.
  const std::pair<AboutButton, std::string> pages[] = {{AboutButton::Company, CompanyText()},
                                                       {AboutButton::Internet, InternetText()},
                                                       {AboutButton::Program, session_.AboutText}};
  for (const auto& [button, text] : pages) {
    EXPECT_EQ(before.At(AboutControls::Of(button)).kind, Kind::PageTab);
    // Stay means that the press leaves the dialog open.
    EXPECT_EQ(model.Press(button), DialogStep::Stay);
    EXPECT_EQ(model.PageText(), text);
  }
  EXPECT_EQ(AboutLayout(model).controls.size(), before.controls.size());
}

// Model and layout are compared entry by entry, so a game added to the catalog is covered once
// ThemeCount includes it.
TEST_F(DialogLayoutsTest, TheCatalogListsEachGameWithItsIconNameAndTwoLinesOfDescription) {
  const CatalogModel model(session_);
  const DialogLayout layout = CatalogLayout(model);
  EXPECT_EQ(layout.caption, "Catalog");
  EXPECT_EQ(layout.At(CatalogControls::Heading).caption, "The games of Tikirama Slots");
  EXPECT_EQ(layout.At(CatalogControls::Ok).caption, "&OK");
  for (int game = 0; game < ThemeCount; ++game) {
    SCOPED_TRACE(game);
    const CatalogEntry& entry = model.Entries()[static_cast<std::size_t>(game)];
    const DialogControl& picture = layout.At(CatalogControls::Picture(game));
    EXPECT_EQ(picture.kind, Kind::Picture);
    EXPECT_EQ(picture.picture, entry.IconSheetPath);
    EXPECT_EQ(picture.place.w, 32);
    EXPECT_EQ(picture.place.h, 32);
    const DialogControl& name = layout.At(CatalogControls::Name(game));
    EXPECT_EQ(name.caption, entry.Name);
    EXPECT_EQ(name.font, Bold(9.75));
    const DialogControl& description = layout.At(CatalogControls::Description(game));
    EXPECT_EQ(description.caption, entry.Description);
    EXPECT_EQ(description.font, Regular(9.75));
    // Room for the whole line, and for a second one where a desktop's font
    // is wider: a description is never cut off.
    EXPECT_TRUE(description.wraps);
    // Two lines of 15 pixels each.
    EXPECT_GE(description.place.h, 2 * 15);
    EXPECT_GE(description.place.w, 420);
    EXPECT_EQ(description.place.x, name.place.x);
    // The description starts exactly where the name ends, with the same left edge, so the two
    // neither overlap nor leave a gap.
    EXPECT_EQ(description.place.y, name.place.Bottom());
  }
}

// A 24-bit picture file whose pixel (x, y) has the colour (x, y, 7).
std::string GradientBmp(int width, int height) {
  // Rounds the row up to a multiple of four: 31 pixels take 93 bytes and become 96, while 96
  // pixels take 288 and need nothing.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  // Starts as all zeros, so the header fields not set below, such as the compression, and the row
  // padding are already right.
  std::string file(54 + static_cast<std::size_t>(rowBytes) * height, '\0');
  // Writes the lowest bytes first and overwrites in place, so the fields may be set in any order.
  const auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    // The bottom row is stored first, so picture row 0 lands in the last row of the file.
    const std::size_t row = 54 + static_cast<std::size_t>(rowBytes) * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // The low byte goes first, which gives blue 7, green y and red x: pixel (5, 9) is stored as
      // 07 09 05. Each coordinate must stay below 256 to keep to its own byte.
      put(row + 3 * x, 7u | static_cast<std::uint32_t>(y) << 8 | static_cast<std::uint32_t>(x) << 16, 3);
    }
  }
  return file;
}

// The wild symbol is the sheet's top left 32 x 32 square. As each colour tells its position, pixel
// (5, 9) of the result must be (5, 9, 7), which proves that the cut is neither shifted nor
// flipped.
TEST(DialogPicture, ShowsTheWildSymbolOfAPayoffSheetOrNothing) {
  MemoryFileStore disk;
  disk.files["/games/SHEET.BMP"] = GradientBmp(96, 96);
  // One pixel too narrow for the symbol.
  disk.files["/games/SMALL.BMP"] = GradientBmp(31, 96);
  // Begins with the BMP mark, so checking the first two bytes alone would not refuse it.
  disk.files["/games/BROKEN.BMP"] = "BM not a picture";
  DialogLayout layout;
  DialogControl& picture = layout.Add(Kind::Picture, 1, {0, 0, 32, 32});
  picture.picture = "/games/SHEET.BMP";
  const auto wild = DialogPicture(picture, disk);
  ASSERT_TRUE(wild.has_value());
  EXPECT_EQ(wild->Width(), 32);
  EXPECT_EQ(wild->Height(), 32);
  EXPECT_EQ(Colour::FromPixel(wild->At(5, 9)), (Colour{5, 9, 7}));
  EXPECT_EQ(Colour::FromPixel(wild->At(31, 31)), (Colour{31, 31, 7}));
  // A path that is empty, a sheet too small, one that is broken and one that is missing all give
  // no picture instead of an error.
  for (const char* sheet : {"", "/games/SMALL.BMP", "/games/BROKEN.BMP", "/games/MISSING.BMP"}) {
    picture.picture = sheet;
    EXPECT_FALSE(DialogPicture(picture, disk).has_value()) << sheet;
  }
  // The good sheet is put back, so the kind is the only reason left for getting nothing.
  DialogControl label = picture;
  label.kind = Kind::Label;
  label.picture = "/games/SHEET.BMP";
  EXPECT_FALSE(DialogPicture(label, disk).has_value()) << "only pictures show one";
}

// Find is for an id that may be absent and answers with null; At is for one that has to be there
// and throws, which the tests above rely on when they use its result unchecked.
TEST(DialogLayout, FindsAControlByItsIdOrSaysThereIsNone) {
  DialogLayout layout;
  layout.Add(Kind::Button, 7, {0, 0, 10, 10}, "&OK");
  EXPECT_EQ(layout.Find(7)->caption, "&OK");
  EXPECT_EQ(layout.Find(8), nullptr);
  EXPECT_EQ(layout.At(7).caption, "&OK");
  EXPECT_THROW(layout.At(8), std::out_of_range);
}

}  // namespace
}  // namespace tikirama
