#include "AboutBox.h"

#include <algorithm>

#include "AboutLayout.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// The width of a text in pixels, in the font selected into `dc`.
int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

}  // namespace

AboutBox::AboutBox(AboutModel& model, HICON icon) : ModalDialog(AboutLayout(model), icon), model_(model) {}

void AboutBox::Initialised() { ShowPage(); }

void AboutBox::ShowPage() {
  // One tab stop LabelGap past the widest label, so that every value starts
  // in one column and stays whole. An edit control counts its tab stops in
  // quarters of its own font's average character width.
  HWND area = Control(AboutControls::TextArea);
  HDC dc = GetDC(area);
  HGDIOBJ previous = SelectObject(dc, FontOf(AboutControls::TextArea));
  int widest = 0;
  for (const std::string& label : model_.PageLabels()) widest = std::max(widest, TextWidth(dc, Utf16(label)));
  const int letters = TextWidth(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  SelectObject(dc, previous);
  ReleaseDC(area, dc);
  const int averageWidth = std::max(1, (letters / 26 + 1) / 2);
  int stop = widest > 0 ? ((widest + AboutModel::LabelGap) * 4 + averageWidth - 1) / averageWidth : 32;
  SendMessageW(area, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  SetText(AboutControls::TextArea, Utf16(model_.PageText()));
}

bool AboutBox::Command(int id, int notification) {
  if (id == Escape) {
    End(IDCANCEL);
    return true;
  }
  for (int i = 0; i < AboutButtonCount; ++i) {
    const auto button = static_cast<AboutButton>(i);
    if (id != AboutControls::Of(button) || notification != BN_CLICKED) continue;
    if (model_.Press(button) == DialogStep::Close) {
      End(IDOK);
    } else {
      ShowPage();
    }
    return true;
  }
  return false;
}

}  // namespace tikirama::win32
