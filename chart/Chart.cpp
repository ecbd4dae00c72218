#include "chart/Chart.h"

TCustomChart::TCustomChart(QWidget *parent)
    : TCustomAxisPanel(parent), FLegend([this] { Invalidate(); }, true),
      FTitle([this] { Invalidate(); }, true), FBackWall([this] { Invalidate(); }, true),
      FLeftWall([this] { Invalidate(); }, true), FBottomWall([this] { Invalidate(); }, true),
      FRightWall([this] { Invalidate(); }, true), FFrame([this] { Invalidate(); })
{
}
