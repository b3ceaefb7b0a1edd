/*
 * Opens the about box on a session prepared by the fixture and checks its caption, title font,
 * layout, page buttons and keyboard handling. Each of these tests builds an AboutModel from the
 * shared session fields and an AboutBox on top of it, so changes to the session must come before
 * the model is made. The last two tests need no box and check the wording of the texts themselves.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTextBlock>
#include <QTextLayout>
#include <QRegularExpression>
#include <QKeyEvent>
#include <optional>

#include "AboutBox.h"
#include "AboutTexts.h"
#include "ThemeInfo.h"
#include "test_application.h"

namespace tikirama {
namespace {

// QPixmap needs a running Qt GUI application. Base classes are constructed before members and the
// constructor body, so whatever WithTestApp sets up is in place before the icon is painted.
class AboutTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  AboutTest() {
    s.AboutText = ProgramAboutText();
    s.ThemeInfo = ThemeTableRow(0);
    // One solid colour lets the layout test recognise the icon from a single pixel.
    QPixmap picture(32, 32);
    picture.fill(Qt::yellow);
    icon = QIcon(picture);
  }

  // The texts break lines with CR LF, but toPlainText returns a bare LF. Without this conversion
  // no text of several lines would compare equal.
  static QString Shown(const std::string& crlfText) {
    return QString::fromStdString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }

  GameSession s;
  QIcon icon;
};

// The name is given apart from the theme number, so a case can put blanks around it that the theme
// table need not contain.
struct CaptionCase {
  int theme;
  std::string aboutName;
  QString caption;
};

class AboutCaption : public AboutTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(AboutCaption, TheCaptionNamesTheThemeBeingPlayed) {
  s.ThemeInfo = ThemeTableRow(GetParam().theme);
  // Replaces the name from the table row and must come before the model is built from the session.
  s.ThemeInfo.AboutName = GetParam().aboutName;
  AboutModel model(s);
  AboutBox box(model, icon);
  EXPECT_EQ(box.windowTitle(), GetParam().caption);
}

// The last case expects the blanks on both sides of the name to be gone from the caption.
INSTANTIATE_TEST_SUITE_P(Themes, AboutCaption,
                         ::testing::Values(CaptionCase{0, "Tropical Tikirama", "About Tropical Tikirama"},
                                           CaptionCase{1, "Coral Reef", "About Coral Reef"},
                                           CaptionCase{2, "Safari Beats", "About Safari Beats"},
                                           CaptionCase{2, "  Safari Beats   ", "About Safari Beats"}));

// The expected font size in points goes with the two parts that the label joins with one blank.
struct TitleCase {
  std::string product;
  std::string version;
  double points;
};

class AboutTitle : public AboutTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(AboutTitle, ATitleLineOverTwentyCharactersTakesTheSmallFont) {
  s.ProductTitle = GetParam().product;
  s.VersionText = GetParam().version;
  AboutModel model(s);
  AboutBox box(model, icon);
  // The label must show the text unchanged, leading blanks included; only the length that picks
  // the font leaves them out. Three blanks, 14 characters, a blank and "v1.3" make 22, which
  // counts as 19 and keeps 12 points. A leading tab does count: 1 + 14 + 1 + 5 = 21 gives 8
  // points.
  EXPECT_EQ(box.TitleLabel()->text(), QString::fromStdString(GetParam().product + " " + GetParam().version));
  EXPECT_DOUBLE_EQ(box.TitleLabel()->font().pointSizeF(), GetParam().points);
  EXPECT_TRUE(box.TitleLabel()->font().bold());
}

INSTANTIATE_TEST_SUITE_P(Lengths, AboutTitle,
                         ::testing::Values(TitleCase{"Tikirama Slots", "v1.3", 12},    // 19 characters
                                           TitleCase{"Tikirama Slots", "v1.30", 12},   // 20
                                           TitleCase{"Tikirama Slots", "v1.300", 8},   // 21
                                           TitleCase{"Tikirama Slots Deluxe", "v2", 8},
                                           TitleCase{"   Tikirama Slots", "v1.3", 12},  // 19 without blanks
                                           TitleCase{"\tTikirama Slots", "v1.30", 8}));  // a tab is no blank

// Geometries are relative to the parent widget, so the buttons are measured inside their frame and
// not from the corner of the box.
TEST_F(AboutTest, TheBoxKeepsItsLayout) {
  AboutModel model(s);
  AboutBox box(model, icon);
  EXPECT_EQ(box.size(), QSize(436, 313));
  EXPECT_EQ(box.TextFrame()->geometry(), QRect(8, 8, 313, 297));
  EXPECT_EQ(box.ButtonFrame()->geometry(), QRect(328, 8, 105, 297));
  EXPECT_EQ(box.Icon(0)->geometry(), QRect(8, 16, 32, 32));
  EXPECT_EQ(box.Icon(1)->geometry(), QRect(272, 16, 32, 32));
  EXPECT_EQ(box.TitleLabel()->geometry(), QRect(40, 16, 233, 25));
  EXPECT_EQ(box.SubtitleLabel()->geometry(), QRect(48, 40, 217, 25));
  EXPECT_TRUE(box.SubtitleLabel()->font().italic());
  EXPECT_EQ(box.TextArea()->geometry(), QRect(8, 64, 297, 225));
  EXPECT_EQ(box.TextArea()->palette().color(QPalette::Base), QColor(0, 128, 128));
  EXPECT_EQ(box.TextArea()->palette().color(QPalette::Text), QColor(Qt::white));
  const QString captions[] = {"&Program", "&Company", "&Internet", "&OK"};
  // The cast relies on AboutButton numbering its values from 0 in the order of the captions. The
  // tops come out at 32, 96, 160 and 224, and the last button ends at 273, inside the frame's
  // height of 297.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(box.Button(static_cast<AboutButton>(i))->text(), captions[i]);
    EXPECT_EQ(box.Button(static_cast<AboutButton>(i))->geometry(), QRect(8, 32 + 64 * i, 89, 49));
  }
  EXPECT_TRUE(box.Button(AboutButton::Ok)->isDefault());
  // The box has not been shown, so this is the focus it was given while being built.
  EXPECT_EQ(box.focusWidget(), box.Button(AboutButton::Program));
  // The middle of the 32 x 32 icon must still have the fixture's yellow.
  EXPECT_EQ(box.Icon(0)->pixmap().toImage().pixelColor(16, 16), QColor(Qt::yellow));
  EXPECT_FALSE(box.windowIcon().isNull());
}

// The first check covers the page shown on opening. Company and Internet follow each other
// directly, so each must replace the whole text and not add to it.
TEST_F(AboutTest, ProgramBringsBackTheDescriptionAfterCompanyOrInternet) {
  AboutModel model(s);
  AboutBox box(model, icon);
  EXPECT_EQ(box.TextArea()->toPlainText(), Shown(s.AboutText));
  box.Button(AboutButton::Company)->click();
  EXPECT_EQ(box.TextArea()->toPlainText(), Shown(CompanyText()));
  box.Button(AboutButton::Internet)->click();
  EXPECT_EQ(box.TextArea()->toPlainText(), Shown(InternetText()));
  box.Button(AboutButton::Program)->click();
  EXPECT_EQ(box.TextArea()->toPlainText(), Shown(s.AboutText));
}

TEST_F(AboutTest, EveryOpeningStartsWithTheDescription) {
  {
    // The inner scope destroys the first box and its model before the second opening. Both use the
    // same session, so a page remembered there would show up in the second box.
    AboutModel firstOpening(s);
    AboutBox first(firstOpening, icon);
    first.Button(AboutButton::Company)->click();
  }
  AboutModel secondOpening(s);
  AboutBox second(secondOpening, icon);
  EXPECT_EQ(second.TextArea()->toPlainText(), Shown(s.AboutText));
}

TEST_F(AboutTest, EnterInTheTextAreaPressesOk) {
  AboutModel model(s);
  AboutBox box(model, icon);
  box.show();
  box.TextArea()->setFocus();
  // The key goes straight to the text area, as the window system delivers it.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the result can be checked at once without
  // running an event loop.
  QApplication::sendEvent(box.TextArea(), &press);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_FALSE(box.isVisible());
}

// Every contact value starts in one column and stands whole on its line; an
// address is never broken where the area wraps its lines.
TEST_F(AboutTest, ContactValuesStayWholeInOneColumn) {
  AboutModel model(s);
  AboutBox box(model, icon);
  // Showing the box lets the text area lay out its document at its real width; the line counts and
  // x positions below come from that layout.
  box.show();
  for (const AboutButton page : {AboutButton::Company, AboutButton::Internet}) {
    box.Press(page);
    QTextDocument* document = box.TextArea()->document();
    // Starts empty for each page, so the two pages may use different columns.
    std::optional<qreal> valueColumn;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      const QString line = block.text();
      // Other lines, such as running prose, may wrap and are skipped.
      const bool contact = line.contains(QLatin1Char('\t')) || line.contains(QStringLiteral("example."));
      if (!contact) continue;
      ASSERT_NE(block.layout(), nullptr);
      EXPECT_EQ(block.layout()->lineCount(), 1) << line.toStdString();
      // Several tabs can stand before a value, so the last one marks its start. A contact line
      // without a tab has no column to check and only needs to stay unbroken.
      const int tab = static_cast<int>(line.lastIndexOf(QLatin1Char('\t')));
      if (tab < 0) continue;
      const qreal x = block.layout()->lineAt(0).cursorToX(tab + 1);
      // The first value on the page sets the column, and the later ones are measured against it.
      if (!valueColumn) valueColumn = x;
      EXPECT_DOUBLE_EQ(x, *valueColumn) << line.toStdString();
    }
  }
}

TEST_F(AboutTest, TheDescriptionNamesTheThreeGamesAndEndsWithTheNotice) {
  const std::string text = ProgramAboutText();
  for (const char* game : {"Tropical Tikirama", "Coral Reef", "Safari Beats", "three-reel"}) {
    EXPECT_NE(text.find(game), std::string::npos) << game;
  }
  const auto gap = text.find("\r\n\r\n");
  ASSERT_NE(gap, std::string::npos);
  // The search starts 4 characters on, past the blank line's own "\r\n\r\n", which it would
  // otherwise find again. Even a line break at the very end of the notice fails the test.
  EXPECT_EQ(text.find("\r\n", gap + 4), std::string::npos) << "the notice is one line";
}

TEST_F(AboutTest, ContactsUseOnlyReservedNumbersAndAddresses) {
  // The line break between the texts keeps the end of one from joining the start of the other into
  // a false match.
  const QString contacts = QString::fromStdString(CompanyText() + "\r\n" + InternetText());
  // With an area code in front, as in 212-555-0123, the pattern cannot match at 212 because only
  // three digits follow the dash, so it finds 555-0123.
  const QRegularExpression number(QStringLiteral("\\d{3}-\\d{4}"));
  for (auto match = number.globalMatch(contacts); match.hasNext();) {
    const QString found = match.next().captured();
    EXPECT_TRUE(found.startsWith(QStringLiteral("555-01"))) << found.toStdString();
  }
  // The pattern takes in the whole dotted name with its prefixes, so comparing the ending is
  // enough. In a mail address the match starts after the @, which is not in the character class.
  const QRegularExpression host(QStringLiteral("[A-Za-z0-9.-]+\\.(com|org|net)\\b"));
  for (auto match = host.globalMatch(contacts); match.hasNext();) {
    const QString found = match.next().captured();
    EXPECT_TRUE(found.endsWith(QStringLiteral("example.com")) || found.endsWith(QStringLiteral("example.org")))
        << found.toStdString();
  }
  // One item per line, its label parted from its value by tabs.
  EXPECT_NE(CompanyText().find(":\t"), std::string::npos);
  EXPECT_NE(CompanyText().find("\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tikirama
