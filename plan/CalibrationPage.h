#pragma once

#include "plan/PageComposer.h"
#include "plan/PrinterCorrection.h"

#include <QLineF>
#include <QPageSize>
#include <QStringList>

// A bank card (ISO/IEC 7810 ID-1), mm: what a person has at hand to check
// a print.
inline constexpr double CardWidth = 85.60;
inline constexpr double CardHeight = 53.98;
inline constexpr double CardCorner = 3.18;

// The words of the calibration page, from the caller.
struct TCalibrationTexts {
    QString Title;
    // Beside each ruler: "Règle horizontale : 100 mm", "Règle verticale :
    // 100 mm", "4 pouces".
    QString Horizontal;
    QString Vertical;
    QString Inches;
    // Inside the card's outline.
    QString Card;
    // Lines under the rulers: what to do with the page.
    QStringList Steps;
};

// The calibration page, and where its rulers lie (page mm from the paper's
// top-left corner).
struct TCalibrationPage {
    // One page on the paper, portrait, with the given margins; or the
    // paper's refusal (PaperTooSmall) when its inside is smaller than
    // CalibrationArea.
    TComposition Composition;
    // From the 0 mark to the 100 mm mark of each 100 mm ruler, along the
    // middle of its end marks, which are EndMarkLength long and the only
    // marks reaching further than 5 mm from the ruler's line.
    QLineF HorizontalRuler;
    QLineF VerticalRuler;
    QRectF Card;
};

// The room the page needs inside the margins, mm: A5 with 10 mm margins.
inline constexpr double CalibrationAreaWidth = 128;
inline constexpr double CalibrationAreaHeight = 165;
inline constexpr double EndMarkLength = 8;

// A 100 mm ruler along each axis with a mark every millimetre (longer every
// 5 and 10 mm, numbered in cm), a 4-inch ruler with marks every eighth of
// an inch, the outline of a bank card with its rounded corners, the title
// and the steps.
TCalibrationPage ComposeCalibrationPage(const QPageSize &paper, double margin,
                                        const TCalibrationTexts &texts);
