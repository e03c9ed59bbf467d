// Tooth thickness and base tangent length of an external spur or helical gear
// from its dimension over pins, for the window "已知跨棒距求公法线、齿厚": the
// dimension over pins formula inverted in closed form, in double precision with
// the short pi.
#pragma once

#include <optional>

namespace geometry::formkxz {

struct Gear {
    double z = 0.0;
    double mn = 0.0;
    double alphaN = 0.0;  // normal pressure angle, radians
    double alphaT = 0.0;  // transverse pressure angle
    double invAlphaN = 0.0;
    double invAlphaT = 0.0;
    double d = 0.0;  // reference diameter z * mn / cos(beta)
};

// The gear from its number of teeth, normal module and angles in degrees.
Gear gear(double z, double mn, double alphaNDegrees, double betaDegrees);

// Profile shift coefficient that gives the dimension mx over pins of diameter dp:
// the pin-centre radius from mx (with the odd-tooth factor), the pressure angle
// at the pin centre from its cosine d cos(at) / (2 rM) as
// atan(-c / sqrt(1 - c^2)) + pi / 2, and the pin-centre involute solved for x.
// No value when the pin-centre radius is not positive (mx not larger than dp) or
// |c| >= 1 (or c is not a number): no pressure angle at the pin centre exists.
// A quotient by 0 (a single tooth, no module, no pressure angle) stops the
// calculation (kernel::CalculationFault); other results are as the arithmetic
// gives them.
std::optional<double> shiftFromOverPins(const Gear& g, double mx, double dp);

}  // namespace geometry::formkxz
