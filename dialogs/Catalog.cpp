/*
 * Builds the catalog dialog from widgets and runs it modally until it is closed. ShowCatalog adds
 * one row per theme to a grid, taking the name from the theme table, the line from Descriptions
 * and the icon from GameIcon, all by the same theme index. The session is only read, and the
 * dialog's result is not passed on.
 */
#include "Catalog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "Blanks.h"
#include "DialogFrame.h"
#include "GameFont.h"
#include "ThemeInfo.h"
#include "TileAddress.h"

namespace tikirama {

namespace {

// Indexed by theme number, so the order must match the rows of ThemeTableRow. A missing entry
// would still compile and leave a null pointer.
constexpr std::array<const char*, ThemeCount> Descriptions = {
    "Tiki masks on a sunny island, with a bonus of Three Free Spins.",
    "A dive to the reef, where even one symbol on the first reel pays.",
    "Drums on the savanna, with the Spin 'til You Win! bonus.",
};

// A game's icon: the wild symbol from the theme's payoff-table sheet beside
// the program, or the main window's icon when that sheet cannot be read.
QPixmap GameIcon(const GameSession& s, int theme, const QWidget* parent) {
  QImageReader reader(QString::fromStdString(AppFile(s, TrimBlanks(ThemeTableRow(theme).PayStem) + ".BMP")),
                      "BMP");
  const QImage sheet = reader.read();
  const TileRect wild = TileAddress(0, PayTile);
  // A failed read gives a null image. The size is tested because QImage::copy does not fail on a
  // sheet that is too small; it fills the part outside with zero pixels.
  if (!sheet.isNull() && sheet.width() >= wild.x + wild.size && sheet.height() >= wild.y + wild.size) {
    return QPixmap::fromImage(sheet.copy(wild.x, wild.y, wild.size, wild.size));
  }
  // Without a parent the icon is empty and so is the pixmap; the label keeps its fixed size, so
  // the row still lines up.
  const QIcon fallback = parent ? parent->window()->windowIcon() : QIcon();
  return fallback.pixmap(PayTile, PayTile);
}

}  // namespace

void ShowCatalog(const GameSession& s, QWidget* parent) {
  QDialog catalog(parent);
  catalog.setObjectName(QStringLiteral("Catalog"));
  catalog.setWindowTitle(QStringLiteral("Catalog"));
  if (parent) catalog.setWindowIcon(parent->window()->windowIcon());

  auto* layout = new QVBoxLayout(&catalog);
  auto* heading = new QLabel(QString::fromStdString("The games of " + s.ProductTitle), &catalog);
  heading->setFont(GameFont(FontSpec{12, Weight::Bold, Slant::Upright}));
  layout->addWidget(heading);

  auto* games = new QGridLayout;
  games->setHorizontalSpacing(12);
  for (int t = 0; t < ThemeCount; ++t) {
    auto* icon = new QLabel(&catalog);
    icon->setFixedSize(PayTile, PayTile);
    icon->setPixmap(GameIcon(s, t, parent));
    auto* name = new QLabel(QString::fromStdString(TrimBlanks(ThemeTableRow(t).Name)), &catalog);
    name->setFont(GameFont(FontSpec{9.75, Weight::Bold, Slant::Upright}));
    auto* line = new QLabel(QString::fromLatin1(Descriptions[static_cast<std::size_t>(t)]), &catalog);
    line->setFont(GameFont(FontSpec{9.75, Weight::Regular, Slant::Upright}));
    games->addWidget(icon, t, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(line);
    games->addLayout(text, t, 1);
  }
  layout->addLayout(games);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &catalog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &catalog, &QDialog::accept);
  layout->addWidget(buttons);

  catalog.adjustSize();
  // The size is fixed only now, since the size hint depends on the labels and button added above.
  MakeFixedDialog(catalog, catalog.sizeHint());
  catalog.exec();
}

}  // namespace tikirama
