/*
 * Writes the log by comparing snapshots. Each entry in the system's log runs a hook that calls
 * Observe, which writes whatever the fakes' lists and the session's fields have gained or changed
 * since the last look, and only then adds the entry itself. Look takes the snapshot as name and
 * value texts, so finding a change is a plain comparison of strings. The session and the system
 * are held by reference and must outlive the transcript.
 */
#include "SessionTranscript.h"

#include <cinttypes>
#include <cstdio>

namespace tikirama::testing {

namespace {

// Cents as the meters show money: whole credits and two decimals.
std::string Money(Cents cents) {
  // The sign is written apart because integer division drops it for amounts under one credit: at
  // 100 cents to the credit, -5 gives 0 whole credits, yet has to show as -0.05.
  const char* sign = cents < 0 ? "-" : "";
  const Cents magnitude = cents < 0 ? -cents : cents;
  char text[32];
  std::snprintf(text, sizeof text, "%s%" PRId64 ".%02" PRId64, sign, magnitude / CentsPerCredit,
                magnitude % CentsPerCredit);
  return text;
}

// Nothing separates the codes, so a character stands for one stop only while the codes stay below
// ten.
std::string Digits(const std::array<int, StopsPerReel>& strip) {
  std::string digits;
  for (int code : strip) digits += std::to_string(code);
  return digits;
}

// A short fingerprint of every frame of the spin animation, so that a change
// to any reel position in any frame shows without listing 131 frames.
std::string Fingerprint(const GameSession& s) {
  // FNV-1a's starting value and prime, though each step mixes in a whole value instead of a byte.
  // The multiplication is meant to wrap at 32 bits.
  std::uint32_t hash = 2166136261u;
  for (const auto& frame : s.SpinFrames) {
    for (const auto& component : frame) {
      for (int value : component) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u;
      }
    }
  }
  char text[16];
  std::snprintf(text, sizeof text, "%08" PRIx32, hash);
  return text;
}

}  // namespace

// `last_` is filled by Look, which reads `session_`, so `session_` must stay declared before it.
// The counters start at the present sizes, which keeps anything recorded earlier out of the
// transcript.
SessionTranscript::SessionTranscript(const GameSession& session, fakes::FakeSystemLayer& system)
    : session_(session), system_(system), last_(Look()) {
  messagesSeen_ = system_.messages.shown.size();
  clearsSeen_ = system_.pictures.clears;
  reelBitmapsSeen_ = system_.pictures.reelBitmaps.size();
  payBitmapsSeen_ = system_.pictures.payBitmaps.size();
  tilesSeen_ = system_.pictures.tiles.size();
  for (const auto& [name, value] : last_.fields) Line("  " + name + " " + value);
  system_.log.onEntry = [this](const std::string& entry) {
    Observe();
    Line(entry);
  };
}

// The hook holds `this`, so an entry logged after the transcript is gone would call into a dead
// object.
SessionTranscript::~SessionTranscript() { system_.log.onEntry = nullptr; }

// Looks first, so that changes made between commands stand above this one and are not taken for
// its effects.
void SessionTranscript::Command(const std::string& what) {
  Observe();
  Line("> " + what);
}

void SessionTranscript::Settle() { Observe(); }

void SessionTranscript::Note(const std::string& text) { text_ += "# " + text + "\n"; }

// Observe pairs two snapshots by position, so each call must add the same fields in the same
// order. A field added only under some condition would shift the later ones.
SessionTranscript::Visible SessionTranscript::Look() const {
  const GameSession& s = session_;
  Visible seen;
  const auto add = [&seen](std::string name, std::string value) {
    seen.fields.emplace_back(std::move(name), std::move(value));
  };
  add("Credits", Money(s.Credits));
  add("Wager", std::to_string(s.Wager));
  add("LastWager", std::to_string(s.LastWager));
  add("BankTotal", Money(s.BankTotal));
  add("Coin", s.CoinLabel + " colour " + std::to_string(s.CoinLabelColor) + " max " + std::to_string(s.MaxWager));
  add("Theme", std::to_string(s.CurrentTheme) + " " + s.ThemeInfo.Name + " music " + s.MidiBaseName);
  for (std::size_t t = 0; t < ThemeCount; ++t) {
    const std::string of = "[" + std::to_string(t) + "]";
    add("Jackpot" + of, Money(s.Jackpot[t]));
    add("TotalWagered" + of, Money(s.TotalWagered[t]));
    add("TotalWon" + of, Money(s.TotalWon[t]));
    add("SpinCount" + of, std::to_string(s.SpinCount[t]));
  }
  std::string multipliers;
  for (int m : s.PayMultiplier) multipliers += (multipliers.empty() ? "" : " ") + std::to_string(m);
  add("PayMultipliers", multipliers);
  for (std::size_t r = 0; r < ReelCount; ++r) add("ReelStrip[" + std::to_string(r) + "]", Digits(s.ReelStrip[r]));
  add("Stops", std::to_string(s.StopIndex[0]) + " " + std::to_string(s.StopIndex[1]) + " " +
                   std::to_string(s.StopIndex[2]));
  add("SpinFrames", Fingerprint(s));
  add("Ready", s.Ready ? "1" : "0");  // the transcript writes the flag as a digit
  return seen;
}

void SessionTranscript::Observe() {
  const auto& shown = system_.messages.shown;
  for (; messagesSeen_ < shown.size(); ++messagesSeen_) {
    Line("MessageBox \"" + shown[messagesSeen_].title + "\": " + shown[messagesSeen_].text);
  }

  const fakes::RecordingReelPictures& pictures = system_.pictures;
  // Several clears between two looks give one line. The tile count goes back to zero before the
  // tile check below, so all tiles then in the list are written as new.
  if (pictures.clears != clearsSeen_) {
    clearsSeen_ = pictures.clears;
    tilesSeen_ = 0;
    Line("ClearStrips");
  }
  for (; reelBitmapsSeen_ < pictures.reelBitmaps.size(); ++reelBitmapsSeen_) {
    Line("LoadReelBitmap " + pictures.reelBitmaps[reelBitmapsSeen_]);
  }
  for (; payBitmapsSeen_ < pictures.payBitmaps.size(); ++payBitmapsSeen_) {
    Line("LoadPayBitmap " + pictures.payBitmaps[payBitmapsSeen_]);
  }
  if (pictures.tiles.size() > tilesSeen_) {
    std::string copied;
    for (std::size_t i = tilesSeen_; i < pictures.tiles.size(); ++i) {
      copied += " " + std::to_string(pictures.tiles[i].code);
    }
    Line("CopyTile codes" + copied);
    tilesSeen_ = pictures.tiles.size();
  }

  const Visible now = Look();
  for (std::size_t i = 0; i < now.fields.size(); ++i) {
    const auto& [name, value] = now.fields[i];
    if (value != last_.fields[i].second) Line("  " + name + " " + last_.fields[i].second + " -> " + value);
  }
  last_ = now;
}

void SessionTranscript::Line(const std::string& text) {
  char time[24];
  // The longest 64-bit number has 20 digits; with two spaces and the closing zero that is 23 of
  // the 24 characters.
  std::snprintf(time, sizeof time, "%7" PRIu64 "  ", system_.clock.NowMs());
  text_ += time + text + "\n";
}

}  // namespace tikirama::testing
