/*
 * Angle inputs of the conversion windows: angle texts pass through Module2 and a number check.
 */
#include "geometry/module2_angle_input.h"

#include "kernel/angles.h"
#include "kernel/numtext.h"

#include <cmath>

namespace geometry {

std::optional<double> module2AngleDegrees(const QString& text) {
    // Only a lower-case "d" marks an angle text.
    if (text.contains(QLatin1Char('d'), Qt::CaseSensitive))
        return kernel::strictNumber(Module2::AngleTextToDegrees(text));
    return kernel::readNumberChecked(text);
}

// An example: -270 gives fmod 90, true.
bool isRightAngleHelix(double betaDegrees) { return std::fmod(std::fabs(betaDegrees), 180.0) == 90.0; }

}  // namespace geometry
