#include "app/ExportFormat.h"

#include "plan/SettingsSchema.h"

#include <QFileInfo>
#include <QStringList>
#include <array>

namespace {

constexpr std::array<std::pair<const char *, TExportFormat>, 7> Extensions{{
    {"bmp", TExportFormat::Bmp},
    {"png", TExportFormat::Png},
    {"wmf", TExportFormat::Wmf},
    {"emf", TExportFormat::Emf},
    {"pdf", TExportFormat::Pdf},
    {"svg", TExportFormat::Svg},
    {"dxf", TExportFormat::Dxf},
}};

} // namespace

std::optional<TExportFormat> ExportFormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &[extension, format] : Extensions)
        if (suffix == QLatin1String(extension))
            return format;
    return std::nullopt;
}

QString ExtensionOf(TExportFormat format)
{
    for (const auto &[extension, f] : Extensions)
        if (f == format)
            return QStringLiteral(".") + QLatin1String(extension);
    return {};
}

QString ExportExtensions()
{
    QStringList list;
    for (const auto &entry : Extensions)
        list << ExtensionOf(entry.second);
    return list.join(QStringLiteral(", "));
}

bool IsTemplateFormat(TExportFormat format)
{
    return format == TExportFormat::Pdf || format == TExportFormat::Svg || format == TExportFormat::Dxf;
}

unsigned UsesOf(TExportFormat format)
{
    if (!IsTemplateFormat(format))
        return UsePicture;
    return format == TExportFormat::Pdf ? UseTemplate | UsePages : UseTemplate | UseDrawing;
}
