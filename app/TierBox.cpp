#include "app/TierBox.h"

#include "app/PlanTexts.h"
#include "app/TierTexts.h"
#include "plan/ServingsPlanner.h"
#include "plan/Tiers.h"
#include "platform/ErrorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {

enum TColumn { ShapeColumn, SizeColumn };

QString SizeText(const TTier &tier, TLengthUnit unit)
{
    return FormatLengthValue(tier.Length, unit) +
           (HasTwoSides(tier.Shape) ? QStringLiteral(" x ") + FormatLengthValue(tier.Width, unit)
                                    : QString());
}

} // namespace

TTierBox::TTierBox(QWidget *parent) : QGroupBox(tr("Pièce montée"), parent)
{
    FTiers = new QTableWidget(0, 2, this);
    FTiers->setObjectName(QStringLiteral("tiers"));
    FTiers->setHorizontalHeaderLabels({tr("Forme"), tr("Taille")});
    FTiers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FTiers->setMaximumHeight(150);
    auto *add = new QPushButton(tr("Ajouter un étage"), this);
    add->setObjectName(QStringLiteral("addTier"));
    auto *remove = new QPushButton(tr("Retirer"), this);
    remove->setObjectName(QStringLiteral("removeTier"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);

    FGuests = new QSpinBox(this);
    FGuests->setObjectName(QStringLiteral("tierGuests"));
    FGuests->setRange(MinGuests, MaxGuests);
    FReserve = new QSpinBox(this);
    FReserve->setObjectName(QStringLiteral("reserve"));
    FReserve->setRange(0, MaxReserve);
    FReserve->setSuffix(QStringLiteral("\u00a0%"));
    FKeepTop = new QCheckBox(tr("Garder l'étage du haut"), this);
    FKeepTop->setObjectName(QStringLiteral("keepTop"));
    auto *propose = new QPushButton(tr("Proposer"), this);
    propose->setObjectName(QStringLiteral("proposeTiers"));
    auto *planner = new QHBoxLayout;
    planner->addWidget(FGuests);
    planner->addWidget(new QLabel(tr("réserve"), this));
    planner->addWidget(FReserve);
    planner->addWidget(propose);
    FProposals = new QListWidget(this);
    FProposals->setObjectName(QStringLiteral("proposals"));
    FProposals->setMaximumHeight(90);
    FNote = new QLabel(this);
    FNote->setObjectName(QStringLiteral("tierNote"));
    FNote->setWordWrap(true);
    for (QPushButton *b : {add, remove, propose})
        b->setAutoDefault(false);

    auto *form = new QFormLayout(this);
    form->addRow(FTiers);
    form->addRow(buttons);
    form->addRow(tr("Invités\u00a0:"), planner);
    form->addRow(QString(), FKeepTop);
    form->addRow(FProposals);
    form->addRow(FNote);

    connect(add, &QPushButton::clicked, this, [this] { Guarded([this] { AddTier(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { RemoveTier(); }); });
    connect(propose, &QPushButton::clicked, this, [this] { Guarded([this] { Propose(); }); });
    connect(FProposals, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Guarded([&] { ChooseProposal(FProposals->row(item)); }); });
    connect(FTiers, &QTableWidget::itemChanged, this, [this] { Guarded([this] { ReadTiers(); }); });
    for (QSpinBox *box : {FGuests, FReserve})
        connect(box, &QSpinBox::valueChanged, this, [this] { Guarded([this] { ReadPlanner(); }); });
    connect(FKeepTop, &QCheckBox::toggled, this, [this] { Guarded([this] { ReadPlanner(); }); });
}

void TTierBox::ShowSettings(const TTemplateSettings &settings)
{
    FSettings = settings;
    const QSignalBlocker b1(FGuests), b2(FReserve), b3(FKeepTop);
    FGuests->setValue(settings.Guests);
    FReserve->setValue(settings.Reserve);
    FKeepTop->setChecked(settings.KeepTop);
    FillTiers();
    ShowServings();
}

void TTierBox::FillTiers()
{
    const QSignalBlocker blocker(FTiers);
    const TLengthUnit unit = FSettings.Plan.Unit;
    FTiers->setRowCount(int(FSettings.Tiers.size()));
    for (int i = 0; i < int(FSettings.Tiers.size()); ++i) {
        const TTier &tier = FSettings.Tiers[size_t(i)];
        auto *shape = new QComboBox(FTiers);
        for (TCakeShape s : {TCakeShape::Round, TCakeShape::Square, TCakeShape::Rectangle,
                             TCakeShape::Hexagon, TCakeShape::Oval})
            shape->addItem(ShapeName(s), int(s));
        shape->setCurrentIndex(shape->findData(int(tier.Shape)));
        connect(shape, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ReadTiers(); }); });
        FTiers->setCellWidget(i, ShapeColumn, shape);
        FTiers->setItem(i, SizeColumn, new QTableWidgetItem(SizeText(tier, unit)));
        FTiers->setVerticalHeaderItem(i, new QTableWidgetItem(TierName(i, int(FSettings.Tiers.size()))));
    }
}

// The rows as tiers, sizes in the plan's unit ("30 x 20" for a rectangle or
// an oval).
void TTierBox::ReadTiers()
{
    const TLengthUnit unit = FSettings.Plan.Unit;
    static const QRegularExpression times(QStringLiteral("[xX\u00D7]"));
    std::vector<TTier> tiers;
    for (int i = 0; i < FTiers->rowCount(); ++i) {
        const auto *shape = qobject_cast<QComboBox *>(FTiers->cellWidget(i, ShapeColumn));
        const QString size = FTiers->item(i, SizeColumn) ? FTiers->item(i, SizeColumn)->text() : QString();
        TTier tier{TCakeShape(shape ? shape->currentData().toInt() : 0)};
        const QStringList sides = size.split(times);
        const std::optional<double> a = ParseLength(sides.value(0), unit);
        const std::optional<double> b = HasTwoSides(tier.Shape) ? ParseLength(sides.value(1), unit) : a;
        if (!a || !b) {
            FNote->setText(LengthNotUnderstood(size));
            return;
        }
        tier.Length = *a;
        tier.Width = *b;
        tiers.push_back(tier);
    }
    if (!tiers.empty() && !IsStack(tiers)) {
        FNote->setText(tr("Chaque étage doit tenir sur celui du dessous, plus petit dans les deux sens "
                          "(%1 étages au plus).")
                           .arg(MaxTiers));
        return;
    }
    FSettings.Tiers = tiers;
    Changed();
}

void TTierBox::AddTier()
{
    if (int(FSettings.Tiers.size()) >= MaxTiers)
        return;
    // A tier a standard size smaller than the top one, or a 20 cm one.
    TTier tier{FSettings.Plan.Shape, 200, 200};
    if (!FSettings.Tiers.empty()) {
        tier = FSettings.Tiers.back();
        tier.Length -= 50;
        tier.Width -= 50;
    }
    if (!IsStack({tier}))
        return;
    FSettings.Tiers.push_back(tier);
    if (!IsStack(FSettings.Tiers)) {
        FSettings.Tiers.pop_back();
        return;
    }
    Changed();
}

void TTierBox::RemoveTier()
{
    const int row = FTiers->currentRow();
    if (FSettings.Tiers.empty())
        return;
    FSettings.Tiers.erase(FSettings.Tiers.begin() + (row >= 0 && row < int(FSettings.Tiers.size())
                                                         ? row
                                                         : int(FSettings.Tiers.size()) - 1));
    if (!FSettings.Tiers.empty() && !IsStack(FSettings.Tiers))
        FSettings.Tiers.pop_back();
    Changed();
}

void TTierBox::Propose()
{
    FProposals->clear();
    const TTierRequest request{FSettings.Guests, FSettings.Reserve,
                               PresetSize(FSettings.Portion, FSettings.CustomPortion), FSettings.Plan,
                               FSettings.KeepTop};
    for (const TStackProposal &p : ProposeStacks(request)) {
        auto *item = new QListWidgetItem(ProposalLine(p, FSettings.Plan), FProposals);
        item->setData(Qt::UserRole, TiersText(p.Tiers));
    }
    if (FProposals->count() == 0)
        FNote->setText(tr("Aucune pièce montée de %1 étages au plus ne sert %2 parts.")
                           .arg(MaxTiers)
                           .arg(PortionsNeeded(FSettings.Guests, FSettings.Reserve)));
    else
        FNote->setText(tr("Double-cliquez sur une proposition pour la choisir."));
}

void TTierBox::ChooseProposal(int row)
{
    const QListWidgetItem *item = FProposals->item(row);
    if (!item)
        return;
    if (const auto tiers = ::ReadTiers(item->data(Qt::UserRole).toString(), TLengthUnit::Millimetre)) {
        FSettings.Tiers = *tiers;
        Changed();
    }
}

void TTierBox::ReadPlanner()
{
    FSettings.Guests = FGuests->value();
    FSettings.Reserve = FReserve->value();
    FSettings.KeepTop = FKeepTop->isChecked();
    Changed();
}

void TTierBox::ShowServings()
{
    if (FSettings.Tiers.empty()) {
        FNote->setText(tr("Un seul gâteau\u00a0: ajoutez des étages ou demandez des propositions."));
        return;
    }
    const TStackPlan stack =
        PlanStack(FSettings.Plan, FSettings.Tiers, PresetSize(FSettings.Portion, FSettings.CustomPortion),
                  FSettings.KeepTop);
    FNote->setText(StackPlanLines(stack).last());
}

void TTierBox::Changed()
{
    FillTiers();
    ShowServings();
    emit settingsChanged(FSettings);
}
