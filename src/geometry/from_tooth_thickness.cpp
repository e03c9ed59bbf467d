/*
 * Turns a known normal tooth thickness into its two workshop checks: the base tangent length over
 * k teeth and the dimension over pins. toothThicknessGear runs first and fixes the angles, the
 * shift x and the virtual teeth, which every other function reads. The span number and base
 * tangent length follow from it. The deviation functions then give the shifts xs and xi, which go
 * into toothThicknessOverPins as u to give the deviated over-pins dimensions.
 */
#include "geometry/from_tooth_thickness.h"

#include "gearpair/measurement.h"

#include <cmath>

namespace geometry {

using gearpair::kShortPi;

ToothThicknessGear toothThicknessGear(const ToothThicknessInput& in) {
    ToothThicknessGear g;
    g.alphaN = in.alphaNDeg * kShortPi / 180.0;
    g.beta = in.betaDeg * kShortPi / 180.0;
    // The shift comes from the thickness and the normal pressure angle alone, so it needs no
    // transverse angle.
    g.x = gearpair::shiftFromToothThickness(in.sn, in.mn, g.alphaN);
    g.invAlphaN = gearpair::involute(g.alphaN);
    g.alphaT = std::atan(std::tan(g.alphaN) / std::cos(g.beta));
    g.invAlphaT = gearpair::involute(g.alphaT);
    // Needs both involutes, so it must stay below the two lines that set them.
    g.virtualTeeth = gearpair::virtualTeeth(in.z, g.invAlphaT, g.invAlphaN);
    return g;
}

double toothThicknessSpanNumber(const ToothThicknessGear& g) {
    const double raw = gearpair::rawSpanNumber(g.virtualTeeth, g.alphaN, g.x);
    return gearpair::roundSpanNumber(raw, gearpair::SpanRounding::CascadeTruncate);
}

double toothThicknessBaseTangent(const ToothThicknessInput& in, const ToothThicknessGear& g, double k,
                                 double u) {
    return gearpair::baseTangentLength(in.mn, g.alphaN, g.invAlphaN, g.virtualTeeth, k, u);
}

MeasurementDeviations deviationsFromToothThickness(const ToothThicknessInput& in,
                                                   const ToothThicknessGear& g, double k, double wk) {
    MeasurementDeviations dev;
    // The deviations are signed and added to sn: sn 3.14 with Esns -0.05 gives the shift for 3.09.
    dev.xs = gearpair::shiftFromToothThickness(in.sn + in.esns, in.mn, g.alphaN);
    dev.xi = gearpair::shiftFromToothThickness(in.sn + in.esni, in.mn, g.alphaN);
    // Each deviation is a deviated length less the nominal wk, so wk must be the length over the
    // same k with u = g.x.
    dev.upper = toothThicknessBaseTangent(in, g, k, dev.xs) - wk;
    dev.lower = toothThicknessBaseTangent(in, g, k, dev.xi) - wk;
    return dev;
}

MeasurementDeviations deviationsWithRunout(const ToothThicknessInput& in, const ToothThicknessGear& g,
                                           double k, double wk, double fr) {
    const gearpair::Deviations ew = gearpair::runoutAllowance(in.esns, in.esni, fr, g.alphaN);
    MeasurementDeviations dev;
    dev.upper = ew.upper;
    dev.lower = ew.lower;
    // Works the other way round: the runout allowance gives the length deviations, and the shifts
    // are solved back from the deviated lengths.
    dev.xs = gearpair::shiftFromBaseTangentLength(wk + ew.upper, in.mn, g.alphaN, in.z, g.invAlphaT, k);
    dev.xi = gearpair::shiftFromBaseTangentLength(wk + ew.lower, in.mn, g.alphaN, in.z, g.invAlphaT, k);
    return dev;
}

std::optional<double> toothThicknessOverPins(const ToothThicknessInput& in, const ToothThicknessGear& g,
                                             double dp, double u) {
    const double invM = gearpair::pinCentreInvolute(in.z, in.mn, g.alphaN, g.invAlphaT, u, dp);
    const std::optional<double> alphaM =
        gearpair::solvePinAngle(invM, gearpair::startAngle(89), gearpair::Precision::Single);
    if (!alphaM) return std::nullopt;
    // z mn / cos(beta): z 20, mn 2 and beta 0 give 40.
    const double d = in.z * in.mn / std::cos(g.beta);
    return gearpair::overPinsDimension(d, g.alphaT, *alphaM, dp, in.z);
}

}  // namespace geometry
