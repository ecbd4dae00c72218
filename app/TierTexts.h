#pragma once

#include "plan/PageComposer.h"
#include "plan/TierPages.h"
#include "plan/Tiers.h"

#include <QString>
#include <QStringList>
#include <vector>

// A tiered cake's values in words, in the interface's language; tiers are
// numbered from 1 at the bottom.

// "Étage 1 (bas)", "Étage 2", "Étage 3 (haut)"; a single tier "Étage 1".
QString TierName(int index, int count);

// The tier's cake: "rond de 25 cm", "carré de 20 cm", "rectangle de 30 × 20 cm".
QString TierCakeText(const TPlanSettings &tier);

// The stack's sizes, bottom first, in the unit: "25 / 20 / 15 cm",
// "30 × 20 / 25 × 17 cm".
QString StackSizesText(const std::vector<TTier> &tiers, TLengthUnit unit);

// One proposal, ending with its servings for a terminal:
// "3 étages rond 25 / 20 / 15 cm, 12 de plus : 132 parts".
QString ProposalLine(const TStackProposal &proposal, const TPlanSettings &base);

// The stack's plan as text: per tier "Étage 1 (bas), rond de 25 cm : 56
// parts" and its plan's lines indented (PlanSummaryLines without their
// total), the kept top "Étage 3 (haut), rond de 15 cm : gardé entier", then
// "Total : N parts".
QStringList StackPlanLines(const TStackPlan &stack);

// The summary page's words: the title, under each tier its name, cake and
// servings, then the total and the cutting order (top tier first).
TTierSummaryTexts TierSummaryTexts(const TStackPlan &stack);

// The tiered document's compositions: the summary page, then each tier's
// template pages titled with its name. Throws Exception with
// PageRefusalText when the paper refuses a tier.
std::vector<TComposition> TieredCompositions(const TStackPlan &stack, const TPageOptions &options);

// The file of tier `index` (from 0) of an export: "gateau.svg" -> "gateau-1.svg".
QString TierFileName(const QString &fileName, int index);
