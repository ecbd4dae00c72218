#pragma once

#include "chart/ChartEngine.h"

enum class TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };

// The chart with walls, titles and legend switches.
class TCustomChart : public TCustomAxisPanel {
    Q_OBJECT
public:
    explicit TCustomChart(QWidget *parent = nullptr);

    TChartVisiblePart &Legend() { return FLegend; }
    TChartVisiblePart &Title() { return FTitle; }
    TChartVisiblePart &BackWall() { return FBackWall; }
    TChartVisiblePart &LeftWall() { return FLeftWall; }
    TChartVisiblePart &BottomWall() { return FBottomWall; }
    TChartVisiblePart &RightWall() { return FRightWall; }
    // The back wall's outline.
    TChartPen &Frame() { return FFrame; }
    // Zooming and panning never start with a series that uses no axes.
    bool ZoomAllow() const { return FZoomAllow; }
    void SetZoomAllow(bool value) { FZoomAllow = value; }
    TPanningMode AllowPanning() const { return FAllowPanning; }
    void SetAllowPanning(TPanningMode value) { FAllowPanning = value; }

private:
    TChartVisiblePart FLegend;
    TChartVisiblePart FTitle;
    TChartVisiblePart FBackWall;
    TChartVisiblePart FLeftWall;
    TChartVisiblePart FBottomWall;
    TChartVisiblePart FRightWall;
    TChartPen FFrame;
    bool FZoomAllow = true;
    TPanningMode FAllowPanning = TPanningMode::pmBoth;
};

class TChart : public TCustomChart {
    Q_OBJECT
public:
    using TCustomChart::TCustomChart;
};
