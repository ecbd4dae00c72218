#include "platform/IntConvert.h"

#include <QTest>

// The conversion is shared by the INI store and the spin edit; the INI store's
// tests read it through files, these read it directly.
class TestIntConvert : public QObject {
    Q_OBJECT
private slots:
    void convert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << true << 12;
        QTest::newRow("leading zeros") << "0012" << true << 12;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("leading blanks") << "   5" << true << 5;
        QTest::newRow("tab not skipped") << "\t5" << false << 0;
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("0x") << "0x1F" << true << 31;
        QTest::newRow("X") << "X1f" << true << 31;
        QTest::newRow("dollar negated") << "-$10" << true << -16;
        QTest::newRow("all ones") << "$FFFFFFFF" << true << -1;
        QTest::newRow("sign bit") << "$80000000" << true << int(0x80000000u);
        QTest::newRow("nine hex digits") << "$100000000" << false << 0;
        QTest::newRow("hex leading zeros free") << "$000000001F" << true << 31;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("over max") << "2147483648" << false << 0;
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("eleven digits") << "12345678901" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("lone dollar") << "$" << false << 0;
        QTest::newRow("lone 0x") << "0x" << false << 0;
        QTest::newRow("lone sign") << "-" << false << 0;
        QTest::newRow("space after sign") << "- 5" << false << 0;
        QTest::newRow("two signs") << "--5" << false << 0;
        QTest::newRow("hex without prefix") << "1F" << false << 0;
        QTest::newRow("trailing garbage") << "12abc" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("superscript two") << QString(QChar(0x00B2)) << false << 0;
    }
    void convert()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const std::optional<int> result = TryStrToInt(text);
        QCOMPARE(result.has_value(), ok);
        if (ok)
            QCOMPARE(*result, value);
    }
};

QTEST_APPLESS_MAIN(TestIntConvert)
#include "tst_intconvert.moc"
