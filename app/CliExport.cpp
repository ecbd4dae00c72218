#include "app/CliExport.h"

#include "app/CalibrationTexts.h"
#include "app/CliOutput.h"
#include "app/CliProject.h"
#include "app/CliTiers.h"
#include "app/PageTexts.h"
#include "app/PieCharts.h"
#include "app/PlanTexts.h"
#include "app/Project.h"
#include "app/SettingTexts.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "formats/PngWriter.h"
#include "plan/PlanExport.h"
#include "plan/ServingsPlanner.h"

#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>

namespace {

QString Dashed(const TSetting &setting, const QString &given)
{
    const bool negated = setting.Kind == TSettingKind::Flag && given == QLatin1String("0");
    return QStringLiteral("--") + (negated ? QStringLiteral("no-") : QString()) + setting.Option;
}

[[noreturn]] void Refuse(const TSetting &setting, const QString &why)
{
    throw Exception(QCoreApplication::translate("CliExport", "Valeur refusée pour --%1\u00a0: %2")
                        .arg(setting.Option, why));
}

// The option given for the setting, its own or one that covers it (the
// portion's for its custom sizes); nullptr when none.
const TGivenSetting *GivenFor(const TCommandLine &line, TSettingId id)
{
    for (const TGivenSetting &g : line.Settings) {
        const TSetting &s = Setting(g.Id);
        if (g.Id == id || std::find(s.Covers.begin(), s.Covers.end(), id) != s.Covers.end())
            return &g;
    }
    return nullptr;
}

// The options that only a layout other than the plan's takes.
void CheckLayoutOptions(const TCommandLine &line, const TPlanSettings &plan)
{
    const bool rings = plan.Layout == TPlanLayout::Rings;
    for (const TGivenSetting &g : line.Settings) {
        const TSetting &s = Setting(g.Id);
        if (rings && g.Id == TSettingId::Parts)
            throw EUsageError(QCoreApplication::translate("CliExport",
                                                          "L'option %1 ne s'applique pas à une découpe en "
                                                          "anneaux\u00a0: le plan compte ses parts.")
                                  .arg(Dashed(s, g.Text)));
        const bool ringsOnly = g.Id == TSettingId::RingWidth || g.Id == TSettingId::PortionWidth ||
                               g.Id == TSettingId::Stagger || g.Id == TSettingId::Portion;
        if (!rings && ringsOnly)
            throw EUsageError(
                QCoreApplication::translate(
                    "CliExport", "L'option %1 ne s'applique qu'à une découpe en anneaux (--layout anneaux).")
                    .arg(Dashed(s, g.Text)));
    }
}

// The correction --correction asks for (none without it); its rulers are
// within their range.
TPrinterCorrection CorrectionOf(const TSettingValues &values)
{
    return MeasuredCorrection(values.MeasuredHorizontal, values.MeasuredVertical).Correction;
}

// The options that only a round cake takes, or only another shape: a cake
// of another shape has its dimensions, is cut in its own rows or bands of
// the portion and is not turned.
void CheckShapeOptions(const TCommandLine &line, const TPlanSettings &plan)
{
    const bool round = plan.Shape == TCakeShape::Round;
    for (const TGivenSetting &g : line.Settings) {
        const TSetting &s = Setting(g.Id);
        if (round && g.Id == TSettingId::Length)
            throw EUsageError(QCoreApplication::translate(
                                  "CliExport", "L'option %1 ne s'applique pas à un gâteau rond\u00a0: donnez "
                                               "son diamètre (--diameter).")
                                  .arg(Dashed(s, g.Text)));
        const bool roundOnly = g.Id == TSettingId::Diameter || g.Id == TSettingId::Parts ||
                               g.Id == TSettingId::StartAngle || g.Id == TSettingId::Layout ||
                               g.Id == TSettingId::RingWidth || g.Id == TSettingId::PortionWidth ||
                               g.Id == TSettingId::Stagger || g.Id == TSettingId::CentreCircle ||
                               g.Id == TSettingId::Strip || g.Id == TSettingId::Shares;
        if (!round && roundOnly)
            throw EUsageError(
                QCoreApplication::translate("CliExport",
                                            "L'option %1 ne s'applique qu'à un gâteau rond (--shape rond).")
                    .arg(Dashed(s, g.Text)));
    }
}

// The drawing area as the main window sets it up, side x side pixels.
void SetUpDrawingArea(TChart &chart, const TSettingValues &values)
{
    SetUpPieChart(chart, clWhite);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*pie, false);
    AddSlices(*pie, values.Parts, WedgeShares(values.Template.Plan));
    pie->SetRotationAngle(values.StartAngle);
    chart.resize(values.PictureSize, values.PictureSize);
}

// Whether both names lead to the same existing file (links followed).
bool SameFile(const QString &a, const QString &b)
{
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

TExportValues ExportValues(const TCommandLine &line)
{
    TProject project;
    if (!line.ProjectFile.isEmpty())
        LoadProjectFile(project, line.ProjectFile);
    TExportValues result;
    TSettingValues &v = result.Settings;
    v.Parts = project.PartsCount();
    v.StartAngle = project.StartAngle();
    v.Template = project.TemplateSettings();
    ClampSettings(v);

    // The unit first: the other lengths' bare numbers are in it. Without
    // --unit, a diameter or dimensions typed with their unit ("16in",
    // "18x12in": the last length's) set it.
    for (const TSettingId id : {TSettingId::Diameter, TSettingId::Length})
        if (const QString *typed = line.Given(id); typed && !line.Given(TSettingId::Unit))
            if (const std::optional<TLengthUnit> unit = TypedUnit(
                    typed->section(u'x', -1, -1, QString::SectionCaseInsensitiveSeps).section(u'×', -1)))
                v.Template.Plan.Unit = *unit;
    std::vector<TGivenSetting> given = line.Settings;
    std::stable_partition(given.begin(), given.end(),
                          [](const TGivenSetting &g) { return g.Id == TSettingId::Unit; });
    for (const TGivenSetting &g : given) {
        const TSetting &s = Setting(g.Id);
        if (const auto refusal = ReadSetting(s, g.Text, v.Template.Plan.Unit, v))
            Refuse(s, RefusalText(*refusal, v.Template.Plan.Unit));
    }
    TPlanSettings &plan = v.Template.Plan;
    const bool round = plan.Shape == TCakeShape::Round;
    if (line.Command == TCommand::Plan || IsTemplateFormat(line.Format))
        CheckShapeOptions(line, plan);
    if (line.Command == TCommand::Export && IsTemplateFormat(line.Format) && round)
        CheckLayoutOptions(line, plan);
    if (line.Command == TCommand::Export && plan.Layout == TPlanLayout::Rings &&
        line.Given(TSettingId::Shares))
        throw EUsageError(QCoreApplication::translate("CliExport",
                                                      "L'option %1 ne s'applique qu'à une découpe en "
                                                      "parts (--layout parts) : un anneau a des parts "
                                                      "égales.")
                              .arg(Dashed(Setting(TSettingId::Shares), QString())));
    // A part count given cuts equal parts, whatever the project's shares.
    if (line.Given(TSettingId::Parts) && !line.Given(TSettingId::Shares))
        plan.Shares.clear();
    result.Portion = PresetSize(v.Template.Portion, v.Template.CustomPortion, v.Template.Plan.Unit);
    const QString *layout = line.Given(TSettingId::Layout);
    if ((layout && plan.Layout == TPlanLayout::Rings) || line.Given(TSettingId::Portion) || !round) {
        if (!line.Given(TSettingId::RingWidth))
            plan.RingWidth = result.Portion.Length;
        if (!line.Given(TSettingId::PortionWidth))
            plan.PortionWidth = result.Portion.Width;
    }
    // Rings asked for, or a shape, are numbered unless --no-numbers says
    // otherwise.
    if ((layout || line.Given(TSettingId::Shape)) && !line.Given(TSettingId::Numbers) &&
        NumberedByDefault(plan))
        plan.Numbers = true;

    // A value given out of its range is refused; the project's, which a
    // given one may have put out of range (a ring wider than a smaller
    // cake's radius), are brought in.
    for (const TSetting &s : SettingsSchema()) {
        const TGivenSetting *g = GivenFor(line, s.Id);
        if (!g) {
            ClampSetting(s, v);
        } else if (std::optional<TSettingRefusal> refusal = CheckRange(s, v)) {
            refusal->Text = g->Text;
            Refuse(Setting(g->Id), RefusalText(*refusal, plan.Unit));
        }
    }
    result.Portion = PresetSize(v.Template.Portion, v.Template.CustomPortion, plan.Unit);
    return result;
}

void WriteExport(const QString &fileName, TExportFormat format, const TExportValues &values)
{
    const TSettingValues &v = values.Settings;
    if (WriteTieredExport(fileName, format, values))
        return;
    if (IsTemplateFormat(format)) {
        const TCuttingPlan plan(v.Template.Plan, v.Parts, v.StartAngle);
        if (format == TExportFormat::Pdf)
            ExportPlanPdf(ComposedPages(plan, v.Template.Page), PdfTitle(), fileName, CorrectionOf(v));
        else if (format == TExportFormat::Svg)
            ExportPlanSvg(plan, v.Template.File, fileName);
        else
            ExportPlanDxf(plan, v.Template.File, fileName);
        return;
    }
    TChart chart;
    SetUpDrawingArea(chart, v);
    if (format == TExportFormat::Bmp)
        chart.SaveToBitmapFile(fileName);
    else if (format == TExportFormat::Png)
        WritePngFile(fileName, chart.ChartCreateBitmap(clWhite, chart.GetRectangle()));
    else if (format == TExportFormat::Wmf)
        chart.SaveToMetafile(fileName);
    else
        chart.SaveToMetafileRect(true, fileName, chart.GetRectangle());
}

int RunExport(const TCommandLine &line)
{
    return RunCommand([&] {
        const TExportValues values = ExportValues(line);
        if (!line.ProjectFile.isEmpty() && SameFile(line.ExportFile, line.ProjectFile))
            throw Exception(QCoreApplication::translate(
                                "CliExport", "L'export remplacerait le projet «\u00a0%1\u00a0» qu'il "
                                             "lit\u00a0: choisissez un autre nom de fichier.")
                                .arg(line.ProjectFile));
        WriteExport(line.ExportFile, line.Format, values);
    });
}

int RunCalibrationPage(const TCommandLine &line)
{
    return RunCommand([&] {
        const TSettingValues v = ExportValues(line).Settings;
        const TPrinterCorrection correction = CorrectionOf(v);
        const TCalibrationPage page =
            ComposedCalibrationPage(v.Template.Page.PageSize, QString(), correction);
        ExportPlanPdf(page.Composition, CalibrationTitle(), line.ExportFile, correction);
    });
}

int RunPlan(const TCommandLine &line)
{
    return RunCommand([&] {
        const TExportValues values = ExportValues(line);
        if (PrintTierPlan(line, values))
            return;
        // A share list cuts wedges, whatever the diameter.
        const TPlanSettings &base = values.Settings.Template.Plan;
        TPlanSettings wedges = base;
        wedges.Layout = TPlanLayout::Wedges;
        const int start = values.Settings.StartAngle;
        const bool shares = !WedgeShares(wedges).empty();
        const TCuttingPlan plan =
            shares ? TCuttingPlan(wedges, MinParts, start) : ProposedPlan(base, values.Portion, start);
        QStringList lines;
        if (!shares && base.Shape == TCakeShape::Round)
            lines << ProposalReasonLine(plan.Settings().Diameter, values.Portion, base.Unit);
        lines += PlanSummaryLines(plan);
        PrintOutput(lines.join(u'\n') + u'\n');
    });
}
