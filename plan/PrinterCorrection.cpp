/*
 * Turns the lengths measured on the calibration page into a printer correction, and tests factors
 * against [MinCorrection, MaxCorrection]. Both public functions share one range test, which also
 * refuses NaN and infinities.
 */
#include "plan/PrinterCorrection.h"

#include <cmath>

namespace {

bool InRange(double factor)
{
    return std::isfinite(factor) && factor >= MinCorrection && factor <= MaxCorrection;
}

} // namespace

bool IsAcceptable(const TPrinterCorrection &correction)
{
    return InRange(correction.Horizontal) && InRange(correction.Vertical);
}

TMeasuredCorrection MeasuredCorrection(double horizontal, double vertical, const TPrinterCorrection &inForce)
{
    TMeasuredCorrection result;
    const auto factor = [](double measured, double current) {
        // A zero or negative length gives NaN, which InRange refuses. A 95 mm ruler printed under
        // no correction gives 1 × 100 / 95 ≈ 1.053.
        return measured > 0 ? current * CalibrationRuler / measured : std::nan("");
    };
    result.Correction = {factor(horizontal, inForce.Horizontal), factor(vertical, inForce.Vertical)};
    if (!InRange(result.Correction.Horizontal))
        result.Refusal = TCorrectionRefusal{true, horizontal, result.Correction.Horizontal};
    else if (!InRange(result.Correction.Vertical))
        result.Refusal = TCorrectionRefusal{false, vertical, result.Correction.Vertical};
    return result;
}
