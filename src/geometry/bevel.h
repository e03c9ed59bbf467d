// Spiral bevel gear pair with a 90-degree shaft angle: blank and tooth sizes
// from the numbers of teeth and the outer transverse module, and the
// recommended backlash range by module.
#pragma once

#include <QString>

namespace geometry::bevel {

// Every size of the pair, in millimetres, pitch angles in degrees.
//
// A value that cannot be computed (a ratio of the numbers of teeth with a zero
// divisor, a result beyond the range of numbers) is not finite, and neither is
// any value that depends on it; the window stops at the first such value.
struct PairSizes {
    double workingDepth;   // hw = 1.7 m
    double toothDepth;     // h = 1.888 m
    double d1, d2;         // reference diameters z m
    double delta1, delta2; // pitch angles
    double coneDistance;   // outer cone distance Re
    double ha1, ha2;       // addenda; the wheel's 0.46 m + 0.39 m / u^2
    double crown1, crown2; // pitch cone apex to crown of pinion and wheel
};

// z1, z2: numbers of teeth of pinion and wheel; m: outer transverse module.
PairSizes pairSizes(double z1, double z2, double m);

// Recommended backlash range for the module m, as the text shown ("0.15～0.20");
// the empty text for a module outside every row. Each row includes both its
// ends and the first row that holds m wins, so a common bound belongs to the
// lower row, and 18 ... 18.5 (where two rows overlap) to the 13 ... 18.5 row.
QString backlashText(double m);

}  // namespace geometry::bevel
