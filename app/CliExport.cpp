// The --export and --plan commands: the project's values and the options'
// overrides, then one picture written whole or the plan printed, without a
// window.
#include "app/CliExport.h"

#include "app/CliProject.h"
#include "app/CommandLine.h"
#include "app/PageTexts.h"
#include "app/PieCharts.h"
#include "app/Project.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "plan/Length.h"
#include "plan/PlanExport.h"
#include "platform/Exceptions.h"
#include "platform/FileWriter.h"
#include "platform/IntConvert.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <algorithm>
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

constexpr std::array<std::pair<const char *, TPlanLayout>, 2> Layouts{{
    {"parts", TPlanLayout::Wedges},
    {"anneaux", TPlanLayout::Rings},
}};

[[noreturn]] void Refuse(const char *option, const QString &why)
{
    throw Exception(QCoreApplication::translate("CliExport", "Valeur refusée pour --%1\u00a0: %2")
                        .arg(QLatin1String(option), why));
}

// An integer option clamped to [min, max] as the window's fields clamp
// them; a whole number too large for the fields' integers is held at the
// bound on its side, anything else is refused.
int ClampedInteger(const char *option, const QString &text, int min, int max)
{
    if (const std::optional<int> value = TryStrToInt(text))
        return std::clamp(*value, min, max);
    static const QRegularExpression wholeNumber(QStringLiteral("^ *([+-]?)[0-9]+$"));
    const QRegularExpressionMatch match = wholeNumber.match(text);
    if (!match.hasMatch())
        Refuse(option,
               QCoreApplication::translate("CliExport", "«\u00a0%1\u00a0» n'est pas un nombre entier.")
                   .arg(text));
    return match.captured(1) == QLatin1String("-") ? min : max;
}

// The drawing area as the main window sets it up, side x side pixels.
void SetUpDrawingArea(TChart &chart, const TExportValues &values)
{
    SetUpPieChart(chart, clWhite);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*pie, false);
    for (int i = 0; i < values.Parts; ++i)
        pie->AddPie(100.0, QString(), clAutoColor);
    pie->SetRotationAngle(values.StartAngle);
    chart.resize(values.Size, values.Size);
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Exception(QCoreApplication::translate("CliExport", "Impossible de coder l'image PNG\u00a0: %1.")
                            .arg(writer.errorString()));
    return bytes;
}

// A command's body with its failures told on standard error: the exit status.
template <class F> int Run(F &&body)
{
    try {
        body();
    } catch (const Exception &e) {
        PrintError(e.Message());
        return ExitFailure;
    } catch (const std::bad_alloc &) {
        PrintError(QCoreApplication::translate("CliExport", "Mémoire insuffisante pour cette image."));
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace

std::optional<TExportFormat> ExportFormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &[extension, format] : Extensions)
        if (suffix == QLatin1String(extension))
            return format;
    return std::nullopt;
}

QString ExportExtensions()
{
    QStringList list;
    for (const auto &entry : Extensions)
        list << QStringLiteral(".") + QLatin1String(entry.first);
    return list.join(QStringLiteral(", "));
}

bool IsTemplateFormat(TExportFormat format)
{
    return format == TExportFormat::Pdf || format == TExportFormat::Svg || format == TExportFormat::Dxf;
}

std::optional<TPlanLayout> LayoutOf(const QString &text)
{
    for (const auto &[name, layout] : Layouts)
        if (text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return layout;
    return std::nullopt;
}

QString LayoutNames()
{
    QStringList list;
    for (const auto &entry : Layouts)
        list << QLatin1String(entry.first);
    return list.join(QStringLiteral(", "));
}

TExportValues ExportValues(const TCommandLine &line)
{
    TProject project;
    if (!line.ProjectFile.isEmpty())
        LoadProjectFile(project, line.ProjectFile);
    TExportValues values;
    values.Template = project.TemplateSettings();
    values.Parts = std::clamp(project.PartsCount(), MinParts, MaxParts);
    values.StartAngle = std::clamp(project.StartAngle(), 0, 359);
    if (line.Parts)
        values.Parts = ClampedInteger("parts", *line.Parts, MinParts, MaxParts);
    if (line.Angle)
        values.StartAngle = ClampedInteger("angle", *line.Angle, 0, 359);
    if (line.Size)
        values.Size = ClampedInteger("size", *line.Size, MinExportSize, MaxExportSize);
    if (line.Diameter) {
        const std::optional<double> mm = ParseLength(*line.Diameter, values.Template.Plan.Unit);
        if (!mm)
            Refuse("diameter", LengthNotUnderstood(*line.Diameter));
        values.Template.Plan.Diameter = *mm;
    }
    values.Portion = PresetSize(values.Template.Portion, values.Template.CustomPortion);
    if (line.Portion) {
        const std::optional<TPortionSize> portion = ParsePortion(*line.Portion, values.Template.Plan.Unit);
        if (!portion)
            Refuse("portion", QCoreApplication::translate(
                                  "CliExport", "«\u00A0%1\u00A0» n'est pas une portion\u00A0: mariage, "
                                               "fete, genereuse ou longueur x largeur (5x2.5, 50mmx25mm).")
                                  .arg(*line.Portion));
        values.Portion = *portion;
    }
    values.Portion = Clamped(values.Portion);
    if (line.Layout) {
        TPlanSettings &plan = values.Template.Plan;
        plan.Layout = LayoutOf(*line.Layout).value_or(plan.Layout);
        if (plan.Layout == TPlanLayout::Rings) {
            plan.RingWidth = values.Portion.Length;
            plan.PortionWidth = values.Portion.Width;
        }
    }
    values.Template.Plan = Clamped(values.Template.Plan);
    return values;
}

void WriteExport(const QString &fileName, TExportFormat format, const TExportValues &values)
{
    if (IsTemplateFormat(format)) {
        const TCuttingPlan plan(values.Template.Plan, values.Parts, values.StartAngle);
        if (format == TExportFormat::Pdf)
            ExportPlanPdf(ComposedPages(plan, values.Template.Page), PdfTitle(), fileName);
        else if (format == TExportFormat::Svg)
            ExportPlanSvg(plan, fileName);
        else
            ExportPlanDxf(plan, fileName);
        return;
    }
    TChart chart;
    SetUpDrawingArea(chart, values);
    if (format == TExportFormat::Bmp)
        chart.SaveToBitmapFile(fileName);
    else if (format == TExportFormat::Png)
        WriteWholeFile(fileName, PngBytes(chart.ChartCreateBitmap(clWhite, chart.GetRectangle())));
    else if (format == TExportFormat::Wmf)
        chart.SaveToMetafile(fileName);
    else
        chart.SaveToMetafileRect(true, fileName, chart.GetRectangle());
}

int RunExport(const TCommandLine &line)
{
    return Run([&] { WriteExport(line.ExportFile, *ExportFormatOf(line.ExportFile), ExportValues(line)); });
}

int RunPlan(const TCommandLine &line)
{
    return Run([&] {
        const TExportValues values = ExportValues(line);
        const TCuttingPlan plan = ProposedPlan(values.Template.Plan, values.Portion, values.StartAngle);
        PrintOutput(PlanSummaryLines(plan).join(u'\n') + u'\n');
    });
}
