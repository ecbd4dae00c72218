#include "controls/RtfLabel.h"

#include "formats/RtfReader.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStringDecoder>
#include <QTextDocument>
#include <cmath>

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int DefaultDpi = 96;

QString LoadError()
{
    return QCoreApplication::translate("RtfLabel", "Erreur au chargement du flux");
}

int Twips(double pixels, int dpi)
{
    return int(std::nearbyint(pixels / dpi * TwipsPerInch)); // the default rounding: halves to even
}

// Plain text, when the bytes can be taken as text at all.
std::optional<QString> PlainText(const QByteArray &bytes)
{
    if (bytes.size() > RtfMaxBytes || bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    for (char byte : bytes)
        text.append(Windows1252Char(uchar(byte)));
    return text;
}

} // namespace

TRTFLabel::TRTFLabel(QWidget *parent) : QWidget(parent), FDocument(std::make_unique<QTextDocument>())
{
    FDocument->setDocumentMargin(0);
}

TRTFLabel::~TRTFLabel() = default;

void TRTFLabel::LoadFromBytes(const QByteArray &stream)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(font());
    if (!ReadRtf(stream, *document)) {
        const std::optional<QString> text = PlainText(stream);
        if (!text)
            throw Exception(LoadError());
        document->setPlainText(*text);
    }
    FDocument = std::move(document);
    FRichText = stream;
    update();
}

void TRTFLabel::LoadFromStream(QIODevice &stream)
{
    if (!stream.isReadable())
        throw Exception(LoadError());
    // One byte past the limit tells a stream that is too long.
    const QByteArray bytes = stream.read(RtfMaxBytes + 1);
    if (bytes.size() > RtfMaxBytes || (bytes.isEmpty() && !stream.atEnd()))
        throw Exception(LoadError());
    LoadFromBytes(bytes);
}

void TRTFLabel::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    update();
}

void TRTFLabel::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    update();
}

void TRTFLabel::SetWordWrap(bool wordWrap)
{
    if (wordWrap == FWordWrap)
        return;
    FWordWrap = wordWrap;
    update();
}

void TRTFLabel::BeginUpdate()
{
    ++FUpdateCount;
}

void TRTFLabel::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        update();
}

TRect TRTFLabel::LayoutRectTwips(const TRect &pixels, int dpiX, int dpiY)
{
    dpiX = dpiX > 0 ? dpiX : DefaultDpi;
    dpiY = dpiY > 0 ? dpiY : DefaultDpi;
    TRect twips;
    twips.Left = Twips(pixels.Left + 1, dpiX);
    twips.Top = Twips(pixels.Top + 1, dpiY);
    twips.Right = twips.Left + Twips(pixels.Width() - 1, dpiX);
    twips.Bottom = twips.Top + Twips(pixels.Height() - 1, dpiY);
    return twips;
}

void TRTFLabel::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        QPainter painter(this);
        if (!FTransparent)
            painter.fillRect(rect(), ToQColor(ColorToRGB(FColor)));
        if (FUpdateCount > 0 || FPainting)
            return;
        const QScopedValueRollback<bool> painting(FPainting, true);
        RenderDocument(painter, TRect{0, 0, width(), height()});
    });
}

void TRTFLabel::RenderDocument(QPainter &painter, const TRect &pixels)
{
    const int dpiX = painter.device()->logicalDpiX() > 0 ? painter.device()->logicalDpiX() : DefaultDpi;
    const int dpiY = painter.device()->logicalDpiY() > 0 ? painter.device()->logicalDpiY() : DefaultDpi;
    const TRect twips = LayoutRectTwips(pixels, dpiX, dpiY);
    const QRectF area(double(twips.Left) * dpiX / TwipsPerInch, double(twips.Top) * dpiY / TwipsPerInch,
                      double(twips.Width()) * dpiX / TwipsPerInch,
                      double(twips.Height()) * dpiY / TwipsPerInch);

    // Setting the width discards the document's layout, even when it is unchanged.
    if (const qreal width = FWordWrap ? area.width() : -1; FDocument->textWidth() != width)
        FDocument->setTextWidth(width);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText)); // RTF's automatic colour
    context.clip = QRectF(QPointF(0, 0), area.size());
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(context.clip, Qt::IntersectClip);
    FDocument->documentLayout()->draw(&painter, context);
    painter.restore();
}
