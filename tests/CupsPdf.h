#pragma once

// Jobs printed on the cups-pdf virtual printer, whose PDF is what a
// person's printer would receive. scripts/with-cups sets up the queues as
// root around the command it runs; without them a test fails, unless
// TRANCHEL_CUPS_OPTIONAL=1 says the machine has no CUPS.

#include "tests/PlanOracles.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

namespace cupspdf {

// Where cups-pdf puts this user's jobs: its Out setting, ${HOME}/PDF with
// the home of the user's password entry (not $HOME).
inline QString Folder()
{
    const passwd *pw = getpwuid(getuid());
    return QDir(QString::fromLocal8Bit(pw ? pw->pw_dir : "/")).filePath(QStringLiteral("PDF"));
}

// The PDF files in Folder() matching nameFilter ("*.pdf").
inline QStringList Jobs(const QString &nameFilter)
{
    return QDir(Folder()).entryList({nameFilter}, QDir::Files);
}

// The first PDF cups-pdf writes matching nameFilter and not in known, once
// it is whole; empty after two minutes without it.
inline QString WaitForPdf(const QString &nameFilter, const QStringList &known = {})
{
    const QDir folder(Folder());
    qint64 lastSize = -1;
    for (int i = 0; i < 600; ++i) {
        QStringList found = Jobs(nameFilter);
        for (const QString &old : known)
            found.removeAll(old);
        if (!found.isEmpty()) {
            const QString path = folder.filePath(found.first());
            const qint64 size = QFileInfo(path).size();
            if (size > 0 && size == lastSize && planoracle::Output("pdfinfo", {path}))
                return path;
            lastSize = size;
        }
        QTest::qWait(200);
    }
    return {};
}

// Why the queue cannot be printed on (it is missing), empty when it can.
inline QString MissingQueue(const QString &queue)
{
    if (!QPrinterInfo::printerInfo(queue).isNull())
        return {};
    return QStringLiteral("no CUPS queue \"%1\" (scripts/with-cups sets it up as root)").arg(queue);
}

} // namespace cupspdf

// Skips the test on a machine that says it has no CUPS
// (TRANCHEL_CUPS_OPTIONAL=1) and fails it elsewhere, when the queue is
// missing.
#define CUPSPDF_REQUIRE_QUEUE(queue)                                                                         \
    do {                                                                                                     \
        const QString missing = cupspdf::MissingQueue(queue);                                                \
        if (!missing.isEmpty()) {                                                                            \
            if (qEnvironmentVariable("TRANCHEL_CUPS_OPTIONAL") == QLatin1String("1"))                        \
                QSKIP(qPrintable(missing + QStringLiteral("; TRANCHEL_CUPS_OPTIONAL=1")));                   \
            QFAIL(qPrintable(missing + QStringLiteral("; set TRANCHEL_CUPS_OPTIONAL=1 on a machine without " \
                                                      "CUPS")));                                             \
        }                                                                                                    \
    } while (false)
