#include "geometry/bevel.h"

#include "kernel/numtext.h"

#include <cmath>
#include <limits>

namespace geometry::bevel {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A quotient of the numbers of teeth: a zero divisor, or a quotient beyond the
// range of numbers, cannot be computed (the arc tangent would otherwise turn an
// infinity into a plausible 90 degrees).
double toothRatio(double numerator, double denominator) {
    const double r = numerator / denominator;
    return std::isfinite(r) ? r : kNaN;
}

struct BacklashRow {
    double lo, hi;
    const char* text;
};

// By outer transverse module. Rows 7 and 8 overlap between 18 and 18.5.
const BacklashRow kBacklashRows[] = {
    {0, 1.5, "0.005～0.075"},
    {1.5, 2.5, "0.05～0.10"},
    {2.5, 4, "0.10～0.15"},
    {4, 6.5, "0.15～0.20"},
    {6.5, 8.5, "0.20～0.30"},
    {8.5, 13, "0.30～0.40"},
    {13, 18.5, "0.46～0.66"},
    {18, 25, "0.5～0.75"},
};

}  // namespace

PairSizes pairSizes(double z1, double z2, double m) {
    PairSizes s{};
    s.workingDepth = 1.7 * m;
    s.toothDepth = 1.888 * m;
    s.d1 = z1 * m;
    s.d2 = z2 * m;

    // Pitch angles of a 90-degree pair: tan delta1 = z1 / z2, tan delta2 = z2 / z1.
    const double r12 = toothRatio(z1, z2);
    const double r21 = toothRatio(z2, z1);
    const double a1 = std::atan(r12);
    const double a2 = std::atan(r21);
    s.delta1 = (a1 * 180) / kernel::kShortPi;
    s.delta2 = (a2 * 180) / kernel::kShortPi;

    s.coneDistance = (s.d1 / 2) / std::sin(a1);

    const double u = r21;  // gear ratio
    s.ha2 = m * (0.46 + (0.39 / u) / u);
    s.ha1 = s.workingDepth - s.ha2;

    // Each mate's reference radius (= Re cos delta of the gear itself) less the
    // gear's own addendum times the sine of its own pitch angle.
    s.crown1 = s.d2 / 2 - s.ha1 * std::sin(a1);
    s.crown2 = s.d1 / 2 - s.ha2 * std::sin(a2);
    return s;
}

QString backlashText(double m) {
    for (const BacklashRow& row : kBacklashRows)
        if (row.lo <= m && m <= row.hi) return QString::fromUtf8(row.text);
    return QString();
}

}  // namespace geometry::bevel
