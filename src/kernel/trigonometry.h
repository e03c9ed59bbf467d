// Trigonometric functions of the angle conversion window, in degrees with the
// short pi, and their inverses giving degrees.
#pragma once

namespace kernel {

enum class TrigFault {
    None,
    OutsideUnitRange,  // inverse cosine or sine of a number above 1 or below -1
    ZeroTangent,       // cotangent of an angle whose tangent is 0
    NotFinite,         // the arithmetic gave no finite number
};

struct TrigValue {
    double value = 0.0;  // unrounded; meaningful only without a fault
    TrigFault fault = TrigFault::None;
};

// a * pi / 180 and r * 180 / pi.
TrigValue degreesToRadians(double degrees);
TrigValue radiansToDegrees(double radians);
// cos, sin, tan and 1 / tan of the angle a * pi / 180.
TrigValue cosDegrees(double degrees);
TrigValue sinDegrees(double degrees);
TrigValue tanDegrees(double degrees);
// The tangent of a whole multiple of 180 degrees is 0, even where the short pi
// leaves a tiny remainder: those angles have no cotangent.
TrigValue ctgDegrees(double degrees);
// Principal values in degrees: arccos in 0 ... 180, arcsin in -90 ... 90,
// arctan in -90 ... 90. For 0 < x <= 1 arccos and arcsin are formed from
// arctan(sqrt(1/x^2 - 1)) as the window always did; negative numbers take the
// mirrored angle (arccos(-x) = 180 - arccos(x), arcsin(-x) = -arcsin(x)).
TrigValue arccosDegrees(double x);
TrigValue arcsinDegrees(double x);
TrigValue arctanDegrees(double x);

}  // namespace kernel
