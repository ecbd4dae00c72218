#include "app/AboutWindow.h"

#include "controls/ExeInfo.h"
#include "controls/GradientBackground.h"
#include "controls/RtfLabel.h"
#include "controls/ScrollText.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// The copyright line of the version record (resources/version/version.ini),
// listed for the translation: the about window shows it in the interface's
// language. A changed line shows as it is until its translation follows.
[[maybe_unused]] const char *const CopyrightSource =
    QT_TRANSLATE_NOOP("TfmAbout", "© 2026 Les auteurs de Tranchel");

// "Arial", 11 pixels high (8 points at 96 dots per inch).
QFont arial(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// A transparent label at (x, y); it sizes itself to its text unless given a size.
QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y, TColor color,
                  const QFont &font = arial())
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(ColorToRGB(color)));
    label->setPalette(pal);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Sizes a label to its text, keeping its right edge when it is right-aligned.
void fitToText(QLabel *label)
{
    const int right = label->geometry().right();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight)
        label->move(right - label->width() + 1, label->y());
}

// The bullet: a red square, bevelled light pink along its top and left edges
// and dark red along its bottom and right edges.
QPixmap bulletPicture()
{
    QPixmap picture(12, 12);
    picture.fill(QColor(255, 0, 0));
    QPainter painter(&picture);
    painter.setPen(QColor(255, 176, 176));
    painter.drawLine(0, 0, 11, 0);
    painter.drawLine(0, 0, 0, 11);
    painter.setPen(QColor(128, 0, 0));
    painter.drawLine(1, 11, 11, 11);
    painter.drawLine(11, 1, 11, 11);
    return picture;
}

QLabel *makeImage(QWidget *parent, const QPixmap &picture, const QRect &bounds)
{
    auto *image = new QLabel(parent);
    image->setGeometry(bounds);
    image->setScaledContents(true);
    image->setPixmap(picture);
    return image;
}

// An etched horizontal line along the top edge of the bevel's rectangle.
QFrame *makeBevel(QWidget *parent, int x, int y, int width)
{
    auto *bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(x, y, width, 2);
    return bevel;
}

} // namespace

TfmAbout::TfmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("A propos..."));
    setFixedSize(305, 193);
    setFont(arial());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(ColorToRGB(clBtnFace)));
    pal.setColor(QPalette::WindowText, ToQColor(ColorToRGB(clWindowText)));
    setPalette(pal);

    GradientBackground1 = new TGradientBackground(this);
    GradientBackground1->setGeometry(rect());
    GradientBackground1->SetStartColor(clAqua);
    GradientBackground1->SetEndColor(clBlue);

    lblInitStatus = makeLabel(this, tr("Initialisation en cours..."), 8, 152, clYellow, arial(true));
    lblInitStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInitStatus->setFixedSize(289, 14);
    lblInitStatus->hide();
    lblThanks = makeLabel(this, tr("Remerciements"), 8, 144, clSilver);

    ProgramIcon = makeImage(this, QPixmap(), QRect(16, 16, 32, 32));
    Bevel2 = makeBevel(this, 16, 56, 273);
    const QPixmap bullet = bulletPicture();
    Image1 = makeImage(this, bullet, QRect(16, 72, 12, 12));
    Version = makeLabel(this, tr("Version :"), 32, 72, clMaroon);
    Image2 = makeImage(this, bullet, QRect(16, 88, 12, 12));
    Copyright = makeLabel(this, tr("Copyright :"), 32, 88, clMaroon);
    Image3 = makeImage(this, bullet, QRect(16, 104, 12, 12));
    Comments = makeLabel(this, tr("Commentaires :"), 32, 104, clMaroon);
    Bevel1 = makeBevel(this, 8, 136, 289);

    Label2 = makeLabel(this, tr("Générateur de parts de gâteau"), 140, 40, clWindowText);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setGeometry(140, 40, 149, 14);
    fitToText(Label2);

    RTFLabel1 = new TRTFLabel(this);
    RTFLabel1->setGeometry(72, 8, 217, 33);
    RTFLabel1->SetTransparent(true);
    RTFLabel1->SetWordWrap(false);
    QFile title(QStringLiteral(":/about.rtf"));
    if (title.open(QIODevice::ReadOnly))
        RTFLabel1->LoadFromStream(title);

    lblVersion = makeLabel(this, QStringLiteral("lblVersion"), 112, 72, clYellow);
    lblCopyright = makeLabel(this, QStringLiteral("lblCopyright"), 112, 88, clYellow);
    lblComments = makeLabel(this, QStringLiteral("lblComments"), 112, 104, clYellow);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setGeometry(216, 160, 81, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    ScrollText1 = new TScrollText(this);
    ScrollText1->setGeometry(8, 160, ScrollText1->width(), 25);
    ScrollText1->SetDelay(100);
    ScrollText1->SetBackgroundColor(clBlue);
    QFont stripFont(QStringLiteral("MS Sans Serif"));
    stripFont.setPixelSize(11);
    ScrollText1->setFont(stripFont);
    ScrollText1->SetFontColor(clAqua);
    ScrollText1->SetAlignment(Qt::AlignLeft);
    ScrollText1->SetWordWrap(false);

    ExeInfo1 = new TExeInfo(this);

    // Centred on the screen, not on the owner.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().center() - rect().center());

    btnOK->setFocus();
    FormCreate();
}

int TfmAbout::Execute(QWidget *owner)
{
    TfmAbout about(owner);
    return about.exec();
}

void TfmAbout::FormCreate()
{
    ScrollText1->SetActive(true);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/icons/tranchel-32.png"));
    ProgramIcon->setPixmap(icon.pixmap(32, 32));
    lblVersion->setText(ExeInfo1->FileVersion());
    // The version record's French copyright line, in the interface's language.
    lblCopyright->setText(tr(ExeInfo1->LegalCopyright().toUtf8().constData()));
    lblComments->setText(ExeInfo1->Comments());
    for (QLabel *label : {lblVersion, lblCopyright, lblComments})
        fitToText(label);
}

void TfmAbout::FormClose()
{
    ScrollText1->SetActive(false);
}

void TfmAbout::done(int result)
{
    Guarded([this] { FormClose(); });
    QDialog::done(result);
}

void TfmAbout::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape leaves the window open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
