/*
 * Reads a pair's texts into numbers and radians, then computes an external pair in stages:
 * reference diameters, base circles and the profile shift sum, then, once x1 is known, the
 * diameters, contact ratios and specific sliding. Each stage fills the PairBasics or
 * ExternalPairGeometry the earlier stage returned, so the stages must run in order:
 * pairBaseCircles needs d1 and d2, pairProfileShiftSum needs alphaT, and pairContactRatios needs
 * the tip diameters from pairDiameters. A zero divisor throws kernel::CalculationFault at the
 * quotient that meets it.
 */
#include "gearpair/pair_geometry.h"

#include "gearpair/measurement.h"
#include "kernel/angles.h"
#include "kernel/fault.h"

#include <cmath>

namespace gearpair {

using kernel::kShortPi;
using kernel::quotientOrFault;
using kernel::vbInt;

// For c = 0.5 the quotient is -0.577 and atan gives -pi/6, so the result is pi/3 with the given
// pi.
double arcCosAtan(double c, double pi) {
    return pi / 2.0 + std::atan(quotientOrFault(-c, std::sqrt(1.0 - c * c)));
}

double workingPressureAngle(double c) {
    // A c of 0 would give exactly pi/2, and a negative c would give more than pi/2. Both are
    // rejected before arcCosAtan, and the negated test also rejects nan.
    if (!(c > 0.0)) throw kernel::CalculationFault{};
    return arcCosAtan(c);
}

namespace {
double number(const QString& text) { return kernel::valueOrFault(kernel::readNumberChecked(text)); }
// A helix or pressure angle: a right angle stops the calculation.
double radians(const QString& text) {
    return kernel::valueOrFault(kernel::gearAngleInputDegreesChecked(text)) * kShortPi / 180.0;
}
}  // namespace

PairData readPairData(const PairDataTexts& t) {
    PairData p;
    p.z1 = number(t.z1);
    p.z2 = number(t.z2);
    p.mn = number(t.mn);
    p.angleTexts = t.alphaN.contains(QLatin1Char('d'));
    p.alphaN = radians(t.alphaN);
    p.beta = radians(t.beta);
    p.han = number(t.han);
    p.cn = number(t.cn);
    p.a = number(t.a);
    p.b = number(t.b);
    return p;
}

PairBasics pairReferenceDiameters(const PairData& p) {
    PairBasics r;
    r.mt = quotientOrFault(p.mn, std::cos(p.beta));
    r.d1 = p.z1 * r.mt;
    r.d2 = p.z2 * r.mt;
    return r;
}

void pairBaseCircles(const PairData& p, PairBasics& r) {
    r.alphaT = std::atan(quotientOrFault(std::tan(p.alphaN), std::cos(p.beta)));
    r.invAlphaN = involute(p.alphaN);
    r.invAlphaT = involute(r.alphaT);
    r.zv1 = virtualTeeth(p.z1, r.invAlphaT, r.invAlphaN);
    r.zv2 = virtualTeeth(p.z2, r.invAlphaT, r.invAlphaN);
    r.db1 = std::cos(r.alphaT) * r.d1;
    r.db2 = std::cos(r.alphaT) * r.d2;
    r.betaBDegrees = std::atan(std::tan(p.beta) * std::cos(r.alphaT)) * 180.0 / kShortPi;
}

void pairProfileShiftSum(const PairData& p, PairBasics& r) {
    r.a0 = (r.d2 + r.d1) * 0.5;
    // y is the centre distance change in modules: a = 101 mm, a0 = 100 mm and mn = 2 give y = 0.5.
    r.y = quotientOrFault(p.a - r.a0, p.mn);
    const double c = std::cos(r.alphaT) * quotientOrFault(r.a0, p.a);
    r.alphaWt = workingPressureAngle(c);
    r.invAlphaWt = involute(r.alphaWt);
    // Both tangents are of the normal pressure angle, so the divisor is 2 tan(an).
    const double sumX =
        quotientOrFault((r.invAlphaWt - r.invAlphaT) * (p.z2 + p.z1), std::tan(p.alphaN) + std::tan(p.alphaN));
    // Rounds half up to 4 decimals. pairDiameters takes x2 and dy from this rounded sum.
    r.sumX = vbInt(sumX * 10000.0 + 0.5) / 10000.0;
}

PairBasics externalPairBasics(const PairData& p) {
    PairBasics r = pairReferenceDiameters(p);
    pairBaseCircles(p, r);
    pairProfileShiftSum(p, r);
    return r;
}

ExternalPairGeometry pairDiameters(const PairData& p, const PairBasics& b, double x1) {
    ExternalPairGeometry g;
    g.x1 = x1;
    const double x2 = b.sumX - x1;
    // dy is formed from the rounded sum, and each addendum is reduced by dy modules.
    g.dy = b.sumX - b.y;
    g.x2 = vbInt(x2 * 10000.0 + 0.5) / 10000.0;
    g.xt1 = std::cos(p.beta) * g.x1;
    g.xt2 = std::cos(p.beta) * g.x2;
    g.ha1 = (g.x1 + p.han) * p.mn - p.mn * g.dy;
    g.ha2 = (g.x2 + p.han) * p.mn - p.mn * g.dy;
    g.hf1 = (p.cn + p.han - g.x1) * p.mn;
    g.hf2 = (p.cn + p.han - g.x2) * p.mn;
    g.h = g.hf1 + g.ha1;
    g.da1 = 2.0 * g.ha1 + b.d1;
    g.da2 = 2.0 * g.ha2 + b.d2;
    g.df1 = b.d1 - 2.0 * g.hf1;
    g.df2 = b.d2 - 2.0 * g.hf2;
    return g;
}

void pairContactRatios(const PairData& p, const PairBasics& b, ExternalPairGeometry& g) {
    g.alphaA1 = arcCosAtan(quotientOrFault(b.db1, g.da1));
    g.alphaA2 = arcCosAtan(quotientOrFault(b.db2, g.da2));
    const double tw = std::tan(b.alphaWt);
    const double ta1 = std::tan(g.alphaA1);
    const double ta2 = std::tan(g.alphaA2);
    // Each gear contributes its tip tangent minus the working tangent, weighted by its teeth, and
    // the total is divided by 2 pi.
    g.epsAlpha = ((ta2 - tw) * p.z2 + (ta1 - tw) * p.z1) * (1.0 / 2.0) / kShortPi;
    g.epsBeta = quotientOrFault(std::sin(p.beta) * p.b / kShortPi, p.mn);
    g.epsGamma = g.epsBeta + g.epsAlpha;
}

void pairSpecificSliding(const PairData& p, const PairBasics& b, ExternalPairGeometry& g) {
    const double tw = std::tan(b.alphaWt);
    const double ta1 = std::tan(g.alphaA1);
    const double ta2 = std::tan(g.alphaA2);
    const double u = quotientOrFault(p.z2, p.z1);
    // u = z2 / z1. With z1 = 0 that quotient stops the calculation before either eta is formed.
    g.eta1 = quotientOrFault(quotientOrFault(1.0 + u, u) * (ta2 - tw), (quotientOrFault(p.z1, p.z2) + 1.0) * tw - ta2);
    g.eta2 = quotientOrFault((1.0 + u) * (ta1 - tw), (quotientOrFault(p.z2, p.z1) + 1.0) * tw - ta1);
}

ExternalPairGeometry externalPairGeometry(const PairData& p, const PairBasics& b, double x1) {
    ExternalPairGeometry g = pairDiameters(p, b, x1);
    pairContactRatios(p, b, g);
    pairSpecificSliding(p, b, g);
    return g;
}

}  // namespace gearpair
