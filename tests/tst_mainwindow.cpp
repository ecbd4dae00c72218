#include "app/MainWindow.h"
#include "app/PlanView.h"
#include "app/Project.h"
#include "app/TemplatePreview.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "controls/SpinEdit.h"
#include "controls/StyledMenus.h"
#include "plan/CuttingPlan.h"
#include "platform/ActionList.h"
#include "tests/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

// The main window under a real X server: its layout, the resize rule, its
// tool bar and menu, and the two fields driving both pies.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmMain> window;

    // Resizes the window so that its client area between the menu bar and
    // the status bar is w x h.
    void setClientSize(int w, int h)
    {
        window->resize(w, h + window->menuBar()->height() + window->statusBar()->height());
        QTRY_COMPARE(window->Client->size(), QSize(w, h));
    }

    // Counts the black runs met on a circle of radius r around the chart's centre:
    // one per radius of the pie.
    static int radiiOnCircle(const QImage &image, double r)
    {
        const double cx = image.width() / 2.0, cy = image.height() / 2.0;
        const int steps = 20000;
        int runs = 0;
        bool inRun = false, firstBlack = false;
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * M_PI * i / steps;
            const QRgb px = image.pixel(int(cx + r * std::cos(a)), int(cy - r * std::sin(a)));
            const bool black = qGray(px) < 128;
            if (i == 0)
                firstBlack = black;
            if (black && !inRun)
                ++runs;
            inRun = black;
        }
        if (firstBlack && inRun && runs > 1)
            --runs; // the run across angle 0 was counted twice
        return runs;
    }

private slots:
    void initTestCase()
    {
        // No saved size from an earlier run: the window opens at its designed size.
        QFile::remove(QCoreApplication::applicationFilePath() + QStringLiteral(".ini"));
    }

    void init() { window = std::make_unique<TfmMain>(); }

    void cleanup() { window.reset(); }

    void pathsAreSetBeforeShowing()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tranchel"));
        QVERIFY(window->AppDir.endsWith(u'/'));
        QCOMPARE(window->ReadmeFileName, window->AppDir + QStringLiteral("a_lire.txt"));
        QCOMPARE(window->PrefsFileName, QCoreApplication::applicationFilePath() + QStringLiteral(".ini"));
        QCOMPARE(window->Series1->Count(), 10);
        QCOMPARE(window->PieSeries1->Count(), 10);
        QVERIFY(!window->Project->Modified());
    }

    void designedGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Chart1") << "Chart1" << QRect(16, 160, 249, 249);
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 41, 609, 64);
        QTest::newRow("ToolBar1") << "ToolBar1" << QRect(0, 0, 609, 41);
        QTest::newRow("seChartPartsCount") << "seChartPartsCount" << QRect(16, 6, 65, 22);
        QTest::newRow("seChartRotationAngle") << "seChartRotationAngle" << QRect(16, 34, 65, 22);
        QTest::newRow("Chart2") << "Chart2" << QRect(188, 6, 49, 49);
    }
    void designedGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Before the first show the description's placement stands.
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void hiddenCheckBoxes()
    {
        QCOMPARE(window->cbAllowDisproportion->geometry(), QRect(256, 18, 225, 17));
        QCOMPARE(window->cbSizeFixed->geometry(), QRect(256, 34, 353, 17));
        for (QCheckBox *box : {window->cbAllowDisproportion, window->cbSizeFixed}) {
            QVERIFY(box->isHidden());
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
        }
        QCOMPARE(window->cbSizeFixed->text(),
                 QStringLiteral("Taille fixe (si non coché, dépend du dimensionnement de la fenêtre)"));
    }

    void fieldLabels()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->seChartPartsCount->LabelCaption(), QStringLiteral("Nombre de parts"));
        QCOMPARE(window->seChartRotationAngle->LabelCaption(), QStringLiteral("Angle de départ"));
        QCOMPARE(window->seChartPartsCount->EditLabel()->geometry().topLeft(), QPoint(86, 10));
        QCOMPARE(window->seChartRotationAngle->EditLabel()->geometry().topLeft(), QPoint(86, 38));
    }

    void firstShowRunsTheResizeRule()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->Chart1->geometry(), QRect(146, 113, 317, 317));
        QCOMPARE(window->SavedSize().width(), window->frameGeometry().width());
        QCOMPARE(window->SavedSize().height(), window->frameGeometry().height());
    }

    void resizeRule_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("designed") << QSize(609, 446) << 317 << 113 << 146;
        QTest::newRow("taller than wide") << QSize(300, 600) << 276 << 113 << 12;
        QTest::newRow("both branches equal") << QSize(400, 505) << 376 << 113 << 12;
        QTest::newRow("too small for the chart") << QSize(200, 120) << 0 << 113 << 100;
    }
    void resizeRule()
    {
        QFETCH(QSize, client);
        QFETCH(int, side);
        QFETCH(int, top);
        QFETCH(int, left);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        setClientSize(client.width(), client.height());
        QTRY_COMPARE(window->Chart1->geometry(), QRect(left, top, side, side));
        // The aligned bars follow the width.
        QCOMPARE(window->ToolBar1->width(), client.width());
        QCOMPARE(window->Panel1->width(), client.width());
        QCOMPARE(window->SavedSize().width(), window->frameGeometry().width());
        QCOMPARE(window->SavedSize().height(), window->frameGeometry().height());
    }

    // The original five buttons at their places, then the template's after a separator.
    void toolBar()
    {
        const QStringList captions{"Ouvrir",  "Sauver", "Exporter Bitmap", "Exporter Metafile",
                                   "Quitter", "Gabarit"};
        const QList<int> lefts{0, 90, 188, 278, 376, 474};
        const QList<QAction *> actions{window->actFileOpen,
                                       window->ActFileSave,
                                       window->ActChartExportAsBitmap,
                                       window->ActChartExportAsMetafile,
                                       window->ActAppExit,
                                       window->ActTemplate};
        QCOMPARE(window->ToolButtons.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QToolButton *button = window->ToolButtons[i];
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->defaultAction(), actions[i]);
            QCOMPARE(button->geometry().left(), lefts[i]);
            QCOMPARE(button->size(), QSize(90, 36));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(!button->icon().isNull());
        }
        // Pictures 1, 2, 19, 19, 13 of the image list, and ours, 22.
        const QList<int> pictures{1, 2, 19, 19, 13, 22};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(actions[i]->icon().pixmap(16, 16).toImage(),
                     window->ImageList1[pictures[i]].pixmap(16, 16).toImage());
    }

    // "Gabarit" opens the template dialog, as "Imprimer le gabarit..." does.
    void templateButtonOpensTheDialog()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QString title;
        OnNextModal([&](QWidget *modal) {
            title = modal->windowTitle();
            modal->close();
        });
        window->ToolButtons.constLast()->click();
        QCOMPARE(title, QStringLiteral("Gabarit à taille réelle"));
    }

    void menu()
    {
        auto texts = [](QMenu *menu) {
            QStringList result;
            for (QAction *action : menu->actions())
                result << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&'));
            return result;
        };
        QStringList bar;
        for (QAction *action : window->menuBar()->actions())
            bar << action->text().remove(u'&');
        QCOMPARE(bar, QStringList({"Fichier", "Edition", "Aide"}));
        QCOMPARE(texts(window->mnuFiles),
                 QStringList({"Ouvrir", "Projets récents", "Sauver", "Sauver sous...", "-", "Exporter Bitmap",
                              "Exporter Metafile", "Imprimer le gabarit...", "Calibrer l'imprimante...", "-",
                              "Quitter"}));
        QCOMPARE(texts(window->Edition1), QStringList({"Copier Bitmap", "Copier Metafile"}));
        QCOMPARE(texts(window->Aide1), QStringList({"Index de l'aide", "Lisez-moi...", "A propos..."}));
        // The commands of "Fichier" show pictures; the others none.
        for (QAction *action : window->mnuFiles->actions())
            QCOMPARE(action->icon().isNull(), action->isSeparator() || action->menu() == window->mnuRecent);
        for (QMenu *menu : {window->Edition1, window->Aide1})
            for (QAction *action : menu->actions())
                QVERIFY(action->icon().isNull());
        // The stored captions carry no access-letter mark.
        for (QAction *action : window->ActionList1->Actions())
            QVERIFY(!action->text().contains(u'&'));
    }

    void helpIndexIsDisabled()
    {
        QVERIFY(!window->ActAppHelpIndex->isEnabled());
        window->ActAppHelpIndex->setEnabled(true);
        emit window->Aide1->aboutToShow();
        QVERIFY(!window->ActAppHelpIndex->isEnabled());
        for (QAction *action : window->ActionList1->Actions())
            if (action != window->ActAppHelpIndex)
                QVERIFY(action->isEnabled());
    }

    void typingRebuildsBothPies()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        TSpinEdit *field = window->seChartPartsCount;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7"));
        QCOMPARE(window->Series1->Count(), 7);
        QCOMPARE(window->PieSeries1->Count(), 7);
        QVERIFY(window->Project->Modified());
        QVERIFY(window->PieSeries1->ColorEachPoint());
        QVERIFY(!window->Series1->ColorEachPoint());
        QTRY_COMPARE(radiiOnCircle(window->Chart1->grab().toImage(), 100), 7);

        // A count above the maximum while typing builds no more than the maximum,
        // and leaving the field brings the text to it.
        QTest::keyClicks(field, QStringLiteral("0000"));
        QCOMPARE(window->Series1->Count(), 1000);
        window->seChartRotationAngle->setFocus();
        QCOMPARE(field->text(), QStringLiteral("1000"));
        QCOMPARE(window->Series1->Count(), 1000);
    }

    // A share list draws a slice per share in both pies and sets the part
    // count, which is not for typing while the list holds; without a list
    // the field is back.
    void sharesDrawUnequalSlices()
    {
        TTemplateSettings settings;
        settings.Plan.Shares = QStringLiteral("adultes 10x1, enfants 6x0.5");
        window->Project->SetTemplateSettings(settings);
        QCOMPARE(window->Series1->Count(), 16);
        QCOMPARE(window->PieSeries1->Count(), 16);
        QCOMPARE(window->Series1->PieValues().Value(0), 1.0);
        QCOMPARE(window->PieSeries1->PieValues().Value(15), 0.5);
        QCOMPARE(window->Project->PartsCount(), 16);
        QCOMPARE(window->seChartPartsCount->Value(), 16);
        QVERIFY(!window->seChartPartsCount->isEnabled());
        // Painted, the slices end where the template's cuts are.
        const TCuttingPlan plan(settings.Plan);
        window->Chart1->grab();
        for (int k = 0; k < 16; ++k)
            QVERIFY(std::fabs(window->Series1->Angles()[size_t(k)].EndAngle * 180 / M_PI -
                              plan.CutAngle(k + 1)) < 1e-9);

        settings.Plan.Layout = TPlanLayout::Rings;
        window->Project->SetTemplateSettings(settings);
        QVERIFY(window->seChartPartsCount->isEnabled());
        QCOMPARE(window->Series1->PieValues().Value(15), 100.0);
    }

    // The drawing area and the preview show the plan itself, with its line,
    // whenever it is not a pie of wedges; the pie otherwise, shares included.
    void planOverThePie_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("shares");
        QTest::addColumn<QString>("line");
        QTest::newRow("equal wedges") << "wedges"
                                      << "round"
                                      << ""
                                      << "";
        QTest::newRow("shares") << "wedges"
                                << "round"
                                << "2, 1, 1, 1"
                                << "";
        QTest::newRow("rings") << "rings"
                               << "round"
                               << ""
                               << "Gâteau rond de 40\u00a0cm : 100 parts, 12,6\u00a0cm² par part en moyenne";
        QTest::newRow("square") << "wedges"
                                << "square"
                                << ""
                                << "Gâteau carré de 20\u00a0cm : 16 parts, 25\u00a0cm² par part en moyenne";
    }
    void planOverThePie()
    {
        QFETCH(QString, layout);
        QFETCH(QString, shape);
        QFETCH(QString, shares);
        QFETCH(QString, line);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        TTemplateSettings settings;
        settings.Plan.Diameter = 400;
        settings.Plan.Layout = layout == "rings" ? TPlanLayout::Rings : TPlanLayout::Wedges;
        settings.Plan.Shape = shape == "square" ? TCakeShape::Square : TCakeShape::Round;
        settings.Plan.Length = settings.Plan.Width = 200;
        settings.Plan.RingWidth = 50;
        settings.Plan.PortionWidth = shape == "square" ? 50 : 25;
        settings.Plan.Shares = shares;
        window->Project->SetTemplateSettings(settings);
        const bool shown = !line.isEmpty();
        QCOMPARE(window->PlanView1->isVisible(), shown);
        QCOMPARE(window->PlanPreview1->isVisible(), shown);
        if (shown) {
            QCOMPARE(window->PlanView1->Line(), line);
            QCOMPARE(window->PlanView1->geometry(), window->Chart1->rect());
            QCOMPARE(window->PlanPreview1->geometry(), window->Chart2->rect());
        }
        // Back to the plain pie.
        window->Project->SetTemplateSettings(TTemplateSettings());
        QVERIFY(!window->PlanView1->isVisible());
    }

    // Leaving a field clamps any number, also one too large for 32 bits: the
    // text shown, the project's value and the pie agree.
    void leavingClampsAnyNumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("parts 5000") << "seChartPartsCount"
                                    << "5000" << 1000;
        QTest::newRow("parts 99999999999") << "seChartPartsCount"
                                           << "99999999999" << 1000;
        QTest::newRow("parts -99999999999") << "seChartPartsCount"
                                            << "-99999999999" << 1;
        QTest::newRow("parts 4294967297") << "seChartPartsCount"
                                          << "4294967297" << 1000;
        QTest::newRow("parts 0") << "seChartPartsCount"
                                 << "0" << 1;
        QTest::newRow("angle 99999999999") << "seChartRotationAngle"
                                           << "99999999999" << 359;
        QTest::newRow("angle -99999999999") << "seChartRotationAngle"
                                            << "-99999999999" << 0;
        QTest::newRow("angle 4294967297") << "seChartRotationAngle"
                                          << "4294967297" << 359;
        QTest::newRow("angle 360") << "seChartRotationAngle"
                                   << "360" << 359;
    }
    void leavingClampsAnyNumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, value);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *edit = window->findChild<TSpinEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->setText(typed); // as pasted: "-" is not typed into a field without a sign
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), QString::number(value));
        QCOMPARE(edit->Value(), value);
        const bool parts = edit == window->seChartPartsCount;
        QCOMPARE(parts ? window->Project->PartsCount() : window->Project->StartAngle(), value);
        QCOMPARE(parts ? window->Series1->Count() : window->Series1->RotationAngle(), value);
    }

    void angleTurnsBothPies()
    {
        TSpinEdit *field = window->seChartRotationAngle;
        field->SetValue(90);
        QCOMPARE(window->Series1->RotationAngle(), 90);
        QCOMPARE(window->PieSeries1->RotationAngle(), 90);
        QVERIFY(window->Project->Modified());
        QCOMPARE(window->Series1->Count(), 10);
        field->SetValue(0);
        QVERIFY(window->Project->Modified()); // no comparison with saved values
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
