#pragma once

#include "render/MetafileRecord.h"

#include <QByteArray>

// The bytes of a placeable Windows metafile for a recording: the 22-byte
// placeable header (box (0, 0, MulDiv(FrameWidth, 96, 2540),
// MulDiv(FrameHeight, 96, 2540)) at 96 units per inch), then a standard 16-bit
// memory metafile in the anisotropic mapping mode whose window, the recording's
// Width x Height pixels, fills that box, then the records and the end record.
// Throws EOSError when a coordinate or size does not fit the format's 16 bits.
QByteArray PlaceableWmfBytes(const TMetaRecording &recording);
