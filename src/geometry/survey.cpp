#include "geometry/survey.h"

#include "kernel/numtext.h"

#include <cmath>
#include <limits>

namespace geometry::survey {

double basePitch(double wkPlus1, double wk) { return wkPlus1 - wk; }

double referenceHelixDegrees(double da, double m, double tipHelixRadians) {
    const double tanBeta = ((da - (2 * kAddendumCoefficient) * m) * std::tan(tipHelixRadians)) / da;
    // The arc tangent would turn the infinity of a zero tip diameter into 90 degrees.
    if (!std::isfinite(tanBeta)) return std::numeric_limits<double>::quiet_NaN();
    return (std::atan(tanBeta) * 180) / kernel::kShortPi;
}

}  // namespace geometry::survey
