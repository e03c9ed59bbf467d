// From a known normal tooth thickness and its deviations of an external
// involute gear, spur or helical, to the two workshop measurements that check
// it: the base tangent length over k teeth and the dimension over two pins, with
// the deviations that belong to the tooth thickness deviations.
//
// Double precision with the short pi, except the pin angle, which is solved in
// single precision from 89 degrees. The shared measurement formulas stop the
// calculation at a quotient whose divisor is 0 (kernel::CalculationFault);
// otherwise the functions return what the arithmetic gives, inf and nan
// included, and the window checks each value before it shows it.
#pragma once

#include <optional>

namespace geometry {

struct ToothThicknessInput {
    double z = 0;          // number of teeth
    double mn = 0;         // normal module
    double alphaNDeg = 0;  // normal pressure angle, degrees
    double betaDeg = 0;    // helix angle, degrees
    double sn = 0;         // normal tooth thickness
    double esns = 0;       // upper tooth thickness deviation (signed)
    double esni = 0;       // lower tooth thickness deviation (signed)
};

struct ToothThicknessGear {
    double alphaN = 0, beta = 0, alphaT = 0, invAlphaN = 0, invAlphaT = 0;  // radians
    double virtualTeeth = 0;
    double x = 0;  // profile shift coefficient that gives the tooth thickness
};

ToothThicknessGear toothThicknessGear(const ToothThicknessInput& in);

// The span number: the raw span number rounded to 3, 2, 1 decimals and then cut
// to its whole part (2.7222 gives 2, 2.9449 gives 3). The calculation stops when the
// cosine of the pressure angle at the measuring circle, z' cos(an) / (z' + 2x),
// lies outside (0, 1]: no span number exists for such a gear.
double toothThicknessSpanNumber(const ToothThicknessGear& g);

// Base tangent length over k teeth for the profile shift coefficient u.
double toothThicknessBaseTangent(const ToothThicknessInput& in, const ToothThicknessGear& g, double k,
                                 double u);

// Deviations of the base tangent length and the equivalent profile shift
// coefficients of the upper and lower deviation, from which the over-pins
// deviations follow.
struct MeasurementDeviations {
    double upper = 0, lower = 0;  // Ebns, Ebni
    double xs = 0, xi = 0;
};
// Straight from the deviated tooth thicknesses sn + Esns and sn + Esni.
MeasurementDeviations deviationsFromToothThickness(const ToothThicknessInput& in,
                                                   const ToothThicknessGear& g, double k, double wk);
// Allowing for the radial runout tolerance Fr: the base tangent length
// deviations first, the equivalent shifts from the deviated base tangent lengths.
MeasurementDeviations deviationsWithRunout(const ToothThicknessInput& in, const ToothThicknessGear& g,
                                           double k, double wk, double fr);

// Dimension over two pins of diameter dp for the profile shift coefficient u.
// No value where the shared solver gives no pin angle (it does not settle, or
// no angle strictly between 0 and 90 degrees exists for the pin).
std::optional<double> toothThicknessOverPins(const ToothThicknessInput& in, const ToothThicknessGear& g,
                                             double dp, double u);

}  // namespace geometry
