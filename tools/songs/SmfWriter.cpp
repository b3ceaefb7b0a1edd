/*
 * Turns an SmfFile into the bytes of a Standard MIDI File, in memory. WriteSmf puts out the header
 * and then the tracks, building each body with TrackBody first because its length has to stand in
 * front of it. Events carry absolute ticks and are written as the distance from the one before.
 */
#include "SmfWriter.h"

#include <algorithm>

namespace tikirama {
namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Seven bits go into each byte, highest first, and all but the last have the top bit set: 200
// becomes 0x81 0x48. Five groups are enough for 32 bits, and zero still gives one byte.
void PutQuantity(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

std::vector<std::uint8_t> TrackBody(const SmfTrack& track) {
  std::vector<SmfEvent> events = track.events;
  // The sort must be stable, so that events on the same tick keep the order in which they were
  // added.
  std::ranges::stable_sort(events, {}, &SmfEvent::tick);

  std::vector<std::uint8_t> body;
  std::uint32_t tick = 0;
  std::uint8_t runningStatus = 0;
  for (const auto& e : events) {
    // Skipped before tick moves on, so the next distance is still measured from the last event
    // written.
    if (e.message.empty()) continue;
    PutQuantity(body, e.tick - tick);
    tick = e.tick;
    const std::uint8_t status = e.message[0];
    if (status == MetaEvent && e.message.size() >= 2) {
      body.push_back(MetaEvent);
      body.push_back(e.message[1]);
      PutQuantity(body, static_cast<std::uint32_t>(e.message.size() - 2));
      body.insert(body.end(), e.message.begin() + 2, e.message.end());
      // Meta and system exclusive events end running status, so the next channel message must
      // write its status byte again.
      runningStatus = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      body.push_back(status);
      PutQuantity(body, static_cast<std::uint32_t>(e.message.size() - 1));
      body.insert(body.end(), e.message.begin() + 1, e.message.end());
      runningStatus = 0;
    } else {
      if (status != runningStatus) body.push_back(status);
      runningStatus = status;
      body.insert(body.end(), e.message.begin() + 1, e.message.end());
    }
  }
  // The larger of the two ticks is used because the subtraction is unsigned: an endTick before the
  // last event would wrap round, and gives 0 instead.
  PutQuantity(body, std::max(track.endTick, tick) - tick);
  body.insert(body.end(), {MetaEvent, MetaEndOfTrack, 0x00});
  return body;
}

}  // namespace

std::vector<std::uint8_t> WriteSmf(const SmfFile& file) {
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, static_cast<std::uint32_t>(file.format), 2);
  PutBigEndian(out, static_cast<std::uint32_t>(file.tracks.size()), 2);
  PutBigEndian(out, static_cast<std::uint32_t>(file.ticksPerQuarter), 2);
  for (const auto& track : file.tracks) {
    const auto body = TrackBody(track);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace tikirama
