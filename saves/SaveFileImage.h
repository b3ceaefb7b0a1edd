#pragma once

#include <string>

#include "SaveRecord.h"

namespace tikirama {

// The bytes of a saved-game file as far as its ten slots reach, each slot a
// record followed by CR LF. They are read and written in one piece, so that a
// save either replaces them completely or leaves them as they were. A file
// may be shorter than the full layout (cut short by a failing disk, say) or
// longer (bytes added by some other program): the game reads only the
// layout, and a save keeps what follows it on disk, so neither loses a byte.
class SaveFileImage {
 public:
  explicit SaveFileImage(std::string bytes) : bytes_(std::move(bytes)) {}

  // The file as the game creates it: slots named "Game Slot #1" to
  // "Game Slot #10" holding the starting values.
  static SaveFileImage New();

  // Whether the file holds the slot's whole record.
  bool HasSlot(int slot) const;

  // The slot's record. Where the file ends early, the missing bytes are those
  // a new file would hold, so a cut-off slot shows its own name and can be
  // saved into.
  SaveRecord Slot(int slot) const;

  // Replaces the slot's record and nothing else. A short file is first
  // completed to the full layout with the bytes of a new file.
  void PutSlot(int slot, const SaveRecord& record);

  const std::string& Bytes() const& { return bytes_; }
  std::string Bytes() && { return std::move(bytes_); }

 private:
  std::string FullLayout() const;
  std::string bytes_;
};

}  // namespace tikirama
