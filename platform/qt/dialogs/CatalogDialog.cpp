/*
 * Builds the dialog from the model's layout and adds only the OK click; this class keeps no
 * reference to the model.
 */
#include "CatalogDialog.h"

#include <QPushButton>

#include "CatalogLayout.h"

namespace tikirama {

CatalogDialog::CatalogDialog(const CatalogModel& model, const QIcon& fallbackIcon, QWidget* parent)
    : LaidOutDialog(CatalogLayout(model), fallbackIcon, parent) {
  setObjectName(QStringLiteral("Catalog"));
  connect(ControlAs<QPushButton>(CatalogControls::Ok), &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tikirama
