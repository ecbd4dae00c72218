// Reads any bytes as a project file and its first line as a typed length and
// portion, and checks what the project reader promises of every file: the
// template settings it gives are already within their ranges (reading them
// again through Clamped changes nothing), the plan they describe can be drawn
// and laid out on the project's paper (pages, at most MaxPages, or a
// refusal and none), and a length or portion it accepts is a finite number
// of mm (its callers clamp it to their own range).
// Needs no application object and no display.

#include "app/PageTexts.h"
#include "app/ProjectTemplate.h"
#include "plan/CuttingPlan.h"
#include "plan/ServingsPlanner.h"
#include "settings/IniFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool promise)
{
    if (!promise)
        abort();
}

void checkLength(std::optional<double> mm)
{
    if (mm)
        check(std::isfinite(*mm));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TIniBytes ini(bytes);
    (void)ini.HasSection(QStringLiteral("CircleValues"));

    const TTemplateSettings settings = ReadTemplateSection(ini);
    check(Clamped(settings.Plan) == settings.Plan);
    check(Clamped(settings.CustomPortion) == settings.CustomPortion);
    const TCuttingPlan plan(
        settings.Plan, ini.ReadInteger(QStringLiteral("CircleValues"), QStringLiteral("PartsCount"), 10),
        ini.ReadInteger(QStringLiteral("CircleValues"), QStringLiteral("RotationAngle"), 0));
    (void)plan.Drawing();
    const TComposition composition = ComposePages(plan, settings.Page, PageTexts(plan));
    check(composition.Refusal ? composition.Pages.empty()
                              : !composition.Pages.empty() && composition.Pages.size() <= size_t(MaxPages));

    const qsizetype firstEnd = bytes.indexOf('\n');
    const QString typed =
        QString::fromUtf8(bytes.left(std::min<qsizetype>(firstEnd < 0 ? bytes.size() : firstEnd, 64)));
    for (TLengthUnit unit : {TLengthUnit::Millimetre, TLengthUnit::Centimetre, TLengthUnit::Inch}) {
        checkLength(ParseLength(typed, unit));
        if (const std::optional<TPortionSize> portion = ParsePortion(typed, unit)) {
            checkLength(portion->Length);
            checkLength(portion->Width);
        }
    }
    return 0;
}
