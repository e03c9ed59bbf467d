// Measurement sizes of one gear for a shifted profile: the base tangent length
// and the dimension over pins that a tooth thickness deviation turns into, by
// way of the profile shift coefficient that reproduces the deviated thickness.
#pragma once

#include <optional>

namespace gearpair {

// One external gear as the deviation steps take it (angles in radians).
struct DeviationGear {
    double z = 0, mn = 0, alphaN = 0, alphaT = 0, invAlphaN = 0, invAlphaT = 0, beta = 0;
    double zv = 0;  // virtual number of teeth
    double k = 0;   // span number
    double dp = 0;  // pin diameter
};

// Base tangent length over k teeth of the profile shift x.
double baseTangentLengthOfShift(const DeviationGear& g, double x);
// Dimension over pins of the profile shift x (pin angle in single precision
// from 60 degrees, reference diameter z mn / cos(beta)); no value when the pin
// angle does not settle or lies outside 0 ... 90 degrees.
std::optional<double> overPinsOfShift(const DeviationGear& g, double x);

}  // namespace gearpair
