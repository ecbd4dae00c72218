#pragma once

#include "plan/CuttingPlan.h"
#include "render/VectorDrawing.h"

#include <QStringList>

#include <QPageLayout>
#include <QPageSize>
#include <vector>

// Sizes of the pages' furniture, mm.
inline constexpr double TileOverlap = 10;
inline constexpr double CalibrationLength = 100;
inline constexpr double CalibrationInches = 4 * 25.4;
inline constexpr double StripHeight = 15;

// The template's pages, all in mm from the top-left corner of the paper as
// the layout turns it.
struct TComposition {
    // Paper, orientation (the one needing fewer pages; portrait on a tie)
    // and margins, to be set whole on the printer or the PDF writer.
    QPageLayout Layout;
    // The template's tiles: one of each for a template that fits a page.
    int Rows = 1;
    int Columns = 1;
    // The pages: first the template's, row by row from the top left, then
    // the circumference strip's. On a template page, Placed[0] shows the
    // template (its centre at Placed[0].Offset).
    std::vector<TPageDrawing> Pages;
    int TemplatePages = 1;
    // The 10 cm calibration bar as it lies on every page: its stroke's
    // rectangle.
    QRectF CalibrationBar;
};

// notes: what the plan tells of itself, one line each on the first page.
TComposition ComposePages(const TCuttingPlan &plan, const TPageOptions &options,
                          const QStringList &notes = {});

// The label of a template tile, "Page 2/4 — ligne 1, colonne 2" (rows and
// columns counted from 1).
QString TileLabel(int page, int pages, int row, int column);
