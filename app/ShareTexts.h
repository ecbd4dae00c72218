#pragma once

#include "plan/ServingsPlanner.h"
#include "plan/Shares.h"

#include <QString>
#include <QStringList>

// Shares of different sizes in words, in the interface's language.

// Why a share list or a guest list was refused: "« 2, abc » : « abc »
// n'est pas une part (2, 50 %, 10x1, Marie 2).", "Les pourcentages font
// 90 % au lieu de 100 %."
QString SharesRefusalText(const TSharesRefusal &refusal);

// The shares of a summary, lengths in `unit`, one line per run of equal
// shares with the same label, from the first cut:
//   "Part 1 (Mar) : 40 %, 144°, 30,16 cm au bord, 181 cm²"
//   "Parts 2 à 4 : 20 % chacune, 72°, 15,08 cm au bord, 90,5 cm²"
QStringList ShareLines(const TPlanSummary &summary, TLengthUnit unit);

// A share's part of the cake as a percentage with at most two decimals: "12,5 %".
QString SharePercent(double part);
