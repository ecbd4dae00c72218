#pragma once

#include "render/VectorDrawing.h"

#include <QWidget>

// Shows a template drawing scaled to fit the widget, centred, on white,
// through the same painter as the pages and the PDF.
class TTemplatePreview : public QWidget {
    Q_OBJECT
public:
    explicit TTemplatePreview(QWidget *parent = nullptr);

    void SetDrawing(const TVectorDrawing &drawing);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TVectorDrawing FDrawing;
};
