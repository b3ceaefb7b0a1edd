#include "AboutBox.h"

#include <algorithm>

#include "Utf16.h"

namespace tikirama::win32 {

namespace {

constexpr int LeftFrame = 100;
constexpr int RightFrame = 101;
constexpr int LeftIcon = 102;
constexpr int RightIcon = 103;
constexpr int TitleLine = 104;
constexpr int SubtitleLine = 105;
constexpr int TextArea = 106;
constexpr int FirstButton = 110;  // Program, Company, Internet; OK is IDOK

int ButtonId(int index) { return index == static_cast<int>(AboutButton::Ok) ? IDOK : FirstButton + index; }

// The buttons first, so that Program is first in the tab order and has the
// focus; the frames last, beneath everything.
std::vector<DialogControl> Controls() {
  std::vector<DialogControl> controls;
  for (int i = 0; i < AboutButtonCount; ++i) {
    controls.push_back({ButtonId(i), L"BUTTON", Utf16(AboutModel::ButtonCaptions[static_cast<std::size_t>(i)]),
                        static_cast<DWORD>(i == AboutButtonCount - 1 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                        {336, 40 + 64 * i, 89, 49}});
  }
  controls.push_back({TextArea, L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                      {16, 72, 297, 225}});
  controls.push_back({TitleLine, L"STATIC", L"", SS_CENTER | SS_NOPREFIX, {48, 24, 233, 25}});
  controls.push_back({SubtitleLine, L"STATIC", L"", SS_CENTER | SS_NOPREFIX, {56, 48, 217, 25}});
  controls.push_back({LeftIcon, L"STATIC", L"", SS_ICON, {16, 24, 32, 32}});
  controls.push_back({RightIcon, L"STATIC", L"", SS_ICON, {280, 24, 32, 32}});
  controls.push_back({LeftFrame, L"BUTTON", L"", BS_GROUPBOX, {8, 8, 313, 297}});
  controls.push_back({RightFrame, L"BUTTON", L"", BS_GROUPBOX, {328, 8, 105, 297}});
  return controls;
}

}  // namespace

AboutBox::AboutBox(AboutModel& model, HICON icon)
    : ModalDialog(Utf16(model.Caption()), 436, 313, Controls()),
      model_(model),
      icon_(icon),
      teal_(CreateSolidBrush(RGB(0, 128, 128))) {}

AboutBox::~AboutBox() { DeleteObject(teal_); }

bool AboutBox::Initialised() {
  title_.emplace(Dialog(), L"MS Sans Serif", model_.TitleLinePoints(), true);
  subtitle_.emplace(Dialog(), L"MS Sans Serif", 9.75, false, true);
  regular_.emplace(Dialog(), L"MS Sans Serif", 9.75, false);
  title_->Use(Dialog(), TitleLine);
  subtitle_->Use(Dialog(), SubtitleLine);
  regular_->Use(Dialog(), TextArea);
  for (int i = 0; i < AboutButtonCount; ++i) regular_->Use(Dialog(), ButtonId(i));
  SetText(TitleLine, Utf16(model_.TitleLine()));
  SetText(SubtitleLine, Utf16(model_.Subtitle()));
  if (icon_) {
    SendMessageW(Dialog(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(Dialog(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    SendDlgItemMessageW(Dialog(), LeftIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    SendDlgItemMessageW(Dialog(), RightIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  }
  ShowPage();
  SetFocus(Control(ButtonId(0)));
  return false;
}

void AboutBox::ShowPage() {
  // One tab stop past the widest label, so that every value starts in one
  // column and stays whole. Edit controls count tab stops in dialog units.
  HWND area = Control(TextArea);
  HDC dc = GetDC(area);
  HGDIOBJ previous = SelectObject(dc, regular_->Get());
  int widest = 0;
  for (const std::string& label : model_.PageLabels()) {
    const std::wstring text = Utf16(label);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, previous);
  ReleaseDC(area, dc);
  RECT units{0, 0, 4, 8};
  MapDialogRect(Dialog(), &units);  // the pixels of 4 horizontal dialog units
  const int pixelsPer4 = std::max(1, static_cast<int>(units.right));
  int stop = widest > 0 ? (widest + 12) * 4 / pixelsPer4 + 1 : 32;
  SendMessageW(area, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
  SetText(TextArea, Utf16(model_.PageText()));
}

bool AboutBox::Command(int id, int notification) {
  if (id == IDCANCEL) {
    End(IDCANCEL);
    return true;
  }
  for (int i = 0; i < AboutButtonCount; ++i) {
    if (id != ButtonId(i) || notification != BN_CLICKED) continue;
    if (model_.Press(static_cast<AboutButton>(i)) == DialogStep::Close) {
      End(IDOK);
    } else {
      ShowPage();
    }
    return true;
  }
  return false;
}

bool AboutBox::Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_CTLCOLOREDIT && reinterpret_cast<HWND>(lParam) == Control(TextArea)) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 128, 128));
    result = reinterpret_cast<INT_PTR>(teal_);
    return true;
  }
  return false;
}

}  // namespace tikirama::win32
