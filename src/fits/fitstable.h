// Limits and fits table for nominal sizes 0 ... 500 mm (GB 1801-79, values of
// ISO 286-1): standard tolerances IT01 ... IT18, fundamental deviations of the
// shaft letters a ... zc and the hole letters J ... U, and the increment Delta
// that the finer hole grades of K, M, N and P ... U take.
//
// Every value is in micrometres. The table is constant and built in.
#pragma once

#include <optional>

namespace fits {

// Number of nominal size steps (0-3, 3-6, 6-10, 10-14, ..., 450-500).
constexpr int kSizeStepCount = 25;
// Number of main steps of the Delta table (0-3, 3-6, 6-10, 10-18, ..., 400-500).
constexpr int kMainStepCount = 13;

// Grade numbers: -1 = IT01, 0 = IT0, 1 ... 18 = IT1 ... IT18.
constexpr int kGradeIT01 = -1;
constexpr int kGradeMin = -1;
constexpr int kGradeMax = 18;

// Nominal size step of D (mm): the steps are tested in ascending order with
// lo <= D <= hi, both ends inclusive, and the first one that holds D is taken
// (D = 3 lies in 0-3, D = 3.001 in 3-6). Index 0 ... 24; no value for D below 0,
// above 500 or not a number.
std::optional<int> sizeStep(double D);

// Bounds of a nominal size step (mm); 0 for an index out of range.
double sizeStepLower(int step);
double sizeStepUpper(int step);

// Main step of D for the Delta table, by the same rule: index 0 ... 12.
std::optional<int> mainStep(double D);

// Standard tolerance of a grade in a nominal size step (micrometres).
// IT01 ... IT10 come from the table; IT11 ... IT15 are ten times IT6 ... IT10 and
// IT16 ... IT18 a hundred times IT6 ... IT8 of the same step.
// 0 for a step or grade out of range.
double standardTolerance(int step, int grade);

// Delta of a main step and a grade: the table value for IT3 ... IT8, 0 for every
// other grade and for a main step out of range.
double delta(int mainStep, int grade);
// Delta for a nominal size D; 0 when D lies outside 0 ... 500.
double deltaForSize(double D, int grade);

// Columns of a step's fundamental deviations.
enum class Column {
    // Shafts, upper deviation es (0 or negative).
    a, b, c, cd, d, e, ef, f, fg, g, h,
    // Shafts, lower deviation ei.
    j56,     // j for the grades 5 and 6
    j7,      // j for grade 7
    j8,      // j for grade 8
    k47,     // k for the grades 4 to 7
    kOther,  // k for every other grade (0)
    m, n, p, r, s, t, u, v, x, y, z, za, zb, zc,
    // Holes, upper deviation ES.
    J6, J7, J8,
    KUpTo8,             // K up to IT8: base value, Delta to be added
    MUpTo8, MAbove8,    // M up to IT8 (base, + Delta) and above IT8
    NUpTo8, NAbove8,    // N up to IT8 (base, + Delta) and above IT8
    PAbove7, RAbove7, SAbove7, TAbove7, UAbove7,  // above IT7
    PUpTo7, RUpTo7, SUpTo7, TUpTo7, UUpTo7,       // up to IT7: base, + Delta
    Count
};
constexpr int kColumnCount = static_cast<int>(Column::Count);

// True for the hole columns that take Delta: K, M, N up to IT8 and P ... U up to IT7.
bool takesDelta(Column column);

// Cell of a step and a column, in micrometres; no value where the standard
// defines no deviation (and for a step out of range). For the columns that take
// Delta this is the base value without it; the base of P ... U up to IT7 is the
// value above IT7 of the same letter.
std::optional<double> cell(int step, Column column);

// The cell as used for one grade: the base value plus the Delta given, for the
// columns that take Delta; other columns unchanged.
std::optional<double> cellWithDelta(int step, Column column, double deltaUm);

}  // namespace fits
