#pragma once

#include "chart/ChartProcs.h"
#include "platform/Exceptions.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TChartSeries;
class TChart;

// Errors of the series layer.
class ChartException : public Exception {
public:
    using Exception::Exception;
};

// The chart engine's default palette: point I takes entry I mod 20.
extern const std::array<TColor, 20> ColorPalette;

// One Double per point, with cached statistics. The storage grows by 1000
// values at a time and only shrinks when the list is emptied.
class TChartValueList {
public:
    static constexpr int GrowthStep = 1000;

    TChartValueList(TChartSeries *owner, const QString &name);

    int Count() const { return int(FValues.size()); }
    int Capacity() const { return int(FValues.capacity()); }
    double Value(int index) const { return FValues[size_t(index)]; }
    void SetValue(int index, double value);
    const QString &Name() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    TChartSeries *Owner() const { return FOwner; }

    double MaxValue();
    double MinValue();
    double Total();
    double TotalABS();

    // The value the current add operation is inserting.
    double TempValue = 0;

    void InsertValueAt(int index, double value);
    void Delete(int index);
    // Drops the values and the storage.
    void ClearValues();

private:
    void Grow();
    void RecomputeStatistics();

    TChartSeries *FOwner;
    std::vector<double> FValues;
    QString FName;
    double FMaxValue = 0;
    double FMinValue = 0;
    double FTotal = 0;
    double FTotalABS = 0;
    bool FModified = true;
};

// What every chart element has: activity, a pen, a brush and its chart.
class TCustomChartElement {
public:
    TCustomChartElement();
    virtual ~TCustomChartElement() = default;
    TCustomChartElement(const TCustomChartElement &) = delete;
    TCustomChartElement &operator=(const TCustomChartElement &) = delete;

    bool Active() const { return FActive; }
    virtual void SetActive(bool value);
    TChartBrush &Brush() { return FBrush; }
    const TChartBrush &Brush() const { return FBrush; }
    TChartPen &Pen() { return FPen; }
    const TChartPen &Pen() const { return FPen; }
    TChart *ParentChart() const { return FParent; }

    // A repaint request to the owning chart (nothing while detached).
    void Repaint() const;

protected:
    // Stores a changed value and asks for a repaint.
    template <class T> void SetProperty(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            Repaint();
        }
    }

    bool FActive = true;
    TChart *FParent = nullptr;

private:
    TChartBrush FBrush;
    TChartPen FPen;
};

// The general series: points with X and Y values, optional colours and
// labels, and the hooks the chart calls in order on every paint
// (PrepareForPaint, CalcFirstLastVisibleIndex,
// BeginValuesPaint, PaintValues, EndValuesPaint).
class TChartSeries : public TCustomChartElement {
public:
    TChartSeries();
    ~TChartSeries() override;

    virtual void Assign(const TChartSeries &source);
    // Attaches to chart (nullptr: detaches); the chart's series list follows.
    virtual void SetParentChart(TChart *chart);

    virtual void PrepareForPaint() {}
    virtual void EmptyValueLists();
    virtual void EndValuesPaint() {}
    virtual void BeginValuesPaint() {}
    virtual void PaintValues() {}
    virtual void PaintValue(int) {}
    virtual TColor PointColor(int index) const;
    virtual void ValueAdded(int index);
    virtual void SetColorEachPoint(bool value);
    virtual void SetSeriesColor(TColor value);
    virtual int Add(double value, const QString &label = QString(), TColor color = clAutoColor);
    virtual int AddXY(double x, double y, const QString &label = QString(), TColor color = clAutoColor);
    virtual bool AssociatedToAxis() const { return true; }
    virtual void Clear();
    virtual void Delete(int index);
    virtual void CalcFirstLastVisibleIndex();
    virtual bool UseAxis() const { return true; }

    int Count() const { return FX.Count(); }
    TChartValueList &XValues() { return FX; }
    const TChartValueList &XValues() const { return FX; }
    TChartValueList &YValues() { return FY; }
    const TChartValueList &YValues() const { return FY; }
    TChartValueList &MandatoryValueList() { return FY; }
    TChartValueList &NotMandatoryValueList() { return FX; }
    TColor SeriesColor() const { return FColor; }
    bool ColorEachPoint() const { return FColorEachPoint; }
    // The colour list: nullptr until a point receives an explicit colour.
    const std::vector<TColor> *Colors() const { return FColors ? &*FColors : nullptr; }
    const QStringList &Labels() const { return FLabels; }
    int FirstValueIndex() const { return FFirstVisibleIndex; }
    int LastValueIndex() const { return FLastVisibleIndex; }

    void BeginUpdate() { ++IUpdating; }
    void EndUpdate();

    // Returns false to refuse the point being added (values in TempValue).
    std::function<bool(TChartSeries &)> OnBeforeAdd;
    std::function<void(TChartSeries &, int)> OnAfterAdd;
    std::function<void(TChartSeries &)> OnClearValues;

protected:
    TChartValueList FX;
    TChartValueList FY;
    TColor FColor = clAutoColor;
    TColor ISeriesColor = clAutoColor;
    bool FColorEachPoint = false;
    std::optional<std::vector<TColor>> FColors;
    QStringList FLabels;
    int FFirstVisibleIndex = -1;
    int FLastVisibleIndex = -1;
    int IUpdating = 0;
    bool YMandatory = true;
};

// The chart: its series, and the drawing pipeline they run in.
class TChart : public TCustomChartPanel {
    Q_OBJECT
public:
    explicit TChart(QWidget *parent = nullptr);
    ~TChart() override;

    // Takes ownership and attaches; returns the series.
    template <class T> T *AddSeries(std::unique_ptr<T> series)
    {
        T *raw = series.release();
        FOwned.emplace_back(raw);
        raw->SetParentChart(this);
        return raw;
    }
    int SeriesCount() const { return int(FSeriesList.size()); }
    TChartSeries *Series(int index) const { return FSeriesList[size_t(index)]; }
    // Palette colour of a point index.
    static TColor GetDefaultColor(int index);
    // True while the chart is being destroyed: series request no repaint.
    bool Destroying() const { return FDestroying; }
    // At least one active series uses axes, or none is active.
    bool SeriesUseAxes() const;
    int MaxPointsPerPage() const { return 0; }

protected:
    // The pipeline: background, series hooks in their fixed order, canvas
    // reset. The chart has no axes, walls, titles or legend: a pie uses none.
    void PaintChart(const TRect &bounds) override;
    void PaintOneSeries(TChartSeries &series);

private:
    friend class TChartSeries;
    void Attach(TChartSeries *series);
    void Detach(TChartSeries *series);

    std::vector<TChartSeries *> FSeriesList;           // in paint order, not owned
    std::vector<std::unique_ptr<TChartSeries>> FOwned; // the series handed to AddSeries
    bool FDestroying = false;
};
