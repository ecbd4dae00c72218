#include "app/SharesBox.h"

#include "app/ShareTexts.h"
#include "plan/ServingsPlanner.h"
#include "platform/ErrorBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TSharesBox::TSharesBox(QWidget *parent) : QGroupBox(tr("Parts inégales"), parent)
{
    FList = new QLineEdit(this);
    FList->setObjectName(QStringLiteral("shares"));
    FList->setPlaceholderText(tr("2, 1, 1, 1 ou 50 %, 25 %, 25 % ou 10x1, 6x0.5"));
    FGuests = new QLineEdit(this);
    FGuests->setObjectName(QStringLiteral("guests"));
    FGuests->setPlaceholderText(tr("10 adultes, 6 enfants à ½ part"));
    auto *propose = new QPushButton(tr("Proposer"), this);
    propose->setObjectName(QStringLiteral("proposeShares"));
    propose->setAutoDefault(false);
    auto *guests = new QHBoxLayout;
    guests->addWidget(FGuests, 1);
    guests->addWidget(propose);

    FTable = new QTableWidget(0, 5, this);
    FTable->setObjectName(QStringLiteral("shareTable"));
    FTable->setHorizontalHeaderLabels(
        {tr("Part"), tr("Du gâteau"), tr("Angle"), tr("Au bord"), tr("Surface")});
    FTable->verticalHeader()->hide();
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setMaximumHeight(150);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Par&ts\u00a0:"), FList);
    auto *guestsLabel = new QLabel(tr("Con&vives\u00a0:"), this);
    guestsLabel->setBuddy(FGuests);
    form->addRow(guestsLabel, guests);
    form->addRow(FTable);

    connect(FList, &QLineEdit::editingFinished, this, [this] { emit listChosen(FList->text()); });
    connect(propose, &QPushButton::clicked, this, [this] { Guarded([this] { ProposeShares(); }); });
}

void TSharesBox::ShowList(const QString &list)
{
    FList->setText(list);
}

void TSharesBox::ShowPlan(const TCuttingPlan &plan)
{
    setEnabled(plan.Layout() == TPlanLayout::Wedges);
    FillTable(plan);
}

void TSharesBox::ProposeShares()
{
    const TShareList guests = ReadGuests(FGuests->text());
    if (guests.Refusal)
        emit guestsRefused(SharesRefusalText(*guests.Refusal));
    else
        emit listChosen(SharesText(guests.Groups));
}

void TSharesBox::FillTable(const TCuttingPlan &plan)
{
    const TLengthUnit unit = plan.Settings().Unit;
    const std::vector<TShareSummary> shares = SummaryOf(plan).Shares;
    FTable->setRowCount(int(shares.size()));
    for (int i = 0; i < int(shares.size()); ++i) {
        const TShareSummary &s = shares[size_t(i)];
        const QString name =
            s.Label.isEmpty() ? QString::number(i + 1) : QStringLiteral("%1 %2").arg(i + 1).arg(s.Label);
        const QStringList cells{name, SharePercent(s.Part), DecimalText(s.Angle, 2) + QChar(0x00B0),
                                FormatLength(s.RimWidth, unit), FormatArea(s.Area, unit)};
        for (int c = 0; c < int(cells.size()); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            FTable->setItem(i, c, item);
        }
    }
    FTable->setVisible(!shares.empty());
}
