#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "AboutModel.h"

namespace tikirama {

// The Qt About box: lays out the title, the two icons, the text area and the
// four buttons over an About model and passes the presses on. The icon is the
// main window's.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(AboutModel& model, const QIcon& icon, QWidget* parent = nullptr);

  void Press(AboutButton button);

  QGroupBox* TextFrame() const { return textFrame_; }
  QLabel* Icon(int index) const { return icons_[static_cast<std::size_t>(index)]; }
  QLabel* TitleLabel() const { return titleLabel_; }
  QLabel* SubtitleLabel() const { return subtitleLabel_; }
  QPlainTextEdit* TextArea() const { return textArea_; }
  QGroupBox* ButtonFrame() const { return buttonFrame_; }
  QPushButton* Button(AboutButton button) const { return buttons_[static_cast<std::size_t>(button)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPage();

  AboutModel& model_;
  QGroupBox* textFrame_;
  std::array<QLabel*, 2> icons_;
  QLabel* titleLabel_;
  QLabel* subtitleLabel_;
  QPlainTextEdit* textArea_;
  QGroupBox* buttonFrame_;
  std::array<QPushButton*, AboutButtonCount> buttons_;
};

}  // namespace tikirama
