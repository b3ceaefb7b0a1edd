#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "GameSession.h"

namespace tikirama {

// The banner-text dialog: one text box showing the current banner text and
// an OK button. OK stores the edited text in BannerEdit and closes the
// dialog; closing it any other way (the frame's close box, Escape) leaves
// BannerEdit alone and counts as a cancel.
class CustomBanner : public QDialog {
  Q_OBJECT

 public:
  explicit CustomBanner(GameSession& session, QWidget* parent = nullptr);

  // BannerEdit := the box's text without blanks at its ends, plus the 20
  // blanks that part the end of the banner from its next repetition.
  void Command1_Click();

  QPlainTextEdit* Text1;
  QPushButton* Command1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameSession& s_;
};

// The banner text as the box holds it: lines parted by CR LF, as on the
// platform the banner files come from.
std::string BoxText(const QPlainTextEdit& box);

}  // namespace tikirama
