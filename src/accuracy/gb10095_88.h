// Tolerances of the individual errors of an involute cylindrical gear to
// GB 10095-88, accuracy grades 5 to 10, with the rules that find a value.
//
// Every value is a whole number of micrometres. Two different absences are kept
// apart throughout:
//   - a key (reference diameter, normal module, face width) outside every row
//     gives the value 0, which the windows show as 0 (or ±0);
//   - a grade other than 5, 6, 7, 8, 9 or 10 gives no value at all (std::nullopt),
//     and the windows then write nothing.
// A third case belongs to fi'' alone: the standard's rows for d 800-1600 mm with
// mn above 3.5 mm are not held by this program, so those cells have no value even
// for a valid grade; the windows show them as the empty text.
//
// Rows are closed intervals tested in ascending order, the first that holds the
// key wins: a shared bound belongs to the lower row (d = 125 lies in 0-125,
// mn = 3.5 in 1-3.5, b = 40 in 0-40). Keys are compared exactly, without rounding.
#pragma once

#include <QString>
#include <optional>

namespace accuracy::gb10095_88 {

// ---- Rows and columns ---------------------------------------------------------

// Column of a grade: 0 for grade 5 ... 5 for grade 10. The grade must equal one of
// 5 ... 10 exactly (7.5 has no column, neither has NaN).
std::optional<int> gradeColumn(double grade);

// Diameter row of the reference diameter d (mm): 0 for 0-125, 1 for 125-400,
// 2 for 400-800, 3 for 800-1600; no row below 0, above 1600 or for NaN.
std::optional<int> diameterRow(double d);

// Module row of the normal module mn (mm) within a diameter row: 0 for 1-3.5,
// 1 for 3.5-6.3, 2 for 6.3-10, 3 for 10-16. The diameter row 0-125 has no 10-16
// row, so there a module above 10 has none.
std::optional<int> moduleRow(int diameterRow, double mn);

// Face width row of the effective face width b (mm): 0 for 0-40, 1 for 40-100,
// 2 for 100-160, 3 for 160-250, 4 for 250-400, 5 for 400-630.
std::optional<int> faceWidthRow(double b);

// ---- Cells --------------------------------------------------------------------
// The arguments are rows and columns found above (out-of-range indexes give 0).

enum class Quantity {
    fpt,  // single pitch deviation limit (the limits are +fpt and -fpt)
    fpb,  // base pitch limit deviation (the limits are +fpb and -fpb)
    Ff,   // profile tolerance
    Fr,   // radial runout tolerance
    Fi2,  // total radial composite tolerance Fi''
    fi2,  // tooth-to-tooth radial composite tolerance fi''
};

// A cell of the tables keyed by diameter and module row. Always a value except
// for the fi'' cells that this program does not hold.
std::optional<int> cell(Quantity q, int diameterRow, int moduleRow, int column);
// Base tangent length variation tolerance Fw, by diameter row.
int fwCell(int diameterRow, int column);
// Blank datum face radial runout tolerance by diameter row and the grade group of
// the column (grades 5 and 6, 7 and 8, 9 to 12). It also serves as the blank end
// face runout tolerance.
int blankRunoutCell(int diameterRow, int column);
// Tooth alignment tolerance Fβ, by face width row.
int fbetaCell(int faceWidthRow, int column);

// ---- The four lookups ------------------------------------------------------

// Lookup by diameter and module. All six are 0 when d or mn has no row.
struct DiameterModuleTolerances {
    int fpt = 0;
    int fpb = 0;
    int Ff = 0;
    int Fr = 0;
    int Fi2 = 0;                 // Fi''
    std::optional<int> fi2 = 0;  // fi''; no value for the cells not held
};
std::optional<DiameterModuleTolerances> diameterModuleLookup(double d, double mn, double grade);

// Lookup by diameter alone: found for every d that has a row, whatever the module.
// Both are 0 when d has no row.
struct DiameterTolerances {
    int Fw = 0;
    int blankRunout = 0;
};
std::optional<DiameterTolerances> diameterLookup(double d, double grade);

// Lookup by face width: Fβ, 0 when b has no row.
std::optional<int> faceWidthLookup(double b, double grade);

// Least share of the tooth length that the contact pattern must cover:
// "80%" for grade 5 down to "30%" for grade 10.
std::optional<QString> contactPattern(double grade);

}  // namespace accuracy::gb10095_88
