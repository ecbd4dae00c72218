#include "plan/CuttingPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QPointF Polar(double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {radius * std::cos(a), -radius * std::sin(a)};
}

} // namespace

TPlanSettings Clamped(const TPlanSettings &settings)
{
    TPlanSettings s = settings;
    s.Diameter = std::isnan(s.Diameter) ? DefaultDiameter : std::clamp(s.Diameter, MinDiameter, MaxDiameter);
    const double maxCentre = s.Diameter / 2 * MaxCentreCircleShare;
    s.CentreCircle = std::isnan(s.CentreCircle) ? 0 : std::clamp(s.CentreCircle, 0.0, maxCentre);
    return s;
}

TCuttingPlan::TCuttingPlan(const TPlanSettings &settings, int parts, int startAngle)
    : FSettings(Clamped(settings)), FParts(std::clamp(parts, MinParts, MaxParts)),
      FStartAngle((startAngle % 360 + 360) % 360)
{
}

double TCuttingPlan::CutAngle(int k) const
{
    return FStartAngle + 360.0 * k / FParts;
}

QPointF TCuttingPlan::CutEnd(int k) const
{
    return Polar(Radius(), CutAngle(k));
}

QPointF TCuttingPlan::CutStart(int k) const
{
    return FSettings.CentreCircle > 0 ? Polar(FSettings.CentreCircle, CutAngle(k)) : QPointF();
}

double TCuttingPlan::NumberRadius() const
{
    if (FParts == 1)
        return std::max(Radius() / 2, FSettings.CentreCircle + (Radius() - FSettings.CentreCircle) / 2);
    return std::max(0.7 * Radius(), FSettings.CentreCircle + 0.6 * (Radius() - FSettings.CentreCircle));
}

QPointF TCuttingPlan::NumberPosition(int portion) const
{
    return Polar(NumberRadius(), FStartAngle + 360.0 * (portion - 0.5) / FParts);
}

// The digits fill at most a third of the portion's width across its number
// (a number of up to four digits is then narrower than the portion) and at
// most a sixth of the radius.
double TCuttingPlan::NumberHeight() const
{
    const double r = NumberRadius();
    const double width = FParts == 1 ? 2 * r : 2 * r * std::sin(std::numbers::pi / FParts);
    const double digits = QString::number(FParts).size();
    const double height = std::min(width / (1 + 0.6 * digits), Radius() / 6);
    return height < MinNumberHeight ? 0 : height;
}

QString TCuttingPlan::NumbersWithheldReason() const
{
    if (!FSettings.Numbers || NumberHeight() > 0)
        return {};
    return QStringLiteral("Numéros non dessinés\u00A0: les parts sont trop étroites pour des chiffres d'au "
                          "moins 2,5\u00A0mm.");
}

TVectorDrawing TCuttingPlan::Drawing() const
{
    TVectorDrawing d;
    const double r = Radius();
    const double half = r + OutlineWidth / 2;
    d.Bounds = QRectF(-half, -half, 2 * half, 2 * half);
    d.Circles.push_back({QPointF(), r, OutlineWidth, TDrawingLayer::Outline});
    if (FSettings.CentreCircle > 0)
        d.Circles.push_back({QPointF(), FSettings.CentreCircle, CutWidth, TDrawingLayer::Cuts});
    d.Lines.reserve(size_t(FParts) + 2);
    for (int k = 0; k < FParts; ++k)
        d.Lines.push_back({CutStart(k), CutEnd(k), CutWidth, TDrawingLayer::Cuts});
    const double height = FSettings.Numbers ? NumberHeight() : 0;
    if (height > 0) {
        d.Texts.reserve(size_t(FParts));
        for (int i = 1; i <= FParts; ++i)
            d.Texts.push_back(
                {NumberPosition(i), height, QString::number(i), true, 0, TDrawingLayer::Numbers});
    }
    if (FSettings.CentreMark)
        d.AddCross(QPointF(), CentreMarkSize, MarkWidth, TDrawingLayer::Marks);
    return d;
}
