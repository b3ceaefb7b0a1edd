#pragma once

#include <string>
#include <variant>
#include <vector>

#include "GameSession.h"
#include "PlayRecord.h"

namespace tikirama {

// The history file of a theme, beside its saved games: TROPICAL.HIS,
// CORAL.HIS, SAFARI.HIS.
std::string HistoryFilePath(const GameSession& s, int theme);

// The bytes of a history file holding `plays`, oldest first (at most
// KeptPlays). The file is text of fixed-width fields: a header line with the
// format's version, one line per play and a last line with a CRC-32 of
// everything before it, so that a damaged file is told from a good one.
// Throws std::length_error for a figure too large for its field.
std::string HistoryFileBytes(const std::vector<PlayRecord>& plays);

// A time of day as the file and the dialog write it: "14:05:09".
std::string TimeOfDayText(int secondsSinceMidnight);

// The last line of a history file whose lines before it are `body`: its
// check. The fuzzing harness makes good files of made-up lines with it.
std::string HistoryCheckLine(std::string_view body);

// Why a history file's bytes were not taken, for the player: "it is
// damaged", ...
struct UnreadableHistory {
  std::string Reason;
};

// The plays of a history file, oldest first, when `bytes` are a whole, good
// history file of `theme`.
std::variant<std::vector<PlayRecord>, UnreadableHistory> ReadHistoryFile(std::string_view bytes, int theme);

}  // namespace tikirama
