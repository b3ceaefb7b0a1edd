#pragma once

#include <array>

#include "LaidOutDialog.h"
#include "LoadSaveModel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tikirama {

// The Qt Load/Save dialog: lays out the ten slot buttons, Cancel, and the
// name box with its label and OK over a Load/Save model, passes every press
// on to the model and shows what the model then says. The File menu's
// command creates it for each use and discards it afterwards.
class LoadSaveDialog : public LaidOutDialog {
  Q_OBJECT

 public:
  explicit LoadSaveDialog(LoadSaveModel& model, QWidget* parent = nullptr);

  // The presses, as the buttons and the name box pass them on. Cancel, Escape
  // and the close box all reject the dialog.
  void PickSlot(int slot);
  void ConfirmName();
  void NameBoxFocused();
  void reject() override;

  int SaveSlot() const { return model_.SaveSlot(); }

  QPushButton* SlotButton(int slot) const { return slotButtons_[static_cast<std::size_t>(slot)]; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPushButton* OkButton() const { return okButton_; }
  QLabel* NameLabel() const { return nameLabel_; }
  QLineEdit* NameBox() const { return nameBox_; }

 private:
  void Follow(DialogStep step);

  LoadSaveModel& model_;
  std::array<QPushButton*, SlotCount> slotButtons_{};
  QLabel* nameLabel_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace tikirama
