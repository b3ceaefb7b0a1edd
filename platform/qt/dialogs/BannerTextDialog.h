#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "BannerTextModel.h"
#include "LaidOutDialog.h"

namespace tikirama {

// The Qt banner-text dialog: lays out the text box and OK over a banner-text
// model and passes OK on with the box's text. In the box Enter presses OK,
// and Ctrl+Enter starts a new line.
class BannerTextDialog : public LaidOutDialog {
  Q_OBJECT

 public:
  explicit BannerTextDialog(BannerTextModel& model, QWidget* parent = nullptr);

  QPlainTextEdit* TextBox() const { return textBox_; }
  QPushButton* OkButton() const { return okButton_; }

 private:
  void Confirm();

  BannerTextModel& model_;
  QPlainTextEdit* textBox_;
  QPushButton* okButton_;
};

// The box's text in UTF-8 with its lines parted by LF, no-break spaces kept.
std::string BoxText(const QPlainTextEdit& box);

}  // namespace tikirama
