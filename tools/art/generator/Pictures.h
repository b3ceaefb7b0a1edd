#pragma once

#include <QImage>

namespace tikirama::art {

// The slot machine's cabinet, 353 x 522: the main window's background picture.
QImage Cabinet();

// The title plate "Tikirama Slots", 200 x 128, on the window's blue.
QImage TitlePlate();

// The window icon, 32 x 32: a palm tree on a beach. The desktop's menu gets
// it in other square sizes, each drawn at its own size.
QImage Icon(int size = 32);

// The handle at rest, 101 x 226, on the window's blue, and the plain blue
// picture the pull animation erases the knob with, 101 x 72.
QImage Handle();
QImage HandleEraser();

// The jackpot beacon, 32 x 41, on the window's blue: lamp 0 dark, lamp 1 lit
// with its bright band on the left, lamp 2 with the band on the right.
QImage Beacon(int lamp);

}  // namespace tikirama::art
