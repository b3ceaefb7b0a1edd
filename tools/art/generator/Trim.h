#pragma once

#include <QPainter>
#include <QRectF>

namespace tikirama::art {

// Metal fittings shared by the cabinet and the handle.

// Polished chrome across a box, bright where the light strikes its upper edge.
QLinearGradient Chrome(QRectF box, bool vertical = true);

// Brass, for trims and rivets.
QLinearGradient Brass(QRectF box, bool vertical = true);

// A round-headed brass rivet.
void Rivet(QPainter& painter, QPointF centre, double radius = 2.2);

}  // namespace tikirama::art
