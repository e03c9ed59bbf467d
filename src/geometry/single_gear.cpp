/*
 * Computes all sizes of one gear from its inputs. singleGear fills SingleGear, and the span
 * number, base tangent and over-pins functions read its angles and diameters. Those three also
 * take the input again for z, mn and x, so both must describe the same gear.
 */
#include "geometry/single_gear.h"

#include "gearpair/measurement.h"

#include <cmath>

namespace geometry {

using gearpair::kShortPi;

SingleGear singleGear(const SingleGearInput& in) {
    SingleGear g;
    g.alphaN = in.alphaNDeg * kShortPi / 180.0;
    g.beta = in.betaDeg * kShortPi / 180.0;
    // Transverse module. beta 0 leaves mt = mn, so z 20 and mn 2 give d = 40.
    const double mt = in.mn / std::cos(g.beta);
    g.d = in.z * mt;
    g.alphaT = std::atan(std::tan(g.alphaN) / std::cos(g.beta));
    g.invAlphaN = gearpair::involute(g.alphaN);
    g.invAlphaT = gearpair::involute(g.alphaT);
    g.db = g.d * std::cos(g.alphaT);
    g.betaBDeg = std::atan(std::tan(g.beta) * std::cos(g.alphaT)) * 180.0 / kShortPi;
    // mn 2, han 1, cn 0.25 and x 0.5 give ha 3, hf 1.5 and h 4.5.
    g.ha = in.mn * (in.han + in.x);
    g.hf = in.mn * (in.han + in.cn - in.x);
    g.h = g.ha + g.hf;
    g.da = g.d + 2.0 * g.ha;
    g.df = g.d - 2.0 * g.hf;
    g.sn = gearpair::normalToothThickness(in.mn, g.alphaN, in.x);
    const double cosAn = std::cos(g.alphaN);
    g.sc = in.mn * (cosAn * cosAn) * (kShortPi / 2.0 + 2.0 * in.x * std::tan(g.alphaN));
    // (da - d) / 2 is the addendum ha, so the chord height is ha less half of sc tan(an).
    g.hc = (g.da - g.d) / 2.0 - g.sc * std::tan(g.alphaN) / 2.0;
    return g;
}

double singleGearSpanNumber(const SingleGearInput& in, const SingleGear& g) {
    // The virtual teeth are not kept in SingleGear and are worked out again on each call.
    const double zv = gearpair::virtualTeeth(in.z, g.invAlphaT, g.invAlphaN);
    const double raw = gearpair::rawSpanNumber(zv, g.alphaN, in.x);
    // Rounds to the nearest whole number, whereas the tooth-thickness calculation truncates: 2.72
    // gives 3 here.
    return gearpair::roundSpanNumber(raw, gearpair::SpanRounding::CascadeNearest);
}

double singleGearBaseTangentLength(const SingleGearInput& in, const SingleGear& g, double k) {
    const double zv = gearpair::virtualTeeth(in.z, g.invAlphaT, g.invAlphaN);
    // Uses the gear's own shift in.x, so it is the nominal length over k teeth.
    return gearpair::baseTangentLength(in.mn, g.alphaN, g.invAlphaN, zv, k, in.x);
}

std::optional<double> singleGearOverPins(const SingleGearInput& in, const SingleGear& g, double dp) {
    const double invM = gearpair::pinCentreInvolute(in.z, in.mn, g.alphaN, g.invAlphaT, in.x, dp);
    const std::optional<double> alphaM =
        gearpair::solvePinAngle(invM, gearpair::startAngle(89), gearpair::Precision::Double);
    if (!alphaM) return std::nullopt;
    return gearpair::overPinsDimension(g.d, g.alphaT, *alphaM, dp, in.z);
}

}  // namespace geometry
