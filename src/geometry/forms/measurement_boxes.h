// Reading the input boxes and writing the result boxes of the gear measurement
// windows inside a calculation (platform::runCalculation): a number beyond the
// double range, or a result that is not finite, stops the calculation.
#pragma once

#include "kernel/angles.h"

#include <QString>

class QLineEdit;

namespace geometry {

// The leading-number reading of a box.
double boxNumber(const QLineEdit* box);
// The angle input rule: an angle text with a lower-case "d" (read by the
// window's routine), else decimal degrees.
double boxAngleDegrees(const QLineEdit* box, kernel::AngleTextRoutine angleText = kernel::JDCHJS);
// A helix or normal pressure angle by the angle input rule; ±90 degrees (or an
// odd multiple), which no cylindrical gear has, stops the calculation.
double boxGearAngleDegrees(const QLineEdit* box, kernel::AngleTextRoutine angleText = kernel::JDCHJS);
// A result as shown with n decimals: Int(v * 10^n + 0.5) / 10^n as default number text.
QString roundedText(double v, int decimals);
// The usual 3 decimals.
inline QString threeDecimals(double v) { return roundedText(v, 3); }
// A derived angle in degrees as shown: the angle text (20d 30' 0'') when the
// input angle it follows from was typed as an angle text (with a lower-case
// "d"), else the degrees to 3 decimals.
QString angleOutputText(double degrees, const QLineEdit* typedAngle);

}  // namespace geometry
