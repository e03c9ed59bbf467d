// Surveying a cylindrical gear from sizes measured on it.
#pragma once

namespace geometry::survey {

// Standard coefficients the surveyed gear is taken to have.
constexpr double kAddendumCoefficient = 1;        // han*
constexpr double kBottomClearanceCoefficient = 0.25;  // cn*

// Base pitch from base tangent lengths over k + 1 and over k teeth.
double basePitch(double wkPlus1, double wk);

// Helix angle at the reference cylinder, in degrees, from the measured tip
// diameter da, the module m and the helix angle measured on the tip cylinder
// (radians): tan beta = d tan beta_a / da with the reference diameter
// d = da - 2 han* m. Not finite when it cannot be computed (da = 0, an input
// beyond the range of numbers).
double referenceHelixDegrees(double da, double m, double tipHelixRadians);

}  // namespace geometry::survey
