#pragma once

#include <QByteArray>

// A PDF document that asks to be printed at 100 %: the same document with
// /ViewerPreferences << /PrintScaling /None >> in its catalog (kept with the
// catalog's other viewer preferences), rewritten by libqpdf with its pages,
// streams and compression as they were. The document's identifier is drawn
// from its content, so that the same input gives the same bytes. Throws
// Exception (platform/Exceptions.h) when libqpdf cannot read the input.
QByteArray WithNoPrintScaling(const QByteArray &pdf);
