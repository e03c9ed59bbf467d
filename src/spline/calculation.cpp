/*
 * Computes the quantities of one spline as free functions. geometry() turns a variant, z and m
 * into angles and diameters, and the other functions take that Geometry with budget values to give
 * widths, limits, form diameters and measuring figures. Results that cannot always be computed
 * come back as empty optionals, not as NaN. The designation helpers only join texts.
 */
#include "spline/calculation.h"

#include "kernel/numtext.h"

#include <cmath>

namespace spline {

namespace {

// Every pi-dependent result here uses this constant: alpha, the pitch arc L, the basic width and
// the base tangent pitches.
constexpr double kPi = kernel::kShortPi;
const QString kStandard = QStringLiteral("GB/T 3478.1-1995");

// True only when every value is finite; an empty list counts as finite.
bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

Geometry geometry(const Variant& v, double z, double m) {
    Geometry g;
    g.alphaDegrees = v.alphaDegrees;
    // At 30 degrees alpha = 30 * pi / 180 ≈ 0.5236 rad, and invAlpha = tan(0.5236) - 0.5236 ≈
    // 0.0538.
    g.alpha = v.alphaDegrees * kPi / 180;
    g.invAlpha = std::tan(g.alpha) - g.alpha;
    g.D = z * m;
    // With z = 20 and m = 2 at 30 degrees, D = 40 and Db = cos(30°) * 40 ≈ 34.641.
    g.Db = std::cos(g.alpha) * (z * m);
    g.Dei = m * (z + v.deiFactor);
    g.Dee = m * (z + v.deeFactor);
    g.Die = m * (z + v.dieFactor);
    g.hs = v.hsFactor * m;
    g.rhoF = v.rhoFactor * m;
    return g;
}

double basicWidth(double m, double x, double alpha) {
    return 0.5 * kPi * m + 2 * x * m * std::tan(alpha);
}

std::optional<Budget> toleranceBudget(const Geometry& geo, double m, double x, double g, double grade) {
    Budget b;
    b.L = geo.D * kPi / 2;
    b.phiF = 0.0125 * geo.D + m;
    const std::optional<GradeRow> row = gradeRow(grade);
    // Without a grade row, Fp, Ff and Fbeta stay 0. Lambda then becomes 0 and totalTolerance keeps
    // its 0 below, so T is 0 as well.
    if (row) {
        b.Fp = row->fpFactor * std::sqrt(b.L) + row->fpBase;
        b.Ff = row->ffFactor * b.phiF + row->ffBase;
        b.Fbeta = row->fbFactor * std::sqrt(g) + row->fbBase;
    }
    // Lambda is 0.6 times the root sum of squares of the three micrometre values, converted to mm.
    b.lambda = 0.6 * std::sqrt(b.Fp * b.Fp + b.Ff * b.Ff + b.Fbeta * b.Fbeta) / 1000;
    b.basicWidth = basicWidth(m, x, geo.alpha);
    // The cube roots have no value for a negative width or diameter.
    if (b.basicWidth < 0 || geo.D < 0) return std::nullopt;
    b.iE = 0.45 * std::pow(b.basicWidth, 1.0 / 3) + 0.001 * b.basicWidth;
    // Above 500 mm the unit takes a linear form. For D = 40 it is 0.45 * 3.42 + 0.04 ≈ 1.579.
    b.iD = geo.D <= 500 ? 0.45 * std::pow(geo.D, 1.0 / 3) + 0.001 * geo.D : 0.004 * geo.D + 2.1;
    if (row) b.totalTolerance = (row->kD * b.iD + row->kE * b.iE) / 1000;
    b.machiningTolerance = b.totalTolerance - b.lambda;
    // This check catches NaN from a square root of a negative L or g, and any overflow.
    if (!finite({b.L, b.phiF, b.Fp, b.Ff, b.Fbeta, b.lambda, b.basicWidth, b.iE, b.iD, b.totalTolerance,
                 b.machiningTolerance}))
        return std::nullopt;
    return b;
}

double accuracyToleranceShown(double micrometres) {
    // Two roundings are applied: 23.44 µm becomes 23.4, then 0.0234 mm, then 0.023.
    return kernel::roundDecimals(kernel::roundDecimals(micrometres, 1) / 1000, 3);
}

std::optional<double> formDiameter(const Geometry& geo, double es) {
    const double s = std::sin(geo.alpha);
    const double t = std::tan(geo.alpha);
    // A zero angle would divide by zero in b below, so none is returned instead.
    if (s == 0 || t == 0) return std::nullopt;
    const double a = geo.Db / 2;
    // The deviation enters as es / (2 tan(alpha)) taken off the form height. es = 0 gives the
    // basic profile that internalMinorDiameter uses.
    const double b = (geo.D / 2) * s - (geo.hs - es / (2 * t)) / s;
    const double d = 2 * std::sqrt(a * a + b * b);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

double internalFormDiameter(const Geometry& geo, double m) { return geo.Dee + 0.2 * m; }

std::optional<double> internalMinorDiameter(const Geometry& geo, double m) {
    const std::optional<double> df0 = formDiameter(geo, 0);
    if (!df0) return std::nullopt;
    return *df0 + 0.2 * m;
}

SpaceWidthLimits spaceWidthLimits(double E, double lambda, double totalTolerance) {
    SpaceWidthLimits l;
    l.EVmin = E;
    // The limits are built upward from EVmin = E. With E = 3.1416, lambda = 0.01 and total 0.05:
    // Emin = 3.1516, Emax = 3.1916, EVmax = 3.1816.
    l.Emin = l.EVmin + lambda;
    l.Emax = l.EVmin + totalTolerance;
    l.EVmax = l.Emax - lambda;
    return l;
}

ThicknessLimits thicknessLimits(double S, double es, double lambda, double totalTolerance) {
    ThicknessLimits l;
    // The limits are built downward from SVmax = S + es. So Smax - Smin = totalTolerance - lambda,
    // and SVmin - Smin = lambda.
    l.SVmax = S + es;
    l.Smax = l.SVmax - lambda;
    l.Smin = l.SVmax - totalTolerance;
    l.SVmin = l.Smin + lambda;
    return l;
}

double spanNumber(double z, double alphaDegrees) {
    // For z = 20 at 30 degrees the argument is 3.33 + 1 = 4.33 before vbInt.
    return kernel::vbInt(z * alphaDegrees / 180 + 0.5 + 0.5);
}

BaseTangentLengths meanBaseTangentLengths(double k, double m, const Geometry& geo, double Smin,
                                          double Smax) {
    // The base tangent length over k teeth of a tooth thickness s at the pitch
    // circle: cos(alpha) * ((k - 1) * pi * m + s + D * inv(alpha)). Taking the
    // shown thickness limits keeps any profile shift in both lengths.
    const double c = std::cos(geo.alpha);
    const double pitches = (k - 1) * kPi * m;
    const double involutePart = geo.D * geo.invAlpha;
    return {c * (pitches + Smin + involutePart), c * (pitches + Smax + involutePart)};
}

// "IT12" gives "12" and so 12. A text shorter than two characters is taken whole.
std::optional<double> diameterGradeNumber(const QString& text) { return kernel::strictNumber(text.right(2)); }

QString internalDesignation(const QString& gradeText) {
    // A one-character grade such as "7" is kept whole, giving "7H  " followed by the standard's
    // name.
    return gradeText.right(2) + QStringLiteral("H  ") + kStandard;
}

QString externalDesignation(const QString& gradeText, const QString& letterText) {
    return gradeText.right(2) + letterText.right(2) + QStringLiteral(" ") + kStandard;
}

}  // namespace spline
