#pragma once
// Zeffik drawn flat, facing the viewer and waving, for the title picture.

#include <QPainter>
#include <QPointF>

namespace zk::datagen {

// Draws him with his soles centred on feet, height pixels tall to the top
// of his antenna.
void drawZeffik(QPainter& p, QPointF feet, double height);

}  // namespace zk::datagen
