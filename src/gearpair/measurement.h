// Measurement sizes of one involute gear: span number, base tangent length,
// normal tooth thickness, dimension over or between pins, and the equivalent
// profile shift coefficients that turn tooth thickness deviations into
// measurement deviations.
//
// Every gear window takes these from here. Where windows differ (which pi,
// how the span number is rounded, where the pin angle solver starts and in
// which precision it iterates) the difference is a parameter, never a copy.
//
// The functions evaluate their formulas in a fixed order so that results agree
// to the last digit shown. A quotient whose divisor is 0, or that is not
// finite, stops the calculation where it is formed (kernel::quotientOrFault
// throws kernel::CalculationFault); otherwise they return what the arithmetic
// gives, and callers check each value with kernel::finiteOrFault before they
// use or show it.
#pragma once

#include "kernel/numtext.h"

#include <optional>

namespace gearpair {

using kernel::kShortPi;

// The single-precision pi that one window holds (3.1415926 stored as a float).
constexpr double kSinglePi = 3.1415925025939941;

// Involute tan a - a of an angle in radians.
double involute(double a);

// z counts as odd when (z - 1) / 2 equals Int(z / 2); a fractional z counts as even.
bool isOddTeeth(double z);
// Factor of the pin-centre term of a dimension over or between pins:
// cos(pi * 0.5 / z) for an odd number of teeth (exactly 0 for a single tooth),
// else 1.
double oddToothFactor(double z, double pi = kShortPi);

// Virtual (fictitious) number of teeth z' = z * inv(at) / inv(an).
double virtualTeeth(double z, double invAlphaT, double invAlphaN);

// Raw span number 0.5 + ax * z' / 180, ax the pressure angle in degrees at the
// circle where the caliper touches: cos ax = cos(an) * z' / (2x + z'), taken as
// atan(sqrt(1 - c^2) / c) * 180 / pi. A cosine outside (0, 1] (no teeth, or a
// shift that swallows them) has no such circle and stops the calculation.
double rawSpanNumber(double virtualTeeth, double alphaN, double x, double pi = kShortPi);

// Rounding the raw span number to the whole number of teeth spanned:
//   Nearest:         Int(r + 0.5)
//   CascadeNearest:  r rounded to 3, then 2, then 1 decimals, then Int(r + 0.5)
//   CascadeTruncate: the same cascade, then Int(r) (2.7 gives 2)
enum class SpanRounding { Nearest, CascadeNearest, CascadeTruncate };
// The cascade alone: r to 3, then 2, then 1 decimals, each Int(v * 10^n + 0.5) / 10^n.
double cascadeRound(double raw);
double roundSpanNumber(double raw, SpanRounding rounding);

// Base tangent length over k teeth:
// Wk = mn * (sin(an) * 2x + (inv(an) * z' + (k - 0.5) * pi) * cos(an)).
double baseTangentLength(double mn, double alphaN, double invAlphaN, double virtualTeeth,
                         double k, double x, double pi = kShortPi);

// Normal tooth thickness at the reference circle: sn = (tan(an) * 2x + pi / 2) * mn.
double normalToothThickness(double mn, double alphaN, double x, double pi = kShortPi);

// Profile shift coefficient that gives the tooth thickness sn:
// x = (sn / mn - pi / 2) / (2 tan(an)).
double shiftFromToothThickness(double sn, double mn, double alphaN, double pi = kShortPi);

// Profile shift coefficient that gives the base tangent length W over k teeth:
// x = (W / mn - cos(an) * (z * inv(at) + pi * (k - 0.5))) / (2 sin(an)).
double shiftFromBaseTangentLength(double w, double mn, double alphaN, double z, double invAlphaT,
                                  double k, double pi = kShortPi);

// Base tangent length deviations that allow for the radial runout tolerance Fr:
// upper = Esns cos(an) - 0.72 Fr sin(an), lower = Esni cos(an) + 0.72 Fr sin(an).
struct Deviations {
    double upper = 0.0;
    double lower = 0.0;
};
Deviations runoutAllowance(double esns, double esni, double fr, double alphaN);

// Involute of the pressure angle at the pin centre, pins of diameter dp on an
// external gear: inv(aM) = tan(an) * 2x / z + (dp / (cos(an) * z * mn) + inv(at)) - pi / (2z).
double pinCentreInvolute(double z, double mn, double alphaN, double invAlphaT, double x, double dp,
                         double pi = kShortPi);

// The pressure angle at the pin centre: the root of tan t - t = inv(aM), by
// Newton's method from startRadians. In Single precision the angle, the residual
// and the slope are stored as floats after each step (the functions are evaluated
// in double from them); in Double everything stays double.
// Settled when a step changes the angle by at most 1E-07 (in Single also by at
// most one float unit in the last place, which above 1 rad is more than 1E-07).
// No value when inv(aM) is not above 0, when the steps have not settled after
// 100 steps or meet a value that is not finite, or when they settle on a root
// that does not lie strictly between 0 and 90 degrees (another branch of the
// tangent, which is no pressure angle).
enum class Precision { Single, Double };
// The one rule for every pressure angle at a pin centre, solved or formed in
// closed form: it lies strictly between 0 and 90 degrees.
bool isPinAngle(double radians);
std::optional<double> solvePinAngle(double invAlphaM, double startRadians, Precision precision);
// The same pressure angle by kernel::invamt (double precision from 30 degrees,
// at most 100 steps), for the windows that take it from there, with the same
// rule for what it accepts.
std::optional<double> invamtPinAngle(double invAlphaM);
// The usual start: 60 degrees with the short pi, and 89 degrees for the windows
// that start there.
double startAngle(double degrees, double pi = kShortPi);

// The measuring pin proposed for an external gear of normal module mn: 1.732 mn.
double proposedPinDiameter(double mn);

// Dimension over pins of an external gear from its reference diameter d:
// rM = cos(at) * (d * 0.5) / cos(aM); M = dp + 2 rM * f, f the odd-tooth factor.
double overPinsDimension(double d, double alphaT, double alphaM, double dp, double z,
                         double pi = kShortPi);

}  // namespace gearpair

namespace gearpair {

// ---- Internal gears -----------------------------------------------------------
// x counts so that the internal gear's normal tooth thickness is
// sn = (pi / 2 - 2 x tan(an)) mn.

// Normal tooth thickness of an internal gear at the reference circle:
// sn = (pi / 2 - 2 x tan(an)) mn.
double internalToothThickness(double mn, double alphaN, double x, double pi = kShortPi);

// Profile shift coefficient of an internal gear that gives the tooth thickness sn:
// x = (pi / 2 - sn / mn) / (2 tan(an)).
double shiftFromInternalToothThickness(double sn, double mn, double alphaN, double pi = kShortPi);

// Involute of the pressure angle at the pin centre, pins of diameter dp in the
// spaces of an internal gear:
// inv(aM) = inv(at) + pi / (2z) + 2x tan(an) / z - dp / (z mn cos(an)).
double betweenPinsCentreInvolute(double z, double mn, double alphaN, double invAlphaT, double x, double dp,
                                 double pi = kShortPi);

// Dimension between pins of an internal gear from its reference diameter d:
// M = d cos(at) f / cos(aM) - dp, f the odd-tooth factor.
double betweenPinsDimension(double d, double alphaT, double alphaM, double dp, double z,
                            double pi = kShortPi);

}  // namespace gearpair
