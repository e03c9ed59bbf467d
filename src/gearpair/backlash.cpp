/*
 * Backlash and tooth thickness measurements of a gear pair: minimum backlash, the radial feed and
 * runout tolerances, and the thickness deviations that follow from them. It also covers the ideal
 * pin, span number, base tangent length and dimension over pins that check the thickness, plus the
 * texts of the accuracy boxes. Functions taking a GearKind change signs or formulas for internal
 * gears. Tolerances come from accuracy::isoTolerance; a missing value becomes 0 or an empty text
 * here.
 */
#include "gearpair/backlash.h"

#include "accuracy/iso1328.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <cmath>

namespace gearpair {

using kernel::quotientOrFault;
using kernel::vbInt;

// For ai = 100 and mn = 2: 0.06 + 0.05 + 0.06 = 0.17, times 2/3 gives 0.1133.
double minimumBacklash(double ai, double mn) {
    return (2.0 / 3.0) * (0.06 + 0.0005 * ai + 0.03 * mn);
}

// Only grades 4 to 9 have a value; each even grade is 1.26 times the value of the grade below it
// (grade 4 uses 0.035). Any other grade, including a non-integer, gives 0.
double radialFeedTolerance(double grade) {
    if (grade == 4) return 1.26 * 0.035;
    if (grade == 5) return 0.054;
    if (grade == 6) return 1.26 * 0.054;
    if (grade == 7) return 0.087;
    if (grade == 8) return 1.26 * 0.087;
    if (grade == 9) return 0.14;
    return 0.0;
}

double radialRunoutMm(double d, double mn, double grade) {
    const auto um = accuracy::isoTolerance(accuracy::IsoQuantity::RadialRunout, d, mn, grade);
    return um ? *um / 1000.0 : 0.0;
}

// Half the minimum normal backlash divided by cos(alphaN); negative for an external gear, positive
// for an internal one.
double upperThicknessDeviation(double jbnmin, double alphaN, GearKind kind) {
    const double half = quotientOrFault(jbnmin, 2.0 * std::cos(alphaN));
    return kind == GearKind::External ? -half : half;
}

ThicknessDeviations thicknessDeviations(double esns, double alphaN, double fr, double br,
                                        GearKind kind) {
    ThicknessDeviations t;
    t.esns = esns;
    // With alphaN = 20 deg, fr = 0.03 and br = 0.04: sqrt(0.0009 + 0.0016) = 0.05, so tsn = 2 ×
    // 0.36397 × 0.05 = 0.0364.
    t.tsn = 2.0 * std::tan(alphaN) * std::sqrt(fr * fr + br * br);
    t.esni = esns - t.tsn;
    // Base tangent deviations are set only for external gears; for internal gears ebns and ebni
    // keep their initial values.
    if (kind == GearKind::External) {
        t.ebns = esns * std::cos(alphaN);
        t.ebni = t.esni * std::cos(alphaN);
    }
    return t;
}

double overPinsDeviation(double esn, double alphaT, double beta, double alphaM, double z,
                         GearKind kind) {
    const double f = oddToothFactor(z);
    const double eyn = quotientOrFault(esn * std::cos(alphaT) * f, std::cos(beta) * std::sin(alphaM));
    return kind == GearKind::External ? eyn : -eyn;
}

MeasuringCircle measuringCircle(double d, double x, double mn, double alphaT) {
    MeasuringCircle m;
    m.dy = d + 2.0 * x * mn;
    const double c = quotientOrFault(d * std::cos(alphaT), m.dy);
    // With c = d cos(alphaT) / dy in the range 0 < c <= 1, atan(sqrt(1/c^2 - 1)) equals acos(c),
    // the pressure angle on the measuring circle.
    m.alphaY = std::atan(std::sqrt(quotientOrFault(1.0, c * c) - 1.0));
    return m;
}

IdealPin toothOnMeasuringCircle(const MeasuringCircle& circle, double z, double mn, double x,
                                double alphaN, double beta, double d, double invAlphaT,
                                double invAlphaY, GearKind kind) {
    // Uses the short pi kShortPi, not the long pi of the active profile step.
    const double pi = kShortPi;
    IdealPin p;
    p.dy = circle.dy;
    p.alphaY = circle.alphaY;
    if (kind == GearKind::External) {
        p.sn = normalToothThickness(mn, alphaN, x, pi);
        p.st = quotientOrFault(p.sn, std::cos(beta));
        p.sy = p.dy * (quotientOrFault(p.st, d) + invAlphaT - invAlphaY);
    } else {
        p.sn = internalToothThickness(mn, alphaN, x, pi);
        p.st = quotientOrFault(p.sn, std::cos(beta));
        // For internal teeth the two involute terms enter with the opposite sign to the external
        // case.
        p.sy = p.dy * (quotientOrFault(p.st, d) - invAlphaT + invAlphaY);
    }
    // pi/z is half the angular pitch and sy/dy the half angle of the tooth at dy, so psiY is the
    // half angle left for the pin.
    p.psiY = quotientOrFault(pi, z) - quotientOrFault(p.sy, p.dy);
    return p;
}

double idealPinDiameter(const IdealPin& p, double betaB, GearKind kind) {
    // The pressure angle at the centre of the pin; outside 0 ... 90 degrees no
    // pin touches both flanks on the measuring circle.
    const double across = kind == GearKind::External ? p.alphaY + p.psiY : p.alphaY - p.psiY;
    if (!isPinAngle(across)) throw kernel::CalculationFault{};
    return quotientOrFault(p.dy * std::sin(p.psiY) * std::cos(betaB), std::cos(across));
}

IdealPin idealPin(double z, double mn, double x, double alphaN, double beta, GearKind kind) {
    // The order matters: the measuring circle needs alphaT and d, the tooth on it needs both
    // involutes, and dp0 needs p filled first.
    const double alphaT = std::atan(quotientOrFault(std::tan(alphaN), std::cos(beta)));
    const double d = z * quotientOrFault(mn, std::cos(beta));
    const MeasuringCircle circle = measuringCircle(d, x, mn, alphaT);
    IdealPin p = toothOnMeasuringCircle(circle, z, mn, x, alphaN, beta, d, involute(alphaT),
                                        involute(circle.alphaY), kind);
    const double betaB = std::atan(std::tan(beta) * std::cos(alphaT));
    p.dp0 = idealPinDiameter(p, betaB, kind);
    return p;
}

// Rounded to three decimals before conversion, so 3.45678 shows as 3.457.
QString pinDiameterDefault(double dp0) { return kernel::numText(kernel::roundDecimals(dp0, 3)); }

double spanNumberOnMeasuringCircle(double db, double alphaY, double betaB, double mn,
                                   double alphaN, double z, double invAlphaT, double x) {
    const double pi = kShortPi;
    const double wy = quotientOrFault(db * std::tan(alphaY), std::cos(betaB));
    const double w1 = mn * std::cos(alphaN) * (pi / 2.0 + z * invAlphaT + 2.0 * x * std::tan(alphaN));
    // Counts the normal base pitches pi mn cos(alphaN) between the base tangent length w1 and wy,
    // adds one, then adds 0.5 before vbInt.
    return vbInt(quotientOrFault(wy - w1, pi * mn * std::cos(alphaN)) + 1.0 + 0.5);
}

double baseTangentLengthTransverse(double mn, double alphaN, double k, double z,
                                   double invAlphaT, double x) {
    return mn * std::cos(alphaN) *
           ((k - 0.5) * kShortPi + z * invAlphaT + 2.0 * x * std::tan(alphaN));
}

double pinCentreInvoluteOfKind(double z, double mn, double alphaN, double invAlphaT, double x,
                               double dp, GearKind kind) {
    if (kind == GearKind::External) return pinCentreInvolute(z, mn, alphaN, invAlphaT, x, dp);
    // Internal-gear form: the pin term is subtracted and pi/(2z) added.
    return invAlphaT - quotientOrFault(dp, z * mn * std::cos(alphaN)) + quotientOrFault(2.0 * x * std::tan(alphaN), z) +
           quotientOrFault(kShortPi, 2.0 * z);
}

double pinDimension(double z, double mn, double alphaT, double beta, double alphaM, double dp,
                    GearKind kind) {
    // centres is the distance between pin centres; an external gear adds one pin diameter, an
    // internal gear subtracts it.
    const double centres =
        quotientOrFault(z * mn * std::cos(alphaT) * oddToothFactor(z), std::cos(beta) * std::cos(alphaM));
    return kind == GearKind::External ? centres + dp : centres - dp;
}

// ---- Accuracy boxes ------------------------------------------------------------

QString pairGradeDesignation(double grade) {
    return accuracy::gradeDesignation(grade, QStringLiteral("GB10095-2001"));
}

QString singlePitchText(double d, double mn, double grade) {
    const auto um = accuracy::isoTolerance(accuracy::IsoQuantity::SinglePitch, d, mn, grade);
    // A missing tolerance still shows the plus-minus sign alone, while the other boxes below get
    // an empty text.
    return um ? kernel::plusMinusMicrometreText(*um) : QStringLiteral("±");
}

namespace {
QString toleranceText(accuracy::IsoQuantity quantity, double d, double mn, double grade) {
    const auto um = accuracy::isoTolerance(quantity, d, mn, grade);
    return um ? kernel::micrometreText(*um) : QString();
}
}  // namespace

QString cumulativePitchText(double d, double mn, double grade) {
    return toleranceText(accuracy::IsoQuantity::TotalCumulativePitch, d, mn, grade);
}

QString totalProfileText(double d, double mn, double grade) {
    return toleranceText(accuracy::IsoQuantity::TotalProfile, d, mn, grade);
}

QString radialRunoutText(double d, double mn, double grade) {
    return toleranceText(accuracy::IsoQuantity::RadialRunout, d, mn, grade);
}

}  // namespace gearpair
