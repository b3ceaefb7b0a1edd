#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "SaveRecord.h"
#include "SavedGames.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tikirama {

enum class DialogMode { Load, Save };

// The Load/Save dialog: ten slot buttons for the saved games of the current
// theme. Its caption says what it does: "Load a Game" ends at the first click
// on a slot and leaves the slot in LoadSlot for the menu command to load;
// "Save a Game" asks for a name first and saves when OK is pressed. Cancel
// and the close box change nothing. The File menu's command creates the
// dialog for each use and discards it afterwards.
class LoadSave : public QDialog {
  Q_OBJECT

 public:
  LoadSave(SavedGames& games, const std::array<std::string, SlotCount>& names, DialogMode mode,
           QWidget* parent = nullptr);

  // A slot button.
  void Command1_Click(int Index);
  // OK: saves under the name in the box, unless it is blank.
  void Command3_Click();
  // Cancel.
  void Command2_Click();
  // The name box gets the focus: its name, without trailing blanks, is
  // selected so that typing replaces it.
  void Text1_GotFocus();

  int SaveSlot() const { return saveSlot_; }

  QPushButton* Command1(int Index) const { return command1_[static_cast<std::size_t>(Index)]; }
  QPushButton* Command2() const { return command2_; }
  QPushButton* Command3() const { return command3_; }
  QLabel* Label1() const { return label1_; }
  QLineEdit* Text1() const { return text1_; }

 private:
  void CentreOnScreen();

  SavedGames& games_;
  DialogMode mode_;
  std::array<std::string, SlotCount> names_;
  int saveSlot_ = -1;
  std::array<QPushButton*, SlotCount> command1_{};
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
};

}  // namespace tikirama
