/*
 * Carries events from the page's queue into C++ and hands the thread to the browser while the game
 * waits. Waiting and taking are separate steps: a wait reports no reason for its end, so callers
 * then call NextBrowserEvent until it returns nothing.
 */
#include "BrowserEvents.h"

#include <emscripten.h>

#include <cstdlib>

namespace tikirama::web {

namespace {

// The page's queue (page/tikirama.js) hands one event at a time; its text
// (UTF-8) or its bytes come as a separate copy that the game frees.
EM_JS(int, web_take_event, (int* a, int* b, int* c, char** text, int* textSize), {
  const event = Tikirama.takeEvent();
  if (!event) return 0;
  HEAP32[a >> 2] = event.a | 0;
  HEAP32[b >> 2] = event.b | 0;
  HEAP32[c >> 2] = event.c | 0;
  HEAP32[text >> 2] = 0;
  HEAP32[textSize >> 2] = 0;
  if (event.bytes !== undefined) {
    // The spare byte keeps the allocation above zero for an empty file; the length travels in
    // textSize.
    const copy = _malloc(event.bytes.length + 1);
    HEAPU8.set(event.bytes, copy);
    HEAP32[text >> 2] = copy;
    HEAP32[textSize >> 2] = event.bytes.length;
  } else if (event.text !== undefined) {
    const size = lengthBytesUTF8(event.text) + 1;
    const copy = _malloc(size);
    stringToUTF8(event.text, copy, size);
    HEAP32[text >> 2] = copy;
    HEAP32[textSize >> 2] = size - 1;
  }
  return event.kind;
});

// Awaiting suspends the C++ call stack until the promise settles, so callers see an ordinary
// blocking call.
EM_ASYNC_JS(void, web_wait, (double untilMs, int wakeOnEvents), {
  await Tikirama.wait(untilMs, wakeOnEvents !== 0);
});

EM_JS(double, web_now, (), { return performance.now(); });

}  // namespace

std::optional<BrowserEvent> NextBrowserEvent() {
  int a = 0;
  int b = 0;
  int c = 0;
  char* text = nullptr;
  int textSize = 0;
  const int kind = web_take_event(&a, &b, &c, &text, &textSize);
  if (kind == 0) return std::nullopt;
  BrowserEvent event{static_cast<EventKind>(kind), a, b, c, {}};
  if (text) {
    // Assigned by length, since an uploaded file may contain zero bytes that would cut a C string
    // short.
    event.text.assign(text, static_cast<std::size_t>(textSize));
    std::free(text);
  }
  return event;
}

void WaitForBrowser(double untilMs, Wake wake) { web_wait(untilMs, wake == Wake::OnEvents ? 1 : 0); }

double BrowserNowMs() { return web_now(); }

}  // namespace tikirama::web
