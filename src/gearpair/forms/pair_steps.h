// The calculate steps that both gear pair windows run alike: the geometry of an
// external pair (with the profile shift prompt and the contact ratio check), the
// measurement sizes of both gears (span numbers, base tangent lengths, tooth
// thicknesses, the pin prompt, dimensions over pins) and the start of active
// profile. Each step writes every result as soon as it is known, in a fixed
// order, into the box that the window maps to that quantity (PairBoxes): the
// two windows give the same control name to different quantities, so the steps
// never name a control.
//
// The steps run inside platform::runCalculation: a value that cannot be
// computed stops the calculation with the fault report (kernel::CalculationFault),
// a rejected design shows its warning and ends it (platform::endCalculation);
// the boxes already written keep their texts in both cases.
#pragma once

#include "gearpair/active_profile.h"
#include "gearpair/pair_geometry.h"

#include <QLineEdit>

namespace gearpair {

// The boxes of one window, by the quantity they show (gear 1 / gear 2).
struct PairBoxes {
    // Geometry.
    QLineEdit *d1 = nullptr, *d2 = nullptr;        // reference diameters, 3 decimals
    QLineEdit *db1 = nullptr, *db2 = nullptr;      // base diameters, 3 decimals
    QLineEdit* betaB = nullptr;                    // base helix angle, angle output rule
    QLineEdit *x1 = nullptr, *x2 = nullptr;        // x1 as answered, x2 4 decimals
    QLineEdit *ha1 = nullptr, *ha2 = nullptr;      // addenda
    QLineEdit *hf1 = nullptr, *hf2 = nullptr;      // dedenda
    QLineEdit* h = nullptr;                        // tooth depth
    QLineEdit *da1 = nullptr, *da2 = nullptr;      // tip diameters
    QLineEdit *df1 = nullptr, *df2 = nullptr;      // root diameters
    QLineEdit *epsAlpha = nullptr, *epsBeta = nullptr, *epsGamma = nullptr;  // contact ratios
    QLineEdit *eta1 = nullptr, *eta2 = nullptr;    // specific sliding
    // Measurement sizes.
    QLineEdit *k1 = nullptr, *k2 = nullptr;        // span numbers (typed there when chosen)
    QLineEdit *wk1 = nullptr, *wk2 = nullptr;      // base tangent lengths
    QLineEdit *sn1 = nullptr, *sn2 = nullptr;      // normal tooth thicknesses
    QLineEdit* dp = nullptr;                       // measuring pin diameter
    QLineEdit *m1 = nullptr, *m2 = nullptr;        // dimensions over (or between) pins
    // Start of active profile.
    QLineEdit *dNf1 = nullptr, *dNf2 = nullptr;    // diameters
    QLineEdit *roll1 = nullptr, *roll2 = nullptr;  // roll angles in degrees
};

// ---- Writing one result ---------------------------------------------------------

// Int(v * 10^n + 0.5) / 10^n in the default number text; a value that is not
// finite stops the calculation instead.
void writeRounded(QLineEdit* box, double v, int decimals = 3);
// The default number text of v, unrounded; not finite stops the calculation.
void writeNumber(QLineEdit* box, double v);
// Angle output rule: the DWS angle text when the pressure angle was typed as an
// angle text, else decimal degrees to 3 decimals.
void writeAngle(QLineEdit* box, double degrees, bool angleTexts);
// The mark of a box that has no value for an internal gear: a blank and a backslash.
void writeNotGiven(QLineEdit* box);
// Gives both span number boxes a colour (kComputedSpanColour, kTypedSpanColour).
void paintSpanBoxes(const PairBoxes& boxes, unsigned colour);

// ---- Prompts ----------------------------------------------------------------------

// "请输入齿轮1的变位系数：", title "变位系数", at 4000 twips, proposing the sum of
// profile shift coefficients; the answer's leading number (Cancel reads 0).
double askProfileShift(double sumX);

// ---- The steps --------------------------------------------------------------------

struct ExternalPair {
    PairBasics basics;
    ExternalPairGeometry geometry;
};
// Geometry of an external pair, writing d, db, the base helix angle, then (after
// the profile shift prompt) x, ha, hf, h, da, df, and (after the contact ratio
// check, which ends the calculation with its warning) the contact ratios and the
// specific sliding.
ExternalPair runExternalGeometry(const PairData& p, const PairBoxes& boxes);

struct PairMeasurement {
    double zv1 = 0, zv2 = 0;      // virtual numbers of teeth
    double k1 = 0, k2 = 0;        // span numbers
    double wk1 = 0, wk2 = 0;      // base tangent lengths, unrounded
    double sn1 = 0, sn2 = 0;      // normal tooth thicknesses, unrounded
    double dp = 0;                // pin diameter
    double invM1 = 0, invM2 = 0;  // involutes of the pressure angle at the pin centre
    double alphaM1 = 0, alphaM2 = 0;
    double m1 = 0, m2 = 0;        // dimensions over pins, unrounded
};
// Span numbers (computed, or read from the span boxes when typedSpan, with the
// notice when one is empty), base tangent lengths, tooth thicknesses, the pin
// prompt proposing 1.732 mn, and the dimensions over pins of both gears.
PairMeasurement runExternalMeasurement(const PairData& p, const ExternalPair& pair, const PairBoxes& boxes,
                                       bool typedSpan);

// What the start of active profile step works from.
struct ActiveProfileData {
    PairKind kind = PairKind::External;
    // External pair: the working angle is searched from these.
    double z1 = 0, z2 = 0, alphaT = 0, xt1 = 0, xt2 = 0;
    // Internal pair: the pair's own working angle, taken as it is.
    double alphaWt = 0;
    double a = 0, da1 = 0, db1 = 0, da2 = 0, db2 = 0;
};
ActiveProfileData externalActiveProfileData(const PairData& p, const ExternalPair& pair);
// Writes dNf1, dNf2 and the two roll angles, or shows "基圆直径比齿顶直径大! 无法计算起始圆"
// (plain box) and writes nothing when a tip circle lies inside its base circle.
// The calculation goes on in both cases. When the working angle search finds no
// bracket the four boxes get the empty text.
void runActiveProfile(const ActiveProfileData& data, const PairBoxes& boxes);

}  // namespace gearpair
