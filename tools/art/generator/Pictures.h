#pragma once

#include <QImage>
#include <QPainter>

namespace tikirama::art {

// The slot machine's cabinet, 353 x 522: the main window's background picture.
QImage Cabinet();

// The title plate "Tikirama Slots", 200 x 128, on the window's blue.
QImage TitlePlate();

// The built-in icon, 32 x 32: a palm tree on a beach, which the About box
// shows.
QImage Icon(int size = 32);

// The game's icon on the desktop and on its window: a slot machine on a
// transparent background, drawn at `size` pixels square. The painter form
// draws it onto any surface, such as the scalable picture.
QImage SlotMachineIcon(int size);
void DrawSlotMachineIcon(QPainter& painter, double size);

// The handle at rest, 101 x 226, on the window's blue, and the plain blue
// picture the pull animation erases the knob with, 101 x 72.
QImage Handle();
QImage HandleEraser();

// The jackpot beacon, 32 x 41, on the window's blue: lamp 0 dark, lamp 1 lit
// with its bright band on the left, lamp 2 with the band on the right.
QImage Beacon(int lamp);

}  // namespace tikirama::art
