#pragma once

#include <QString>
#include <optional>
#include <vector>

// Shares of different sizes for a round cake cut in wedges: a share list
// as a person types it, read into weights, and the guests a servings
// planner is given, read into the share list it proposes. No words: the
// refusals are values, app/ words them.
//
// A share list is items separated by commas, or by semicolons, and then a
// comma inside an item is a decimal comma ("10 × 1 ; 6 × 0,5"). An item is
// an optional name, then a weight ("2", "0.5", "½", "1/3"), a percentage
// ("25 %") or a group of equal shares ("10x1", "6 × 0.5", "4 x 25 %"):
//   "2, 1, 1, 1"    "50 %, 25 %, 25 %"    "10x1, 6x0.5"    "Marie 2, 1, 1"
// Items are all percentages or none; percentages sum to 100. Weights are
// normalised: a share's part of the cake is its weight over their sum.

// At most this many shares, the most parts a cake is cut in.
inline constexpr int MaxShares = 1000;
// A share's label is the first letters of its name, at most this many.
inline constexpr int ShareLabelLetters = 3;

// One share: its weight (> 0) and the label drawn on its wedge (may be empty).
struct TShare {
    double Weight = 1;
    QString Label;

    friend bool operator==(const TShare &, const TShare &) = default;
};

// Count equal shares of one weight under one name, as typed.
struct TShareGroup {
    int Count = 1;
    double Weight = 1;
    QString Name;
};

// Why a share list or a guest list was refused.
struct TSharesRefusal {
    enum class TReason {
        Empty,         // no item at all (a guest list only: an empty share list is equal parts)
        NotUnderstood, // Item is no share (no guests)
        NotPositive,   // Item has a count or a weight of zero
        TooMany,       // Count shares, more than MaxShares
        PercentSum,    // the percentages sum to Sum, not 100
        MixedPercent,  // Item is a percentage among weights, or a weight among percentages
    };
    TReason Reason = TReason::NotUnderstood;
    QString Item = {};
    double Sum = 0;
    long long Count = 0;

    friend bool operator==(const TSharesRefusal &, const TSharesRefusal &) = default;
};

// A list read: its groups and their shares in order, or why it was refused
// (and then no shares). An empty list (blanks only) has no shares and no
// refusal: the cake is cut in equal parts.
struct TShareList {
    std::vector<TShareGroup> Groups;
    std::vector<TShare> Shares;
    bool Percentages = false;
    std::optional<TSharesRefusal> Refusal;
};

TShareList ReadShares(const QString &text);

// The share of the whole circle before cut k, for k from 0 to the share
// count: 0 first, exactly 1 last.
std::vector<double> ShareBounds(const std::vector<TShare> &shares);

// A servings planner's guests: items separated as in a share list, each a
// count of guests, their name and how much each eats, one portion unless
// said ("à ½ part", "a 0.5 portion", "at 1/2", "x 0.5"):
//   "10 adultes, 6 enfants à ½ part"    "12 ; 4 enfants à 0,5"
// Refused when empty, when an item is not understood or has a count or a
// weight of zero, or beyond MaxShares guests.
TShareList ReadGuests(const QString &text);

// The share list of the groups as ReadShares reads it back, names kept:
// "adultes 10x1, enfants 6x0.5".
QString SharesText(const std::vector<TShareGroup> &groups);
