#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tikirama::web {

// What the page queues for the game: the player's input on the canvas, the
// menus and the dialogs, the timers' ticks and the sound output's wish for
// more samples. The page never calls into the game while it waits; it queues
// the event and wakes the wait, and the game takes the events when it lets
// them in.
enum class EventKind {
  Press = 1,        // a, b: the machine's pixel, c: 1 for a button other than the main one
  Release = 2,      // a, b: the machine's pixel, c: as for Press
  Key = 3,          // a: the machine's key code (KeyCodes.h), b: its flags (WebFrontEnd.cpp)
  MenuChoice = 4,   // a: MenuItem, b: index
  MenuOpening = 5,  // a: MenuItem of the menu on the bar
  TimerTick = 6,    // a: the timer's number
  DialogPress = 7,  // a: the button's number, text: the dialog's text box
  SaveUpload = 8,   // text: the file's bytes as they are
};

struct BrowserEvent {
  EventKind kind{};
  int a = 0;
  int b = 0;
  int c = 0;
  std::string text;
};

// The next queued event, or nothing when the queue is empty.
std::optional<BrowserEvent> NextBrowserEvent();

// What ends a wait besides its time: a queued event too, or only the sound
// output's wish for samples (a wait that lets no events in).
enum class Wake { OnEvents, OnSoundOnly };

// Gives the browser the thread until the page's clock reads `untilMs` (never,
// when negative), the sound output asks for samples or, with Wake::OnEvents,
// an event is queued. Only the clock's waits, the modal dialogs and the idle
// loop call it.
void WaitForBrowser(double untilMs, Wake wake);

// The page's millisecond clock, from its load.
double BrowserNowMs();

}  // namespace tikirama::web
