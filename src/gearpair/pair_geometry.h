// Geometry of an involute gear pair, spur or helical: reference and base
// diameters, working pressure angle, the split of the profile shift, addenda,
// dedenda, tip and root diameters, contact ratios and specific sliding.
//
// The numbers are computed in two parts because the user answers the profile
// shift coefficient of gear 1 in between: pairBasics() gives everything up to
// the proposed sum of profile shift coefficients, externalPairGeometry() the rest
// once x1 is known. Short pi throughout; arc cosines take the arctangent form
// pi/2 + atan(-c / sqrt(1 - c^2)) with that pi, so that the digits shown agree.
//
// Each part is cut where the window writes boxes in between, so that a value
// that cannot be computed stops the calculation after the boxes before it and
// before any box after it. Like the measurement functions, a quotient whose
// divisor is 0 (or that is not finite) stops the calculation where it is
// formed; other values are returned as the arithmetic gives them (inf and nan
// included), and the calculate steps check each value before they show it.
#pragma once

#include "kernel/numtext.h"

#include <QString>

namespace gearpair {

// Arc cosine as pi/2 + atan(-c / sqrt(1 - c^2)) with the given pi. Outside
// -1 ... 1, and at +-1 where the quotient divides by 0, the calculation stops.
double arcCosAtan(double c, double pi = kernel::kShortPi);

// The working transverse pressure angle of a pair, arccos(c) with c = cos(at)
// a0 / a (external) or the internal pair's own c. It lies strictly between 0
// and 90 degrees: c of 0 or below (a reference centre distance of 0, say a
// module of 0 on an internal pair, or a negative centre distance) would give
// 90 degrees or more, whose tangent the rounded pi leaves huge but finite, and
// stops the calculation.
double workingPressureAngle(double c);

// The data of a pair as the gear pair windows read them. Angles in radians.
struct PairData {
    double z1 = 0, z2 = 0;    // numbers of teeth
    double mn = 0;            // normal module, mm
    double alphaN = 0;        // normal pressure angle
    double beta = 0;          // helix angle
    double han = 0, cn = 0;   // addendum and bottom clearance coefficients
    double a = 0;             // centre distance, mm
    double b = 0;             // face width, mm
    bool angleTexts = false;  // the pressure angle was typed as an angle text ("d")
};

// The texts the data come from.
struct PairDataTexts {
    QString z1, z2, mn, alphaN, beta, han, cn, a, b;
};

// Reads the data: numbers by their leading number (empty reads 0), the two
// angles by the angle input rule, then degrees * short pi / 180. A number beyond
// the double range, or a helix or pressure angle of 90 degrees, stops the
// calculation (kernel::CalculationFault) before anything is shown.
PairData readPairData(const PairDataTexts& texts);

// Everything of a pair that does not depend on the profile shift split.
struct PairBasics {
    double mt = 0;                    // transverse module mn / cos(beta)
    double d1 = 0, d2 = 0;            // reference diameters
    double alphaT = 0;                // transverse pressure angle
    double invAlphaN = 0, invAlphaT = 0;
    double zv1 = 0, zv2 = 0;          // virtual numbers of teeth z inv(at) / inv(an)
    double db1 = 0, db2 = 0;          // base diameters
    double betaBDegrees = 0;          // base helix angle in degrees
    double a0 = 0;                    // reference centre distance (external pair)
    double y = 0;                     // centre distance modification coefficient
    double alphaWt = 0, invAlphaWt = 0;  // working transverse pressure angle from a
    double sumX = 0;                  // sum of profile shift coefficients, 4 decimals
};
// The basics of an external pair, in three parts: the reference diameters;
// the transverse pressure angle, involutes, virtual numbers of teeth, base
// diameters and base helix angle; the centre distance modification, working
// pressure angle and sum of profile shift coefficients.
PairBasics pairReferenceDiameters(const PairData& p);
void pairBaseCircles(const PairData& p, PairBasics& b);
void pairProfileShiftSum(const PairData& p, PairBasics& b);
// All three.
PairBasics externalPairBasics(const PairData& p);

// The rest of an external pair once x1 is answered.
struct ExternalPairGeometry {
    double x1 = 0, x2 = 0;            // x2 = sumX - x1, rounded to 4 decimals
    double dy = 0;                    // addendum reduction coefficient
    double xt1 = 0, xt2 = 0;          // transverse profile shift coefficients x cos(beta)
    double ha1 = 0, ha2 = 0, hf1 = 0, hf2 = 0, h = 0;
    double da1 = 0, da2 = 0, df1 = 0, df2 = 0;
    double alphaA1 = 0, alphaA2 = 0;  // tip pressure angles
    double epsAlpha = 0, epsBeta = 0, epsGamma = 0;
    double eta1 = 0, eta2 = 0;        // specific sliding
};
// In three parts: x2, the addenda, dedenda, tip and root diameters; the tip
// pressure angles and contact ratios; the specific sliding.
ExternalPairGeometry pairDiameters(const PairData& p, const PairBasics& basics, double x1);
void pairContactRatios(const PairData& p, const PairBasics& basics, ExternalPairGeometry& g);
void pairSpecificSliding(const PairData& p, const PairBasics& basics, ExternalPairGeometry& g);
// All three.
ExternalPairGeometry externalPairGeometry(const PairData& p, const PairBasics& basics, double x1);

// The design is rejected when the transverse contact ratio is 1.1 or less.
inline bool contactRatioTooSmall(double epsAlpha) { return epsAlpha <= 1.1; }

}  // namespace gearpair
