// Tooth thickness tolerances from the backlash a gear pair needs (GB/T 10095-2001
// with ISO 1328): the minimum normal backlash, the radial feed tolerance by
// grade, the tooth thickness tolerance and the tooth thickness deviations, and
// how these carry over to the base tangent length and to the dimension over
// pins (between pins for an internal gear). Also the measuring pin that touches
// both flanks of a tooth space on the measuring circle, and the measurement
// sizes that the backlash window computes from that circle.
//
// Both GB/T 10095-2001 windows take these from here: the gear pair window for
// each gear of an external pair, the backlash window for one external or
// internal gear. Lengths in mm, angles in radians, pi the short pi.
//
// A quotient whose divisor is 0, or that is not finite, stops the calculation
// where it is formed (kernel::quotientOrFault); otherwise the functions return
// what the arithmetic gives, and callers check each value with
// kernel::finiteOrFault before they use or show it.
#pragma once

#include "gearpair/measurement.h"

#include <QString>
#include <optional>

namespace gearpair {

enum class GearKind { External, Internal };

// Minimum normal backlash jbnmin = (2/3) * (0.06 + 0.0005 * ai + 0.03 * mn),
// ai the centre distance.
double minimumBacklash(double ai, double mn);

// Radial feed tolerance br in mm by accuracy grade: 4 -> 1.26 * 0.035,
// 5 -> 0.054, 6 -> 1.26 * 0.054, 7 -> 0.087, 8 -> 1.26 * 0.087, 9 -> 0.14;
// every other grade (10, 11 and 12 included) 0.
double radialFeedTolerance(double grade);

// Radial runout tolerance Fr in mm of one gear (ISO 1328-2 table by reference
// diameter d, normal module and grade 4 ... 12). 0 where the table holds no
// value: d or mn in no row, or a grade outside 4 ... 12.
double radialRunoutMm(double d, double mn, double grade);

// Upper tooth thickness deviation: -jbnmin / (2 cos an) for an external gear,
// +jbnmin / (2 cos an) for an internal one.
double upperThicknessDeviation(double jbnmin, double alphaN, GearKind kind);

// The deviations that follow from the backlash, the radial runout tolerance Fr
// and the radial feed tolerance br:
//   Tsn  = 2 tan(an) * sqrt(Fr^2 + br^2)
//   Esni = Esns - Tsn (both gear kinds)
//   Ebns = Esns cos(an), Ebni = Esni cos(an) (external gears only; an internal
//   gear has no base tangent length deviations and leaves them 0).
struct ThicknessDeviations {
    double esns = 0.0;
    double tsn = 0.0;
    double esni = 0.0;
    double ebns = 0.0;
    double ebni = 0.0;
};
ThicknessDeviations thicknessDeviations(double esns, double alphaN, double fr, double br,
                                        GearKind kind);

// Over-pins deviation of a tooth thickness deviation Esn (upper or lower):
// Esn * cos(at) * f / (cos(beta) * sin(aM)) for an external gear, the negative
// of it for an internal gear (between pins the dimension grows as the tooth
// thins). f is the odd-tooth factor of z.
double overPinsDeviation(double esn, double alphaT, double beta, double alphaM, double z,
                         GearKind kind);

// The pin that touches both flanks of a tooth space on the measuring circle
// dy = d + 2 x mn, with the quantities on the way.
struct IdealPin {
    double dy = 0.0;      // measuring circle diameter
    double alphaY = 0.0;  // pressure angle on it
    double sn = 0.0;      // normal tooth thickness at the reference circle
    double st = 0.0;      // transverse tooth thickness at the reference circle
    double sy = 0.0;      // tooth thickness on the measuring circle
    double psiY = 0.0;    // half the space angle on the measuring circle
    double dp0 = 0.0;     // the ideal pin diameter, unrounded
};

// The measuring circle and its pressure angle alone:
// dy = d + 2 x mn; c = d cos(at) / dy; ay = atan(sqrt(1/c^2 - 1)).
struct MeasuringCircle {
    double dy = 0.0;
    double alphaY = 0.0;
};
MeasuringCircle measuringCircle(double d, double x, double mn, double alphaT);

// Tooth thickness and half space angle on the measuring circle (fills sn, st,
// sy and psiY of the result beside the circle given), from the involutes
// invAlphaT and invAlphaY the caller has computed.
IdealPin toothOnMeasuringCircle(const MeasuringCircle& circle, double z, double mn, double x,
                                double alphaN, double beta, double d, double invAlphaT,
                                double invAlphaY, GearKind kind);

// dp0 = dy sin(psiY) cos(betaB) / cos(ay + psiY) for an external gear, with
// cos(ay - psiY) for an internal one. ay +- psiY is the pressure angle at the pin
// centre: outside 0 ... 90 degrees the calculation stops.
double idealPinDiameter(const IdealPin& pin, double betaB, GearKind kind);

// The whole chain for one gear: circle, tooth and ideal pin, with inv = tan a - a.
IdealPin idealPin(double z, double mn, double x, double alphaN, double beta, GearKind kind);

// The default text of the own pin prompt: dp0 rounded to 3 decimals.
QString pinDiameterDefault(double dp0);

// ---- The backlash window's own measurement sizes ----------------------------

// Span number whose base tangent length would touch the flanks on the
// measuring circle: Wy = db tan(ay) / cos(betaB), W1 = mn cos(an) (pi/2 +
// z inv(at) + 2x tan(an)), k = Int((Wy - W1) / (pi mn cos(an)) + 1 + 0.5).
double spanNumberOnMeasuringCircle(double db, double alphaY, double betaB, double mn,
                                   double alphaN, double z, double invAlphaT, double x);

// Base tangent length over k teeth written with the transverse involute:
// Wk = mn cos(an) ((k - 0.5) pi + z inv(at) + 2x tan(an)).
double baseTangentLengthTransverse(double mn, double alphaN, double k, double z,
                                   double invAlphaT, double x);

// Involute of the pressure angle at the pin centre. External gear: the shared
// pinCentreInvolute; internal gear (pins between the teeth of a ring):
// inv(at) - dp / (z mn cos(an)) + 2x tan(an) / z + pi / (2z). A positive shift
// thins the ring's teeth (sn = (pi/2 - 2x tan(an)) mn) and so widens its spaces,
// which lets the pins sit further out: the shift term carries the plus sign.
double pinCentreInvoluteOfKind(double z, double mn, double alphaN, double invAlphaT, double x,
                               double dp, GearKind kind);

// Dimension over pins of an external gear, or between pins of an internal one:
// z mn cos(at) f / (cos(beta) cos(aM)) + dp, respectively - dp.
double pinDimension(double z, double mn, double alphaT, double beta, double alphaM, double dp,
                    GearKind kind);

// ---- Accuracy boxes of the GB/T 10095-2001 gear pair --------------------------

// Grade designation " 8  GB10095-2001" (blank-signed grade, two blanks, the standard).
QString pairGradeDesignation(double grade);
// ±fpt: "±" and the value in mm; "±0" for a gear in no row; "±" alone for a
// grade outside 0 ... 12.
QString singlePitchText(double d, double mn, double grade);
// Fp and Fα: the value in mm; "0" for a gear in no row; the empty text for a
// grade outside 0 ... 12.
QString cumulativePitchText(double d, double mn, double grade);
QString totalProfileText(double d, double mn, double grade);
// Fr: the value in mm; "0" in no row; the empty text for a grade outside 4 ... 12.
QString radialRunoutText(double d, double mn, double grade);

}  // namespace gearpair
