#pragma once

#include "plan/PlanSettings.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;

// The template dialog's tiered cake: the tiers from the bottom (shape and
// size, in the plan's unit), added and removed; the guests, the reserve and
// "Garder l'étage du haut"; the tier planner's proposals to choose from;
// the stack's servings. The dialog owns the settings: the box shows them
// (ShowSettings) and tells what a person changed (settingsChanged), a stack
// that is no stack (a tier not smaller than the one under it) being
// refused in the box's note rather than told.
class TTierBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TTierBox(QWidget *parent = nullptr);

    void ShowSettings(const TTemplateSettings &settings);

signals:
    // The tiers, the top kept, the guests or the reserve changed.
    void settingsChanged(const TTemplateSettings &settings);

private:
    void FillTiers();
    void ReadTiers();
    void AddTier();
    void RemoveTier();
    void Propose();
    void ChooseProposal(int row);
    void ReadPlanner();
    void ShowServings();
    void Changed();

    TTemplateSettings FSettings;
    QTableWidget *FTiers = nullptr;
    QSpinBox *FGuests = nullptr;
    QSpinBox *FReserve = nullptr;
    QCheckBox *FKeepTop = nullptr;
    QListWidget *FProposals = nullptr;
    QLabel *FNote = nullptr;
};
