#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AboutModel.h"
#include "LaidOutDialog.h"

namespace tikirama {

// The Qt About box: lays out the title, the two icons, the text area and the
// four buttons over an About model and passes the presses on. The icon is the
// main window's.
class AboutBox : public LaidOutDialog {
  Q_OBJECT

 public:
  AboutBox(AboutModel& model, const QIcon& icon, QWidget* parent = nullptr);

  void Press(AboutButton button);

  QGroupBox* TextFrame() const;
  QLabel* Icon(int index) const;
  QLabel* TitleLabel() const;
  QLabel* SubtitleLabel() const;
  QPlainTextEdit* TextArea() const { return textArea_; }
  QGroupBox* ButtonFrame() const;
  QPushButton* Button(AboutButton button) const;

 private:
  void ShowPage();

  AboutModel& model_;
  QPlainTextEdit* textArea_;
};

}  // namespace tikirama
