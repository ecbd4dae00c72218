#pragma once

#include "chart/ChartEngine.h"

#include <vector>

// A series drawn as a circle inside the chart rectangle: the circle's
// rectangle, centre and radii for the current paint, and the rotation.
class TCircledSeries : public TChartSeries {
public:
    TCircledSeries();

    void Assign(const TChartSeries &source) override;
    void BeginValuesPaint() override;
    bool AssociatedToAxis() const override { return true; }
    bool UseAxis() const override { return false; }

    // Degrees, stored as value mod 360 with the value's sign.
    int RotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(int value);
    // The rotation in radians, added to every slice angle.
    double RotDegree() const { return IRotDegree; }

    // The point of a slice angle (radians, before rotation) on an ellipse of
    // radii xRadius, yRadius around the circle's centre.
    TPoint AngleToPos(double angle, double xRadius, double yRadius) const;

    const TRect &CircleRect() const { return FCircleRect; }
    int CircleWidth() const { return FCircleWidth; }
    int CircleHeight() const { return FCircleHeight; }
    int CircleXCenter() const { return FCircleXCenter; }
    int CircleYCenter() const { return FCircleYCenter; }
    int XRadius() const { return FXRadius; }
    int YRadius() const { return FYRadius; }

    // Computes the circle for a chart rectangle (the series' own step of
    // BeginValuesPaint, without the chart).
    void SetCircleFromRect(const TRect &chartRect);

protected:
    void NormalizeCircleRect();
    void ComputeRadii();
    // The colour behind the circle: the chart's Color.
    TColor ResolveCircleBackColor() const;

    TRect FCircleRect;
    int FCircleWidth = 0;
    int FCircleHeight = 0;
    int FCircleXCenter = 0;
    int FCircleYCenter = 0;
    int FXRadius = 0;
    int FYRadius = 0;

private:
    int FRotationAngle = 0;
    double IRotDegree = 0;
};

// Start, middle and end of one slice in radians, counterclockwise from 3 o'clock.
struct TPieAngle {
    double StartAngle = 0;
    double MidAngle = 0;
    double EndAngle = 0;
};

// The pie: one slice per point, sized by the point's absolute value. Slices
// are computed once per paint and painted with one Pie call each.
class TPieSeries : public TCircledSeries {
public:
    TPieSeries();

    int AddPie(double value, const QString &label = QString(), TColor color = clAutoColor)
    {
        return Add(value, label, color);
    }
    TChartValueList &PieValues() { return FY; }
    TChartPen &PiePen() { return Pen(); }

    void Assign(const TChartSeries &source) override;
    void PrepareForPaint() override;
    void EmptyValueLists() override;
    void EndValuesPaint() override;
    void BeginValuesPaint() override;
    void PaintValues() override;
    void PaintValue(int index) override;
    void Clear() override;
    void Delete(int index) override;
    virtual void PaintSliceShape(int index);

    // Computes the slice angles when they are not computed yet.
    void EnsureSliceAngles();
    const std::vector<TPieAngle> &Angles() const { return FAngles; }

private:
    void ComputeSliceAngles();

    std::vector<TPieAngle> FAngles;
    TRect IOldChartRect;
    // A slice's end point as last computed, with what it was computed from.
    struct TSliceEnd {
        double Angle = -1;
        double RotDegree = 0;
        TRect Rect;
        TPoint Pos;
    };
    // The end point of every slice, kept from paint to paint.
    std::vector<TSliceEnd> IEnds;
};
