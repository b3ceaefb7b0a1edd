#include "CatalogBox.h"

#include <algorithm>

#include "BmpReader.h"
#include "FileLimits.h"
#include "TileAddress.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

constexpr int Heading = 100;
constexpr int FirstGame = 110;  // per game: picture, icon, name, description
constexpr int RowHeight = 48;
constexpr int Width = 440;

std::vector<DialogControl> Controls() {
  std::vector<DialogControl> controls;
  controls.push_back({IDOK, L"BUTTON", Utf16(CatalogModel::OkCaption), BS_DEFPUSHBUTTON | WS_TABSTOP,
                      {Width - 96, 48 + RowHeight * ThemeCount, 84, 26}});
  controls.push_back({Heading, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, {12, 10, Width - 24, 24}});
  for (int game = 0; game < ThemeCount; ++game) {
    const int id = FirstGame + 4 * game;
    const int top = 42 + RowHeight * game;
    controls.push_back({id, L"STATIC", L"", SS_BITMAP, {12, top, 32, 32}});
    controls.push_back({id + 1, L"STATIC", L"", SS_ICON, {12, top, 32, 32}});
    controls.push_back({id + 2, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, {56, top, Width - 68, 18}});
    controls.push_back({id + 3, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, {56, top + 18, Width - 68, 18}});
  }
  return controls;
}

// The wild symbol of a payoff sheet, if the sheet can be read and holds it.
std::optional<PixelBuffer> WildSymbol(const FileStore& files, const std::string& sheetPath) {
  const auto bytes = files.ReadAll(sheetPath, MaxPictureFileBytes);
  if (!std::holds_alternative<std::string>(bytes)) return std::nullopt;
  const auto sheet = ReadBmp(std::get<std::string>(bytes));
  if (!std::holds_alternative<PixelBuffer>(sheet)) return std::nullopt;
  const PixelBuffer& pixels = std::get<PixelBuffer>(sheet);
  const TileRect wild = TileAddress(0, PayTile);
  if (pixels.Width() < wild.x + wild.size || pixels.Height() < wild.y + wild.size) return std::nullopt;
  PixelBuffer tile(wild.size, wild.size, Black);
  for (int y = 0; y < wild.size; ++y) {
    std::copy(pixels.Row(wild.y + y) + wild.x, pixels.Row(wild.y + y) + wild.x + wild.size, tile.Row(y));
  }
  return tile;
}

}  // namespace

HBITMAP BitmapOf(const PixelBuffer& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && !picture.Empty()) {
    std::copy(picture.Data(), picture.Data() + static_cast<std::size_t>(picture.Width()) * picture.Height(),
              static_cast<std::uint32_t*>(bits));
  }
  return bitmap;
}

CatalogBox::CatalogBox(const CatalogModel& model, HICON icon, const FileStore& files)
    : ModalDialog(Utf16(CatalogModel::Caption), Width, 86 + RowHeight * ThemeCount, Controls()),
      model_(model),
      icon_(icon),
      files_(files) {}

CatalogBox::~CatalogBox() {
  for (HBITMAP picture : pictures_) DeleteObject(picture);
}

bool CatalogBox::Initialised() {
  headingFont_.emplace(Dialog(), L"MS Sans Serif", 12, true);
  nameFont_.emplace(Dialog(), L"MS Sans Serif", 9.75, true);
  lineFont_.emplace(Dialog(), L"MS Sans Serif", 9.75, false);
  headingFont_->Use(Dialog(), Heading);
  lineFont_->Use(Dialog(), IDOK);
  SetText(Heading, Utf16(model_.Heading()));
  for (int game = 0; game < ThemeCount; ++game) {
    const CatalogEntry& entry = model_.Entries()[static_cast<std::size_t>(game)];
    const int id = FirstGame + 4 * game;
    if (const auto wild = WildSymbol(files_, entry.IconSheetPath)) {
      pictures_.push_back(BitmapOf(*wild));
      SendDlgItemMessageW(Dialog(), id, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pictures_.back()));
      Show(id + 1, false);
    } else {
      Show(id, false);
      if (icon_) SendDlgItemMessageW(Dialog(), id + 1, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    }
    nameFont_->Use(Dialog(), id + 2);
    lineFont_->Use(Dialog(), id + 3);
    SetText(id + 2, Utf16(entry.Name));
    SetText(id + 3, Utf16(entry.Description));
  }
  if (icon_) SendMessageW(Dialog(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  return true;
}

bool CatalogBox::Command(int id, int) {
  if (id != IDOK && id != IDCANCEL) return false;
  End(id);
  return true;
}

}  // namespace tikirama::win32
