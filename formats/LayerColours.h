#pragma once

#include "render/VectorDrawing.h"

#include <QByteArray>

// The colours that tell a cutting machine's software what to do with a
// line, the same in SVG and DXF: cut lines red, marks blue, words green.
struct TLayerColour {
    // The AutoCAD Color Index of a DXF layer (1 red, 5 blue, 3 green).
    int Aci = 7;
    // The same colour in SVG: "#ff0000", "#0000ff", "#00ff00".
    QByteArray Rgb;
};

TLayerColour ColourOf(TLayerRole role);
