#pragma once

#include <QWidget>

class QLabel;
class TCuttingPlan;
class TTemplatePreview;

// The drawing area's view of a plan that is not the plain pie of equal
// wedges (rings, a cake of another shape): the template as the dialog and
// the pages draw it, and one line under it with the cake, its servings and
// their mean area.
class TPlanView : public QWidget {
    Q_OBJECT
public:
    explicit TPlanView(QWidget *parent = nullptr);

    void ShowPlan(const TCuttingPlan &plan);
    QString Line() const;

private:
    TTemplatePreview *FDrawing = nullptr;
    QLabel *FLine = nullptr;
};

// Whether the main window shows a plan instead of its pie: anything but
// equal or unequal wedges of a round cake.
bool ShowsPlan(const TCuttingPlan &plan);
