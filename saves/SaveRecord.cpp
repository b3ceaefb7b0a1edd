/*
 * Keeps a slot as one block of bytes and finds each field by adding up the widths before it. Field
 * and SetField both go through SpanOf, so they agree on the layout.
 */
#include "SaveRecord.h"

#include <algorithm>
#include <string>

namespace tikirama {

namespace {

// The order must follow SaveField and the sum must equal RecordSize, or SetField would write into
// the wrong field or past the record.
constexpr std::array<int, SaveFieldCount> FieldWidths = {
    40, 10, 10, 12, 12, 10, 6, 3, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 400,
};

// What a new file holds in every field but the name.
constexpr std::array<std::string_view, SaveFieldCount> NewFileValues = {
    "", "500", "500", "0", "0", "50", "0", "0", "0", "0",
    "0", "0", "0", "0", "1", "1", "1", "2", "1", "",
};

}  // namespace

FieldSpan SpanOf(SaveField field) {
  const auto index = static_cast<std::size_t>(field);
  int offset = 0;
  // For BankTotal this adds 40 and 10, giving offset 50.
  for (std::size_t k = 0; k < index; ++k) offset += FieldWidths[k];
  return {offset, FieldWidths[index]};
}

SaveRecord::SaveRecord() { bytes_.fill(' '); }

SaveRecord SaveRecord::NewSlot(int slot) {
  SaveRecord record;
  for (int k = 0; k < SaveFieldCount; ++k) {
    record.SetField(static_cast<SaveField>(k), NewFileValues[static_cast<std::size_t>(k)]);
  }
  // Must follow the loop, which blanks the name.
  record.SetField(SaveField::Name, "Game Slot #" + std::to_string(slot + 1));
  return record;
}

SaveRecord SaveRecord::FromBytes(std::string_view bytes) {
  SaveRecord record;
  std::copy_n(bytes.begin(), RecordSize, record.bytes_.begin());
  return record;
}

std::string_view SaveRecord::Field(SaveField field) const {
  const auto [offset, width] = SpanOf(field);
  return Bytes().substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

void SaveRecord::SetField(SaveField field, std::string_view text) {
  const auto [offset, width] = SpanOf(field);
  const auto kept = std::min(text.size(), static_cast<std::size_t>(width));
  const auto start = bytes_.begin() + offset;
  std::copy_n(text.begin(), kept, start);
  // Blanks the rest, so a shorter value leaves no digits of a longer one behind.
  std::fill(start + static_cast<std::ptrdiff_t>(kept), start + width, ' ');
}

}  // namespace tikirama
