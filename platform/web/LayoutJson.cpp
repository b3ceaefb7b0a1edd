/*
 * Builds one JSON object for the page by appending to a string, with the dialog's own values first
 * and an array of its controls after them. Small helpers turn colours, fonts, kinds and flags into
 * JSON values, and captions go through JsonString so that they arrive quoted. Nothing is kept
 * between calls.
 */
#include "LayoutJson.h"

#include <array>
#include <cstdio>
#include <optional>

#include "DialogDescription.h"

namespace tikirama::web {

namespace {

// An absent colour becomes a bare null, which the page can tell from a quoted "#rrggbb". Red 255,
// green 128 and blue 0 give "#ff8000".
std::string ColourJson(const std::optional<Colour>& colour) {
  if (!colour) return "null";
  char text[16];
  std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour->r, colour->g, colour->b);
  return text;
}

std::string FontJson(const FontStyle& font) {
  return "{\"points\":" + std::to_string(font.points) + ",\"bold\":" + (font.weight == Weight::Bold ? "true" : "false") +
         ",\"italic\":" + (font.slant == Slant::Italic ? "true" : "false") + "}";
}

// The enum's number is the index, so the names must stand in the order of Kind, and a new kind
// needs its name at the same position.
const char* KindName(DialogControl::Kind kind) {
  constexpr std::array names{"label", "button", "slot", "pageTab", "editBox", "textArea", "picture", "frame"};
  return names[static_cast<std::size_t>(kind)];
}

const char* Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

std::string LayoutJson(const DialogLayout& layout) {
  std::string json = "{\"kind\":\"layout\",\"caption\":" + JsonString(layout.caption) +
                     ",\"width\":" + std::to_string(layout.width) + ",\"height\":" + std::to_string(layout.height) +
                     ",\"look\":" + (layout.look == DialogLayout::Look::Flat ? "\"flat\"" : "\"raised\"") +
                     ",\"fill\":" + ColourJson(layout.fill) + ",\"font\":" + FontJson(layout.font) +
                     ",\"titleIcon\":" + Flag(layout.titleIcon) + ",\"controls\":[";
  // Counts only the pictures that carry pixels. Of three pictures where the second has none, the
  // first gets 0 and the third gets 1.
  int pictures = 0;
  bool first = true;
  for (const DialogControl& control : layout.controls) {
    if (!first) json += ',';
    first = false;
    json += "{\"kind\":\"" + std::string(KindName(control.kind)) + "\",\"id\":" + std::to_string(control.id) +
            ",\"x\":" + std::to_string(control.place.x) + ",\"y\":" + std::to_string(control.place.y) +
            ",\"w\":" + std::to_string(control.place.w) + ",\"h\":" + std::to_string(control.place.h) +
            ",\"caption\":" + JsonString(control.caption) + ",\"font\":" + FontJson(control.font) +
            ",\"text\":" + ColourJson(control.text) + ",\"fill\":" + ColourJson(control.fill) +
            ",\"centre\":" + Flag(control.align == DialogControl::Align::Centre) + ",\"wraps\":" + Flag(control.wraps) +
            ",\"shown\":" + Flag(control.shown) + ",\"isDefault\":" + Flag(control.isDefault) +
            ",\"readOnly\":" + Flag(control.readOnly) + ",\"frame\":" + std::to_string(control.frame);
    if (control.kind == DialogControl::Kind::Picture && control.pixels) {
      json += ",\"pixels\":" + std::to_string(pictures++);
    }
    json += '}';
  }
  return json + "]}";
}

}  // namespace tikirama::web
