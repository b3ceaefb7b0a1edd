#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>

#include "Clock.h"
#include "DialogViews.h"
#include "FileStore.h"
#include "LoadSaveView.h"
#include "MessageBoxes.h"
#include "MidiSynthesizer.h"
#include "PlayHistoryView.h"
#include "RandomSource.h"
#include "SoundOutput.h"
#include "SoundWait.h"
#include "StoredPicture.h"
#include "TextRenderer.h"
#include "Timer.h"

namespace tikirama {

// The windows a front end shows for the game's commands. Each runs modally
// and returns once closed; the manual viewer stays open on its own.
struct FrontEndDialogs {
  LoadSaveView& loadSave;
  BannerTextView& bannerText;
  AboutView& about;
  CatalogView& catalog;
  ManualView& manual;
};

// The music synthesizer of a front end, in one of two kinds: one that makes
// its samples in the sound mix (the game's sound output pulls it from its
// own thread), or one that plays on a MIDI device by itself, which the game
// feeds from a timer on the user-interface thread.
using MusicSynthesizer = std::variant<RenderingSynthesizer*, MidiSynthesizer*>;

// Everything a front end hands the running game: its primitives and where
// the game's files are. Every reference outlives the running game.
struct FrontEnd {
  // The folder of the game's own files (pictures, sounds, songs, banner
  // files, the manual), as the toolkit names it; blanks at either end and a
  // closing separator do not count.
  std::string gameFolder;
  // A folder of its own for the saved games and banner texts, which the
  // About box then names; empty keeps them beside the game's files.
  std::string saveFolder;
  // What parts a folder from a file in the toolkit's paths: '\\' on Windows.
  char folderSeparator = '/';
  // The pictures built into the program.
  std::span<const StoredPicture> builtInArt;

  Clock& clock;
  TimerFactory& timers;
  const TextRenderer& text;
  MessageBoxes& messages;
  // Reads the game's files and reads and writes the saves and banner texts.
  FileStore& files;
  FrontEndDialogs dialogs;
  // What the sound mix plays on; nullptr plays it silently at the real rate.
  std::unique_ptr<SoundOutput> soundOutput;
  MusicSynthesizer music;
  // The reels' random source; nullptr seeds one from the clock of the day.
  RandomSource* random = nullptr;
  // How a synchronous sound waits for its end; nullptr sleeps.
  std::unique_ptr<SoundWait> soundWait = nullptr;
  // The time of day the play history notes; nullptr reads the system's clock.
  WallClock* wallClock = nullptr;
  // The Play History dialog; nullptr leaves Help > Play History... without one.
  PlayHistoryView* playHistory = nullptr;
};

}  // namespace tikirama
