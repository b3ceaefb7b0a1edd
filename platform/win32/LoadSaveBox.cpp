#include "LoadSaveBox.h"

#include "Utf16.h"

namespace tikirama::win32 {

namespace {

constexpr int FirstSlotButton = 100;
constexpr int NameLabel = 200;
constexpr int NameBox = 201;
constexpr int CancelButton = IDCANCEL;
constexpr int OkButton = IDOK;
constexpr COLORREF LightGrey = RGB(192, 192, 192);

std::vector<DialogControl> Controls() {
  std::vector<DialogControl> controls;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const int column = slot / 5;
    const int row = slot % 5;
    controls.push_back({FirstSlotButton + slot, L"BUTTON", L"", BS_PUSHBUTTON | WS_TABSTOP,
                        {column == 0 ? 8 : 160, 40 + 32 * row, 145, 25}});
  }
  controls.push_back({CancelButton, L"BUTTON", Utf16(LoadSaveModel::CancelCaption), BS_DEFPUSHBUTTON | WS_TABSTOP,
                      {24, 224, 113, 33}});
  controls.push_back({OkButton, L"BUTTON", Utf16(LoadSaveModel::OkCaption), BS_PUSHBUTTON | WS_TABSTOP,
                      {176, 224, 113, 33}});
  controls.push_back({NameLabel, L"STATIC", Utf16(LoadSaveModel::NameLabel), SS_LEFT | SS_NOPREFIX, {8, 8, 129, 25}});
  controls.push_back({NameBox, L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {144, 8, 161, 19}});
  return controls;
}

}  // namespace

LoadSaveBox::LoadSaveBox(LoadSaveModel& model)
    : ModalDialog(Utf16(model.Caption()), 312, 273, Controls()),
      model_(model),
      background_(CreateSolidBrush(LightGrey)) {}

LoadSaveBox::~LoadSaveBox() { DeleteObject(background_); }

bool LoadSaveBox::Initialised() {
  bold_.emplace(Dialog(), L"MS Sans Serif", 8.25, true);
  regular_.emplace(Dialog(), L"MS Sans Serif", 8.25, false);
  label_.emplace(Dialog(), L"MS Sans Serif", 9.75, true);
  for (int slot = 0; slot < SlotCount; ++slot) {
    regular_->Use(Dialog(), FirstSlotButton + slot);
    // A name is shown as it is: "&" marks no mnemonic here.
    std::wstring name;
    for (wchar_t c : Utf16(model_.SlotName(slot))) name += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
    SetText(FirstSlotButton + slot, name);
  }
  for (int id : {CancelButton, OkButton, NameBox}) bold_->Use(Dialog(), id);
  label_->Use(Dialog(), NameLabel);
  Show(NameLabel, false);
  Show(NameBox, false);
  Show(OkButton, false);
  SetFocus(Control(FirstSlotButton));
  return false;
}

bool LoadSaveBox::Command(int id, int notification) {
  if (id >= FirstSlotButton && id < FirstSlotButton + SlotCount) {
    if (notification == BN_CLICKED) Follow(model_.PickSlot(id - FirstSlotButton));
    return true;
  }
  if (id == NameBox) {
    if (notification == EN_SETFOCUS) SelectName();
    return true;
  }
  if (id == OkButton) {
    // Enter reaches here only once OK is the default button.
    if (model_.AsksForName()) Follow(model_.ConfirmName(Utf8(Text(NameBox))));
    return true;
  }
  if (id == CancelButton) {
    Follow(model_.Cancel());
    return true;
  }
  return false;
}

void LoadSaveBox::Follow(DialogStep step) {
  if (step == DialogStep::Close) {
    End(IDOK);
  } else if (model_.AsksForName()) {
    AskForName();
  }
}

void LoadSaveBox::AskForName() {
  Show(NameLabel, true);
  SetText(NameBox, Utf16(model_.SlotName(model_.SaveSlot())));
  Show(NameBox, true);
  Show(OkButton, true);
  // OK becomes the default button, so Enter in the name box saves.
  SendMessageW(Control(CancelButton), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageW(Dialog(), DM_SETDEFID, OkButton, 0);
  SendMessageW(Control(OkButton), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  SendMessageW(Dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(NameBox)), TRUE);
  SelectName();
}

void LoadSaveBox::SelectName() {
  // The dialog selects a whole box that gets the focus; only the name
  // without its surrounding blanks is meant.
  const int length = LoadSaveModel::NameSelectionLength(Utf8(Text(NameBox)));
  SendMessageW(Control(NameBox), EM_SETSEL, 0, length);
}

bool LoadSaveBox::Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
      result = reinterpret_cast<INT_PTR>(background_);
      return true;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkMode(dc, TRANSPARENT);
      if (reinterpret_cast<HWND>(lParam) == Control(NameLabel)) SetTextColor(dc, RGB(0, 0, 255));
      result = reinterpret_cast<INT_PTR>(background_);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tikirama::win32
