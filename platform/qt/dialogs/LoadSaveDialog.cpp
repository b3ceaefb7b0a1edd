#include "LoadSaveDialog.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "LoadSaveLayout.h"

namespace tikirama {

namespace {

// The name box tells the dialog when it receives the focus.
class FocusReportingBox final : public QLineEdit {
 public:
  FocusReportingBox(QWidget* parent, std::function<void()> gotFocus)
      : QLineEdit(parent), gotFocus_(std::move(gotFocus)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    gotFocus_();
  }

 private:
  std::function<void()> gotFocus_;
};

}  // namespace

// Every button stays auto-default: Enter presses the button that has the
// focus, and the default button only while the focus is elsewhere (the name
// box), as in the game's dialogs on its original platform.
LoadSaveDialog::LoadSaveDialog(LoadSaveModel& model, QWidget* parent)
    // The name box reports its focus to this dialog, which exists once the
    // box can first get the focus.
    : LaidOutDialog(LoadSaveLayout(model), QIcon(), parent,
                    [this](const DialogControl& control, QWidget* holder) -> QWidget* {
                      if (control.id != LoadSaveControls::NameBox) return nullptr;
                      return new FocusReportingBox(holder, [this] { NameBoxFocused(); });
                    }),
      model_(model) {
  for (int slot = 0; slot < SlotCount; ++slot) {
    QPushButton* button = ControlAs<QPushButton>(LoadSaveControls::FirstSlot + slot);
    button->setObjectName(QStringLiteral("SlotButton%1").arg(slot + 1));
    connect(button, &QPushButton::clicked, this, [this, slot] { PickSlot(slot); });
    slotButtons_[static_cast<std::size_t>(slot)] = button;
  }
  nameLabel_ = ControlAs<QLabel>(LoadSaveControls::NameLabel);
  nameLabel_->setObjectName(QStringLiteral("NameLabel"));
  nameBox_ = ControlAs<QLineEdit>(LoadSaveControls::NameBox);
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  cancelButton_ = ControlAs<QPushButton>(LoadSaveControls::Cancel);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  connect(cancelButton_, &QPushButton::clicked, this, &LoadSaveDialog::reject);
  okButton_ = ControlAs<QPushButton>(LoadSaveControls::Ok);
  okButton_->setObjectName(QStringLiteral("OkButton"));
  connect(okButton_, &QPushButton::clicked, this, &LoadSaveDialog::ConfirmName);
}

void LoadSaveDialog::PickSlot(int slot) {
  const DialogStep step = model_.PickSlot(slot);
  if (model_.AsksForName() && step == DialogStep::Stay) {
    nameLabel_->show();
    nameBox_->setText(FromUtf8(model_.SlotName(model_.SaveSlot())));
    nameBox_->show();
    okButton_->show();
    cancelButton_->setDefault(false);
    okButton_->setDefault(true);
    nameBox_->setFocus(Qt::OtherFocusReason);
    // Without the window's focus there is no focus event; the name is
    // selected all the same.
    NameBoxFocused();
  }
  Follow(step);
}

void LoadSaveDialog::ConfirmName() { Follow(model_.ConfirmName(nameBox_->text().toStdString())); }

void LoadSaveDialog::reject() {
  model_.Cancel();
  QDialog::reject();
}

void LoadSaveDialog::NameBoxFocused() {
  nameBox_->setSelection(0, LoadSaveModel::NameSelectionLength(nameBox_->text().toStdString()));
}

void LoadSaveDialog::Follow(DialogStep step) {
  if (step == DialogStep::Close) accept();
}

}  // namespace tikirama
