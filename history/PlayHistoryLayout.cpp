/*
 * Places the Play History dialog's controls from a finished model. Fixed columns and row heights
 * give every position, and titles and cells take their left edge and width from the same Column,
 * so they stay aligned. Rows come in the model's order, and their control ids are worked out from
 * the row number.
 */
#include "PlayHistoryLayout.h"

namespace tikirama {

namespace {

using Kind = DialogControl::Kind;

constexpr int Margin = 12;
constexpr int Width = 580;
constexpr int TitlesTop = 38;
constexpr int FirstRowTop = 60;
constexpr int RowHeight = 36;
constexpr int TextHeight = 18;
// Centres a line of text in its row: (36 - 18) / 2 = 9.
constexpr int TextTop = (RowHeight - TextHeight) / 2;
constexpr int SymbolGap = 2;
constexpr FontStyle Regular{8.25, Weight::Regular, Slant::Upright};
constexpr FontStyle Bold{8.25, Weight::Bold, Slant::Upright};

struct Column {
  int x;
  int w;
};
constexpr Column TimeColumn{Margin, 64};
constexpr Column WagerColumn{84, 120};
// As wide as three symbols and the two gaps between them; a larger symbol size must still end
// before the outcome column at 324.
constexpr Column ReelsColumn{212, 3 * HistorySymbolSize + 2 * SymbolGap};
constexpr Column OutcomeColumn{324, 140};
constexpr Column CreditsColumn{472, Width - Margin - 472};

// Room is kept for KeptPlays rows even when there are fewer, so the dialog has the same size for
// any history. With ten rows the note starts at 60 + 360 + 8 = 428 and the button at 472. More
// rows than that would run into the note.
constexpr int NoteTop = FirstRowTop + KeptPlays * RowHeight + 8;
constexpr int NoteHeight = 36;
constexpr int ButtonTop = NoteTop + NoteHeight + 8;

}  // namespace

DialogLayout PlayHistoryLayout(const PlayHistoryModel& model) {
  using Ids = PlayHistoryControls;
  DialogLayout layout;
  layout.caption = std::string(PlayHistoryModel::Caption);
  layout.width = Width;
  layout.height = ButtonTop + 26 + Margin;
  layout.font = Regular;
  layout.Add(Kind::Button, Ids::Ok, {Width - Margin - 84, ButtonTop, 84, 26}, std::string(PlayHistoryModel::OkCaption),
             Regular)
      .isDefault = true;
  layout.Add(Kind::Label, Ids::Heading, {Margin, 10, Width - 2 * Margin, 20}, model.Heading(), Bold);
  const auto title = [&](int id, Column column, std::string_view text) {
    layout.Add(Kind::Label, id, {column.x, TitlesTop, column.w, TextHeight}, std::string(text), Bold);
  };
  title(Ids::TimeTitle, TimeColumn, PlayHistoryModel::TimeTitle);
  title(Ids::WagerTitle, WagerColumn, PlayHistoryModel::WagerTitle);
  title(Ids::ReelsTitle, ReelsColumn, PlayHistoryModel::ReelsTitle);
  title(Ids::OutcomeTitle, OutcomeColumn, PlayHistoryModel::OutcomeTitle);
  title(Ids::CreditsTitle, CreditsColumn, PlayHistoryModel::CreditsTitle);

  // The message takes the place of the first row; the loop below then adds nothing.
  if (model.Rows().empty()) {
    layout.Add(Kind::Label, Ids::Empty, {Margin, FirstRowTop + TextTop, Width - 2 * Margin, TextHeight},
               std::string(PlayHistoryModel::NoPlays), Regular);
  }
  int row = 0;
  for (const HistoryRow& play : model.Rows()) {
    // Row 2 starts at 60 + 72 = 132, and its text at 141.
    const int top = FirstRowTop + RowHeight * row;
    const auto cell = [&](int id, Column column, const std::string& text) {
      layout.Add(Kind::Label, id, {column.x, top + TextTop, column.w, TextHeight}, text, Regular);
    };
    cell(Ids::Time(row), TimeColumn, play.Time);
    cell(Ids::Wager(row), WagerColumn, play.Wager);
    for (int reel = 0; reel < ReelCount; ++reel) {
      const int x = ReelsColumn.x + reel * (HistorySymbolSize + SymbolGap);
      layout.Add(Kind::Picture, Ids::Symbol(row, reel),
                 {x, top + (RowHeight - HistorySymbolSize) / 2, HistorySymbolSize, HistorySymbolSize})
          .pixels = play.Symbols[static_cast<std::size_t>(reel)];
    }
    cell(Ids::Outcome(row), OutcomeColumn, play.Outcome);
    cell(Ids::Credits(row), CreditsColumn, play.Credits);
    ++row;
  }
  // The note's space is reserved either way, so leaving it out moves nothing.
  if (!model.Note().empty()) {
    layout.Add(Kind::Label, Ids::Note, {Margin, NoteTop, Width - 2 * Margin, NoteHeight}, model.Note(), Regular)
        .wraps = true;
  }
  return layout;
}

}  // namespace tikirama
