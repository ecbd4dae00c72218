#pragma once

#include <optional>

// A printer's correction: the factors by which the pages printed on it are
// scaled across (Horizontal) and down (Vertical) the paper, about the
// paper's centre, so that a printer that shrinks or stretches its output
// prints at true size. 1 and 1 for none.
struct TPrinterCorrection {
    double Horizontal = 1;
    double Vertical = 1;

    bool IsNone() const { return Horizontal == 1 && Vertical == 1; }
    friend bool operator==(const TPrinterCorrection &, const TPrinterCorrection &) = default;
};

// The factors a correction may take: a printer off by more than 10 % is
// printing with some fitting to the page, which a correction would hide.
inline constexpr double MinCorrection = 0.90;
inline constexpr double MaxCorrection = 1.10;
// The length of each ruler of the calibration page, mm.
inline constexpr double CalibrationRuler = 100;

// Why measured rulers give no correction: the factor one of them would
// need lies outside [MinCorrection, MaxCorrection] (or the length is not a
// positive number).
struct TCorrectionRefusal {
    bool Horizontal = true;
    // The length typed, mm, and the factor it would need.
    double Measured = 0;
    double Factor = 0;
};

struct TMeasuredCorrection {
    TPrinterCorrection Correction;
    std::optional<TCorrectionRefusal> Refusal;
};

// The correction under which the calibration page's two 100 mm rulers,
// printed under inForce and measured horizontal and vertical mm long,
// print CalibrationRuler long: inForce times CalibrationRuler / measured on
// each axis. The horizontal ruler is checked first.
TMeasuredCorrection MeasuredCorrection(double horizontal, double vertical,
                                       const TPrinterCorrection &inForce = {});

// Whether both factors lie within [MinCorrection, MaxCorrection].
bool IsAcceptable(const TPrinterCorrection &correction);
