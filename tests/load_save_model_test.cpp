// The Load/Save dialog as the game runs it, and the File menu's Load and Save
// commands, with a scripted dialog and a disk held in memory.

#include <gtest/gtest.h>

#include <functional>

#include "LoadSaveCommand.h"
#include "LoadSaveModel.h"
#include "saved_games_fakes.h"

namespace tikirama {
namespace {

using testing::GameState;
using testing::MemoryFileStore;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;

// A front end's dialog that plays a script on the model it is given.
class ScriptedView final : public LoadSaveView {
 public:
  explicit ScriptedView(std::function<void(LoadSaveModel&)> script) : script_(std::move(script)) {}
  // Counts the run before playing the script, so a count of zero afterwards means that the command
  // never asked for a dialog.
  void RunLoadSave(LoadSaveModel& model) override {
    ++runs;
    script_(model);
  }
  int runs = 0;

 private:
  std::function<void(LoadSaveModel&)> script_;
};

// Runs the model and the commands without any widgets: the file lives in a map, and a script plays
// the user's part. Tests of single steps build a LoadSaveModel themselves; tests of the whole
// command use RunCommand.
class LoadSaveModelTest : public ::testing::Test {
 protected:
  std::string FilePath() const { return "/games/TROPICAL.SAV"; }
  // The marker for a missing entry lets a test tell that no file was made from a file that was
  // made empty.
  std::string FileBytes() const {
    const auto found = disk_.files.find(FilePath());
    return found == disk_.files.end() ? "<missing>" : found->second;
  }

  std::array<std::string, SlotCount> Names() {
    EXPECT_TRUE(games_.EnsureSaveFile());
    return games_.ReadSlotNames().value_or(std::array<std::string, SlotCount>{});
  }

  void RunCommand(int index, std::function<void(LoadSaveModel&)> script) {
    ScriptedView view(std::move(script));
    RunLoadSaveCommand(games_, view, index);
    // The view goes away with this function, so its count is kept here. It replaces the last one,
    // so runs_ speaks for the latest command alone.
    runs_ = view.runs;
  }

  GameSession session_ = SessionInTheme(0, "/games");
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  MemoryFileStore disk_;
  SavedGames games_{session_, menus_, menus_, messages_, disk_};
  int runs_ = 0;
};

TEST_F(LoadSaveModelTest, CaptionNamesTheModeAndEveryOpeningForgetsTheLastPick) {
  const std::pair<DialogMode, std::string_view> modes[] = {{DialogMode::Load, "Load a Game"},
                                                           {DialogMode::Save, "Save a Game"}};
  for (const auto& [mode, caption] : modes) {
    // A slot left over from an earlier dialog; building the model must set it back to -1.
    session_.SlotToLoad = 5;
    LoadSaveModel model(games_, Names(), mode);
    EXPECT_EQ(model.Caption(), caption);
    EXPECT_EQ(model.SlotName(9), "Game Slot #10");
    EXPECT_FALSE(model.AsksForName());
    EXPECT_EQ(model.SaveSlot(), -1);
    EXPECT_EQ(session_.SlotToLoad, -1);
  }
  EXPECT_EQ(LoadSaveModel::NameLabel, "Name of Game:");
  EXPECT_EQ(LoadSaveModel::CancelCaption, "&Cancel");
  EXPECT_EQ(LoadSaveModel::OkCaption, "&OK");
}

TEST_F(LoadSaveModelTest, OneClickInTheLoadDialogLoadsTheSlotBeforeItCloses) {
  // Saves a game in slot 7 first, so that the load below has something of its own to bring back.
  RunCommand(1, [](LoadSaveModel& model) {
    model.PickSlot(7);
    model.ConfirmName("Seven");
  });
  auto expected = GameState(session_);
  std::get<8>(expected) = 7;  // the picked slot
  // Puts the session out of step with the saved game; without this the comparison would hold even
  // if nothing were loaded.
  session_.Credits = 1;
  LoadSaveModel model(games_, Names(), DialogMode::Load);
  // The load happens inside PickSlot, before it returns Close, so no further call is needed.
  EXPECT_EQ(model.PickSlot(7), DialogStep::Close);
  EXPECT_FALSE(model.AsksForName());
  // The machine shows the loaded game while the dialog is still going away.
  EXPECT_EQ(GameState(session_), expected);
  ASSERT_FALSE(menus_.calls.empty());
  EXPECT_EQ(menus_.calls.back().command, "BuildReels");
}

TEST_F(LoadSaveModelTest, ASlotThatCannotBeLoadedIsReportedAndTheDialogCloses) {
  const auto names = Names();
  // The names must have been read before this cut. Slot index 9 begins exactly at nine strides, so
  // not one byte of it is left.
  disk_.files[FilePath()].resize(9 * SlotStride);  // the file ends before slot 10
  const auto before = GameState(session_);
  LoadSaveModel model(games_, names, DialogMode::Load);
  EXPECT_EQ(model.PickSlot(9), DialogStep::Close);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_TRUE(menus_.calls.empty());
  auto expected = before;
  // The pick is recorded even though the load fails, so this one field is expected to differ.
  std::get<8>(expected) = 9;
  EXPECT_EQ(GameState(session_), expected) << "nothing of the game changed";
}

TEST_F(LoadSaveModelTest, PickingASlotToSaveAsksForTheNameAndOkSavesUnderIt) {
  LoadSaveModel model(games_, Names(), DialogMode::Save);
  EXPECT_EQ(model.PickSlot(3), DialogStep::Stay);
  EXPECT_TRUE(model.AsksForName());
  EXPECT_EQ(model.SaveSlot(), 3);
  EXPECT_EQ(model.SlotName(model.SaveSlot()), "Game Slot #4");
  // Picking again while the name is being asked for only moves the target; nothing is written
  // until ConfirmName.
  EXPECT_EQ(model.PickSlot(5), DialogStep::Stay);
  EXPECT_EQ(model.SaveSlot(), 5) << "the last pick counts";
  EXPECT_EQ(model.ConfirmName("  Jackpot Night  "), DialogStep::Close);
  EXPECT_EQ(FileBytes().substr(5 * SlotStride, 40), "Jackpot Night" + std::string(27, ' '));
  // The slot picked first keeps its default name, which shows that the save went to the later pick
  // alone.
  EXPECT_EQ(FileBytes().substr(3 * SlotStride, 12), "Game Slot #4");
  EXPECT_EQ(session_.SlotToLoad, -1);
}

TEST_F(LoadSaveModelTest, BlankNameOrNoPickClosesWithoutSaving) {
  const auto names = Names();
  const std::string file = FileBytes();
  {
    LoadSaveModel model(games_, names, DialogMode::Save);
    model.PickSlot(5);
    EXPECT_EQ(model.ConfirmName("     "), DialogStep::Close);
  }
  {
    LoadSaveModel model(games_, names, DialogMode::Save);
    // Without a pick the save slot is still -1, so a perfectly good name has nowhere to go and the
    // dialog just closes.
    EXPECT_EQ(model.ConfirmName("Nowhere to go"), DialogStep::Close);
  }
  EXPECT_EQ(FileBytes(), file);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LoadSaveModelTest, CancelChangesNothingInEitherModeAlsoAfterAPick) {
  const auto names = Names();
  const std::string file = FileBytes();
  for (const auto mode : {DialogMode::Load, DialogMode::Save}) {
    const auto before = GameState(session_);
    LoadSaveModel model(games_, names, mode);
    // A pick in Load mode would load the game at once, so only Save mode has a pick that Cancel
    // can still undo.
    if (mode == DialogMode::Save) model.PickSlot(1);
    EXPECT_EQ(model.Cancel(), DialogStep::Close);
    EXPECT_EQ(GameState(session_), before);
    EXPECT_EQ(FileBytes(), file);
  }
}

TEST_F(LoadSaveModelTest, ASlotThatIsNoneOfTheTenIsIgnored) {
  LoadSaveModel model(games_, Names(), DialogMode::Load);
  // The values just outside the valid range of 0 to 9.
  for (const int slot : {-1, 10}) {
    EXPECT_EQ(model.PickSlot(slot), DialogStep::Stay) << slot;
    EXPECT_EQ(session_.SlotToLoad, -1) << slot;
  }
}

TEST(LoadSaveNameBox, SelectsTheNameWithoutItsBlanksInUtf16Units) {
  struct Case {
    std::string text;
    int selected;
  };
  const Case cases[] = {
      {"Lucky  ", 5}, {"Lucky", 5}, {"   ", 0}, {" ab  ", 2}, {"", 0},
      {"Zo\xC3\xAB", 3},              // a two-byte character is one unit
      {"\xE6\x97\xA5 x", 3},           // so is a three-byte one
      {"\xF0\x9F\x8C\xB4 palm", 7},    // a character beyond the basic plane is two
  };
  // The length leaves out blanks at both ends and is counted in the units QString uses, so the
  // front end can pass it straight to the name box. The last case gives 2 for the palm and 5 for
  // the blank and four letters.
  for (const auto& c : cases) EXPECT_EQ(LoadSaveModel::NameSelectionLength(c.text), c.selected) << c.text;
}

// ---------------------------------------------------------------- the commands

TEST_F(LoadSaveModelTest, AGameSavedByTheCommandComesBackWithTheLoadCommand) {
  RunCommand(1, [](LoadSaveModel& model) {
    model.PickSlot(2);
    model.ConfirmName("Before the storm");
  });
  ASSERT_EQ(runs_, 1);
  const auto saved = GameState(session_);
  // Spoils three values after the state was recorded, so that only a real load can make the states
  // equal again.
  session_.Credits = 1;
  session_.Jackpot[0] = 2;
  session_.LastWager = 0;
  std::string caption;
  RunCommand(0, [&](LoadSaveModel& model) {
    caption = model.SlotName(2);
    model.PickSlot(2);
  });
  EXPECT_EQ(caption, "Before the storm");
  auto expected = saved;
  std::get<8>(expected) = 2;  // the picked slot
  EXPECT_EQ(GameState(session_), expected);
  ASSERT_EQ(menus_.calls.size(), 4u);
  // The bet is selected first and the reels are built last. The index 2 has to come from the saved
  // game, as the session's last wager was set to 0 before loading.
  EXPECT_EQ(menus_.calls[0], (RecordingMenus::Call{"SelectBetAmount", 2, 0}));
  EXPECT_EQ(menus_.calls[3].command, "BuildReels");
}

TEST_F(LoadSaveModelTest, CancelledLoadOrAnySaveLoadsNothing) {
  const auto before = GameState(session_);
  RunCommand(0, [](LoadSaveModel& model) { model.Cancel(); });
  RunCommand(1, [](LoadSaveModel& model) {
    model.PickSlot(4);
    model.ConfirmName("Kept");
  });
  // Covers both commands at once: neither cancelling a load nor saving may alter the session, the
  // slot to load included.
  EXPECT_EQ(GameState(session_), before);
  EXPECT_TRUE(menus_.calls.empty());
  EXPECT_EQ(FileBytes().substr(4 * SlotStride, 4), "Kept");
}

TEST_F(LoadSaveModelTest, SavedNameShowsOnItsButtonNextTime) {
  RunCommand(1, [](LoadSaveModel& model) {
    model.PickSlot(6);
    model.ConfirmName("  Zo\xC3\xAB \xE6\x97\xA5 and a name that goes on for far too long  ");
  });
  std::string shown;
  // The script reads the name and leaves without a pick, so this command loads nothing.
  RunCommand(0, [&](LoadSaveModel& model) { shown = model.SlotName(6); });
  // What the file can hold: Windows-1252, 40 characters.
  EXPECT_EQ(shown, "Zo\xC3\xAB ? and a name that goes on for far to");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LoadSaveModelTest, NoDialogWhenTheSaveFileCannotBeMadeOrRead) {
  disk_.writeFailure = "Read-only file system";
  RunCommand(1, [](LoadSaveModel&) {});
  EXPECT_EQ(runs_, 0);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Create Save File");

  // Writing has to work again for the file to be made; only then can the read failure be met on
  // its own.
  disk_.writeFailure.reset();
  ASSERT_TRUE(games_.EnsureSaveFile());
  disk_.readFailure = "Input/output error";
  RunCommand(0, [](LoadSaveModel&) {});
  EXPECT_EQ(runs_, 0);
  // The recorder keeps the message of the first half, so the new one is the second.
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].title, "Cannot Read Save File");
}

TEST_F(LoadSaveModelTest, MenuIndexOtherThanLoadOrSaveOpensNothing) {
  // The neighbours of the two valid entries, 0 for Load and 1 for Save.
  for (const int index : {-1, 2}) {
    RunCommand(index, [](LoadSaveModel&) {});
    EXPECT_EQ(runs_, 0) << index;
  }
  // The index is turned down before the save file is created, not merely before the dialog opens.
  EXPECT_EQ(FileBytes(), "<missing>");
}

}  // namespace
}  // namespace tikirama
