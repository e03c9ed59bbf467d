// Tables of involute splines to GB/T 3478.1-1995: pressure angle variants,
// accuracy grades, diameter tolerances and fundamental deviations of the tooth
// thickness.
#pragma once

#include <QtGlobal>
#include <optional>

namespace spline {

// ---- Pressure angle variants --------------------------------------------------

// One pressure angle variant. The diameters are m * (z + factor) and the form
// height and root fillet radius are factor * m.
struct Variant {
    double alphaDegrees;  // 30 for both 30° variants
    double deiFactor;     // internal major diameter
    double deeFactor;     // external major diameter
    double dieFactor;     // external minor diameter (negative: m * (z - 1.5))
    double hsFactor;      // form height
    double rhoFactor;     // minimum root fillet radius
};

// The variant is told by the number of characters of the pressure angle text:
// "30（平齿根）" has 7, "30（圆齿）" 6, "37.5" 4, "45" 2. Any other count has no
// variant (so a typed "30" is taken as the 45° variant).
std::optional<Variant> variantForTextLength(qsizetype characters);

// ---- Accuracy grades 4 to 7 ---------------------------------------------------

// Fp = fpFactor * sqrt(L) + fpBase, Ff = ffFactor * phiF + ffBase,
// Fbeta = fbFactor * sqrt(g) + fbBase (micrometres); the total tolerance
// T + lambda = (kD * i* + kE * i**) / 1000 millimetres.
struct GradeRow {
    int grade;
    double fpFactor, fpBase;
    double ffFactor, ffBase;
    double fbFactor, fbBase;
    double kD, kE;
};

// The row of a grade that is exactly 4, 5, 6 or 7; none for any other number.
std::optional<GradeRow> gradeRow(double grade);

// ---- Diameter tolerances ------------------------------------------------------

// One row of the diameter tolerance table, keyed by the internal major diameter
// (both ends inclusive). Each module block gives a module tolerance for the rows
// it holds; the medium block holds rows 9 to 12 for every module without giving
// one.
struct DiameterRow {
    double lo, hi;
    double it10, it11, it12;
    std::optional<double> fine;    // block 0 <= m <= 0.75
    std::optional<double> medium;  // block 1 <= m <= 1.75
    std::optional<double> coarse;  // block 2 <= m <= 10
};
inline constexpr int kDiameterRows = 12;
const DiameterRow& diameterRow(int index);  // 0 ... 11

enum class ModuleBlock { Fine, Medium, Coarse };
// The block whose module range holds m, first match in the order fine, medium,
// coarse; none for a module between or beyond them.
std::optional<ModuleBlock> moduleBlock(double m);

// What the lookup found for one spline. Absent values count 0 in formulas and
// show as the empty text.
struct DiameterTolerances {
    std::optional<double> gradeTolerance;   // of Dei (internal) and Die (external)
    std::optional<double> moduleTolerance;  // of Dii (internal) and Dee (external)
};

// The lookup: the blocks are tried in the order medium, fine, coarse; within a
// block only the first row that holds Dei counts, and the block sets nothing
// when its module condition fails. Then the grade number (10, 11 or 12) picks
// the grade tolerance, and the module range picks the module tolerance.
DiameterTolerances lookupDiameterTolerances(double dei, double m, std::optional<double> gradeNumber);

// ---- Fundamental deviations of the tooth thickness ----------------------------

struct DeviationRow {
    double lo, hi;  // pitch diameter, both ends inclusive
    double d, e, f; // mm
};
inline constexpr int kDeviationRows = 15;
const DeviationRow& deviationRow(int index);  // 0 ... 14

// The fundamental deviation es (mm) of the letter whose character code is given
// (100 d, 101 e, 102 f, 104 h, 106 js, 107 k) at the pitch diameter D; js and k
// take half and all of the total tolerance. None for any other code or for a D
// outside 0 ... 1000.
std::optional<double> fundamentalDeviation(int letterCode, double D, double totalTolerance);

}  // namespace spline
