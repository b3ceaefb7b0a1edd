#include "CatalogDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogFrame.h"
#include "GameFont.h"
#include "TileAddress.h"

namespace tikirama {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A game's icon: the wild symbol of its payoff-table sheet, or the fallback
// when that sheet cannot be read.
QPixmap GameIcon(const CatalogEntry& entry, const QIcon& fallback) {
  QImageReader reader(QString::fromStdString(entry.IconSheetPath), "BMP");
  const QImage sheet = reader.read();
  const TileRect wild = TileAddress(0, PayTile);
  if (!sheet.isNull() && sheet.width() >= wild.x + wild.size && sheet.height() >= wild.y + wild.size) {
    return QPixmap::fromImage(sheet.copy(wild.x, wild.y, wild.size, wild.size));
  }
  return fallback.pixmap(PayTile, PayTile);
}

}  // namespace

CatalogDialog::CatalogDialog(const CatalogModel& model, const QIcon& fallbackIcon, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Catalog"));
  setWindowTitle(FromUtf8(CatalogModel::Caption));
  setWindowIcon(fallbackIcon);

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(FromUtf8(model.Heading()), this);
  heading->setFont(GameFont(FontStyle{12, Weight::Bold, Slant::Upright}));
  layout->addWidget(heading);

  auto* games = new QGridLayout;
  games->setHorizontalSpacing(12);
  int row = 0;
  for (const CatalogEntry& entry : model.Entries()) {
    auto* icon = new QLabel(this);
    icon->setFixedSize(PayTile, PayTile);
    icon->setPixmap(GameIcon(entry, fallbackIcon));
    auto* name = new QLabel(FromUtf8(entry.Name), this);
    name->setFont(GameFont(FontStyle{9.75, Weight::Bold, Slant::Upright}));
    auto* line = new QLabel(FromUtf8(entry.Description), this);
    line->setFont(GameFont(FontStyle{9.75, Weight::Regular, Slant::Upright}));
    games->addWidget(icon, row, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(line);
    games->addLayout(text, row, 1);
    ++row;
  }
  layout->addLayout(games);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(FromUtf8(CatalogModel::OkCaption));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);

  adjustSize();
  MakeFixedDialog(*this, sizeHint());
}

}  // namespace tikirama
