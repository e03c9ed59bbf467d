// Geometry and measurement sizes of one external involute spur or helical gear:
// diameters, heights, base helix angle, span number, base tangent length,
// normal tooth thickness, dimension over pins and the constant chord.
//
// Everything is computed in double precision with the short pi. The functions
// return what the arithmetic gives, inf and nan included; the single gear window
// checks each value before it shows it and stops at the first one it cannot show.
#pragma once

#include <optional>

namespace geometry {

struct SingleGearInput {
    double z = 0;          // number of teeth
    double mn = 0;         // normal module
    double alphaNDeg = 0;  // normal pressure angle, degrees
    double betaDeg = 0;    // helix angle, degrees
    double x = 0;          // profile shift coefficient
    double han = 0;        // addendum coefficient
    double cn = 0;         // bottom clearance coefficient
};

struct SingleGear {
    // Angles in radians, the base helix angle in degrees.
    double alphaN = 0, beta = 0, alphaT = 0, invAlphaN = 0, invAlphaT = 0;
    double d = 0;      // reference diameter
    double db = 0;     // base diameter
    double betaBDeg = 0;
    double ha = 0, hf = 0, h = 0;  // addendum, dedendum, tooth depth
    double da = 0, df = 0;         // tip and root diameters
    double sn = 0;     // normal tooth thickness
    double sc = 0;     // constant chord tooth thickness
    double hc = 0;     // constant chord height
};

SingleGear singleGear(const SingleGearInput& in);

// The span number: the raw span number rounded to 3, 2, 1 decimals, then to the
// nearest whole number (2.72 gives 3).
double singleGearSpanNumber(const SingleGearInput& in, const SingleGear& g);

// Base tangent length over k teeth (k as given, whole or not).
double singleGearBaseTangentLength(const SingleGearInput& in, const SingleGear& g, double k);

// Dimension over two pins of diameter dp; the pin angle is solved in double
// precision from 89 degrees. No value where the shared solver gives no pin
// angle (it does not settle, or no angle strictly between 0 and 90 degrees
// exists: a pin too small or far too large for the gear).
std::optional<double> singleGearOverPins(const SingleGearInput& in, const SingleGear& g, double dp);

}  // namespace geometry
