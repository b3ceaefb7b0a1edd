// The Qt dialogs as laid out from the game's layouts: every control of a
// layout has a widget at its place, in its font, with its caption, shown or
// hidden as the layout says.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <memory>

#include "AboutBox.h"
#include "AboutLayout.h"
#include "AboutTexts.h"
#include "BannerTextDialog.h"
#include "BannerTextLayout.h"
#include "CatalogDialog.h"
#include "CatalogLayout.h"
#include "LoadSaveDialog.h"
#include "LoadSaveLayout.h"
#include "saved_games_fakes.h"
#include "test_application.h"

namespace tikirama {
namespace {

using Kind = DialogControl::Kind;
using testing::MemoryFileStore;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;

// Builds a dialog from its model and compares the widgets with the layout for that dialog, so one
// that strays fails under its control's id. The models share one session, and menus, messages and
// files are fakes. WithTestApp comes first among the bases, so it is built before the members and
// before the QPixmap, which needs a running Qt application. games_ takes session_, menus_,
// messages_ and disk_ and must stay declared after them.
class LaidOutDialogTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  LaidOutDialogTest() {
    session_.AboutText = ProgramAboutText();
    session_.BannerText = "Aloha";
    QPixmap picture(32, 32);
    picture.fill(Qt::yellow);
    icon_ = QIcon(picture);
  }

  // Every control of the layout on the dialog.
  static void ExpectLaidOut(const DialogLayout& layout, const LaidOutDialog& dialog) {
    SCOPED_TRACE(layout.caption);
    EXPECT_EQ(dialog.windowTitle().toStdString(), layout.caption);
    EXPECT_EQ(dialog.size(), QSize(layout.width, layout.height));
    for (const DialogControl& control : layout.controls) {
      SCOPED_TRACE(control.id);
      const QWidget* widget = dialog.Control(control.id);
      // ASSERT leaves this function and not the test, so the controls after a missing one go
      // unchecked.
      ASSERT_NE(widget, nullptr);
      // A widget's own position counts from its parent, which may be a frame and not the dialog,
      // so it is mapped to the dialog first.
      EXPECT_EQ(QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()),
                QRect(control.place.x, control.place.y, control.place.w, control.place.h));
      // isHidden and not isVisible: the dialog is not shown in these tests, and isVisible would be
      // false for every widget on it.
      EXPECT_EQ(widget->isHidden(), !control.shown);
      // Pictures and frames are compared by place and visibility alone.
      if (control.kind == Kind::Picture || control.kind == Kind::Frame) continue;
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), control.font.points);
      EXPECT_EQ(widget->font().bold(), control.font.weight == Weight::Bold);
      EXPECT_EQ(widget->font().italic(), control.font.slant == Slant::Italic);
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && control.kind != Kind::Slot) {
        EXPECT_EQ(button->text().toStdString(), control.caption);
      }
      if (const auto* label = qobject_cast<const QLabel*>(widget); label && control.kind == Kind::Label) {
        EXPECT_EQ(label->text().toStdString(), control.caption);
      }
    }
  }

  GameSession session_ = SessionInTheme(1, "/games");
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  MemoryFileStore disk_;
  SavedGames games_{session_, menus_, menus_, messages_, disk_};
  QIcon icon_;
};

TEST_F(LaidOutDialogTest, TheLoadSaveDialogFollowsItsLayout) {
  // The slot names are read from the save file, so it has to exist before the model is built.
  ASSERT_TRUE(games_.EnsureSaveFile());
  LoadSaveModel model(games_, *games_.ReadSlotNames(), DialogMode::Save);
  LoadSaveDialog dialog(model);
  ExpectLaidOut(LoadSaveLayout(model), dialog);
}

TEST_F(LaidOutDialogTest, TheBannerTextDialogFollowsItsLayout) {
  BannerTextModel model(session_, messages_);
  BannerTextDialog dialog(model);
  ExpectLaidOut(BannerTextLayout(), dialog);
}

TEST_F(LaidOutDialogTest, TheAboutBoxFollowsItsLayout) {
  AboutModel model(session_);
  AboutBox box(model, icon_);
  ExpectLaidOut(AboutLayout(model), box);
}

TEST_F(LaidOutDialogTest, TheCatalogFollowsItsLayout) {
  const CatalogModel model(session_);
  CatalogDialog catalog(model, icon_);
  ExpectLaidOut(CatalogLayout(model), catalog);
  // Without payoff sheets on this disk every game shows the icon.
  const auto* picture = qobject_cast<const QLabel*>(catalog.Control(CatalogControls::Picture(0)));
  ASSERT_NE(picture, nullptr);
  // The middle of the 32 by 32 icon, which the fixture fills with yellow.
  EXPECT_EQ(picture->pixmap().toImage().pixelColor(16, 16), QColor(Qt::yellow));
}

}  // namespace
}  // namespace tikirama
