#include "platform/Clipboard.h"

#include "platform/Exceptions.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

TClipboard::TClipboard() = default;
TClipboard::~TClipboard() = default;

TClipboard &TClipboard::Instance()
{
    static TClipboard clipboard;
    return clipboard;
}

void TClipboard::Open()
{
    if (FOpenRefCount == 0) {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QGuiApplication::clipboard())
            throw Exception(
                QCoreApplication::translate("Clipboard", "Impossible d'ouvrir le Presse-papiers : %1")
                    .arg(EOSError().Message()));
        FData.reset();
    }
    FEmptied = false;
    ++FOpenRefCount;
}

void TClipboard::Close()
{
    if (FOpenRefCount == 0)
        return;
    if (--FOpenRefCount == 0 && FData)
        QGuiApplication::clipboard()->setMimeData(FData.release()); // the clipboard owns it now
}

void TClipboard::Empty()
{
    if (FOpenRefCount == 0 || FEmptied)
        return;
    FData = std::make_unique<QMimeData>();
    FEmptied = true;
}

template <class F> void TClipboard::Transfer(F &&setData)
{
    Open();
    try {
        Empty();
        setData(*FData);
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

void TClipboard::SetImage(const QImage &image)
{
    Transfer([&](QMimeData &data) { data.setImageData(image); });
}

void TClipboard::SetPictureBytes(const QByteArray &bytes, std::initializer_list<const char *> formats)
{
    Transfer([&](QMimeData &data) {
        for (const char *format : formats)
            data.setData(QString::fromLatin1(format), bytes);
    });
}
