// The main window's icon as main gives it: the desktop icon's PNG files from
// the data folder, each size as drawn, skipping a file that is missing or
// broken, and the built-in icon when there is none.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <string>

#include "WindowIcon.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

const fs::path BuiltFolder = TIKIRAMA_TEST_APP_DIR;

void NeedApplication() {
  static int argc = 1;
  static char name[] = "window_icon_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

fs::path IconFile(const fs::path& folder, int size) { return folder / ("tikirama-" + std::to_string(size) + ".png"); }

QList<int> Widths(const QIcon& icon) {
  QList<int> widths;
  for (const QSize& size : icon.availableSizes()) widths.push_back(size.width());
  return widths;
}

struct ScratchFolder {
  ScratchFolder() : path(fs::temp_directory_path() / ("tikirama-icon-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~ScratchFolder() { fs::remove_all(path); }
  fs::path path;
};

TEST(WindowIcon, HoldsEachBuiltSizeWithThePixelsQtReads) {
  NeedApplication();
  const QIcon icon = WindowIcon(BuiltFolder, Graphics{});
  ASSERT_EQ(Widths(icon), (QList<int>{16, 32, 48, 64, 128}));
  for (const int size : {16, 128}) {
    const QImage expected = QImage(QString::fromStdString(IconFile(BuiltFolder, size).string()), "PNG")
                                .convertToFormat(QImage::Format_ARGB32);
    const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, expected) << size;
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "the background is transparent at " << size;
  }
}

TEST(WindowIcon, SkipsMissingAndBrokenFiles) {
  NeedApplication();
  ScratchFolder folder;
  fs::copy_file(IconFile(BuiltFolder, 32), IconFile(folder.path, 32));
  std::ofstream(IconFile(folder.path, 16)) << "not a picture";
  const auto whole = fs::file_size(IconFile(BuiltFolder, 48));
  fs::copy_file(IconFile(BuiltFolder, 48), IconFile(folder.path, 48));
  fs::resize_file(IconFile(folder.path, 48), whole / 2);
  // A picture of another size under a size's name is left out too.
  fs::copy_file(IconFile(BuiltFolder, 16), IconFile(folder.path, 64));
  EXPECT_EQ(Widths(WindowIcon(folder.path, Graphics{})), QList<int>{32});
}

TEST(WindowIcon, FallsBackToTheBuiltInIcon) {
  NeedApplication();
  ScratchFolder folder;
  Graphics graphics;
  graphics.Icon = Surface(32, 32);
  EXPECT_EQ(Widths(WindowIcon(folder.path, graphics)), QList<int>{32});
}

}  // namespace
}  // namespace tikirama
