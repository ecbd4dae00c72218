#pragma once

#include "render/VectorDrawing.h"

#include <QByteArray>
#include <QString>

// The drawing as an SVG 1.1 document at true size: width and height in mm,
// a viewBox in mm over the drawing's bounds, one element per primitive (an
// outline one <path> of lines and arcs), a
// group per layer with the layer's name as its id ("outline", "cuts",
// "numbers", "marks" always present), stroke widths in mm. The drawing's
// named groups (a ring plan's "ring-1", "ring-2"..., "core") follow the
// outline's group, each a <g> with that id holding its circles and lines,
// every one with its layer's name as its class; the layer groups then hold
// what no named group does. Colours as LayerColours.h gives them: strokes
// in the colour of their layer's role (cut lines red, marks blue), texts
// filled green. Coordinates to the micrometre.
QByteArray SvgDocument(const TVectorDrawing &drawing);

// Writes SvgDocument whole or not at all; throws Exception with the French
// message of WriteWholeFile.
void WriteSvgFile(const QString &fileName, const TVectorDrawing &drawing);
