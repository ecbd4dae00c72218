#include "plan/Tiers.h"

#include "plan/CakeSize.h"
#include "plan/ServingsPlanner.h"
#include "plan/SettingsSchema.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// One tier's text before its unit is known: its lengths as written, and its
// shape.
struct TTypedTier {
    QString Size;
    TCakeShape Shape = TCakeShape::Round;
};

std::optional<TCakeShape> ShapeOfWord(const QString &text)
{
    const QString folded = FoldedWord(text);
    for (const TSettingWord &w : Setting(TSettingId::Shape).Words)
        for (const QString &spelling : w.Spellings)
            if (folded == FoldedWord(spelling))
                return TCakeShape(w.Value);
    return std::nullopt;
}

// The unit written after a length, with the blanks before it; empty when
// the text ends with its number.
QString UnitAtEnd(const QString &size)
{
    static const QRegularExpression unit(QStringLiteral("[^0-9.\\s]+\\s*$"));
    return unit.match(size.trimmed()).captured();
}

// The tier's lengths, each without a unit of its own taking `unit`.
std::optional<TTier> ReadTier(const TTypedTier &typed, const QString &unit, TLengthUnit bareUnit)
{
    static const QRegularExpression times(QStringLiteral("[xX\u00D7]"));
    const QStringList sides = typed.Size.split(times);
    if (sides.size() > 2 || (sides.size() == 2) != HasTwoSides(typed.Shape))
        return std::nullopt;
    std::vector<double> mm;
    for (const QString &side : sides) {
        const QString written = UnitAtEnd(side).isEmpty() ? side.trimmed() + unit : side;
        const std::optional<double> length = ParseLength(written, bareUnit);
        if (!length)
            return std::nullopt;
        mm.push_back(*length);
    }
    return TTier{typed.Shape, mm.front(), mm.back()};
}

double LongSide(const TTier &tier)
{
    return CakeExtent(TierSettings({}, tier)).width();
}

} // namespace

bool HasTwoSides(TCakeShape shape)
{
    return shape == TCakeShape::Rectangle || shape == TCakeShape::Oval;
}

TPlanSettings TierSettings(const TPlanSettings &base, const TTier &tier)
{
    TPlanSettings s = base;
    s.Shape = tier.Shape;
    s.Diameter = tier.Length;
    s.Length = tier.Length;
    s.Width = tier.Width;
    return s;
}

bool IsStack(const std::vector<TTier> &tiers)
{
    if (tiers.empty() || tiers.size() > size_t(MaxTiers))
        return false;
    const auto inRange = [](double x) { return x >= MinDiameter && x <= MaxDiameter; };
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (!inRange(tiers[i].Length) || !inRange(tiers[i].Width))
            return false;
        if (i == 0)
            continue;
        const QSizeF under = CakeExtent(TierSettings({}, tiers[i - 1]));
        const QSizeF over = CakeExtent(TierSettings({}, tiers[i]));
        if (over.width() >= under.width() || over.height() >= under.height())
            return false;
    }
    return true;
}

std::optional<std::vector<TTier>> ReadTiers(const QString &text, TLengthUnit bareUnit)
{
    const QStringList items = text.split(u',');
    std::vector<TTypedTier> typed;
    for (const QString &item : items) {
        const QStringList parts = item.split(u':');
        if (parts.size() > 2)
            return std::nullopt;
        TTypedTier t{parts[0].trimmed()};
        if (parts.size() == 2) {
            const std::optional<TCakeShape> shape = ShapeOfWord(parts[1]);
            if (!shape)
                return std::nullopt;
            t.Shape = *shape;
        }
        typed.push_back(t);
    }
    // "15,20,25cm": the unit after the last tier is the bare numbers'.
    const QString unit = UnitAtEnd(typed.back().Size);
    std::vector<TTier> tiers;
    for (const TTypedTier &t : typed) {
        const std::optional<TTier> tier = ReadTier(t, unit, bareUnit);
        if (!tier)
            return std::nullopt;
        tiers.push_back(*tier);
    }
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const TTier &a, const TTier &b) { return LongSide(a) > LongSide(b); });
    if (!IsStack(tiers))
        return std::nullopt;
    return tiers;
}

QString TiersText(const std::vector<TTier> &tiers)
{
    const auto number = [](double x) {
        return QString::number(x, 'g', QLocale::FloatingPointShortest) + QStringLiteral("mm");
    };
    QStringList items;
    for (const TTier &t : tiers) {
        QString size = number(t.Length);
        if (HasTwoSides(t.Shape))
            size += u'x' + number(t.Width);
        items << size + u':' + Setting(TSettingId::Shape).Words[size_t(t.Shape)].Spellings.front();
    }
    return items.join(u',');
}

TStackPlan PlanStack(const TPlanSettings &base, const std::vector<TTier> &tiers, const TPortionSize &portion,
                     bool keepTop)
{
    TStackPlan stack;
    stack.TopKept = keepTop && !tiers.empty();
    for (const TTier &tier : tiers) {
        stack.Plans.push_back(ProposedPlan(TierSettings(base, tier), portion));
        stack.Total += stack.Plans.back().Parts();
    }
    if (stack.TopKept)
        stack.Total -= stack.Plans.back().Parts();
    return stack;
}

int PortionsNeeded(int guests, int reservePercent)
{
    return int(std::ceil(double(guests) * (100 + reservePercent) / 100 - 1e-9));
}

TTier StandardTier(const TPlanSettings &base, double size)
{
    TTier tier{base.Shape, size, size};
    if (HasTwoSides(base.Shape)) {
        const double ratio = std::min(base.Length, base.Width) / std::max(base.Length, base.Width);
        tier.Width = std::round(size * ratio);
    }
    return tier;
}

std::vector<double> StandardSizes(TLengthUnit unit)
{
    std::vector<double> sizes;
    if (unit == TLengthUnit::Inch) {
        for (int inches = 6; inches <= 24; inches += 2) {
            sizes.push_back(inches * MmPerInch);
            if (inches == 8)
                sizes.push_back(9 * MmPerInch);
        }
        return sizes;
    }
    for (int cm = 10; cm <= 60; cm += 5)
        sizes.push_back(cm * 10.0);
    return sizes;
}

std::vector<TStackProposal> ProposeStacks(const TTierRequest &request)
{
    const std::vector<double> sizes = StandardSizes(request.Base.Unit);
    const int n = int(sizes.size());
    // Every size's servings, planned once.
    std::vector<int> servings;
    std::vector<TTier> tiers;
    for (double size : sizes) {
        tiers.push_back(StandardTier(request.Base, size));
        servings.push_back(ProposedPlan(TierSettings(request.Base, tiers.back()), request.Portion).Parts());
    }
    const int need = PortionsNeeded(request.Guests, request.Reserve);

    // Every stack, as the indices of its sizes from the bottom, each smaller
    // than the one before: the subsets of at most MaxTiers sizes.
    std::vector<TStackProposal> all;
    std::vector<int> chosen;
    const auto visit = [&](auto &&self, int below) -> void {
        if (!chosen.empty()) {
            int total = 0;
            for (int i : chosen)
                total += servings[size_t(i)];
            if (request.KeepTop)
                total -= servings[size_t(chosen.back())];
            if (total >= need) {
                TStackProposal p{{}, total, total - need};
                for (int i : chosen)
                    p.Tiers.push_back(tiers[size_t(i)]);
                all.push_back(p);
            }
        }
        if (int(chosen.size()) == MaxTiers)
            return;
        for (int i = below - 1; i >= 0; --i) {
            chosen.push_back(i);
            self(self, i);
            chosen.pop_back();
        }
    };
    visit(visit, n);

    const auto closer = [](const TStackProposal &a, const TStackProposal &b) {
        if (a.Surplus != b.Surplus)
            return a.Surplus < b.Surplus;
        if (a.Tiers.size() != b.Tiers.size())
            return a.Tiers.size() < b.Tiers.size();
        return a.Tiers.front().Length < b.Tiers.front().Length;
    };
    std::stable_sort(all.begin(), all.end(), closer);
    std::vector<TStackProposal> proposals;
    std::vector<bool> taken(all.size(), false);
    for (size_t count = 1; count <= size_t(MaxTiers); ++count)
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].Tiers.size() == count) {
                proposals.push_back(all[i]);
                taken[i] = true;
                break;
            }
    for (size_t i = 0; i < all.size() && int(proposals.size()) < MinProposals; ++i)
        if (!taken[i])
            proposals.push_back(all[i]);
    std::stable_sort(proposals.begin(), proposals.end(), closer);
    return proposals;
}
