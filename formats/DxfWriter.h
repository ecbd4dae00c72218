#pragma once

#include "render/VectorDrawing.h"

#include <QByteArray>
#include <QString>

// The drawing as an ASCII DXF of R12 entities (AC1009) for cutters and
// engravers: $INSUNITS 4 (millimetres), y turned upwards (DXF's y is the
// drawing's -y, so angles stay counterclockwise), circles as CIRCLE, lines
// as LINE, outlines as one closed POLYLINE each (arcs as bulges),
// rectangles as four LINEs (and an ARC at each rounded corner), texts as
// TEXT, each on the layer named after its drawing layer (a ring plan's ring
// circles on "rings"). Each layer has the colour of its role
// (LayerColours.h: cut lines 1 red, marks 5 blue, numbers 3 green); a text
// on another layer is green by its own colour. Line widths and groups are
// not kept (R12 has neither).
QByteArray DxfDocument(const TVectorDrawing &drawing);

// Writes DxfDocument whole or not at all; throws Exception with the French
// message of WriteWholeFile.
void WriteDxfFile(const QString &fileName, const TVectorDrawing &drawing);
