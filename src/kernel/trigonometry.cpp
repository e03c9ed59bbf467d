/*
 * Degree-based trigonometric functions and their inverses. Each result passes through checked or
 * fault, so an infinite or NaN result, or an argument the function cannot take, comes back as a
 * TrigFault with value 0 rather than as a number. Angles are converted with kShortPi. The
 * arccosine and arcsine are built from an arctangent of their positive argument and mirrored for
 * negative arguments.
 */
#include "kernel/trigonometry.h"

#include <cmath>

#include "kernel/numtext.h"

namespace kernel {

namespace {

TrigValue checked(double v) {
    if (!std::isfinite(v)) return {0.0, TrigFault::NotFinite};
    return {v, TrigFault::None};
}

TrigValue fault(TrigFault f) { return {0.0, f}; }

double toRadians(double degrees) { return degrees * kShortPi / 180.0; }
double toDegrees(double radians) { return radians * 180.0 / kShortPi; }

// arctan(sqrt(1/x^2 - 1)) in degrees for 0 < x <= 1: the arccosine. For a tiny x,
// 1/x^2 overflows to infinity and the arctangent is 90 degrees, as it should be.
double arccosOfPositive(double x) { return toDegrees(std::atan(std::sqrt(1.0 / (x * x) - 1.0))); }

}  // namespace

TrigValue degreesToRadians(double degrees) { return checked(toRadians(degrees)); }

TrigValue radiansToDegrees(double radians) { return checked(toDegrees(radians)); }

TrigValue cosDegrees(double degrees) { return checked(std::cos(toRadians(degrees))); }

TrigValue sinDegrees(double degrees) { return checked(std::sin(toRadians(degrees))); }

TrigValue tanDegrees(double degrees) { return checked(std::tan(toRadians(degrees))); }

TrigValue ctgDegrees(double degrees) {
    const double t = std::tan(toRadians(degrees));
    if (!std::isfinite(t)) return fault(TrigFault::NotFinite);
    // The fmod test catches whole multiples of 180 such as 360, whose tangent through the short pi
    // can come out as a tiny nonzero number instead of 0. fmod(-540, 180) gives -0.0, which also
    // compares equal to 0.
    if (t == 0.0 || std::fmod(degrees, 180.0) == 0.0) return fault(TrigFault::ZeroTangent);
    const double v = 1.0 / t;
    // A tangent so small that its reciprocal overflows is 0 for every purpose.
    if (!std::isfinite(v)) return fault(TrigFault::ZeroTangent);
    return {v, TrigFault::None};
}

TrigValue arccosDegrees(double x) {
    if (std::isnan(x)) return fault(TrigFault::NotFinite);
    if (x > 1.0 || x < -1.0) return fault(TrigFault::OutsideUnitRange);
    // Zero is answered directly as exactly 90, instead of going through 1/0 and the pi
    // conversions.
    if (x == 0.0) return {90.0, TrigFault::None};
    if (x > 0.0) return checked(arccosOfPositive(x));
    // A negative x mirrors the positive one: arccos(-0.5) is 180 - arccos(0.5), about 180 - 60 =
    // 120.
    return checked(180.0 - arccosOfPositive(-x));
}

TrigValue arcsinDegrees(double x) {
    if (std::isnan(x)) return fault(TrigFault::NotFinite);
    if (x > 1.0 || x < -1.0) return fault(TrigFault::OutsideUnitRange);
    if (x == 1.0) return {90.0, TrigFault::None};
    if (x == -1.0) return {-90.0, TrigFault::None};
    if (x == 0.0) return {0.0, TrigFault::None};
    const double m = std::fabs(x);
    // For 0 < m < 1, arctan(1/sqrt(1/m^2 - 1)) is arcsin m. For m = 0.5 this is arctan(1/sqrt(3)),
    // about 30 degrees. The ends ±1 and 0 are answered above, where this form would divide by
    // zero.
    const double v = toDegrees(std::atan(1.0 / std::sqrt(1.0 / (m * m) - 1.0)));
    return checked(x > 0.0 ? v : -v);
}

TrigValue arctanDegrees(double x) { return checked(toDegrees(std::atan(x))); }

}  // namespace kernel
