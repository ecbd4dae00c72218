#include "app/PrinterCorrections.h"

#include "settings/IniFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString Section()
{
    return QStringLiteral("PrinterCorrections");
}

} // namespace

TPrinterCorrection LoadPrinterCorrection(const QString &prefsFile, const QString &printer)
{
    if (printer.isEmpty() || !QFileInfo(prefsFile).isFile())
        return {};
    const QStringList factors = TIniFile(prefsFile).ReadString(Section(), printer, QString()).split(u'x');
    if (factors.size() != 2)
        return {};
    bool okH = false, okV = false;
    const TPrinterCorrection c{factors[0].toDouble(&okH), factors[1].toDouble(&okV)};
    return okH && okV && IsAcceptable(c) ? c : TPrinterCorrection();
}

void SavePrinterCorrection(const QString &prefsFile, const QString &printer,
                           const TPrinterCorrection &correction)
{
    QDir().mkpath(QFileInfo(prefsFile).absolutePath());
    const auto number = [](double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); };
    TIniFile(prefsFile).WriteString(Section(), printer,
                                    number(correction.Horizontal) + u'x' + number(correction.Vertical));
}
