/*
 * Finds a slot's record by its offset in the file's bytes, and lends a short file the tail of a
 * new one.
 */
#include "SaveFileImage.h"

#include <algorithm>

namespace tikirama {

namespace {
std::size_t SlotOffset(int slot) { return static_cast<std::size_t>(slot) * SlotStride; }
}  // namespace

SaveFileImage SaveFileImage::New() {
  std::string bytes;
  bytes.reserve(SaveFileSize);
  for (int slot = 0; slot < SlotCount; ++slot) {
    bytes += SaveRecord::NewSlot(slot).Bytes();
    bytes += "\r\n";
  }
  return SaveFileImage(std::move(bytes));
}

bool SaveFileImage::HasSlot(int slot) const { return bytes_.size() >= SlotOffset(slot) + RecordSize; }

SaveRecord SaveFileImage::Slot(int slot) const {
  if (HasSlot(slot)) return SaveRecord::FromBytes(std::string_view(bytes_).substr(SlotOffset(slot)));
  // The temporary string lives until the end of this statement, by which time FromBytes has copied
  // the record.
  return SaveRecord::FromBytes(std::string_view(FullLayout()).substr(SlotOffset(slot)));
}

void SaveFileImage::PutSlot(int slot, const SaveRecord& record) {
  bytes_ = FullLayout();
  const auto source = record.Bytes();
  std::copy(source.begin(), source.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(SlotOffset(slot)));
}

std::string SaveFileImage::FullLayout() const {
  if (bytes_.size() >= SaveFileSize) return bytes_;
  // A file of 600 bytes keeps them and takes the rest from byte 600 on, so slot 1 holds 83 bytes
  // of its own.
  return bytes_ + New().Bytes().substr(bytes_.size());
}

}  // namespace tikirama
