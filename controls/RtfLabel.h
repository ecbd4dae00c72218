#pragma once

#include "render/Colors.h"
#include "render/Geometry.h"

#include <QByteArray>
#include <QWidget>
#include <memory>

class QIODevice;
class QTextDocument;

// A label that shows a formatted document given as Rich Text Format (read by
// formats/RtfReader; a stream that is not RTF shows as plain text). The
// document is laid out in the label's rectangle less a 1-pixel inset on the
// left and top, at the screen's resolution, without scaling: what does not
// fit is cut off. Transparent (the default), it paints nothing but the
// text, and its parent shows between the letters.
class TRTFLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    explicit TRTFLabel(QWidget *parent = nullptr);
    ~TRTFLabel() override;

    // Takes a document: RTF, else plain text (UTF-8 when it is valid UTF-8,
    // else Windows-1252). Throws Exception("Erreur au chargement du flux")
    // when the bytes are neither (over RtfMaxBytes, or holding a null byte);
    // the label then keeps its document.
    void LoadFromBytes(const QByteArray &stream);
    // The same from a readable device, read to its end.
    void LoadFromStream(QIODevice &stream);
    // The bytes of the document shown.
    QByteArray RichText() const { return FRichText; }
    // The document as laid out for painting.
    const QTextDocument &Document() const { return *FDocument; }

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // The background when not transparent; by default the button face.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // Off by default: lines break only where the document breaks them.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);

    // While an update is open (they nest), the label paints only its background.
    void BeginUpdate();
    void EndUpdate();

    // The control's own version; fixed.
    QString Version() const { return QStringLiteral("1.3.0.0"); }

    // The layout rectangle, in twips (1/1440 inch), of a rectangle in pixels
    // at the given resolution (0 counts as 96 dots per inch): a 1-pixel inset
    // on the left and top, each value rounded to the nearest twip, halves to even.
    static TRect LayoutRectTwips(const TRect &pixels, int dpiX, int dpiY);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void RenderDocument(QPainter &painter, const TRect &pixels);

    QByteArray FRichText;
    std::unique_ptr<QTextDocument> FDocument;
    bool FTransparent = true;
    TColor FColor = clBtnFace;
    bool FWordWrap = false;
    int FUpdateCount = 0;
    bool FPainting = false; // a paint started from inside a paint does nothing
};
