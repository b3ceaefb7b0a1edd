/*
 * Fills the dialog through the base class, which must have laid out the controls before OK can be
 * looked up and connected to accept.
 */
#include "PlayHistoryDialog.h"

#include <QPushButton>

#include "PlayHistoryLayout.h"

namespace tikirama {

PlayHistoryDialog::PlayHistoryDialog(const DialogLayout& layout, const QIcon& icon, QWidget* parent)
    : LaidOutDialog(layout, icon, parent) {
  setObjectName(QStringLiteral("PlayHistory"));
  connect(ControlAs<QPushButton>(PlayHistoryControls::Ok), &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tikirama
