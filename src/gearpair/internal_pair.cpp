/*
 * Computes an internal gear pair cut by a shaper cutter: the reference circles, the working
 * pressure angle and profile shift sum, the diameters, the contact ratios and five design checks.
 * The functions fill InternalBasics, InternalDiameters and InternalChecks in turn, and each reads
 * the results of earlier steps. completeInternalDiameters takes the cutter working angle alphaW02,
 * whose involute target internalDiametersBeforeCutterMesh provides. failedInternalCheck returns
 * the number of the first failing check, 1 to 5, or 0, and internalCheckMessage turns that number
 * into the warning text.
 */
#include "gearpair/internal_pair.h"

#include "gearpair/measurement.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <cmath>

namespace gearpair {

using kernel::finiteOrFault;
using kernel::kShortPi;
using kernel::quotientOrFault;
using kernel::vbInt;

InternalBasics internalReferenceCircles(const PairData& p) {
    InternalBasics r;
    // Converts normal values to transverse ones: with mn = 2 and β = 0, mt = 2 and alphaT =
    // alphaN.
    r.mt = quotientOrFault(p.mn, std::cos(p.beta));
    r.alphaT = std::atan(quotientOrFault(std::tan(p.alphaN), std::cos(p.beta)));
    r.invAlphaN = involute(p.alphaN);
    r.invAlphaT = involute(r.alphaT);
    r.d1 = p.z1 * r.mt;
    r.d2 = p.z2 * r.mt;
    r.db1 = r.d1 * std::cos(r.alphaT);
    r.db2 = r.d2 * std::cos(r.alphaT);
    r.betaBDegrees = std::atan(std::tan(p.beta) * std::cos(r.alphaT)) * 180.0 / kShortPi;
    return r;
}

void internalWorkingAngle(const PairData& p, InternalBasics& r) {
    // dz is the tooth difference, e.g. z1 = 20 and z2 = 60 give 40. c compares the centre distance
    // of unshifted gears, dz·mt·cos alphaT/2, with a.
    r.dz = std::fabs(p.z2 - p.z1);
    const double c = quotientOrFault(r.dz * p.mn * std::cos(r.alphaT), 2.0 * p.a * std::cos(p.beta));
    r.alphaWt = workingPressureAngle(c);
    r.invAlphaWt = involute(r.alphaWt);
    const double sumX = quotientOrFault((r.invAlphaWt - r.invAlphaT) * r.dz, 2.0 * std::tan(r.alphaT));
    // sumX is kept to four decimals here and x2 below to three, each by adding 0.5 before vbInt.
    r.sumX = vbInt(sumX * 10000.0 + 0.5) / 10000.0;
}

InternalDiameters internalDiametersBeforeCutterMesh(const PairData& p, const InternalBasics& b,
                                                    const ShaperCutter& c, double x1) {
    InternalDiameters d;
    d.x1 = x1;
    d.x2 = vbInt((x1 + b.sumX) * 1000.0 + 0.5) / 1000.0;
    // The cutter's profile shift x0 and tooth count z0 enter through the difference from the
    // internal gear's x2 and z2.
    d.invAlphaW02Target = b.invAlphaT + 2.0 * std::tan(p.alphaN) * (d.x2 - c.x0) / (p.z2 - c.z0);
    d.hf1 = (p.han + p.cn - x1) * p.mn;
    d.df1 = b.d1 - 2.0 * d.hf1;
    d.da0 = (c.z0 + 2.0 * c.ha0 + 2.0 * c.x0) * p.mn;
    return d;
}

void completeInternalDiameters(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                               double alphaW02, InternalDiameters& d) {
    const double a02 = (p.z2 - c.z0) * p.mn * std::cos(b.alphaT) / (2.0 * std::cos(p.beta) * std::cos(alphaW02));
    // The internal root diameter is the cutter tip circle pushed out by twice the cutter centre
    // distance a02. The tip diameters below then leave a clearance of cn·mn at both roots.
    d.df2 = 2.0 * a02 + d.da0;
    d.hf2 = (d.df2 - b.d2) / 2.0;
    d.da1 = d.df2 - 2.0 * p.a - 2.0 * p.cn * p.mn;
    d.da2 = d.df1 + 2.0 * p.a + 2.0 * p.cn * p.mn;
}

InternalChecks internalContactRatios(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                                     const InternalDiameters& d) {
    InternalChecks k;
    k.alphaA1 = arcCosAtan(quotientOrFault(b.db1, d.da1));
    k.alphaA2 = arcCosAtan(quotientOrFault(b.db2, d.da2));
    const double db0 = c.z0 * b.mt * std::cos(b.alphaT);
    k.alphaA0 = arcCosAtan(quotientOrFault(db0, d.da0));
    const double tw = std::tan(b.alphaWt);
    // The internal gear's term is subtracted. epsBeta is 0 when β = 0.
    k.epsAlpha = (p.z1 * (std::tan(k.alphaA1) - tw) - p.z2 * (std::tan(k.alphaA2) - tw)) / (2.0 * kShortPi);
    k.epsBeta = quotientOrFault(p.b * std::sin(p.beta), kShortPi * p.mn);
    k.epsGamma = k.epsAlpha + k.epsBeta;
    return k;
}

int failedInternalCheck(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                        const InternalDiameters& d, const InternalChecks& k, double alphaW02) {
    // The checks run in order and the first one that fails is returned, so a design is reported
    // only for its lowest-numbered failure. Each tangent goes through finiteOrFault before any
    // comparison.
    const double ta1 = finiteOrFault(std::tan(k.alphaA1));
    const double ta2 = finiteOrFault(std::tan(k.alphaA2));
    const double ta0 = finiteOrFault(std::tan(k.alphaA0));
    const double tw = finiteOrFault(std::tan(b.alphaWt));
    const double tw02 = finiteOrFault(std::tan(alphaW02));
    const double dz0 = std::fabs(p.z2 - c.z0);

    // 1: the cutter's tip cuts into the internal gear's tips while generating.
    if (quotientOrFault(c.z0, p.z2) < 1.0 - quotientOrFault(ta2, tw02)) return 1;
    // 2: the cutter's tip interferes with the internal gear's root.
    if (p.z1 * ta1 + b.dz * tw >= finiteOrFault(c.z0 * ta0 + dz0 * tw02)) return 2;
    // 3: the internal gear's tip interferes with the pinion's root.
    if (p.z2 * ta2 - b.dz * tw <=
        finiteOrFault(p.z1 * std::tan(b.alphaT) - quotientOrFault(4.0 * (p.han - d.x1), std::sin(2.0 * p.alphaN))))
        return 3;
    // 4: the tips overlap when the pinion is put in radially.
    const double ra1 = d.da1 / 2.0;
    const double ra2 = d.da2 / 2.0;
    // The law of cosines on the two tip radii and the centre distance a gives the angles at which
    // the tip circles cross.
    const double delta1 = arcCosAtan(quotientOrFault(ra2 * ra2 - ra1 * ra1 - p.a * p.a, 2.0 * p.a * ra1));
    const double delta2 = arcCosAtan(quotientOrFault(ra2 * ra2 - ra1 * ra1 + p.a * p.a, 2.0 * p.a * ra2));
    const double gs = finiteOrFault(p.z1 * (involute(k.alphaA1) + delta1) - p.z2 * (involute(k.alphaA2) + delta2) +
                                    b.dz * b.invAlphaWt);
    if (gs <= 0) return 4;
    // 5: the pinion's tip is too thin (0.4 mm).
    const double sa1 = finiteOrFault(
        d.da1 * (quotientOrFault(kShortPi / 2.0 + 2.0 * d.x1 * std::tan(p.alphaN), p.z1) + b.invAlphaT - involute(k.alphaA1)));
    if (sa1 <= 0.4) return 5;
    return 0;
}

QString internalCheckMessage(int check) {
    switch (check) {
    case 1: return QStringLiteral("计算校验内齿轮加工时产生范成顶切,故此设计输入参数不合理");
    case 2: return QStringLiteral("计算校验内齿轮加工时产生齿根干涉,故此设计输入参数不合理");
    case 3: return QStringLiteral("计算校验小齿轮加工时产生齿根干涉,故此设计输入参数不合理");
    case 4: return QStringLiteral("计算校验产生重叠干涉,故此设计输入参数不合理");
    case 5: return QStringLiteral("计算校验小齿轮齿顶厚度太薄,故此设计输入参数不合理");
    }
    // 0, and any number outside 1 to 5, give an empty text.
    return QString();
}

}  // namespace gearpair
