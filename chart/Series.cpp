#include "chart/Series.h"

#include <cmath>

namespace {

// The double nearest to pi / 180.
constexpr double DegreeToRadian = 0.017453292519943295;

// v to the nearest integer, ties to even (the default rounding mode).
int RoundEven(long double v)
{
    return int(std::llrint(v));
}

// How close to a half a value computed in double may come and still round
// as the extended-precision value does.
constexpr double HalfPixelMargin = 1e-6;

bool NearHalf(double v)
{
    return std::abs(v - std::floor(v) - 0.5) < HalfPixelMargin;
}

} // namespace

TCircledSeries::TCircledSeries()
{
    FX.SetName(QStringLiteral("Angle"));
}

void TCircledSeries::SetRotationAngle(int value)
{
    const int stored = value % 360; // the remainder keeps the sign of value
    if (stored != FRotationAngle) {
        FRotationAngle = stored;
        Repaint();
    }
    IRotDegree = FRotationAngle * DegreeToRadian;
}

void TCircledSeries::Assign(const TChartSeries &source)
{
    if (const auto *circled = dynamic_cast<const TCircledSeries *>(&source)) {
        SetRotationAngle(circled->FRotationAngle);
    }
    TChartSeries::Assign(source);
}

void TCircledSeries::BeginValuesPaint()
{
    if (FParent)
        SetCircleFromRect(FParent->ChartRect);
}

void TCircledSeries::SetCircleFromRect(const TRect &chartRect)
{
    FCircleRect = chartRect;
    NormalizeCircleRect();
    ComputeRadii();
}

// Even width and height, at least 4 pixels each, anchored at the left and top edges.
void TCircledSeries::NormalizeCircleRect()
{
    TRect &r = FCircleRect;
    if ((r.Right - r.Left) % 2 != 0)
        --r.Right;
    if ((r.Bottom - r.Top) % 2 != 0)
        --r.Bottom;
    if (r.Right - r.Left < 4)
        r.Right = r.Left + 4;
    if (r.Bottom - r.Top < 4)
        r.Bottom = r.Top + 4;
    FCircleWidth = r.Right - r.Left;
    FCircleHeight = r.Bottom - r.Top;
    FCircleXCenter = (r.Left + r.Right) / 2;
    FCircleYCenter = (r.Top + r.Bottom) / 2;
}

void TCircledSeries::ComputeRadii()
{
    FXRadius = FCircleWidth / 2;
    FYRadius = FCircleHeight / 2;
    FCircleRect = {FCircleXCenter - FXRadius, FCircleYCenter - FYRadius, FCircleXCenter + FXRadius,
                   FCircleYCenter + FYRadius};
}

TColor TCircledSeries::ResolveCircleBackColor() const
{
    // The back wall is transparent in every chart of this program.
    return FParent ? FParent->Color() : clWhite;
}

TPoint TCircledSeries::AngleToPos(double angle, double xRadius, double yRadius) const
{
    // For any radius a screen can hold, double precision is off by far less
    // than HalfPixelMargin: it settles every coordinate not that close to a
    // half pixel, and extended precision decides the rest.
    const double x = std::cos(IRotDegree + angle) * xRadius;
    const double y = std::sin(IRotDegree + angle) * yRadius;
    if (!NearHalf(x) && !NearHalf(y))
        return {FCircleXCenter + RoundEven(x), FCircleYCenter - RoundEven(y)};
    const long double theta = static_cast<long double>(IRotDegree) + angle;
    return {FCircleXCenter + RoundEven(std::cos(theta) * xRadius),
            FCircleYCenter - RoundEven(std::sin(theta) * yRadius)};
}

TPieSeries::TPieSeries()
{
    FX.SetName(QString());
    FY.SetName(QStringLiteral("Pie"));
    FColorEachPoint = true;
}

void TPieSeries::Assign(const TChartSeries &source)
{
    TCircledSeries::Assign(source);
    SetColorEachPoint(true);
}

void TPieSeries::PrepareForPaint()
{
    FAngles.clear();
    for (int i = 0; i < Count(); ++i)
        FX.SetValue(i, i);
}

void TPieSeries::EmptyValueLists()
{
    TChartSeries::EmptyValueLists();
    FAngles.clear();
}

void TPieSeries::Clear()
{
    TChartSeries::Clear();
    FAngles.clear();
}

void TPieSeries::Delete(int index)
{
    TChartSeries::Delete(index);
    FAngles.clear();
}

void TPieSeries::BeginValuesPaint()
{
    if (FParent)
        IOldChartRect = FParent->ChartRect;
    TCircledSeries::BeginValuesPaint();
}

void TPieSeries::EndValuesPaint()
{
    if (FParent)
        FParent->ChartRect = IOldChartRect;
}

void TPieSeries::EnsureSliceAngles()
{
    if (FAngles.empty())
        ComputeSliceAngles();
}

void TPieSeries::ComputeSliceAngles()
{
    // The whole circle, 360 degrees.
    const double angleSizeRad = 360 * DegreeToRadian;
    double total = 0;
    if (FFirstVisibleIndex != -1) {
        for (int i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i)
            total += std::fabs(FY.Value(i));
    } else {
        total = FY.TotalABS();
    }
    const double factor = total != 0 ? angleSizeRad / total : 0;
    FAngles.assign(size_t(Count()), TPieAngle());
    if (FFirstVisibleIndex == -1)
        return;
    double sum = 0;
    for (int i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i) {
        TPieAngle &a = FAngles[size_t(i)];
        a.StartAngle = i == FFirstVisibleIndex ? 0 : FAngles[size_t(i - 1)].EndAngle;
        if (total == 0) {
            a.EndAngle = angleSizeRad;
        } else {
            sum += std::fabs(FY.Value(i));
            a.EndAngle = sum == total ? angleSizeRad : sum * factor;
            if (a.EndAngle - a.StartAngle > angleSizeRad)
                a.EndAngle = a.StartAngle + angleSizeRad;
        }
        a.MidAngle = (a.StartAngle + a.EndAngle) * 0.5;
    }
}

void TPieSeries::PaintValues()
{
    EnsureSliceAngles();
    for (int i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i)
        PaintValue(i);
}

void TPieSeries::PaintValue(int index)
{
    if (FCircleWidth <= 4 || FCircleHeight <= 4 || !FParent)
        return;
    TDeviceCanvas &canvas = FParent->Canvas();
    const TColor color = PointColor(index);
    if (color == clNone)
        canvas.SetBrushStyle(TBrushStyle::bsClear);
    else
        canvas.AssignBrushColor(Brush(), color, ResolveCircleBackColor());
    canvas.AssignVisiblePen(PiePen());
    PaintSliceShape(index);
}

// One Pie per slice; a slice whose two boundary points share a pixel and
// that spans at most one radian is skipped (its neighbours draw that radius).
void TPieSeries::PaintSliceShape(int index)
{
    const TPieAngle &a = FAngles[size_t(index)];
    if (IEnds.size() < FAngles.size())
        IEnds.resize(FAngles.size());
    auto known = [&](const TSliceEnd &end, double angle) {
        return end.Angle == angle && end.RotDegree == RotDegree() && end.Rect == FCircleRect;
    };
    // A slice starts where the one before it ended: reuse that point.
    const TSliceEnd *before = index > 0 ? &IEnds[size_t(index - 1)] : nullptr;
    const TPoint p0 =
        before && known(*before, a.StartAngle) ? before->Pos : AngleToPos(a.StartAngle, FXRadius, FYRadius);
    TSliceEnd &end = IEnds[size_t(index)];
    if (!known(end, a.EndAngle))
        end = {a.EndAngle, RotDegree(), FCircleRect, AngleToPos(a.EndAngle, FXRadius, FYRadius)};
    const TPoint p1 = end.Pos;
    if (p0 == p1 && Count() != 1 && a.EndAngle - a.StartAngle <= 1.0)
        return;
    FParent->Canvas().Pie(FCircleRect.Left, FCircleRect.Top, FCircleRect.Right, FCircleRect.Bottom, p0.X,
                          p0.Y, p1.X, p1.Y);
}
