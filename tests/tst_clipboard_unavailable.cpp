#include "platform/Clipboard.h"
#include "platform/Exceptions.h"

#include <QTest>

// Without a display connection there is no clipboard: the copy fails with
// the message and no opening is left counted.
class TestClipboardUnavailable : public QObject {
    Q_OBJECT
private slots:
    void openFails()
    {
        QString message;
        try {
            TClipboard::Instance().SetPictureBytes("bytes", {EmfMime});
        } catch (const Exception &e) {
            message = e.Message();
        }
        QCOMPARE(message,
                 QString("Impossible d'ouvrir le Presse-papiers : Ressources système insuffisantes"));
        QCOMPARE(TClipboard::Instance().OpenCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClipboardUnavailable)
#include "tst_clipboard_unavailable.moc"
