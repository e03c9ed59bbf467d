/*
 * Detects helix angles whose cosine is zero, which no gear has.
 */
#include "geometry/helix_angle.h"

#include <cmath>

namespace geometry {

bool isRightAngleHelix(double betaDegrees) { return std::fmod(std::fabs(betaDegrees), 180.0) == 90.0; }

}  // namespace geometry
