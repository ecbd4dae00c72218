#include "controls/SpinEdit.h"
#include "controls/SpinEdit_Buttons.h"
#include "platform/Beep.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <memory>

// The two fields of the main window, built as its description builds them,
// driven with real key and mouse events.
class FieldsWindow : public QWidget {
public:
    FieldsWindow()
    {
        QFont form(QStringLiteral("Tahoma"));
        form.setPixelSize(11);
        setFont(form);
        resize(220, 100);
        Parts = MakeField(QRect(16, 6, 65, 22), 10, QStringLiteral("Nombre de parts"), 1, 1000);
        Angle = MakeField(QRect(16, 34, 65, 22), 0, QStringLiteral("Angle de départ"), 0, 359);
        Other = new QLineEdit(this);
        Other->setGeometry(16, 70, 65, 22);
    }

    TSpinEdit *MakeField(const QRect &bounds, int value, const QString &caption, int minValue, int maxValue)
    {
        auto *field = new TSpinEdit(this);
        field->setGeometry(bounds);
        field->SetValue(value);
        field->SetLabelCaption(caption);
        field->SetLabelPosition(lpLeftCenterLeft);
        field->SetLabelMargin(-70);
        field->SetMaxValue(maxValue);
        field->SetMinValue(minValue);
        field->Loaded();
        return field;
    }

    TSpinEdit *Parts;
    TSpinEdit *Angle;
    QLineEdit *Other;
};

class TestSpinEdit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FieldsWindow> Window;
    TSpinEdit *Parts = nullptr;
    int Changes = 0;
    int UpClicks = 0;
    int DownClicks = 0;
    int Beeps = 0;

    void Focus(TSpinEdit *field)
    {
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
    }
    static QPoint Centre(const QWidget *w) { return w->rect().center(); }
    // Text and selection set the way a user leaves them, without counting the change.
    void Prepare(const QString &text, int selStart, int selLength)
    {
        Focus(Parts);
        Parts->setText(text);
        if (selLength > 0)
            Parts->setSelection(selStart, selLength);
        else
            Parts->setCursorPosition(selStart);
        Changes = UpClicks = DownClicks = Beeps = 0;
    }
    void TypeText(QWidget *w, const QString &text)
    {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        // The separator rows name the separators of this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetBeepHandler([this] { ++Beeps; });
    }
    void cleanupTestCase() { SetBeepHandler({}); }

    void init()
    {
        Window = std::make_unique<FieldsWindow>();
        Parts = Window->Parts;
        Changes = UpClicks = DownClicks = Beeps = 0;
        connect(Parts, &TSpinEdit::Change, this, [this] { ++Changes; });
        connect(Parts, &TSpinEdit::UpClick, this, [this] { ++UpClicks; });
        connect(Parts, &TSpinEdit::DownClick, this, [this] { ++DownClicks; });
        Window->show();
        // Without a window manager nothing activates a new window but the window itself.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }
    void cleanup() { Window.reset(); }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks only") << "  \t " << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("surrounded by blanks") << " 12 " << 12;
        QTest::newRow("trailing letters") << "12abc" << 1;
        QTest::newRow("eleven digits") << "12345678901" << 1;
        QTest::newRow("hexadecimal") << "$1F" << 31;
        QTest::newRow("superscript two") << QStringLiteral("\u00B2") << 1;
        QTest::newRow("out of bounds, unclamped") << "5000" << 5000;
        QTest::newRow("negative, unclamped") << "-3" << -3;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        Parts->setText(text);
        QCOMPARE(Parts->Value(), value);
        QCOMPARE(Parts->text(), text);
    }

    void writing_data()
    {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("count above") << 1 << 1000 << 5000 << "1000";
        QTest::newRow("count below") << 1 << 1000 << 0 << "1";
        QTest::newRow("count inside") << 1 << 1000 << 12 << "12";
        QTest::newRow("angle below") << 0 << 359 << -5 << "0";
        QTest::newRow("angle above") << 0 << 359 << 400 << "359";
        QTest::newRow("no bounds, large") << 0 << 0 << 2147483647 << "2147483647";
        QTest::newRow("no bounds, negative") << 0 << 0 << -2147483647 - 1 << "-2147483648";
    }
    void writing()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, written);
        QFETCH(QString, text);
        Parts->SetMinValue(minValue);
        Parts->SetMaxValue(maxValue);
        Parts->SetValue(written);
        QCOMPARE(Parts->text(), text);
        QCOMPARE(Changes, 1);
    }

    void boundsDoNotRewriteText()
    {
        Parts->SetMaxValue(5);
        QCOMPARE(Parts->text(), QStringLiteral("10"));
        QCOMPARE(Changes, 0);
    }

    // Each kind of change, from a prepared text with all of it selected.
    void changeEvents_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("beeps");
        QTest::newRow("typing 0 then leaving") << "10"
                                               << "type:0 leave"
                                               << "1" << 2 << 0;
        QTest::newRow("typing 007 then leaving") << "10"
                                                 << "type:007 leave"
                                                 << "007" << 3 << 0;
        QTest::newRow("typing above the maximum then leaving") << "10"
                                                               << "type:2000 leave"
                                                               << "1000" << 5 << 0;
        QTest::newRow("deleting all then leaving") << "10"
                                                   << "key:Delete leave"
                                                   << "" << 1 << 0;
        QTest::newRow("empty then up button") << "10"
                                              << "key:Delete up"
                                              << "1" << 2 << 0;
        QTest::newRow("eleven digits then leaving") << "10"
                                                    << "type:12345678901 leave"
                                                    << "1000" << 12 << 0;
        QTest::newRow("up button") << "11"
                                   << "up"
                                   << "12" << 1 << 0;
        QTest::newRow("up button at the maximum") << "1000"
                                                  << "up"
                                                  << "1000" << 0 << 0;
        QTest::newRow("Down key at the minimum") << "1"
                                                 << "key:Down"
                                                 << "1" << 0 << 0;
        QTest::newRow("Up key") << "10"
                                << "key:Up"
                                << "11" << 1 << 0;
        QTest::newRow("Page Up clamped") << "995"
                                         << "key:PageUp"
                                         << "1000" << 1 << 0;
        QTest::newRow("Page Down") << "50"
                                   << "key:PageDown"
                                   << "40" << 1 << 0;
        QTest::newRow("Page Down clamped") << "5"
                                           << "key:PageDown"
                                           << "1" << 1 << 0;
        QTest::newRow("Ctrl+Enter") << "10"
                                    << "key:CtrlEnter"
                                    << "11" << 1 << 0;
        QTest::newRow("Enter") << "10"
                               << "key:Enter"
                               << "10" << 0 << 0;
        QTest::newRow("paste") << "10"
                               << "paste:42"
                               << "42" << 1 << 0;
        QTest::newRow("paste unfiltered") << "10"
                                          << "paste:4a"
                                          << "4a" << 1 << 0;
        QTest::newRow("cut") << "10"
                             << "key:Cut"
                             << "" << 1 << 0;
        QTest::newRow("typing then undo") << "10"
                                          << "type:5 key:Undo"
                                          << "10" << 2 << 0;
        QTest::newRow("plus and minus") << "10"
                                        << "type:+ type:-"
                                        << "10" << 0 << 0;
        QTest::newRow("letter") << "10"
                                << "type:a"
                                << "10" << 0 << 1;
        QTest::newRow("separators") << "10"
                                    << "type:. type:, type:: type:/"
                                    << "10" << 0 << 4;
        QTest::newRow("same-text write") << "10"
                                         << "write:10"
                                         << "10" << 0 << 0;
        QTest::newRow("program write") << "10"
                                       << "write:20"
                                       << "20" << 1 << 0;
        QTest::newRow("leaving inside the bounds") << "10"
                                                   << "leave"
                                                   << "10" << 0 << 0;
    }
    void changeEvents()
    {
        QFETCH(QString, start);
        QFETCH(QString, actions);
        QFETCH(QString, text);
        QFETCH(int, changes);
        QFETCH(int, beeps);
        Prepare(start, 0, int(start.size()));
        for (const QString &action : actions.split(u' ')) {
            const QString verb = action.section(u':', 0, 0);
            const QString arg = action.section(u':', 1);
            if (verb == QLatin1String("type")) {
                for (const QChar c : arg)
                    TypeText(Parts, c);
            } else if (verb == QLatin1String("leave")) {
                QTest::keyClick(Parts, Qt::Key_Tab);
                QVERIFY(!Parts->hasFocus());
            } else if (verb == QLatin1String("up")) {
                QTest::mouseClick(Parts->Buttons()->UpButton(), Qt::LeftButton, {},
                                  Centre(Parts->Buttons()->UpButton()));
            } else if (verb == QLatin1String("write")) {
                Parts->SetValue(arg.toInt());
            } else if (verb == QLatin1String("paste")) {
                QApplication::clipboard()->setText(arg);
                QTest::keyClick(Parts, Qt::Key_V, Qt::ControlModifier);
            } else if (arg == QLatin1String("Cut")) {
                QTest::keyClick(Parts, Qt::Key_X, Qt::ControlModifier);
            } else if (arg == QLatin1String("Undo")) {
                QTest::keyClick(Parts, Qt::Key_Z, Qt::ControlModifier);
            } else if (arg == QLatin1String("CtrlEnter")) {
                QTest::keyClick(Parts, Qt::Key_Return, Qt::ControlModifier);
            } else {
                const QMap<QString, Qt::Key> keys{{"Delete", Qt::Key_Delete},     {"Up", Qt::Key_Up},
                                                  {"Down", Qt::Key_Down},         {"PageUp", Qt::Key_PageUp},
                                                  {"PageDown", Qt::Key_PageDown}, {"Enter", Qt::Key_Return}};
                QVERIFY2(keys.contains(arg), qPrintable(action));
                QTest::keyClick(Parts, keys.value(arg));
            }
        }
        QCOMPARE(Parts->text(), text);
        QCOMPARE(Changes, changes);
        QCOMPARE(Beeps, beeps);
    }

    // Every character the user types: number characters of any kind enter the
    // text, "+" and "-" vanish silently, anything else is refused with a beep.
    void typedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("value");
        QTest::newRow("digit") << "7" << true << 0 << 710;
        QTest::newRow("superscript two") << QStringLiteral("\u00B2") << true << 0 << 1;
        QTest::newRow("Arabic-Indic three") << QStringLiteral("\u0663") << true << 0 << 1;
        QTest::newRow("Roman numeral twelve") << QStringLiteral("\u216B") << true << 0 << 1;
        QTest::newRow("plus") << "+" << false << 0 << 10;
        QTest::newRow("minus") << "-" << false << 0 << 10;
        QTest::newRow("letter") << "a" << false << 1 << 10;
        QTest::newRow("decimal point") << "." << false << 1 << 10;
        QTest::newRow("thousands separator") << "," << false << 1 << 10;
        QTest::newRow("time separator") << ":" << false << 1 << 10;
        QTest::newRow("date separator") << "/" << false << 1 << 10;
        QTest::newRow("blank") << " " << false << 1 << 10;
    }
    void typedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, entered);
        QFETCH(int, beeps);
        QFETCH(int, value);
        Prepare(QStringLiteral("10"), 0, 0);
        TypeText(Parts, typed);
        QCOMPARE(Parts->text(), entered ? typed + "10" : QStringLiteral("10"));
        QCOMPARE(Beeps, beeps);
        QCOMPARE(Changes, entered ? 1 : 0);
        QCOMPARE(Parts->Value(), value);
    }

    // The locale's separators are refused even where the number check alone
    // would take them: Swedish dates are written with "-".
    void localeSeparators_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale sweden(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("US decimal point") << us << "." << false;
        QTest::newRow("US date separator") << us << "/" << false;
        QTest::newRow("US minus sign") << us << "-" << true;
        QTest::newRow("Swedish date separator") << sweden << "-" << false;
        QTest::newRow("Swedish plus sign") << sweden << "+" << true;
    }
    void localeSeparators()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QLocale::setDefault(locale);
        const bool result = Parts->AcceptsChar(typed.toUcs4().front());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(result, accepted);
    }

    void acceptsCharForTheIntegerKind()
    {
        QVERIFY(Parts->AcceptsChar(U'\b'));
        QVERIFY(!Parts->AcceptsChar(U'\r'));
        QVERIFY(Parts->AcceptsChar(U'-'));
        QVERIFY(Parts->AcceptsChar(U'+'));
        QVERIFY(Parts->AcceptsChar(U'\U0001D7D8')); // a mathematical digit outside the basic plane
        QVERIFY(!Parts->AcceptsChar(U'x'));
    }

    // Selection after a step by button (the step's own rules) and by key
    // (the selection put back as it was before the key).
    void stepSelection_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newLength");
        QTest::newRow("9 up by button selects the new digit") << "9" << 1 << 0 << "up"
                                                              << "10" << 1 << 1;
        QTest::newRow("10 down by button keeps the caret at the end") << "10" << 2 << 0 << "down"
                                                                      << "9" << 1 << 0;
        QTest::newRow("99 up by button, all selected") << "99" << 0 << 2 << "up"
                                                       << "100" << 0 << 3;
        QTest::newRow("100 down by button, all selected") << "100" << 0 << 3 << "down"
                                                          << "99" << 0 << 2;
        QTest::newRow("9 up by key puts the caret back") << "9" << 1 << 0 << "Up"
                                                         << "10" << 1 << 0;
        QTest::newRow("10 down by key puts the caret back") << "10" << 2 << 0 << "Down"
                                                            << "9" << 1 << 0;
        QTest::newRow("minus gone moves the caret left") << "-1" << 2 << 0 << "upFree"
                                                         << "0" << 1 << 0;
        QTest::newRow("minus come moves the caret right") << "0" << 1 << 0 << "downFree"
                                                          << "-1" << 2 << 0;
    }
    void stepSelection()
    {
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, newStart);
        QFETCH(int, newLength);
        if (how.endsWith(QLatin1String("Free"))) {
            Parts->SetMinValue(0);
            Parts->SetMaxValue(0);
            how.chop(4);
        }
        Prepare(start, selStart, selLength);
        if (how == QLatin1String("up") || how == QLatin1String("down")) {
            QWidget *button =
                how == QLatin1String("up") ? Parts->Buttons()->UpButton() : Parts->Buttons()->DownButton();
            QTest::mouseClick(button, Qt::LeftButton, {}, Centre(button));
        } else {
            QTest::keyClick(Parts, how == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(Parts->text(), text);
        const int actualStart = Parts->hasSelectedText() ? Parts->selectionStart() : Parts->cursorPosition();
        QCOMPARE(actualStart, newStart);
        QCOMPARE(int(Parts->selectedText().size()), newLength);
        QVERIFY(Parts->isModified());
    }

    void stepEventsFollowEveryStep()
    {
        Prepare(QStringLiteral("1000"), 0, 0);
        QTest::keyClick(Parts, Qt::Key_Up);
        QTest::keyClick(Parts, Qt::Key_Down);
        QTest::mouseClick(Parts->Buttons()->DownButton(), Qt::LeftButton, {},
                          Centre(Parts->Buttons()->DownButton()));
        QCOMPARE(Parts->text(), QStringLiteral("998"));
        QCOMPARE(UpClicks, 1);
        QCOMPARE(DownClicks, 2);
    }

    void noWrapAtTheEndsOfTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::newRow("largest") << 2147483647 << int(Qt::Key_Up);
        QTest::newRow("smallest") << -2147483647 - 1 << int(Qt::Key_Down);
        QTest::newRow("largest, page") << 2147483647 << int(Qt::Key_PageUp);
    }
    void noWrapAtTheEndsOfTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        Parts->SetMinValue(0);
        Parts->SetMaxValue(0);
        Prepare(QString::number(start), 0, 0);
        QTest::keyClick(Parts, Qt::Key(key));
        QCOMPARE(Parts->Value(), start);
        QCOMPARE(Changes, 0);
    }

    void loadingIsSilentAndClampsOnce()
    {
        QWidget host;
        TSpinEdit field(&host);
        int changes = 0;
        connect(&field, &TSpinEdit::Change, this, [&] { ++changes; });
        QVERIFY(field.IsLoading());
        field.SetValue(5000); // bounds come later in the description
        QCOMPARE(field.text(), QStringLiteral("5000"));
        field.SetMaxValue(1000);
        field.SetMinValue(1);
        QCOMPARE(field.ClampValue(5000), 5000);
        field.Loaded();
        QVERIFY(!field.IsLoading());
        QCOMPARE(field.text(), QStringLiteral("1000"));
        QCOMPARE(changes, 0);
        field.SetValue(3);
        QCOMPARE(changes, 1);
    }

    void enteringByKeyboardSelectsAll()
    {
        Window->Other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(Window->Other->hasFocus());
        QTest::keyClick(Window->Other, Qt::Key_Tab); // the focus chain wraps to the first field
        QTRY_VERIFY(Parts->hasFocus());
        QCOMPARE(Parts->selectedText(), QStringLiteral("10"));
    }

    void enteringByMousePutsTheCaretWhereClicked()
    {
        QTest::mouseClick(Parts, Qt::LeftButton, {}, QPoint(3, Parts->height() / 2));
        QVERIFY(Parts->hasFocus());
        QVERIFY(!Parts->hasSelectedText());
        QCOMPARE(Parts->cursorPosition(), 0);
    }

    void buttonPressFocusesAndSelectsFirst()
    {
        Focus(Window->Angle);
        QWidget *up = Parts->Buttons()->UpButton();
        QTest::mouseClick(up, Qt::LeftButton, {}, Centre(up));
        QVERIFY(Parts->hasFocus());
        QCOMPARE(Parts->text(), QStringLiteral("11"));
        QCOMPARE(Parts->selectedText(), QStringLiteral("11"));
    }

    void quickClickStepsOnceOnRelease()
    {
        QWidget *up = Parts->Buttons()->UpButton();
        QTest::mousePress(up, Qt::LeftButton, {}, Centre(up));
        QCOMPARE(UpClicks, 0);
        QTest::mouseRelease(up, Qt::LeftButton, {}, Centre(up));
        QCOMPARE(UpClicks, 1);
        QCOMPARE(Parts->text(), QStringLiteral("11"));
    }

    // Held 650 ms: repeats at 400, 500 and 600 ms and one step on release, 4
    // in all. A loaded machine can only delay the ticks, so the count lies
    // between 2 (one repeat seen, since the loop ran past 400 ms) and what the
    // measured hold allows.
    void holdingRepeats()
    {
        QWidget *up = Parts->Buttons()->UpButton();
        QElapsedTimer held;
        held.start();
        QTest::mousePress(up, Qt::LeftButton, {}, Centre(up));
        const qint64 pressed = held.elapsed();
        qint64 lastPoll = 0;
        while (held.elapsed() < 650 || lastPoll < pressed + 450) {
            lastPoll = held.elapsed();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QTest::qSleep(5);
        }
        const qint64 releasedAt = held.elapsed();
        QTest::mouseRelease(up, Qt::LeftButton, {}, Centre(up));
        const int most = 2 + int((releasedAt - 400) / 100);
        QVERIFY2(UpClicks >= 2 && UpClicks <= most,
                 qPrintable(QStringLiteral("%1 steps in %2 ms").arg(UpClicks).arg(releasedAt)));
        QCOMPARE(Parts->Value(), 10 + UpClicks);
    }

    void draggingOffSuspendsTheRepeats()
    {
        QWidget *up = Parts->Buttons()->UpButton();
        QTest::mousePress(up, Qt::LeftButton, {}, Centre(up));
        QTest::mouseMove(up, QPoint(up->width() + 30, up->height() + 30));
        QVERIFY(!Parts->Buttons()->UpButton()->IsPressed());
        QTest::qWait(700);
        QCOMPARE(UpClicks, 0);
        QTest::mouseMove(up, Centre(up));
        QVERIFY(Parts->Buttons()->UpButton()->IsPressed());
        QTRY_VERIFY_WITH_TIMEOUT(UpClicks >= 1, 10000);
        QTest::mouseMove(up, QPoint(-30, -30));
        const int repeated = UpClicks;
        QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-30, -30));
        QCOMPARE(UpClicks, repeated); // released off the button: no last step
    }

    // Heights that follow the installed fonts are checked as relations: the
    // designed field holds its font, the label holds its caption.
    void layoutOfTheMainWindowFields()
    {
        QVERIFY(QFontMetrics(Parts->font()).height() + 4 <= Parts->MinEditHeight());
        QVERIFY(Parts->MinEditHeight() <= 22);
        QCOMPARE(Parts->geometry(), QRect(16, 6, 65, 22));
        TSpinButtonPair *pair = Parts->Buttons();
        // Inside the 2-pixel sunken border: client position (46, 0).
        QCOMPARE(pair->geometry(), QRect(48, 2, 15, 17));
        QCOMPARE(pair->UpButton()->geometry(), QRect(0, 0, 15, 9));
        QCOMPARE(pair->DownButton()->geometry(), QRect(0, 9, 15, 9));
        QCOMPARE(Parts->LabelCaption(), QStringLiteral("Nombre de parts"));
        QCOMPARE(Parts->EditLabel()->font().pixelSize(), 11);
        for (TSpinEdit *field : {Parts, Window->Angle}) {
            const QLabel *label = field->EditLabel();
            const QFontMetrics metrics(label->font());
            QCOMPARE(label->x(), 86);
            QVERIFY(label->height() >= metrics.height());
            QVERIFY(label->height() <= field->height());
            QVERIFY(label->width() >= metrics.horizontalAdvance(field->LabelCaption()));
            // Centred on the field, to the pixel.
            QVERIFY(qAbs(2 * label->y() + label->height() - (2 * field->y() + field->height())) <= 1);
        }
    }

    void tooLowIsRaisedToTheMinimumHeight()
    {
        Parts->setGeometry(16, 6, 65, 12);
        QCOMPARE(Parts->height(), Parts->MinEditHeight());
        QCOMPARE(Parts->Buttons()->height(), Parts->MinEditHeight() - 5);
    }

    void textStopsBeforeTheButtons()
    {
        Prepare(QString(), 0, 0);
        QTest::keyClicks(Parts, QStringLiteral("1234567890123"));
        Parts->repaint(); // the edit scrolls its text when it paints
        // The caret at the end of the text, in the middle of its rectangle, stays left of the buttons.
        const int caret = Parts->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY(caret < Parts->Buttons()->x());
    }

    void labelPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("left"); // field, field-text-margin, field-margin, centred
        QTest::addColumn<QString>("top");  // field, centred, bottom, above, below
        QTest::newRow("lpLeftTop") << int(lpLeftTop) << "text"
                                   << "field";
        QTest::newRow("lpLeftCenter") << int(lpLeftCenter) << "text"
                                      << "centred";
        QTest::newRow("lpLeftBottom") << int(lpLeftBottom) << "text"
                                      << "bottom";
        QTest::newRow("lpTopLeft") << int(lpTopLeft) << "field"
                                   << "above";
        QTest::newRow("lpBottomLeft") << int(lpBottomLeft) << "field"
                                      << "below";
        QTest::newRow("lpLeftTopLeft") << int(lpLeftTopLeft) << "margin"
                                       << "field";
        QTest::newRow("lpLeftCenterLeft") << int(lpLeftCenterLeft) << "margin"
                                          << "centred";
        QTest::newRow("lpLeftBottomLeft") << int(lpLeftBottomLeft) << "margin"
                                          << "bottom";
        QTest::newRow("lpTopCenter") << int(lpTopCenter) << "centred"
                                     << "above";
        QTest::newRow("lpBottomCenter") << int(lpBottomCenter) << "centred"
                                        << "below";
    }
    void labelPositions()
    {
        QFETCH(int, position);
        QFETCH(QString, left);
        QFETCH(QString, top);
        // A field away from the window's edges, and a margin of 4.
        Parts->setGeometry(120, 40, 65, 22);
        Parts->SetLabelMargin(4);
        Parts->SetLabelPosition(TLabelPosition(position));
        const QLabel *label = Parts->EditLabel();
        const int lw = label->width(), lh = label->height();
        const int tw = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY(tw > 50 && lw >= tw);
        const QMap<QString, int> lefts{
            {"field", 120}, {"text", 120 - tw - 4}, {"margin", 116}, {"centred", 120 + (65 - lw) / 2}};
        const QMap<QString, int> tops{{"field", 40},
                                      {"centred", 40 + (22 - lh) / 2},
                                      {"bottom", 62 - lh},
                                      {"above", 36 - lh},
                                      {"below", 66}};
        QCOMPARE(label->pos(), QPoint(lefts.value(left), tops.value(top)));
    }

    void labelFollowsEnabledAndVisible()
    {
        QLabel *label = Parts->EditLabel();
        QCOMPARE(label->parentWidget(), Window.get());
        QVERIFY(label->isVisible());
        QCOMPARE(label->buddy(), Parts);
        Parts->setEnabled(false);
        QVERIFY(!label->isEnabled());
        QVERIFY(!Parts->Buttons()->UpButton()->isEnabled());
        Parts->setEnabled(true);
        QVERIFY(label->isEnabled());
        Parts->hide();
        QVERIFY(!label->isVisible());
        Parts->show();
        QVERIFY(label->isVisible());
    }

    void disabledAfterLoadingDisablesTheLabel()
    {
        QWidget host;
        TSpinEdit field(&host);
        field.SetLabelCaption(QStringLiteral("x"));
        field.setEnabled(false);
        field.Loaded();
        QVERIFY(!field.EditLabel()->isEnabled());
    }

    // The 9 x 6 glyphs: the tip row of the up arrow is one pixel, its base seven.
    void buttonGlyphs_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void buttonGlyphs()
    {
        QFETCH(bool, enabled);
        Parts->setEnabled(enabled);
        const QImage up = Parts->Buttons()->UpButton()->grab().toImage();
        const QImage down = Parts->Buttons()->DownButton()->grab().toImage();
        // Glyph at ((15 - 9) / 2, (9 - 6) / 2) = (3, 1) in each 15 x 9 button.
        const QColor ink =
            enabled ? QColor(Qt::black) : Parts->palette().color(QPalette::Disabled, QPalette::Dark);
        QCOMPARE(up.pixelColor(7, 2), ink);    // tip of the up arrow
        QCOMPARE(up.pixelColor(4, 5), ink);    // left end of its base
        QVERIFY(up.pixelColor(3, 5) != ink);   // just outside the base
        QCOMPARE(down.pixelColor(7, 5), ink);  // tip of the down arrow
        QCOMPARE(down.pixelColor(10, 2), ink); // right end of its base
        QVERIFY(down.pixelColor(7, 1) != ink); // the empty row above
    }

    void version()
    {
        QCOMPARE(Parts->Version(), QStringLiteral("1.4.5.2"));
        QCOMPARE(Parts->PackedVersion(), 17040642u);
        Parts->SetVersion(QStringLiteral("9.9.9.9"));
        QCOMPARE(Parts->Version(), QStringLiteral("1.4.5.2"));
    }
};

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
