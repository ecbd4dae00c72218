#include "controls/StyledMenus_Paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace StyledMenus {

namespace {

QImage GlyphFromRows(std::initializer_list<const char *> rows)
{
    const int width = int(std::strlen(*rows.begin()));
    QImage glyph(width, int(rows.size()), QImage::Format_RGB32);
    glyph.fill(Qt::white);
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; x < width; ++x)
            if (row[x] == '#')
                glyph.setPixel(x, y, qRgb(0, 0, 0));
        ++y;
    }
    return glyph;
}

// A one-pixel frame just inside rect.
void FrameRect(QPainter &painter, const QRect &rect, TColor color)
{
    if (color == clNone || rect.isEmpty())
        return;
    const QColor c = ToQColor(ColorToRGB(color));
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), c);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), c);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), c);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), c);
}

void PaintSeparatorLine(QPainter &painter, const TSeparator &separator, const QRect &line)
{
    if (separator.ColorTo == clNone || separator.ColorTo == separator.Color) {
        GradientFill(painter, line, line, separator.Color, clNone, gdHorizontal);
        return;
    }
    // Each ramp runs from ColorTo at the line's end to Color inwards.
    const bool left = separator.GradientType != gtRight;
    const bool right = separator.GradientType != gtLeft;
    int ramp = separator.GradientWidth;
    if (ramp <= 0)
        ramp = left && right ? line.width() / 2 : line.width();
    ramp = std::min(ramp, line.width());
    GradientFill(painter, line, line, separator.Color, clNone, gdHorizontal);
    if (left) {
        const QRect part(line.left(), line.top(), ramp, line.height());
        GradientFill(painter, part, part, separator.ColorTo, separator.Color, gdHorizontal);
    }
    if (right) {
        const QRect part(line.right() + 1 - ramp, line.top(), ramp, line.height());
        GradientFill(painter, part, part, separator.Color, separator.ColorTo, gdHorizontal);
    }
}

TColor DisabledTextColor(bool selected)
{
    if (selected && ColorToRGB(clHighlight) == ColorToRGB(clBtnShadow))
        return clBtnHighlight;
    return clBtnShadow;
}

void PaintImageArea(QPainter &painter, const TMenuStyler &styler, const TDropDownItem &item)
{
    const QRect square = ImageSquare(styler, item.Rect);
    if (item.Checked) {
        const TIconBar &bar = styler.IconBar();
        const TSelectedItem &selected = styler.SelectedItem();
        const TGradientBar fill = item.Selected ? (item.Radio ? selected.Radio : selected.Check)
                                                : (item.Radio ? bar.Radio : bar.Check);
        const TColor border = item.Radio ? (item.Selected ? selected.RadioBorder : bar.RadioBorder)
                                         : (item.Selected ? selected.CheckBorder : bar.CheckBorder);
        if (item.Enabled)
            GradientFill(painter, square, fill);
        FrameRect(painter, square, border);
        if (item.Icon.isNull()) {
            const QImage &glyph = item.Radio ? styler.Glyphs().Radio : styler.Glyphs().Check;
            const QPoint origin = square.topLeft() + QPoint((square.width() - glyph.width()) / 2,
                                                            (square.height() - glyph.height()) / 2);
            DrawGlyph(painter, glyph, origin, clBtnText);
        }
    }
    if (item.Icon.isNull())
        return;
    const QPixmap picture = item.Icon.pixmap(QSize(16, 16), item.Enabled ? QIcon::Normal : QIcon::Disabled);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(square.left() + (square.width() - size.width()) / 2,
                       square.top() + (square.height() - size.height()) / 2, picture);
}

} // namespace

void GradientFill(QPainter &painter, const QRect &rect, const QRect &extent, TColor a, TColor b,
                  TGradientDirection direction)
{
    if (rect.isEmpty() || a == clNone)
        return;
    const TColor from = ColorToRGB(a);
    const int span = direction == gdVertical ? extent.height() : extent.width();
    if (b == clNone || b == a || span <= 0) {
        painter.fillRect(rect, ToQColor(from));
        return;
    }
    const TColor to = ColorToRGB(b);
    const auto colorAt = [&](int p) { return RampColor(from, to, p, span); };
    if (direction == gdVertical) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            painter.fillRect(QRect(rect.left(), y, rect.width(), 1), colorAt(y - extent.top()));
    } else {
        for (int x = rect.left(); x <= rect.right(); ++x)
            painter.fillRect(QRect(x, rect.top(), 1, rect.height()), colorAt(x - extent.left()));
    }
}

void GradientBox(QPainter &painter, const QRect &rect, const TGradientBar &bar, TColor border)
{
    GradientFill(painter, rect, bar);
    FrameRect(painter, rect, border);
}

QImage SubMenuGlyph()
{
    return GlyphFromRows({"#...", "##..", "###.", "####", "###.", "##..", "#..."});
}

QImage CheckGlyph()
{
    return GlyphFromRows({"................", "................", "................", "................",
                          "................", "...........#....", "..........##....", "....#....###....",
                          "....##..###.....", "....#######.....", ".....#####......", "......###.......",
                          ".......#........", "................", "................", "................"});
}

QImage RadioGlyph()
{
    return GlyphFromRows({"................", "................", "................", "................",
                          "................", "......####......", ".....######.....", ".....######.....",
                          ".....######.....", ".....######.....", "......####......", "................",
                          "................", "................", "................", "................"});
}

void DrawGlyph(QPainter &painter, const QImage &glyph, QPoint origin, TColor color)
{
    const QColor c = ToQColor(ColorToRGB(color));
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qGray(glyph.pixel(x, y)) < 128)
                painter.fillRect(QRect(origin.x() + x, origin.y() + y, 1, 1), c);
}

int SeparatorHeight(const TMenuStyler &styler)
{
    return styler.Separator().Width + 2;
}

QSize MeasureDropDownItem(const TMenuStyler &styler, int defaultHeight, QSize textSize)
{
    // The menu has no image list and its items no bitmaps of their own (action
    // pictures do not count), so the platform's height shrinks by 3 first.
    int width = styler.IconBar().Size + 15 + textSize.width() + 7;
    int height = std::max(defaultHeight - 3 + 2, textSize.height() + 6);
    height += height % 2;
    return {width, height};
}

QSize MeasureRootItem(QSize textSize)
{
    return {textSize.width(), textSize.height() + 6};
}

QRect ImageSquare(const TMenuStyler &styler, const QRect &item)
{
    const int strip = styler.IconBar().Size;
    const int side = std::min(strip, item.height() - 2);
    return {item.left() + (strip - side) / 2, item.top() + 1 + (item.height() - 2 - side) / 2, side, side};
}

QFont TextFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PaintDropDownItem(QPainter &painter, const TMenuStyler &styler, const TDropDownItem &item)
{
    const QRect &r = item.Rect;
    const TIconBar &iconBar = styler.IconBar();
    const QRect column(r.left(), r.top(), iconBar.Size, r.height());
    GradientFill(painter, column, iconBar);
    if (iconBar.SeparatorColor != clNone)
        GradientFill(painter, QRect(column.right(), r.top(), 1, r.height()), column, iconBar.SeparatorColor,
                     clNone, gdVertical);

    const QRect rest(column.right() + 1, r.top(), r.width() - iconBar.Size, r.height());
    GradientFill(painter, rest, styler.Background());

    if (item.Separator) {
        const TSeparator &separator = styler.Separator();
        const QRect line(rest.left() + separator.Margin, r.top() + (r.height() - separator.Width) / 2,
                         rest.width() - 2 * separator.Margin, separator.Width);
        if (!line.isEmpty())
            PaintSeparatorLine(painter, separator, line);
        return;
    }

    const TSelectedItem &selected = styler.SelectedItem();
    if (item.Selected)
        GradientBox(painter, r, selected, selected.BorderColor);

    PaintImageArea(painter, styler, item);

    QFont font = TextFont(item.Selected ? styler.SelectedItemFont() : styler.ItemFont());
    font.setBold(item.Default);
    painter.setFont(font);
    TColor textColor = item.Selected ? selected.FontColor : clMenuText;
    if (!item.Enabled)
        textColor = DisabledTextColor(item.Selected);
    painter.setPen(ToQColor(ColorToRGB(textColor)));
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    const QRect textRect(r.left() + iconBar.Size + 8, r.top(), r.width() - iconBar.Size - 8 - 10, r.height());
    painter.drawText(textRect, flags | (item.RightToLeft ? Qt::AlignRight : Qt::AlignLeft), item.Caption);
    if (!item.Shortcut.isEmpty())
        painter.drawText(textRect, flags | Qt::AlignRight, item.Shortcut);

    if (item.SubMenu) {
        const QImage &glyph = styler.Glyphs().SubMenu;
        const QRect box(r.right() + 1 - 5 - 3, r.top() + (r.height() - 6) / 2, 3, 6);
        DrawGlyph(painter, glyph,
                  box.topLeft() +
                      QPoint((box.width() - glyph.width()) / 2, (box.height() - glyph.height()) / 2),
                  clBlack);
    }
}

void PaintMenuBarArea(QPainter &painter, const TMenuStyler &styler, const QRect &rect, const QRect &bar)
{
    const TRootItem &root = styler.RootItem();
    const QRect extent(bar.left(), bar.top(), bar.width() + 100, bar.height());
    GradientFill(painter, rect, extent, root.Color, root.ColorTo, root.Direction);
}

void PaintRootItem(QPainter &painter, const TMenuStyler &styler, const QRect &rect, const QRect &bar,
                   const QString &caption, TRootState state, bool hasDropDown, bool enabled)
{
    const TRootItem &root = styler.RootItem();
    TColor textColor = clMenuText;
    switch (state) {
    case TRootState::Open:
        GradientBox(painter, rect, root.Selected, root.SelectedBorderColor);
        // The box's inside opens into the drop-down below it; its side frame
        // lines run on into the drop-down's border.
        if (hasDropDown)
            GradientFill(painter, QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), rect,
                         styler.Background().Color, clNone, gdVertical);
        textColor = root.SelectedTextColor;
        break;
    case TRootState::Hot:
        GradientBox(painter, rect, root.Hover, root.HoverBorderColor);
        textColor = root.HoverTextColor;
        break;
    case TRootState::Normal:
        PaintMenuBarArea(painter, styler, rect, bar);
        break;
    }
    if (!enabled)
        textColor = clBtnShadow;
    painter.setFont(TextFont(styler.RootItemFont()));
    painter.setPen(ToQColor(ColorToRGB(textColor)));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

void PaintDropDownFrame(QPainter &painter, const TMenuStyler &styler, const QRect &rect, int gapLeft,
                        int gapRight)
{
    FrameRect(painter, rect, styler.MenuBorderColor());
    FrameRect(painter, rect.adjusted(1, 1, -1, -1), styler.Background().Color);
    if (gapLeft < gapRight)
        GradientFill(painter, QRect(gapLeft, rect.top(), gapRight - gapLeft, 1), rect,
                     styler.Background().Color, clNone, gdVertical);
}

} // namespace StyledMenus
