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
    void Rotate(int angle) { SetRotationAngle((angle + FRotationAngle) % 360); }
    // The rotation in radians, added to every slice angle.
    double RotDegree() const { return IRotDegree; }
    bool Circled() const { return FCircled; }
    void SetCircled(bool value);
    int CustomXRadius() const { return FCustomXRadius; }
    void SetCustomXRadius(int value);
    int CustomYRadius() const { return FCustomYRadius; }
    void SetCustomYRadius(int value);
    TColor CircleBackColor() const { return FCircleBackColor; }
    void SetCircleBackColor(TColor value);
    // Shadow under the circle (grey, size 3, visible until the form hides it).
    TChartShadow &Shadow() { return FShadow; }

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
    // The colour behind the circle: CircleBackColor, else the chart's Color.
    TColor ResolveCircleBackColor() const;

    TRect FCircleRect;
    int FCircleWidth = 0;
    int FCircleHeight = 0;
    int FCircleXCenter = 0;
    int FCircleYCenter = 0;
    int FXRadius = 0;
    int FYRadius = 0;

private:
    bool FCircled = false;
    int FCustomXRadius = 0;
    int FCustomYRadius = 0;
    int FRotationAngle = 0;
    double IRotDegree = 0;
    TColor FCircleBackColor = clAutoColor;
    TChartShadow FShadow;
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

    int AngleSize() const { return FAngleSize; }
    void SetAngleSize(int value);
    bool AutoMarkPosition() const { return FAutoMarkPosition; }
    void SetAutoMarkPosition(bool value);
    bool UsePatterns() const { return FUsePatterns; }
    void SetUsePatterns(bool value);
    int DarkPen() const { return FDarkPen; }
    void SetDarkPen(int value);

    // Computes the slice angles when they are not computed yet.
    void EnsureSliceAngles();
    const std::vector<TPieAngle> &Angles() const { return FAngles; }

private:
    void ComputeSliceAngles();

    int FAngleSize = 360;
    bool FAutoMarkPosition = true;
    bool FDark3D = true;
    int FDarkPen = 0;
    bool FUsePatterns = false;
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
