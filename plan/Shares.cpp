#include "plan/Shares.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

using TReason = TSharesRefusal::TReason;

// A weight: a decimal number (point or comma), a fraction "a/b" or one of
// the fraction characters.
const QString NumberPattern = QStringLiteral(
    "([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+|[0-9]+\\s*/\\s*[0-9]+|[\u00BD\u00BC\u00BE\u2153\u2154])");
// A name: a letter, then letters, blanks, apostrophes, dots and hyphens.
const QString NamePattern = QStringLiteral("(\\p{L}[\\p{L}\\p{M}'\u2019 .-]*?)");

QRegularExpression Pattern(const QString &pattern)
{
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::UseUnicodePropertiesOption |
                                  QRegularExpression::CaseInsensitiveOption);
}

// The non-blank items of a list and whether a comma is a decimal mark in
// them (the items are then separated by semicolons).
QStringList Items(const QString &text)
{
    const QChar separator = text.contains(u';') ? u';' : u',';
    QStringList items;
    for (const QString &item : text.split(separator))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

// The value of a text NumberPattern matched; nothing for a fraction over 0
// or a number too large for a double.
std::optional<double> Number(QString text)
{
    static const std::pair<QChar, double> fractions[]{
        {u'\u00BD', 0.5}, {u'\u00BC', 0.25}, {u'\u00BE', 0.75}, {u'\u2153', 1.0 / 3}, {u'\u2154', 2.0 / 3}};
    for (const auto &[c, value] : fractions)
        if (text == c)
            return value;
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    double value = 0;
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0)
        value = text.left(slash).toDouble() / text.mid(slash + 1).toDouble();
    else
        value = text.replace(u',', u'.').toDouble();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// A count of shares or guests: large numbers kept large, not wrapped.
long long Count(const QString &digits)
{
    if (digits.isEmpty())
        return 1;
    return std::llround(std::min(digits.toDouble(), 1e15));
}

// Checks one group and adds it to the list; false when it is refused.
bool AddGroup(TShareList &list, long long &total, const QString &item, long long count,
              std::optional<double> weight, const QString &name)
{
    if (!weight) {
        list.Refusal = TSharesRefusal{TReason::NotUnderstood, item};
        return false;
    }
    if (count <= 0 || *weight <= 0) {
        list.Refusal = TSharesRefusal{TReason::NotPositive, item};
        return false;
    }
    total += count;
    if (total > MaxShares) {
        list.Refusal = TSharesRefusal{TReason::TooMany, QString(), 0, total};
        return false;
    }
    list.Groups.push_back({int(count), *weight, name.trimmed()});
    return true;
}

// The shares of the groups read, or no shares when the list was refused.
TShareList Expanded(TShareList list)
{
    if (list.Refusal) {
        list.Groups.clear();
        return list;
    }
    for (const TShareGroup &g : list.Groups)
        list.Shares.insert(list.Shares.end(), size_t(g.Count),
                           TShare{g.Weight, g.Name.left(ShareLabelLetters)});
    return list;
}

} // namespace

TShareList ReadShares(const QString &text)
{
    static const QRegularExpression item =
        Pattern(QStringLiteral("(?:%1\\s*:?\\s*)?(?:([0-9]+)\\s*[x\u00D7*]\\s*)?%2\\s*(%)?")
                    .arg(NamePattern, NumberPattern));
    TShareList list;
    const QStringList items = Items(text);
    if (items.isEmpty() && !text.trimmed().isEmpty())
        list.Refusal = TSharesRefusal{TReason::NotUnderstood, text.trimmed()};
    long long total = 0;
    double percentSum = 0;
    for (qsizetype i = 0; i < items.size() && !list.Refusal; ++i) {
        const QRegularExpressionMatch m = item.match(items[i]);
        if (!m.hasMatch()) {
            list.Refusal = TSharesRefusal{TReason::NotUnderstood, items[i]};
            break;
        }
        const bool percent = m.capturedLength(4) > 0;
        if (i == 0)
            list.Percentages = percent;
        else if (percent != list.Percentages) {
            list.Refusal = TSharesRefusal{TReason::MixedPercent, items[i]};
            break;
        }
        const long long count = Count(m.captured(2));
        const std::optional<double> weight = Number(m.captured(3));
        if (AddGroup(list, total, items[i], count, weight, m.captured(1)))
            percentSum += double(count) * *weight;
    }
    // Percentages typed with a few decimals sum to 100 up to the rounding of
    // their binary values.
    if (!list.Refusal && list.Percentages && std::fabs(percentSum - 100) > 1e-6)
        list.Refusal = TSharesRefusal{TReason::PercentSum, QString(), percentSum};
    return Expanded(std::move(list));
}

std::vector<double> ShareBounds(const std::vector<TShare> &shares)
{
    double total = 0;
    for (const TShare &s : shares)
        total += s.Weight;
    std::vector<double> bounds{0};
    double sum = 0;
    for (size_t i = 0; i + 1 < shares.size(); ++i) {
        sum += shares[i].Weight;
        bounds.push_back(sum / total);
    }
    bounds.push_back(1);
    return bounds;
}

TShareList ReadGuests(const QString &text)
{
    static const QRegularExpression item =
        Pattern(QStringLiteral("([0-9]+)\\s*%1?\\s*(?:(?:\u00E0|a|at|de|of|x|\u00D7|\\*)\\s*%2\\s*(?:parts?|"
                               "portions?|shares?)?)?")
                    .arg(NamePattern, NumberPattern));
    TShareList list;
    const QStringList items = Items(text);
    if (items.isEmpty())
        list.Refusal = TSharesRefusal{TReason::Empty};
    long long total = 0;
    for (const QString &typed : items) {
        const QRegularExpressionMatch m = item.match(typed);
        if (!m.hasMatch()) {
            list.Refusal = TSharesRefusal{TReason::NotUnderstood, typed};
            break;
        }
        const std::optional<double> weight = m.capturedLength(3) > 0 ? Number(m.captured(3)) : 1.0;
        if (!AddGroup(list, total, typed, Count(m.captured(1)), weight, m.captured(2)))
            break;
    }
    return Expanded(std::move(list));
}

QString SharesText(const std::vector<TShareGroup> &groups)
{
    QStringList items;
    for (const TShareGroup &g : groups) {
        const QString weight = QString::number(g.Weight, 'g', QLocale::FloatingPointShortest);
        QString share = g.Count == 1 ? weight : QStringLiteral("%1x%2").arg(g.Count).arg(weight);
        items << (g.Name.isEmpty() ? share : g.Name + u' ' + share);
    }
    return items.join(QStringLiteral(", "));
}
