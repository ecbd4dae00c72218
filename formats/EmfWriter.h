#pragma once

#include "platform/ScreenMetrics.h"
#include "render/MetafileRecord.h"

#include <QByteArray>

// The bytes of an enhanced metafile for a recording made on the given screen:
// the header (bounds (0, 0, Width - 1, Height - 1) in pixels, frame
// (0, 0, FrameWidth, FrameHeight) in 0.01 mm, the screen as reference device
// in pixels, millimetres and micrometres), the records in device pixels, and
// the end record.
QByteArray EmfBytes(const TMetaRecording &recording, const TScreenMetrics &screen);
