// The angle input rule of the two windows that convert between the base tangent
// length, the tooth thickness and the dimension over pins: a text holding a
// lower-case "d" is an angle text converted by Module2::AngleTextToDegrees, any
// other text is decimal degrees by the leading-number reading.
#pragma once

#include <QString>
#include <optional>

namespace geometry {

// Decimal degrees of an angle input text. No value when the angle lies beyond
// the range of numbers (it then has no number text), so that no infinity reaches
// a calculation.
std::optional<double> module2AngleDegrees(const QString& text);

// True for a helix angle of 90 degrees (or an odd multiple of it), whose cosine
// is zero: no gear has it, although the rounded pi leaves a tiny cosine that
// would give huge, meaningless sizes.
bool isRightAngleHelix(double betaDegrees);

}  // namespace geometry
