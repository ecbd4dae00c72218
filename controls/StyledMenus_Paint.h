#pragma once

// Measuring and painting of the styled menu's items, independent of the
// widgets that ask for them: everything here draws with a QPainter into a
// rectangle, in device pixels, from a styler's settings.

#include "controls/StyledMenus.h"

#include <QIcon>
#include <QRect>
#include <QSize>

class QPainter;
class QFontMetrics;

namespace StyledMenus {

// Fills rect with the ramp from a to b computed over extent: row (vertical) or
// column (horizontal) p of extent gets a + (b - a) * p / extent size per
// channel, truncated. A solid fill when b is clNone or equals a. System
// colours are resolved first.
void GradientFill(QPainter &painter, const QRect &rect, const QRect &extent, TColor a, TColor b,
                  TGradientDirection direction);
inline void GradientFill(QPainter &painter, const QRect &rect, const TGradientBar &bar)
{
    GradientFill(painter, rect, rect, bar.Color, bar.ColorTo, bar.Direction);
}
// The ramp, then a one-pixel frame in border unless border is clNone.
void GradientBox(QPainter &painter, const QRect &rect, const TGradientBar &bar, TColor border);

// The built-in monochrome glyphs (black on white).
QImage SubMenuGlyph(); // 4 x 7
QImage CheckGlyph();   // 16 x 16
QImage RadioGlyph();   // 16 x 16
// Draws the black pixels of glyph in color with its top-left at origin.
void DrawGlyph(QPainter &painter, const QImage &glyph, QPoint origin, TColor color);

// One drop-down item as the painter needs it.
struct TDropDownItem {
    QRect Rect;       // the item's rectangle
    QString Caption;  // with Qt mnemonic marks ("&O" underlines O)
    QString Shortcut; // shown right-aligned; may be empty
    QIcon Icon;       // may be null
    bool Separator = false;
    bool Enabled = true;
    bool Selected = false;
    bool Checked = false;
    bool Radio = false; // a check mark drawn as a radio dot
    bool SubMenu = false;
    bool Default = false; // caption in bold
    bool RightToLeft = false;
};

// Height of a separator, and size of an item from the platform's default
// height and its caption (with shortcut text) width and height. Widths leave
// out the part the platform's own menu window would cut off.
int SeparatorHeight(const TMenuStyler &styler);
QSize MeasureDropDownItem(const TMenuStyler &styler, int defaultHeight, QSize textSize);
// Size of a root item from its caption's size.
QSize MeasureRootItem(QSize textSize);

// The square where a drop-down item's picture or check box goes.
QRect ImageSquare(const TMenuStyler &styler, const QRect &item);

void PaintDropDownItem(QPainter &painter, const TMenuStyler &styler, const TDropDownItem &item);

enum class TRootState { Normal, Hot, Open };
// A root item (or, with an empty caption, the bar beyond the last item):
// bar is the menu bar's rectangle, over which the bar's ramp runs.
void PaintRootItem(QPainter &painter, const TMenuStyler &styler, const QRect &rect, const QRect &bar,
                   const QString &caption, TRootState state, bool hasDropDown, bool enabled);
void PaintMenuBarArea(QPainter &painter, const TMenuStyler &styler, const QRect &rect, const QRect &bar);

// The drop-down's two-pixel frame around rect; gap (may be empty) is the
// range of columns of the top border left open towards the root item.
void PaintDropDownFrame(QPainter &painter, const TMenuStyler &styler, const QRect &rect, int gapLeft,
                        int gapRight);

// The font as the menu draws its text: without antialiasing.
QFont TextFont(QFont font);

} // namespace StyledMenus
