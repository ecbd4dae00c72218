#include "app/TierTexts.h"

#include "app/PageTexts.h"
#include "app/PlanTexts.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

QString TierName(int index, int count)
{
    const QString n = QString::number(index + 1);
    if (count > 1 && index == 0)
        return QCoreApplication::translate("TierTexts", "Étage %1 (bas)").arg(n);
    if (count > 1 && index == count - 1)
        return QCoreApplication::translate("TierTexts", "Étage %1 (haut)").arg(n);
    return QCoreApplication::translate("TierTexts", "Étage %1").arg(n);
}

QString TierCakeText(const TPlanSettings &tier)
{
    if (tier.Shape == TCakeShape::Round)
        return QCoreApplication::translate("TierTexts", "rond de %1")
            .arg(FormatLength(tier.Diameter, tier.Unit));
    return ShapedCakeText(tier);
}

QString StackSizesText(const std::vector<TTier> &tiers, TLengthUnit unit)
{
    QStringList sizes;
    for (const TTier &t : tiers) {
        sizes << FormatLengthValue(t.Length, unit) +
                     (HasTwoSides(t.Shape) ? QStringLiteral(" × ") + FormatLengthValue(t.Width, unit)
                                           : QString());
    }
    return sizes.join(QStringLiteral(" / ")) + u'\u00a0' + UnitSymbol(unit);
}

QString ProposalLine(const TStackProposal &proposal, const TPlanSettings &base)
{
    const int n = int(proposal.Tiers.size());
    const QString tiers = n > 1 ? QCoreApplication::translate("TierTexts", "%1 étages").arg(n)
                                : QCoreApplication::translate("TierTexts", "1 étage");
    return QCoreApplication::translate("TierTexts", "%1 %2 %3, %4 de plus : %5",
                                       "tier count, shape, sizes, surplus, servings")
        .arg(tiers, ShapeName(base.Shape).toLower(), StackSizesText(proposal.Tiers, base.Unit),
             QString::number(proposal.Surplus), PartsText(proposal.Servings));
}

QStringList StackPlanLines(const TStackPlan &stack)
{
    QStringList lines;
    const int count = int(stack.Plans.size());
    for (int i = 0; i < count; ++i) {
        const TCuttingPlan &plan = stack.Plans[size_t(i)];
        const QString tier = TierName(i, count) + QStringLiteral(", ") + TierCakeText(plan.Settings());
        if (stack.TopKept && i == count - 1) {
            lines << QCoreApplication::translate("TierTexts", "%1 : gardé entier").arg(tier);
            continue;
        }
        lines << QCoreApplication::translate("TierTexts", "%1 : %2").arg(tier, PartsText(plan.Parts()));
        QStringList planLines = PlanSummaryLines(plan);
        planLines.removeLast();
        for (const QString &line : planLines)
            lines << QStringLiteral("  ") + line;
    }
    lines << QCoreApplication::translate("ServingsPlanner", "Total : %1").arg(PartsText(stack.Total));
    return lines;
}

TTierSummaryTexts TierSummaryTexts(const TStackPlan &stack)
{
    TTierSummaryTexts texts;
    const int count = int(stack.Plans.size());
    texts.Title = count > 1 ? QCoreApplication::translate("TierTexts", "Pièce montée de %1 étages").arg(count)
                            : QCoreApplication::translate("TierTexts", "Gâteau d'un étage");
    QStringList order;
    for (int i = count - 1; i >= 0; --i) {
        const TCuttingPlan &plan = stack.Plans[size_t(i)];
        const bool kept = stack.TopKept && i == count - 1;
        texts.TierLines.push_back(
            {TierName(i, count), TierCakeText(plan.Settings()),
             kept ? QCoreApplication::translate("TierTexts", "gardé entier") : PartsText(plan.Parts())});
        if (!kept)
            order << TierName(i, count);
    }
    std::reverse(texts.TierLines.begin(), texts.TierLines.end());
    texts.Lines << QCoreApplication::translate("ServingsPlanner", "Total : %1").arg(PartsText(stack.Total));
    texts.Lines << QCoreApplication::translate("TierTexts", "Ordre de découpe, l'étage du haut d'abord : %1.")
                       .arg(order.join(QStringLiteral(", ")));
    texts.Lines << QCoreApplication::translate("TierTexts",
                                               "Les gabarits des étages suivent, chacun sur ses pages.");
    return texts;
}

std::vector<TComposition> TieredCompositions(const TStackPlan &stack, const TPageOptions &options)
{
    std::vector<TComposition> parts{ComposeTierSummary(stack, options, TierSummaryTexts(stack))};
    const int count = int(stack.Plans.size());
    for (int i = 0; i < count; ++i) {
        const TCuttingPlan &plan = stack.Plans[size_t(i)];
        TPageTexts texts = PageTexts(plan);
        texts.Title = TierName(i, count) + QStringLiteral(" — ") + texts.Title;
        TComposition c = ComposePages(plan, options, texts);
        if (c.Refusal)
            throw Exception(PageRefusalText(*c.Refusal));
        parts.push_back(std::move(c));
    }
    return parts;
}

QString TierFileName(const QString &fileName, int index)
{
    const QFileInfo info(fileName);
    const QString name = info.completeBaseName() + u'-' + QString::number(index + 1) + u'.' + info.suffix();
    return info.path() == QLatin1String(".") && !fileName.startsWith(QLatin1String("./"))
               ? name
               : info.path() + u'/' + name;
}
