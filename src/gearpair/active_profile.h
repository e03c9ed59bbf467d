// Start of active profile of the two gears of a pair: the diameter dNf where
// the tip of the mating gear begins its contact, and the roll angle there.
// This step computes with the long pi 3.14159265358979.
#pragma once

#include <QString>
#include <optional>

namespace gearpair {

enum class PairKind { External, Internal };

// The working transverse pressure angle whose involute is
// T = inv(at) + 2 tan(at) (xt1 + xt2) / (z1 + z2), found by scanning whole
// degrees 0 ... 90 (long pi) for the first bracket inv(i deg) < T < inv((i+1) deg)
// and then at most 32 halvings, each ending the search as soon as the lower bound
// lies within 1E-10 of T. After 32 halvings the lower bound is taken (the
// bracket is then narrower than 1E-11 rad). No value when no degree brackets T.
// A pair whose numbers of teeth add up to 0 stops the calculation at T.
double activeProfileTarget(double alphaT, double xt1, double xt2, double z1, double z2);
std::optional<double> workingAngleFromInvolute(double target);

// A tip circle inside its base circle (da < db on either gear) leaves no
// start of active profile.
bool tipInsideBase(double da1, double db1, double da2, double db2);

struct ActiveProfile {
    double dNf1 = 0, dNf2 = 0;
    double rollDeg1 = 0, rollDeg2 = 0;  // tan(acos(db / dNf)) * 180 / pi
};
// From the working angle and the centre distance:
//   dNf1 = sqrt((2a sin(awt) - sqrt(da2^2 - db2^2))^2 + db1^2)
//   dNf2 = sqrt((2a sin(awt) -+ sqrt(da1^2 - db1^2))^2 + db2^2),
// minus for an external pair, plus for an internal gear 2 (the pinion's tip
// reaches outwards on the internal gear's flank).
ActiveProfile activeProfile(double alphaWt, double a, double da1, double db1, double da2, double db2,
                            PairKind kind);

// Roll angle tan(acos(db / dNf)) in radians, acos as atan(-x / sqrt(1 - x^2)) + 2 atan(1).
// A start of active profile on (or by rounding inside) the base circle has roll angle 0;
// a start of active profile of diameter 0 stops the calculation.
double rollAngle(double db, double dNf);

// Text of a start of active profile value: formatted with three decimals
// ("###0.000"), that text then shown as blank-signed number text: 85.5 -> " 85.5".
QString activeProfileText(double v);

}  // namespace gearpair
