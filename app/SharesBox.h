#pragma once

#include "plan/CuttingPlan.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QTableWidget;

// The template dialog's shares of different sizes: the share list as typed,
// the guests the servings planner turns into a share list ("10 adultes,
// 6 enfants à ½ part", "Proposer"), and a table of the plan's shares (part
// of the cake, angle, width at the rim, area). The dialog owns the
// settings: the box tells what was typed or proposed, and shows what the
// dialog kept.
class TSharesBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TSharesBox(QWidget *parent = nullptr);

    // The list kept, in place of what was typed.
    void ShowList(const QString &list);
    // The plan's shares, lengths in the plan's unit; the box takes input for
    // a wedge plan only.
    void ShowPlan(const TCuttingPlan &plan);

signals:
    // A share list typed, or proposed from the guests: not checked yet.
    void listChosen(const QString &list);
    // The guests could not be read: why, in words.
    void guestsRefused(const QString &message);

private:
    void ProposeShares();
    void FillTable(const TCuttingPlan &plan);

    QLineEdit *FList = nullptr;
    QLineEdit *FGuests = nullptr;
    QTableWidget *FTable = nullptr;
};
