/*
 * Passes a profile shift and one gear's stored fields through the shared measurement formulas, all
 * with the short pi.
 */
#include "gearpair/measurement_deviations.h"

#include "gearpair/measurement.h"

#include <cmath>

namespace gearpair {

double baseTangentLengthOfShift(const DeviationGear& g, double x) {
    return baseTangentLength(g.mn, g.alphaN, g.invAlphaN, g.zv, g.k, x);
}

std::optional<double> overPinsOfShift(const DeviationGear& g, double x) {
    const double invM = pinCentreInvolute(g.z, g.mn, g.alphaN, g.invAlphaT, x, g.dp);
    // Without a settled pin angle there is no dimension, so the caller gets no value.
    const auto alphaM = solvePinAngle(invM, startAngle(60), Precision::Single);
    if (!alphaM) return std::nullopt;
    return overPinsDimension(g.z * g.mn / std::cos(g.beta), g.alphaT, *alphaM, g.dp, g.z);
}

}  // namespace gearpair
