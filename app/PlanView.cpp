#include "app/PlanView.h"

#include "app/PlanTexts.h"
#include "app/TemplatePreview.h"
#include "plan/CuttingPlan.h"

#include <QLabel>
#include <QVBoxLayout>

TPlanView::TPlanView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    FDrawing = new TTemplatePreview(this);
    FDrawing->setMinimumSize(0, 0);
    FLine = new QLabel(this);
    FLine->setObjectName(QStringLiteral("planLine"));
    FLine->setAlignment(Qt::AlignCenter);
    FLine->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    layout->addWidget(FDrawing, 1);
    layout->addWidget(FLine);
}

void TPlanView::ShowPlan(const TCuttingPlan &plan)
{
    FDrawing->SetDrawing(plan.Drawing());
    FLine->setText(PlanLine(plan));
}

QString TPlanView::Line() const
{
    return FLine->text();
}

bool ShowsPlan(const TCuttingPlan &plan)
{
    return !plan.IsRound() || plan.Layout() != TPlanLayout::Wedges;
}
