/*
 * Builds a dialog's JSON by appending to a string, with DialogJson writing the object and
 * JsonString quoting each text value in it. Texts have to pass through JsonString, since a raw
 * quote or line break would make the page's JSON.parse fail.
 */
#include "DialogDescription.h"

#include <cstdio>

namespace tikirama::web {

namespace {

std::string ButtonsJson(const std::vector<DialogButton>& buttons) {
  std::string json = "[";
  for (const DialogButton& button : buttons) {
    // Longer than the opening bracket means a button is already written, so a comma is due.
    if (json.size() > 1) json += ',';
    json += "{\"number\":" + std::to_string(button.number) + ",\"caption\":" + JsonString(button.caption) +
            ",\"isDefault\":" + (button.isDefault ? "true" : "false") + "}";
  }
  return json + "]";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  for (const char c : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
    // control characters below.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          json += escape;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

std::string DialogJson(const DialogDescription& dialog) {
  std::string json = "{\"kind\":" + JsonString(dialog.kind) + ",\"caption\":" + JsonString(dialog.caption) +
                     ",\"lines\":[";
  bool first = true;
  for (const DialogLine& line : dialog.lines) {
    if (!first) json += ',';
    first = false;
    json += "{\"text\":" + JsonString(line.text) + ",\"label\":" + JsonString(line.label) +
            ",\"points\":" + std::to_string(line.points) + ",\"bold\":" + (line.bold ? "true" : "false") + "}";
  }
  json += "],\"slotButtons\":" + ButtonsJson(dialog.slotButtons) + ",\"buttons\":" + ButtonsJson(dialog.buttons);
  // Without a box the key is left out altogether, and the other box fields are ignored.
  if (dialog.hasBox) {
    json += ",\"box\":{\"label\":" + JsonString(dialog.boxLabel) + ",\"text\":" + JsonString(dialog.boxText) +
            ",\"multiline\":" + (dialog.boxMultiline ? "true" : "false") +
            ",\"selection\":" + std::to_string(dialog.boxSelection) + "}";
  }
  return json + "}";
}

}  // namespace tikirama::web
