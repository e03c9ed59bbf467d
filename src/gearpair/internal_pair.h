// Geometry of an internal gear pair: an external pinion (gear 1) in an internal
// gear (gear 2) cut by a shaper cutter. Short pi throughout, arc cosines in the
// arctangent form. The internal gear's profile shift x2 counts so that its
// tooth thickness is (pi / 2 - 2 x2 tan(an)) mn; the pair's sum is x2 - x1.
#pragma once

#include "gearpair/pair_geometry.h"

#include <optional>

namespace gearpair {

// The shaper cutter of the internal gear.
struct ShaperCutter {
    double z0 = 0;   // number of teeth
    double x0 = 0;   // profile shift coefficient
    double ha0 = 0;  // addendum coefficient
};

// Before the profile shift prompt, in two parts that the window writes boxes
// between: d, db and the base helix angle; then the working angle from the
// centre distance and the proposed sum x2 - x1 (4 decimals), which divides by
// 2 tan(at). A quotient whose divisor is 0 stops the calculation where it is
// formed (kernel::quotientOrFault).
struct InternalBasics {
    double mt = 0, d1 = 0, d2 = 0, alphaT = 0, invAlphaN = 0, invAlphaT = 0, db1 = 0, db2 = 0;
    double betaBDegrees = 0;
    double dz = 0;  // tooth difference |z2 - z1|
    double alphaWt = 0, invAlphaWt = 0;
    double sumX = 0;
};
InternalBasics internalReferenceCircles(const PairData& p);
void internalWorkingAngle(const PairData& p, InternalBasics& b);

// After x1 is answered: x2 (3 decimals), the cutter mesh and the diameters.
// The dedendum of the internal gear is (df2 - d2) / 2, unrounded.
struct InternalDiameters {
    double x1 = 0, x2 = 0;
    double invAlphaW02Target = 0;  // involute of the cutter mesh working angle
    double hf1 = 0, df1 = 0, da0 = 0;
    double hf2 = 0, df2 = 0;        // need the cutter mesh angle
    double da1 = 0, da2 = 0;
};
// Everything up to the cutter mesh; the angle itself comes from the pin angle solver.
InternalDiameters internalDiametersBeforeCutterMesh(const PairData& p, const InternalBasics& b,
                                                    const ShaperCutter& c, double x1);
// With the cutter mesh working angle alphaW02: a02 and df2, hf2, da1, da2.
void completeInternalDiameters(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                               double alphaW02, InternalDiameters& d);

// Contact ratios and the five design checks, from the unrounded diameters.
struct InternalChecks {
    double alphaA1 = 0, alphaA2 = 0, alphaA0 = 0;
    double epsAlpha = 0, epsBeta = 0, epsGamma = 0;
};
InternalChecks internalContactRatios(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                                     const InternalDiameters& d);
// The first of the five checks that rejects the design (1 ... 5), or 0. A value
// that a check cannot be judged on (an arc cosine outside its domain in the
// overlap check, say) stops the calculation (kernel::CalculationFault).
int failedInternalCheck(const PairData& p, const InternalBasics& b, const ShaperCutter& c,
                        const InternalDiameters& d, const InternalChecks& k, double alphaW02);
// The warning text of check 1 ... 5.
QString internalCheckMessage(int check);

}  // namespace gearpair
