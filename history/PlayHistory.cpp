/*
 * Keeps each theme's latest plays in memory and mirrors them to its file. Both the recorder call
 * and the two getters go through Theme, which reads the file at first use, so a new play joins the
 * stored ones instead of replacing them. Failures end up in the theme's note and do not stop the
 * play from being listed.
 */
#include "PlayHistory.h"

#include <stdexcept>
#include <variant>

#include "FileLimits.h"
#include "HistoryFile.h"

namespace tikirama {

namespace {

std::string Quoted(const std::string& path) {
  std::string quoted(1, '"');
  quoted += path;
  quoted += '"';
  return quoted;
}

std::string UnreadNote(const std::string& path, const std::string& reason) {
  return "The play history " + Quoted(path) + " could not be read: " + reason +
         ". The list starts afresh with the next play.";
}

}  // namespace

PlayHistory::ThemeHistory& PlayHistory::Theme(const GameSession& s, int theme) {
  ThemeHistory& history = themes_.at(static_cast<std::size_t>(theme));
  if (history.read) return history;
  // Set before the attempt, so a failed read is not repeated and cannot later replace plays added
  // in memory.
  history.read = true;
  const std::string path = HistoryFilePath(s, theme);
  // A theme never played has no file yet: that is no fault to tell of.
  if (!files_.Exists(path)) return history;
  auto bytes = files_.ReadAll(path, MaxHistoryFileBytes);
  if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
    history.note = UnreadNote(path, failure->Reason);
    return history;
  }
  auto plays = ReadHistoryFile(std::get<std::string>(bytes), theme);
  if (const auto* unreadable = std::get_if<UnreadableHistory>(&plays)) {
    history.note = UnreadNote(path, unreadable->Reason);
    return history;
  }
  history.plays = std::get<std::vector<PlayRecord>>(std::move(plays));
  return history;
}

void PlayHistory::SpinEvaluated(const GameSession& s, const SpinResult& result) {
  const int theme = s.CurrentTheme;
  ThemeHistory& history = Theme(s, theme);
  // A clock set wrong still gives a time of day.
  int seconds = wallClock_.SecondsSinceMidnight() % SecondsPerDay;
  // The remainder of a negative number is zero or negative in C++, so one day is added to bring it
  // back into range.
  if (seconds < 0) seconds += SecondsPerDay;
  history.plays.push_back({theme, seconds, s.CoinValue, result});
  // The oldest play is at the front; one is added at a time, so dropping one is enough.
  if (history.plays.size() > static_cast<std::size_t>(KeptPlays)) history.plays.erase(history.plays.begin());

  const std::string path = HistoryFilePath(s, theme);
  std::optional<FileFailure> failure;
  try {
    // A figure too wide for its field throws while the bytes are made, before ReplaceAll is
    // called, so the existing file stays as it was.
    failure = files_.ReplaceAll(path, HistoryFileBytes(history.plays));
  } catch (const std::length_error& tooLarge) {
    failure = FileFailure{tooLarge.what()};
  }
  // A successful write empties the note, which also clears an earlier one about an unreadable
  // file.
  history.note = failure ? "The latest plays could not be kept in " + Quoted(path) + ": " + failure->Reason +
                               ". They are listed until the game ends."
                         : std::string();
}

const std::vector<PlayRecord>& PlayHistory::Plays(const GameSession& s, int theme) { return Theme(s, theme).plays; }

const std::string& PlayHistory::Note(const GameSession& s, int theme) { return Theme(s, theme).note; }

}  // namespace tikirama
