// Geometry, tolerance budget and limits of one involute spline to
// GB/T 3478.1-1995. Lengths in mm, angles in radians unless named degrees;
// pi is the short pi 3.1415926.
#pragma once

#include "spline/tables.h"

#include <QString>
#include <optional>

namespace spline {

enum class Kind { Internal, External };

// The basic geometry of a spline of z teeth and module m in its variant.
struct Geometry {
    double alphaDegrees = 0;
    double alpha = 0;     // radians
    double invAlpha = 0;  // tan(alpha) - alpha
    double D = 0;         // pitch diameter z * m
    double Db = 0;        // base diameter
    double Dei = 0;       // internal major diameter
    double Dee = 0;       // external major diameter
    double Die = 0;       // external minor diameter
    double hs = 0;        // form height
    double rhoF = 0;      // minimum root fillet radius
};
Geometry geometry(const Variant& variant, double z, double m);

// The tolerance budget of one spline. Fp, Ff and Fbeta are micrometres and 0
// (as are lambda and both tolerances) for a grade other than 4 to 7.
struct Budget {
    double L = 0;      // pitch arc length
    double phiF = 0;   // profile tolerance factor
    double Fp = 0, Ff = 0, Fbeta = 0;
    double lambda = 0;            // effective variation, mm
    double basicWidth = 0;        // basic space width E = basic tooth thickness S
    double iE = 0;                // tolerance unit on the space width, i**
    double iD = 0;                // tolerance unit on the pitch diameter, i*
    double totalTolerance = 0;    // T + lambda, mm
    double machiningTolerance = 0;  // T, mm
};
// None when a value cannot be computed: a negative basic width under the cube
// root, a negative spline length under the square root, or an overflow.
std::optional<Budget> toleranceBudget(const Geometry& geo, double m, double x, double g, double grade);

// Basic space width E and basic tooth thickness S: half the circular pitch plus
// the profile shift 2 * x * m * tan(alpha) of the coefficient x.
double basicWidth(double m, double x, double alpha);

// Fp, Ff and Fbeta as the boxes show them: rounded to 0.1 µm, then in mm,
// then rounded to 3 decimals.
double accuracyToleranceShown(double micrometres);

// Form diameter of a spline whose tooth thickness has the fundamental deviation
// es (0 for the basic profile). None when it cannot be computed.
std::optional<double> formDiameter(const Geometry& geo, double es);
// Internal spline: the end of the involute, external major diameter + 0.2 m.
double internalFormDiameter(const Geometry& geo, double m);
// Internal minor diameter: the basic form diameter + 0.2 m.
std::optional<double> internalMinorDiameter(const Geometry& geo, double m);

struct SpaceWidthLimits {
    double EVmin, Emin, Emax, EVmax;
};
SpaceWidthLimits spaceWidthLimits(double E, double lambda, double totalTolerance);

struct ThicknessLimits {
    double SVmax, Smax, Smin, SVmin;
};
ThicknessLimits thicknessLimits(double S, double es, double lambda, double totalTolerance);

// Span number Int(z * alpha / 180 + 0.5 + 0.5), alpha in degrees.
double spanNumber(double z, double alphaDegrees);

// Mean base tangent lengths over k teeth at the actual tooth thickness limits.
struct BaseTangentLengths {
    double Wmin, Wmax;
};
BaseTangentLengths meanBaseTangentLengths(double k, double m, const Geometry& geo, double Smin,
                                          double Smax);

// The standard tolerance grade of the diameters: the last two characters of the
// text as a number (10, 11, 12 for the list items); none when they are no number.
std::optional<double> diameterGradeNumber(const QString& text);

// Grade designations, joined from the list texts as they stand.
QString internalDesignation(const QString& gradeText);
QString externalDesignation(const QString& gradeText, const QString& letterText);

}  // namespace spline
