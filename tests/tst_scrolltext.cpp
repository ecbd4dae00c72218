#include "controls/ScrollText.h"
#include "platform/HintDelay.h"
#include "platform/UiThreadCall.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Long enough that the thread never ticks while a test steps by hand.
constexpr unsigned NoTick = 1000000;

// The about window's strip: 200 x 25, no lines.
std::unique_ptr<TScrollText> aboutStrip(unsigned delay = NoTick)
{
    auto strip = std::make_unique<TScrollText>();
    strip->resize(200, 25);
    strip->SetDelay(delay);
    return strip;
}

// Lets the worker run into a tick that waits for this (busy) thread.
void blockUiThread()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

} // namespace

class TestScrollText : public QObject {
    Q_OBJECT
private slots:
    void emptyStripMeasuresToItsSize()
    {
        auto strip = aboutStrip();
        strip->SetItems({});
        QCOMPARE(strip->TextPanel()->size(), QSize(200, 25));
        QCOMPARE(strip->CurrPos(), -25);
    }

    void linesMeasureThePanel()
    {
        auto strip = aboutStrip();
        const QFontMetrics metrics(strip->TextPanel()->font());
        const QString line = QStringLiteral("Un merci particulier");
        strip->SetItems({line, QString(), line});
        QCOMPARE(strip->TextPanel()->width(), metrics.horizontalAdvance(line));
        QCOMPARE(strip->TextPanel()->height(), 3 * metrics.height());
        QCOMPARE(strip->CurrPos(), -3 * metrics.height());
    }

    // After activation: -25, then -26 (wholly above), 25 (just below, the
    // end signalled), 24 ... -26, wrapping every 52 ticks.
    void aboutSequence()
    {
        auto strip = aboutStrip();
        QSignalSpy ends(strip.get(), &TScrollText::OnScrollEnd);
        strip->SetActive(true);
        QCOMPARE(strip->CurrPos(), -25);
        QList<int> positions;
        for (int tick = 1; tick <= 110; ++tick) {
            strip->ScrollStep();
            positions << strip->CurrPos();
            QCOMPARE(strip->TextPanel()->y(), strip->CurrPos());
        }
        QCOMPARE(positions[0], -26);
        QCOMPARE(positions[1], 25);
        QCOMPARE(positions[2], 24);
        QCOMPARE(positions[52], -26);
        QCOMPARE(positions[53], 25);
        for (int i = 1; i + 52 < positions.size(); ++i)
            QCOMPARE(positions[i + 52], positions[i]);
        QCOMPARE(ends.count(), 3); // ticks 2, 54 and 106
        strip->SetActive(false);
    }

    void hintDelay_data()
    {
        QTest::addColumn<unsigned>("delay");
        QTest::addColumn<int>("hint");
        const int saved = ApplicationHintDelay();
        QTest::newRow("5") << 5u << 4;
        QTest::newRow("0") << 0u << 1;
        QTest::newRow("10") << 10u << 9;
        QTest::newRow("11") << 11u << 1;
        QTest::newRow("100") << 100u << 90;
        QTest::newRow("the saved value") << unsigned(saved) << saved - 10;
        QTest::newRow("above the saved value") << unsigned(saved) + 1 << saved;
        QTest::newRow("huge") << 4000000000u << saved;
    }
    void hintDelay()
    {
        QFETCH(unsigned, delay);
        QFETCH(int, hint);
        const int saved = ApplicationHintDelay();
        {
            TScrollText strip;
            strip.SetDelay(delay);
            QCOMPARE(strip.Delay(), delay);
            QCOMPARE(strip.DrawThread().Delay(), delay);
            QCOMPARE(ApplicationHintDelay(), hint);
        }
        QCOMPARE(ApplicationHintDelay(), saved);
    }

    // The thread itself moves the strip, through the user-interface thread.
    void threadTicks()
    {
        auto strip = aboutStrip(1);
        QSignalSpy ends(strip.get(), &TScrollText::OnScrollEnd);
        strip->SetActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(ends.count() >= 2, 20000);
        strip->SetActive(false);
        const int stopped = strip->CurrPos();
        QTest::qWait(50);
        QCOMPARE(strip->CurrPos(), stopped);
    }

    // A tick waiting for the user-interface thread finishes; none follows.
    void deactivateWhileTickWaits()
    {
        auto strip = aboutStrip(1);
        strip->SetActive(true);
        blockUiThread();
        strip->SetActive(false);
        QVERIFY(strip->DrawThread().Paused());
        const int stopped = strip->CurrPos();
        const int panel = strip->TextPanel()->y();
        QTest::qWait(50);
        QCOMPARE(strip->CurrPos(), stopped);
        QCOMPARE(strip->TextPanel()->y(), panel);
    }

    void destroy_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("tickWaiting");
        QTest::newRow("paused") << true << false;
        QTest::newRow("tick waiting for the user-interface thread") << false << true;
        QTest::newRow("paused with a tick waiting") << true << true;
        QTest::newRow("sleeping") << false << false;
    }
    // Destruction ends the thread promptly, without deadlock. The bound is generous.
    void destroy()
    {
        QFETCH(bool, paused);
        QFETCH(bool, tickWaiting);
        auto strip = aboutStrip(tickWaiting ? 1 : 200);
        strip->SetActive(true);
        QTest::qWait(20);
        if (tickWaiting)
            blockUiThread();
        if (paused)
            strip->SetActive(false);
        QElapsedTimer timer;
        timer.start();
        strip.reset();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    void destroyNeverStarted()
    {
        auto strip = aboutStrip(1);
        QVERIFY(strip->DrawThread().Paused());
        strip.reset();
    }

    // Pressing stops the text until release; dragging moves it along the axis and wraps it.
    void drag()
    {
        auto strip = aboutStrip();
        strip->SetActive(true);
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        QVERIFY(strip->DrawThread().OnDraw());
        QTest::mousePress(strip.get(), Qt::LeftButton, {}, QPoint(100, 12));
        QVERIFY(!strip->DrawThread().OnDraw());
        QTest::mouseMove(strip.get(), QPoint(100, 17));
        QCOMPARE(strip->CurrPos(), -20);
        QCOMPARE(strip->TextPanel()->y(), -20);
        QTest::mouseMove(strip.get(), QPoint(100, 15));
        QCOMPARE(strip->CurrPos(), -22);
        // Beyond minus the panel's height: wraps to the strip's height, and back.
        QTest::mouseMove(strip.get(), QPoint(100, 11));
        QCOMPARE(strip->CurrPos(), 25);
        QTest::mouseMove(strip.get(), QPoint(100, 12));
        QCOMPARE(strip->CurrPos(), -25);
        QCOMPARE(strip->TextPanel()->y(), -25);
        QTest::mouseRelease(strip.get(), Qt::LeftButton, {}, QPoint(100, 12));
        QVERIFY(strip->DrawThread().OnDraw());
        strip->SetActive(false);
    }

    void parentBackground()
    {
        QWidget parent;
        parent.resize(220, 40);
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, Qt::green);
        parent.setPalette(pal);
        TScrollText strip(&parent);
        strip.setGeometry(0, 0, 200, 25);
        strip.SetBackgroundColor(clBlue);
        QCOMPARE(parent.grab().toImage().pixelColor(50, 10), QColor(Qt::green));
    }

    void uiThreadCallFromWorker()
    {
        InitUiThreadCalls();
        int ranOn = 0;
        std::atomic<bool> rethrown = false;
        std::thread worker([&] {
            RunOnUiThread([&] { ranOn = QThread::currentThread() == qApp->thread() ? 1 : 2; });
            try {
                RunOnUiThread([] { throw std::runtime_error("fails"); });
            } catch (const std::runtime_error &) {
                rethrown = true;
            }
        });
        QTRY_VERIFY(rethrown);
        worker.join();
        QCOMPARE(ranOn, 1);
    }
};

QTEST_MAIN(TestScrollText)
#include "tst_scrolltext.moc"
