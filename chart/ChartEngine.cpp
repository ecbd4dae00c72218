#include "chart/ChartEngine.h"

#include <algorithm>
#include <cmath>

const std::array<TColor, 20> ColorPalette = {
    clRed,
    clGreen,
    clYellow,
    clBlue,
    clWhite,
    RGB(128, 128, 128),
    RGB(255, 0, 255),
    RGB(0, 128, 128),
    RGB(0, 0, 128),
    clMaroon,
    clLime,
    RGB(128, 128, 0),
    RGB(128, 0, 128),
    clSilver,
    clAqua,
    clBlack,
    RGB(192, 220, 192),
    RGB(166, 202, 240),
    RGB(255, 251, 240),
    RGB(160, 160, 164),
};

TChartValueList::TChartValueList(TChartSeries *owner, const QString &name) : FOwner(owner), FName(name) {}

void TChartValueList::SetValue(int index, double value)
{
    FValues[size_t(index)] = value;
    FModified = true;
}

void TChartValueList::Grow()
{
    if (FValues.size() == FValues.capacity())
        FValues.reserve(FValues.capacity() + GrowthStep);
}

void TChartValueList::InsertValueAt(int index, double value)
{
    Grow();
    FValues.insert(FValues.begin() + index, value);
    FModified = true;
}

void TChartValueList::Delete(int index)
{
    FValues.erase(FValues.begin() + index);
    FModified = true;
}

void TChartValueList::ClearValues()
{
    std::vector<double>().swap(FValues);
    FModified = true;
}

void TChartValueList::RecomputeStatistics()
{
    if (!FModified)
        return;
    FMaxValue = FMinValue = FTotal = FTotalABS = 0;
    if (!FValues.empty()) {
        FMaxValue = FMinValue = FTotal = FValues[0];
        FTotalABS = std::fabs(FValues[0]);
        for (size_t i = 1; i < FValues.size(); ++i) {
            const double v = FValues[i];
            if (v < FMinValue)
                FMinValue = v;
            else if (v > FMaxValue)
                FMaxValue = v;
            FTotal += v;
            FTotalABS += std::fabs(v);
        }
    }
    FModified = false;
}

double TChartValueList::MaxValue()
{
    RecomputeStatistics();
    return FMaxValue;
}

double TChartValueList::MinValue()
{
    RecomputeStatistics();
    return FMinValue;
}

double TChartValueList::Total()
{
    RecomputeStatistics();
    return FTotal;
}

double TChartValueList::TotalABS()
{
    RecomputeStatistics();
    return FTotalABS;
}

TCustomChartElement::TCustomChartElement() : FBrush([this] { Repaint(); }), FPen([this] { Repaint(); }) {}

void TCustomChartElement::SetActive(bool value)
{
    SetProperty(FActive, value);
}

void TCustomChartElement::Repaint() const
{
    if (FParent && !FParent->Destroying())
        FParent->Invalidate();
}

TChartSeries::TChartSeries() : FX(this, QString()), FY(this, QString()) {}

TChartSeries::~TChartSeries()
{
    TChartSeries::Clear();
    TChartSeries::SetParentChart(nullptr);
}

void TChartSeries::SetParentChart(TChart *chart)
{
    if (chart == FParent)
        return;
    if (FParent) {
        Repaint();
        FParent->Detach(this);
    }
    FParent = chart;
    if (FParent) {
        FParent->Attach(this);
        Repaint();
    }
}

void TChartSeries::EmptyValueLists()
{
    FX.ClearValues();
    FY.ClearValues();
    FColors.reset();
    FLabels.clear();
}

TColor TChartSeries::PointColor(int index) const
{
    if (FColors && index >= 0 && index < int(FColors->size()) && (*FColors)[size_t(index)] != clAutoColor)
        return (*FColors)[size_t(index)];
    if (!FColorEachPoint)
        return FColor == clAutoColor ? ISeriesColor : FColor;
    return TChart::GetDefaultColor(index);
}

void TChartSeries::ValueAdded(int index)
{
    if (OnAfterAdd)
        OnAfterAdd(*this, index);
    if (FActive)
        Repaint();
}

void TChartSeries::SetColorEachPoint(bool value)
{
    SetProperty(FColorEachPoint, value);
}

void TChartSeries::SetSeriesColor(TColor value)
{
    if (FColor == clAutoColor && value == ISeriesColor)
        return;
    if (FColor != value) {
        FColor = value;
        Repaint();
    }
    ISeriesColor = FColor;
}

int TChartSeries::Add(double value, const QString &label, TColor color)
{
    return AddXY(Count(), value, label, color);
}

int TChartSeries::AddXY(double x, double y, const QString &label, TColor color)
{
    FX.TempValue = x;
    FY.TempValue = y;
    if (OnBeforeAdd && !OnBeforeAdd(*this))
        return -1;
    // Points are appended: the program adds them with ascending X only.
    const int index = Count();
    FX.InsertValueAt(index, FX.TempValue);
    FY.InsertValueAt(index, FY.TempValue);
    if (!FColors && color != clAutoColor)
        FColors.emplace(size_t(Count() - 1), clAutoColor);
    if (FColors)
        FColors->insert(FColors->begin() + std::min<qsizetype>(index, qsizetype(FColors->size())), color);
    if (!label.isEmpty() || !FLabels.isEmpty()) {
        while (FLabels.size() < Count() - 1)
            FLabels.append(QString());
        FLabels.insert(std::min<qsizetype>(index, FLabels.size()), label);
    }
    if (IUpdating == 0)
        ValueAdded(index);
    return index;
}

void TChartSeries::Clear()
{
    FFirstVisibleIndex = -1;
    FLastVisibleIndex = -1;
    EmptyValueLists();
    if (OnClearValues)
        OnClearValues(*this);
    if (FActive)
        Repaint();
}

void TChartSeries::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw ChartException(QStringLiteral("Series Delete: ValueIndex %1 out of bounds (0 to %2).")
                                 .arg(index)
                                 .arg(Count() - 1));
    FX.Delete(index);
    FY.Delete(index);
    if (FColors && index < int(FColors->size()))
        FColors->erase(FColors->begin() + index);
    if (index < FLabels.size())
        FLabels.removeAt(index);
    if (FActive)
        Repaint();
}

void TChartSeries::CalcFirstLastVisibleIndex()
{
    // No axis limits the points of a series in this engine: all are visible.
    FFirstVisibleIndex = Count() > 0 ? 0 : -1;
    FLastVisibleIndex = Count() - 1;
}

void TChartSeries::EndUpdate()
{
    if (IUpdating > 0 && --IUpdating == 0)
        Repaint();
}

void TChartSeries::Assign(const TChartSeries &source)
{
    FActive = source.FActive;
    Brush().Assign(source.Brush());
    Pen().Assign(source.Pen());

    FColor = source.FColor;
    ISeriesColor = source.ISeriesColor;
    SetSeriesColor(ISeriesColor);
    FColorEachPoint = source.FColorEachPoint;

    BeginUpdate();
    Clear();
    const bool labelled = !source.FLabels.isEmpty();
    for (int i = 0; i < source.Count(); ++i) {
        const TColor color =
            source.FColors && i < int(source.FColors->size()) ? (*source.FColors)[size_t(i)] : clAutoColor;
        AddXY(source.FX.Value(i), source.FY.Value(i),
              labelled && i < source.FLabels.size() ? source.FLabels[i] : QString(), color);
    }
    EndUpdate();
}

TChart::TChart(QWidget *parent) : TCustomChartPanel(parent) {}

TChart::~TChart()
{
    FDestroying = true;
    FOwned.clear();
    for (TChartSeries *series : std::vector<TChartSeries *>(FSeriesList))
        series->SetParentChart(nullptr);
}

void TChart::Attach(TChartSeries *series)
{
    FSeriesList.push_back(series);
}

void TChart::Detach(TChartSeries *series)
{
    FSeriesList.erase(std::remove(FSeriesList.begin(), FSeriesList.end(), series), FSeriesList.end());
}

TColor TChart::GetDefaultColor(int index)
{
    return ColorPalette[size_t((index % 20 + 20) % 20)];
}

bool TChart::SeriesUseAxes() const
{
    bool anyActive = false;
    for (const TChartSeries *series : FSeriesList) {
        if (!series->Active())
            continue;
        anyActive = true;
        if (series->UseAxis())
            return true;
    }
    return !anyActive;
}

void TChart::PaintChart(const TRect &bounds)
{
    // Nothing the drawing does may queue another paint; the flag comes back
    // also when a series fails midway.
    struct TRestore {
        TChart *Panel;
        bool Saved;
        ~TRestore() { Panel->SetAutoRepaint(Saved); }
    } restore{this, AutoRepaint()};
    SetAutoRepaint(false);

    PaintBackground(bounds);
    const std::vector<TChartSeries *> series(FSeriesList);
    for (TChartSeries *s : series)
        if (s->Active())
            s->PrepareForPaint();
    ReCalcWidthHeight();
    for (TChartSeries *s : series)
        if (s->Active())
            PaintOneSeries(*s);
    Canvas().ResetState();
}

void TChart::PaintOneSeries(TChartSeries &series)
{
    series.CalcFirstLastVisibleIndex();
    if (series.FirstValueIndex() == -1)
        return;
    series.BeginValuesPaint();
    const bool clip = series.UseAxis();
    if (clip)
        Canvas().ClipRectangle({ChartRect.Left, ChartRect.Top - 1, ChartRect.Right, ChartRect.Bottom + 1});
    series.PaintValues();
    if (clip)
        Canvas().UnClipRectangle();
    series.EndValuesPaint();
}
