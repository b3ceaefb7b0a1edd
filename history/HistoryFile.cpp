/*
 * Turns a theme's plays into the text of its history file and back. HistoryFileBytes writes the
 * header, one line per play through Put, and a check line over all of that. ReadHistoryFile goes
 * the other way: it tests header, version, size and check before LineReader takes the lines apart.
 * Writer and reader share the Field order and the Widths table, so a change to either changes the
 * format and calls for a new Version. A bad field throws Damaged, which stays inside this code,
 * and the caller gets either all the plays or a reason.
 */
#include "HistoryFile.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "Blanks.h"

namespace tikirama {

namespace {

// The format's first line; a later format that a game of this version cannot
// read says so by another number.
constexpr std::string_view Magic = "TIKIRAMA PLAY HISTORY ";
constexpr std::string_view Version = "1";
constexpr std::string_view CheckTag = "CHECK ";
constexpr std::string_view LineEnd = "\r\n";

// The fields of a play's line, in order, each right-aligned in its width and
// followed by one space (the last by the line end).
enum Field {
  ThemeField,
  TimeField,       // HH:MM:SS
  KindField,       // P paid, F free spin, U Spin 'til You Win
  FreeSpinField,   // 1..3 on a free spin, else 0
  CoinField,
  WagerField,
  SymbolsField,    // the three codes of the pay line
  Stop0Field,
  Stop1Field,
  Stop2Field,
  RowField,        // -1 when no row matched
  MultiplierField,
  WonField,        // credits with two decimals
  JackpotField,    // J when the jackpot was won, else -
  PoolField,
  CreditsField,
  FieldCount
};
// One width for each Field, in the same order. The widths add up to 91; with 15 spaces between the
// fields and the two bytes of the line end, a play's line is 108 bytes long.
constexpr std::array<std::size_t, FieldCount> Widths = {1, 8, 1, 1, 2, 6, 3, 2, 2, 2, 2, 3, 19, 1, 19, 19};

constexpr std::size_t LineSize() {
  std::size_t size = 0;
  for (const std::size_t width : Widths) size += width + 1;
  return size - 1 + LineEnd.size();
}
constexpr std::size_t HeaderSize = Magic.size() + Version.size() + LineEnd.size();
// The check line is 16 bytes: the tag with its space, eight hexadecimal digits and the line end.
// With the 25 bytes of the header, a file without plays has 41 bytes.
constexpr std::size_t CheckSize = CheckTag.size() + 8 + LineEnd.size();

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    // Works bit by bit from the low end. The subtraction makes a mask of all ones when the low bit
    // is set and zero otherwise, so the polynomial is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string Hex8(std::uint32_t value) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string text(8, '0');
  // Fills from the right, lowest four bits first, and keeps leading zeros so that the check line
  // has a fixed length: 0x1A2B gives "00001A2B".
  for (int k = 7; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = digits[value & 0xFu];
  return text;
}

// Holds for 0 to 99 only; a larger value would give a character that is not a digit.
std::string TwoDigits(int value) {
  std::string text(2, '0');
  text[0] = static_cast<char>('0' + value / 10);
  text[1] = static_cast<char>('0' + value % 10);
  return text;
}

// Cents as credits with two decimals: 123456 gives "1234.56".
std::string MoneyText(Cents cents) {
  std::string text = cents < 0 ? "-" : "";
  // Negating in unsigned arithmetic keeps the most negative amount from overflowing.
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  text += std::to_string(magnitude / 100);
  text += '.';
  text += TwoDigits(static_cast<int>(magnitude % 100));
  return text;
}

char KindLetter(SpinKind kind) {
  switch (kind) {
    case SpinKind::FreeSpin: return 'F';
    case SpinKind::UntilWin: return 'U';
    case SpinKind::Paid: break;
  }
  return 'P';
}

// Pads on the left, so a multiplier of 25 is written as two digits after one blank, then the
// separating space. Nothing is cut to fit: a text that is too long throws before the line is
// touched. The order of the calls is not checked, so PlayLine must put the fields in Field order.
void Put(std::string& line, Field field, std::string_view text) {
  const std::size_t width = Widths[field];
  if (text.size() > width) throw std::length_error("a figure of a play is too large for the play history");
  line.append(width - text.size(), ' ');
  line += text;
  line += field + 1 == FieldCount ? LineEnd : " ";
}

std::string PlayLine(const PlayRecord& play) {
  const SpinResult& spin = play.Spin;
  std::string line;
  line.reserve(LineSize());
  const int seconds = play.SecondsOfDay;
  Put(line, ThemeField, std::to_string(play.Theme));
  Put(line, TimeField, TimeOfDayText(seconds));
  Put(line, KindField, std::string(1, KindLetter(spin.Kind)));
  Put(line, FreeSpinField, std::to_string(spin.FreeSpinNumber));
  Put(line, CoinField, std::to_string(play.CoinValue));
  Put(line, WagerField, std::to_string(spin.Wager));
  std::string symbols;
  // Each code has to be a single digit, since the reader takes one character for each reel.
  for (const int code : spin.Symbols) symbols += std::to_string(code);
  Put(line, SymbolsField, symbols);
  Put(line, Stop0Field, std::to_string(spin.Stops[0]));
  Put(line, Stop1Field, std::to_string(spin.Stops[1]));
  Put(line, Stop2Field, std::to_string(spin.Stops[2]));
  Put(line, RowField, std::to_string(spin.PayRow));
  Put(line, MultiplierField, std::to_string(spin.Multiplier));
  Put(line, WonField, MoneyText(spin.Won));
  Put(line, JackpotField, spin.Jackpot ? "J" : "-");
  Put(line, PoolField, MoneyText(spin.PoolPaid));
  Put(line, CreditsField, MoneyText(spin.CreditsAfter));
  return line;
}

// Reading: any field out of its form or range makes the whole file damaged.
struct Damaged {};

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  // Takes the next field and moves past it and its separator, so fields must be asked for in Field
  // order. Leading blanks are dropped; a field of blanks only is damaged. ReadHistoryFile passes
  // lines of exactly LineSize bytes, which keeps the positions within the line.
  std::string_view Text(Field field) {
    const std::size_t width = Widths[field];
    const std::string_view text = line_.substr(at_, width);
    const std::string_view after = field + 1 == FieldCount ? LineEnd : " ";
    if (line_.substr(at_ + width, after.size()) != after) throw Damaged{};
    at_ += width + after.size();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) throw Damaged{};
    return text.substr(first);
  }

  int Number(Field field, int low, int high) { return Whole(Text(field), low, high); }

  Cents Money(Field field) {
    std::string_view text = Text(field);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // The point must stand third from the end. In "1234.56" it is at index 4, giving 1234 credits
    // and 56 cents, so 123456; "12.5" has a digit there and is damaged.
    const auto point = text.size() >= 3 ? text.size() - 3 : std::string_view::npos;
    if (point == std::string_view::npos || text[point] != '.') throw Damaged{};
    const std::int64_t credits = Digits(text.substr(0, point));
    const std::int64_t cents = Digits(text.substr(point + 1));
    if (credits > (INT64_MAX - 99) / 100) throw Damaged{};
    // The sign is applied to the sum and not to the credits alone, so "-0.05" gives -5 although
    // its credits are zero.
    return (negative ? -1 : 1) * (credits * 100 + cents);
  }

  static int Whole(std::string_view text, int low, int high) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::int64_t magnitude = Digits(negative ? text.substr(1) : text);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high) throw Damaged{};
    return static_cast<int>(value);
  }

  static std::int64_t Digits(std::string_view text) {
    // Eighteen digits always fit in 64 bits, so the loop cannot overflow.
    if (text.empty() || text.size() > 18) throw Damaged{};
    std::int64_t value = 0;
    for (const char c : text) {
      if (c < '0' || c > '9') throw Damaged{};
      value = value * 10 + (c - '0');
    }
    return value;
  }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

PlayRecord ReadPlayLine(std::string_view line, int theme) {
  LineReader reader(line);
  PlayRecord play;
  // The theme is both the lowest and the highest value allowed, so a history copied from another
  // theme's file counts as damaged.
  play.Theme = reader.Number(ThemeField, theme, theme);
  const std::string_view time = reader.Text(TimeField);
  if (time.size() != 8 || time[2] != ':' || time[5] != ':') throw Damaged{};
  // "14:05:09" gives 14 * 3600 + 5 * 60 + 9 = 50709.
  play.SecondsOfDay = LineReader::Whole(time.substr(0, 2), 0, 23) * 3600 +
                      LineReader::Whole(time.substr(3, 2), 0, 59) * 60 + LineReader::Whole(time.substr(6, 2), 0, 59);
  SpinResult& spin = play.Spin;
  const std::string_view kind = reader.Text(KindField);
  spin.Kind = kind == "F" ? SpinKind::FreeSpin : kind == "U" ? SpinKind::UntilWin : SpinKind::Paid;
  // An unknown letter has become Paid in the line above, so it must be refused here.
  if (kind != "P" && kind != "F" && kind != "U") throw Damaged{};
  spin.FreeSpinNumber = spin.Kind == SpinKind::FreeSpin ? reader.Number(FreeSpinField, 1, 3)
                                                        : reader.Number(FreeSpinField, 0, 0);
  play.CoinValue = reader.Number(CoinField, 1, 10);
  spin.Wager = reader.Number(WagerField, 0, 999999);
  const std::string_view symbols = reader.Text(SymbolsField);
  if (symbols.size() != ReelCount) throw Damaged{};
  for (std::size_t r = 0; r < ReelCount; ++r) spin.Symbols[r] = LineReader::Whole(symbols.substr(r, 1), 0, 7);
  spin.Stops[0] = reader.Number(Stop0Field, 0, StopsPerReel - 1);
  spin.Stops[1] = reader.Number(Stop1Field, 0, StopsPerReel - 1);
  spin.Stops[2] = reader.Number(Stop2Field, 0, StopsPerReel - 1);
  spin.PayRow = reader.Number(RowField, -1, PayRowCount - 1);
  spin.Multiplier = reader.Number(MultiplierField, 0, 999);
  spin.Won = reader.Money(WonField);
  const std::string_view jackpot = reader.Text(JackpotField);
  if (jackpot != "J" && jackpot != "-") throw Damaged{};
  spin.Jackpot = jackpot == "J";
  spin.PoolPaid = reader.Money(PoolField);
  spin.CreditsAfter = reader.Money(CreditsField);
  return play;
}

}  // namespace

std::string TimeOfDayText(int seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

std::string HistoryFilePath(const GameSession& s, int theme) {
  return SaveFile(s, TrimBlanks(ThemeTableRow(theme).ReelStem) + ".HIS");
}

std::string HistoryFileBytes(const std::vector<PlayRecord>& plays) {
  std::string bytes;
  bytes.reserve(HeaderSize + plays.size() * LineSize() + CheckSize);
  bytes += Magic;
  bytes += Version;
  bytes += LineEnd;
  for (const PlayRecord& play : plays) bytes += PlayLine(play);
  // The check is worked out from the bytes so far, before it is appended, so it covers the header
  // and the plays but not itself.
  bytes += HistoryCheckLine(bytes);
  return bytes;
}

std::string HistoryCheckLine(std::string_view body) {
  std::string line(CheckTag);
  line += Hex8(Crc32(body));
  line += LineEnd;
  return line;
}

std::variant<std::vector<PlayRecord>, UnreadableHistory> ReadHistoryFile(std::string_view bytes, int theme) {
  const std::string_view damaged = "it is damaged";
  if (!bytes.starts_with(Magic)) return UnreadableHistory{"it is not a play history of this game"};
  // Tested before the size, because another version may have lines of another length and should be
  // reported as such, not as damage.
  if (bytes.substr(Magic.size(), Version.size() + LineEnd.size()) != std::string(Version) + std::string(LineEnd)) {
    return UnreadableHistory{"it was written by another version of the game"};
  }
  // The minimum size comes first, or the unsigned subtraction would wrap round. Ten plays make
  // 1121 bytes; without the 25 of the header and the 16 of the check, 1080 remain, which is ten
  // times 108.
  if (bytes.size() < HeaderSize + CheckSize || (bytes.size() - HeaderSize - CheckSize) % LineSize() != 0) {
    return UnreadableHistory{std::string(damaged)};
  }
  const std::size_t count = (bytes.size() - HeaderSize - CheckSize) / LineSize();
  const std::string_view body = bytes.substr(0, bytes.size() - CheckSize);
  const std::string_view check = bytes.substr(body.size());
  if (count > static_cast<std::size_t>(KeptPlays) ||
      check != HistoryCheckLine(body)) {
    return UnreadableHistory{std::string(damaged)};
  }
  std::vector<PlayRecord> plays;
  // A matching check does not prove that the fields are in range, so each is still tested. One bad
  // line gives up the whole file; no partial list is returned.
  try {
    for (std::size_t k = 0; k < count; ++k) {
      plays.push_back(ReadPlayLine(body.substr(HeaderSize + k * LineSize(), LineSize()), theme));
    }
  } catch (const Damaged&) {
    return UnreadableHistory{std::string(damaged)};
  }
  return plays;
}

}  // namespace tikirama
