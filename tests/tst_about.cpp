#include "app/AboutWindow.h"
#include "controls/GradientBackground.h"
#include "controls/RtfLabel.h"
#include "controls/ScrollText.h"
#include "platform/HintDelay.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

int liveAboutWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TfmAbout *>(widget) != nullptr;
    return count;
}

// Once the modal loop runs, presses a key in the active modal window.
void pressInModalWindow(Qt::Key key, QStringList *seen)
{
    QTimer::singleShot(0, [key, seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return pressInModalWindow(key, seen);
        auto *about = qobject_cast<TfmAbout *>(modal);
        QVERIFY(about);
        *seen << about->lblVersion->text() + u'|' + about->lblCopyright->text() + u'|' +
                     about->lblComments->text();
        QTest::keyClick(modal, key);
    });
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        TfmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("A propos..."));
        QCOMPARE(about.size(), QSize(305, 193));
        QCOMPARE(about.minimumSize(), QSize(305, 193));
        QCOMPARE(about.maximumSize(), QSize(305, 193));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(about.geometry().center(), screen.center());
        QCOMPARE(about.font().family(), QStringLiteral("Arial"));
        QCOMPARE(about.font().pixelSize(), 11);
    }

    void elements_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("gradient") << "GradientBackground1" << QRect(0, 0, 305, 193);
        QTest::newRow("icon") << "ProgramIcon" << QRect(16, 16, 32, 32);
        QTest::newRow("bullet 1") << "Image1" << QRect(16, 72, 12, 12);
        QTest::newRow("bullet 2") << "Image2" << QRect(16, 88, 12, 12);
        QTest::newRow("bullet 3") << "Image3" << QRect(16, 104, 12, 12);
        QTest::newRow("title") << "RTFLabel1" << QRect(72, 8, 217, 33);
        QTest::newRow("OK") << "btnOK" << QRect(216, 160, 81, 25);
        QTest::newRow("strip") << "ScrollText1" << QRect(8, 160, 200, 25);
        QTest::newRow("init status") << "lblInitStatus" << QRect(8, 152, 289, 14);
    }
    void elements()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        TfmAbout about;
        const QHash<QString, QWidget *> widgets{
            {"GradientBackground1", about.GradientBackground1},
            {"ProgramIcon", about.ProgramIcon},
            {"Image1", about.Image1},
            {"Image2", about.Image2},
            {"Image3", about.Image3},
            {"RTFLabel1", about.RTFLabel1},
            {"btnOK", about.btnOK},
            {"ScrollText1", about.ScrollText1},
            {"lblInitStatus", about.lblInitStatus},
        };
        QCOMPARE(widgets.value(name)->geometry(), bounds);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("bold");
        QTest::newRow("thanks") << "lblThanks" << QPoint(8, 144) << QColor(192, 192, 192) << false;
        QTest::newRow("version caption") << "Version" << QPoint(32, 72) << QColor(128, 0, 0) << false;
        QTest::newRow("copyright caption") << "Copyright" << QPoint(32, 88) << QColor(128, 0, 0) << false;
        QTest::newRow("comments caption") << "Comments" << QPoint(32, 104) << QColor(128, 0, 0) << false;
        QTest::newRow("version") << "lblVersion" << QPoint(112, 72) << QColor(255, 255, 0) << false;
        QTest::newRow("copyright") << "lblCopyright" << QPoint(112, 88) << QColor(255, 255, 0) << false;
        QTest::newRow("comments") << "lblComments" << QPoint(112, 104) << QColor(255, 255, 0) << false;
        QTest::newRow("init status") << "lblInitStatus" << QPoint(8, 152) << QColor(255, 255, 0) << true;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QColor, color);
        QFETCH(bool, bold);
        TfmAbout about;
        const QHash<QString, QLabel *> labels{
            {"lblThanks", about.lblThanks},     {"Version", about.Version},
            {"Copyright", about.Copyright},     {"Comments", about.Comments},
            {"lblVersion", about.lblVersion},   {"lblCopyright", about.lblCopyright},
            {"lblComments", about.lblComments}, {"lblInitStatus", about.lblInitStatus},
        };
        QLabel *label = labels.value(name);
        QCOMPARE(label->pos(), at);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(!label->autoFillBackground());
        if (name != QLatin1String("lblInitStatus"))
            QCOMPARE(label->size(), label->sizeHint());
    }

    void texts()
    {
        TfmAbout about;
        QCOMPARE(about.lblVersion->text(), QStringLiteral("1.0.0.0"));
        QCOMPARE(about.lblCopyright->text(), QStringLiteral("© 2026 Les auteurs de Tranchel"));
        QCOMPARE(about.lblComments->text(), QStringLiteral("Freeware"));
        QCOMPARE(about.lblThanks->text(), QStringLiteral("Remerciements"));
        QCOMPARE(about.lblInitStatus->text(), QStringLiteral("Initialisation en cours..."));
        QVERIFY(about.lblInitStatus->isHidden());
        QCOMPARE(about.Label2->text(), QStringLiteral("Générateur de parts de gâteau"));
        // Right-aligned and sized to its text: the right edge stays at 289.
        QCOMPARE(about.Label2->geometry().right() + 1, 289);
        QVERIFY(!about.ProgramIcon->pixmap().isNull());
        QVERIFY(!about.RTFLabel1->RichText().isEmpty());
    }

    // Green 255 - 255 * y / 193 down the whole height, on both sides of the elements.
    void gradientRows_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("green");
        QTest::newRow("0") << 0 << 255;
        QTest::newRow("1") << 1 << 254;
        QTest::newRow("96") << 96 << 129;
        QTest::newRow("97") << 97 << 127;
        QTest::newRow("191") << 191 << 3;
        QTest::newRow("192") << 192 << 2;
    }
    void gradientRows()
    {
        QFETCH(int, y);
        QFETCH(int, green);
        TfmAbout about;
        const QImage image = about.grab().toImage();
        for (int x : {2, 302})
            QCOMPARE(image.pixelColor(x, y), QColor(0, green, 255));
    }

    void strip()
    {
        TfmAbout about;
        QVERIFY(about.ScrollText1->Active());
        QCOMPARE(about.ScrollText1->Delay(), 100u);
        QCOMPARE(about.ScrollText1->BackgroundColor(), clBlue);
        QCOMPARE(about.ScrollText1->FontColor(), clAqua);
        QVERIFY(about.ScrollText1->Items().isEmpty());
        QCOMPARE(about.ScrollText1->TextPanel()->size(), QSize(200, 25));
        QCOMPARE(about.ScrollText1->CurrPos(), -25);
    }

    void hintDelayWhileOpen()
    {
        const int saved = ApplicationHintDelay();
        {
            TfmAbout about;
            QCOMPARE(ApplicationHintDelay(), saved > 100 ? 90 : saved);
        }
        QCOMPARE(ApplicationHintDelay(), saved);
    }

    void keys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << Qt::Key_Return << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
        QTest::newRow("Escape") << Qt::Key_Escape << false;
        QTest::newRow("space on OK") << Qt::Key_Space << true;
    }
    void keys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, closes);
        TfmAbout about;
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.btnOK);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(about.isVisible(), !closes);
        QCOMPARE(about.ScrollText1->Active(), !closes);
        if (closes)
            QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void closeButtonRejects()
    {
        TfmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(about.close());
        QCOMPARE(about.result(), int(QDialog::Rejected));
        QVERIFY(!about.ScrollText1->Active());
    }

    // Modal over its owner, destroyed after, a fresh window reading the record each time.
    void execute()
    {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QStringList seen;
        for (int run = 0; run < 2; ++run) {
            pressInModalWindow(Qt::Key_Return, &seen);
            QCOMPARE(TfmAbout::Execute(&owner), int(QDialog::Accepted));
            QCOMPARE(liveAboutWindows(), 0);
            QVERIFY(owner.findChildren<TfmAbout *>().isEmpty());
        }
        QCOMPARE(seen, QStringList(2, QStringLiteral("1.0.0.0|© 2026 Les auteurs de Tranchel|Freeware")));
    }

    // The strip runs while the window is shown modally.
    void stripMovesWhileShown()
    {
        TfmAbout about;
        about.ScrollText1->SetDelay(1);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_VERIFY(about.ScrollText1->TextPanel()->y() != 0);
        about.accept();
        QVERIFY(!about.ScrollText1->Active());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
