#pragma once

#include <QIcon>

#include "CatalogModel.h"
#include "LaidOutDialog.h"

namespace tikirama {

// The Qt catalog: the heading, the three games with their icons and lines,
// and OK, laid out over a catalog model. OK or Escape closes it.
class CatalogDialog : public LaidOutDialog {
  Q_OBJECT

 public:
  // `fallbackIcon` stands for a game whose payoff sheet cannot be read.
  CatalogDialog(const CatalogModel& model, const QIcon& fallbackIcon, QWidget* parent = nullptr);
};

}  // namespace tikirama
