// Reading the input boxes and writing the result boxes of the gear measurement
// windows inside a calculation (platform::runCalculation): a number beyond the
// double range, or a result that is not finite, stops the calculation.
#pragma once

#include <QString>

class QLineEdit;

namespace geometry {

// The leading-number reading of a box.
double boxNumber(const QLineEdit* box);
// The angle input rule: an angle text with a lower-case "d", else decimal degrees.
double boxAngleDegrees(const QLineEdit* box);
// A result as shown with 3 decimals: Int(v * 1000 + 0.5) / 1000 as default number text.
QString threeDecimals(double v);

}  // namespace geometry
