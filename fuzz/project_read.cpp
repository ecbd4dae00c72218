// Reads any bytes as a project file and its first line as a value typed for
// every setting, and checks what the project reader and the settings schema
// promise of every input: the settings read are already within their ranges
// (but the part count and start angle, which the window's fields bring in),
// the plan they describe can be drawn and laid out on the project's paper
// (pages, at most MaxPages, or a refusal and none), and a typed value the
// schema reads, once brought within its range, is in it.
// Needs no application object and no display.

#include "app/PageTexts.h"
#include "app/ProjectFile.h"
#include "plan/CuttingPlan.h"
#include "plan/SettingsSchema.h"
#include "settings/IniFiles.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool promise)
{
    if (!promise)
        abort();
}

bool InRange(const TSettingValues &values)
{
    for (const TSetting &s : SettingsSchema())
        if (s.ClampedOnRead && CheckRange(s, values))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TIniBytes ini(bytes);

    const TSettingValues read = ReadProjectSettings(ini);
    check(InRange(read));
    const TCuttingPlan plan(read.Template.Plan, read.Parts, read.StartAngle);
    (void)plan.Drawing();
    const TComposition composition = ComposePages(plan, read.Template.Page, PageTexts(plan));
    check(composition.Refusal ? composition.Pages.empty()
                              : !composition.Pages.empty() && composition.Pages.size() <= size_t(MaxPages));

    const qsizetype firstEnd = bytes.indexOf('\n');
    const QString typed =
        QString::fromUtf8(bytes.left(std::min<qsizetype>(firstEnd < 0 ? bytes.size() : firstEnd, 64)));
    for (const TSetting &s : SettingsSchema())
        for (TLengthUnit unit : {TLengthUnit::Millimetre, TLengthUnit::Centimetre, TLengthUnit::Inch}) {
            TSettingValues values = read;
            if (!ReadSetting(s, typed, unit, values)) {
                ClampSettings(values);
                check(InRange(values));
            }
        }
    return 0;
}
