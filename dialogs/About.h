#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "GameSession.h"

namespace tikirama {

// The About box: the product's title and version between two copies of the
// main window's icon, and a text area that the buttons Program, Company and
// Internet switch between the description of the program and the maker's
// contacts. OK closes it. Every opening starts with the description.
class About : public QDialog {
  Q_OBJECT

 public:
  About(const GameSession& session, const QIcon& icon, QWidget* parent = nullptr);

  // The buttons' one handler: 0 Program, 1 Company, 2 Internet, 3 OK.
  void Command2_Click(int Index);

  QGroupBox* Frame1;
  std::array<QLabel*, 2> AboutIcon;
  std::array<QLabel*, 2> label1;
  QPlainTextEdit* Text1;
  QGroupBox* Frame2;
  std::array<QPushButton*, 4> Command2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowText(const std::string& crlfText);
  const GameSession& s_;
};

// Help > About: the About box for the current theme, shown modally; the icon
// is the main window's.
void mnuAbout_Click(const GameSession& s, const QIcon& icon, QWidget* parent);

}  // namespace tikirama
