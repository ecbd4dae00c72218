#pragma once

#include "render/VectorDrawing.h"

#include <QTransform>

class QPainter;

// Paints drawings in mm with QPainter, for the screen preview, the printer
// and the PDF writer alike. mmToDevice maps drawing mm to device units and
// must keep the axes' directions and an equal scale on both (a scale and a
// translation); it is applied on top of the painter's own transform. Pens
// scale with the transform, so a 0.5 mm line is 0.5 mm on paper. Black on
// whatever is there (filled rectangles in their grey, under the strokes);
// antialiased. No stroke is drawn thinner than
// minLineWidth mm (the screen preview's pixel, so that thin cuts stay seen).
void PaintDrawing(QPainter &painter, const TVectorDrawing &drawing, const QTransform &mmToDevice,
                  double minLineWidth = 0);

// Paints a page: its items, then each placed drawing clipped to its window,
// leaving out the primitives that put no ink inside the window, so that
// what a page costs follows what it shows.
void PaintPage(QPainter &painter, const TPageDrawing &page, const QTransform &paperToDevice);
