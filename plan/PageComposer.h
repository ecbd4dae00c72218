#pragma once

#include "plan/CuttingPlan.h"
#include "render/VectorDrawing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <optional>
#include <vector>

// Sizes of the pages' furniture, mm.
inline constexpr double TileOverlap = 10;
inline constexpr double CalibrationLength = 100;
inline constexpr double CalibrationInches = 4 * 25.4;
inline constexpr double StripHeight = 15;
// The most a digit of the strip's numbers takes along it, in its height
// (cap height, CapHeightPerEm): a digit is about 0.64 em wide.
inline constexpr double StripDigitWidth = 0.9;
// The smallest side of the template's part of a page: three overlaps, so
// that a tile between two neighbours still shows a band of its own.
inline constexpr double MinTileSide = 3 * TileOverlap;
// The most pages a template may take. The largest cake (MaxDiameter) takes
// 93 pages on A4 with its notice (88 on Letter, about 100 with its strip
// and inch ruler) and at most 220 on A5, so every cake fits on A5 and
// larger papers; on A6 cakes up to 1.3 m fit, larger ones (582 pages for
// 2 m) are refused. Half
// a ream is more paper than anyone tapes together, and the bound keeps the
// time and the size of a document in hand.
inline constexpr int MaxPages = 250;

// The words on the pages, from the caller. Each format is filled in one
// pass of QString::arg, so that a text put in is never read as a format.
struct TPageTexts {
    // The plan's title: alone on a one-page template, after the page
    // number otherwise.
    QString Title;
    // Lines under the first page's label.
    QStringList Notes;
    // Beside the calibration ruler of every page.
    QString Calibration;
    // "Page %1/%2 — %3": the page and the page count (from 1), then what the
    // page shows (the title, a tile's place, the strip).
    QString PageFormat;
    // "ligne %1, colonne %2 — %3": a tile's row and column (from 1) and the
    // title.
    QString TileFormat;
    // What the strip's pages show: "bande de circonférence (47,1 cm)".
    QString Strip;
    // "Morceau %1/%2": a piece of the strip and the count of pieces.
    QString PieceFormat;
    // On every tile page, under its label: how tiles are joined.
    QString Joining;
    // "%1↔%2": beside a cross in an overlap band, the two pages sharing it
    // (from 1).
    QString NeighboursFormat;
    // What the template is and how to cut it (its heading, legend and
    // cutting steps), one line each: over the cake on a one-page template
    // where the page has room, on the notice pages otherwise.
    QStringList Notice;
    // What a notice page shows, after its number: "mode d'emploi".
    QString NoticeTopic;
    // Where the first page points to the notice's first page (from 1):
    // "Légende et ordre de coupe : page %1.".
    QString NoticeFormat;
    // On the notice pages of a tiled template, after the notice and above
    // the page map: how to join the pages.
    QStringList Assembly;
};

enum class TPageRefusalKind {
    // Neither orientation of the paper holds, inside its margins, the
    // calibration ruler and a tile of at least MinTileSide under the
    // page's header.
    PaperTooSmall,
    // The template would take more than MaxPages pages.
    TooManyPages,
};

// Why a template is not laid out on a paper.
struct TPageRefusal {
    TPageRefusalKind Kind = TPageRefusalKind::PaperTooSmall;
    // TooManyPages: the pages the template would take, in the orientation
    // needing fewer.
    int Pages = 0;
    // PaperTooSmall: the paper, and the smallest paper that would do with
    // the same margins (width along the ruler, mm).
    QSizeF Paper;
    QSizeF Needed;
};

// The grey level of the overlap bands of tiles (PlanPainter: 0 black, 1 white).
inline constexpr double OverlapGrey = 0.85;

// The template's pages, all in mm from the top-left corner of the paper as
// the layout turns it.
struct TComposition {
    // Paper, orientation (the one needing fewer pages; portrait on a tie)
    // and margins, to be set whole on the printer or the PDF writer.
    QPageLayout Layout;
    // The template's grid of tiles: one of each for a template that fits a
    // page. A tile into which the cake reaches less than TileOverlap shows
    // nothing that its neighbours nearer the centre do not show in the
    // overlaps they share with it, and is left out (a corner of a large
    // disc); the tile map of every tile page shows the tiles there are.
    int Rows = 1;
    int Columns = 1;
    // The pages: first the template's, row by row from the top left, then
    // the circumference strip's, then the notice's (NoticePages). On a template page, Placed[0] shows the
    // template (its centre at Placed[0].Offset) and, on a tile, Placed[1]
    // the tile map shared by all tiles. The tiles' template marks each band
    // it shares with a printed neighbour in light grey (OverlapGrey), with
    // two crosses in the band labelled with the two pages (NeighboursFormat).
    // Empty when refused.
    std::vector<TPageDrawing> Pages;
    int TemplatePages = 1;
    // The last pages, each with its part of the notice (TPageTexts::Notice,
    // then on a tiled template the assembly guide and, under it, the page
    // map numbering each printed tile with its page): none when the notice
    // lies over the cake of a one-page template.
    int NoticePages = 0;
    // The 10 cm calibration bar as it lies on every page: its stroke's
    // rectangle.
    QRectF CalibrationBar;
    // Set when the paper refuses the template (no pages then).
    std::optional<TPageRefusal> Refusal;
};

// The plan's pages on the options' paper (A4 when its size is not valid),
// or a refusal. Its work and the size of its pages grow with the pages it
// returns (a refusal costs a count of the tiles), and a drawing placed on
// several pages is shared between them, not copied.
TComposition ComposePages(const TCuttingPlan &plan, const TPageOptions &options, const TPageTexts &texts);
