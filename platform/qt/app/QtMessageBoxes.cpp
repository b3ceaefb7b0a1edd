/*
 * Shows the warning in a blocking Qt box, parentless while the owner is unset or destroyed.
 */
#include "QtMessageBoxes.h"

#include <QMessageBox>

namespace tikirama {

void QtMessageBoxes::Warn(const std::string& title, const std::string& text) {
  QMessageBox::warning(owner_, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok);
}

}  // namespace tikirama
