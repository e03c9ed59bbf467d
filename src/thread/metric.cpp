/*
 * Holds the three fixed thread tables and the formulas that use them. The diameter list, the
 * coarse table and the fine table each have 28 rows, in the same diameter order from 3 to 68. Rows
 * are found by exact equality on d, so a diameter must equal one of the list values, as
 * nominalDiameter gives them, to match. Pitch diameter and minor diameter are linear in the pitch,
 * and the tap drill of a fine thread is chosen per row by its FineDrill rule.
 */
#include "thread/metric.h"

#include "kernel/numtext.h"

#include <array>

namespace thread {

namespace {

// Profile factors of the basic ISO metric profile, 3√3/8 and 5√3/8 to four decimals.
constexpr double kPitchFactor = 0.6495;
// For M10 with P 1.5: 1.0825 × 1.5 = 1.62375, so D1 = 8.37625.
constexpr double kMinorFactor = 1.0825;

// Each text's first three characters begin with the number held in d, for example "3.5(第二系列)"
// gives 3.5 and "68 (第二系列)" gives 68, so the number parsed from a chosen text finds its row.
constexpr std::array<ListItem, 28> kList{{
    {3, "3"}, {3.5, "3.5(第二系列)"}, {4, "4"}, {4.5, "4.5(第二系列)"}, {5, "5"}, {6, "6"},
    {8, "8"}, {10, "10"}, {12, "12"}, {14, "14 (第二系列)"}, {16, "16"}, {18, "18"},
    {20, "20"}, {22, "22 (第二系列)"}, {24, "24"}, {27, "27 (第二系列)"}, {30, "30"},
    {33, "33 (第二系列)"}, {36, "36"}, {39, "39 (第二系列)"}, {42, "42"}, {45, "45 (第二系列)"},
    {48, "48"}, {52, "52 (第二系列)"}, {56, "56"}, {60, "60 (第二系列)"}, {64, "64"},
    {68, "68 (第二系列)"},
}};

// Tap drills are D - P except for the adjustments of M4.5 (3.5), M8 (6.8) and
// M12 (10.2). No drill may exceed the largest minor diameter that the 6H nut
// thread allows (for M22 19.294 + 0.45), or the hole leaves the thread too
// shallow: M22 to M30 and M45 are drilled to D - P like their neighbours.
constexpr std::array<CoarseRow, 28> kCoarse{{
    {3, "0.5", 0.5, "0.35", 2.5},
    {3.5, "(0.6)", 0.6, "0.35", 2.9},
    {4, "0.7", 0.7, "0.5", 3.3},
    {4.5, "(0.75)", 0.75, "0.5", 3.5},
    {5, "0.8", 0.8, "0.5", 4.2},
    {6, "1", 1, "0.75,(0.5)", 5},
    {8, "1.25", 1.25, "1,0.75,(0.5)", 6.8},
    {10, "1.5", 1.5, "1.25,1,0.75,(0.5)", 8.5},
    {12, "1.75", 1.75, "1.5,1.25,1,(0.75),0.5", 10.2},
    {14, "2", 2, "1.5,(1.25),1,(0.75),(0.5)", 12},
    {16, "2", 2, "1.5,1,(0.75),(0.5)", 14},
    {18, "2.5", 2.5, "2,1.5,1,(0.75),(0.5)", 15.5},
    {20, "2.5", 2.5, "2,1.5,1,(0.75),(0.5)", 17.5},
    {22, "2.5", 2.5, "2,1.5,1,(0.75),(0.5)", 19.5},
    {24, "3", 3, "2,1.5,1,(0.75)", 21},
    {27, "3", 3, "2,1.5,1,(0.75)", 24},
    {30, "3.5", 3.5, "(3),2,1.5,1,(0.75)", 26.5},
    {33, "3.5", 3.5, "(3),2,1.5,(1),(0.75)", 29.5},
    {36, "4", 4, "3,2,1.5,(1)", 32},
    {39, "4", 4, "3,2,1.5,(1)", 35},
    {42, "4.5", 4.5, "(4),3,2,1.5,(1)", 37.5},
    {45, "4.5", 4.5, "(4),3,2,1.5,(1)", 40.5},
    {48, "5", 5, "(4),3,2,1.5,(1)", 43},
    {52, "5", 5, "(4),3,2,1.5,(1)", 47},
    {56, "5.5", 5.5, "4,3,2,1.5,(1)", 50.5},
    {60, "(5.5)", 5.5, "4,3,2,1.5,(1)", 54.5},
    {64, "6", 6, "4,3,2,1.5,(1)", 58},
    {68, "6", 6, "4,3,2,1.5,(1)", 62},
}};

// The offered defaults are a list of their own: for M6, M16 to M22, M33, M36 and
// M39 they differ from the fine pitch series of the coarse table.
constexpr std::array<FineRow, 28> kFine{{
    {3, 0.35, nullptr, FineDrill::Fixed, 2.65},
    {3.5, 0.35, nullptr, FineDrill::DiameterLess, 0.5},
    {4, 0.5, nullptr, FineDrill::DiameterLess, 0.5},
    {4.5, 0.5, nullptr, FineDrill::DiameterLess, 0.5},
    {5, 0.5, nullptr, FineDrill::DiameterLess, 0.5},
    {6, 0.75, nullptr, FineDrill::DiameterLess, 0.8},
    {8, 0, "1,0.75,(0.5)", FineDrill::DiameterLess, 0.8},
    {10, 0, "1.25,1,0.75,(0.5)", FineDrill::Fixed, 8.8},
    {12, 0, "1.5,1.25,1,(0.75),0.5", FineDrill::DiameterLessPitch, 0},
    {14, 0, "1.5,(1.25),1,(0.75),(0.5)", FineDrill::DiameterLessPitch, 0},
    {16, 0, "1.5,1,(0.75),0.5", FineDrill::DiameterLessPitch, 0},
    {18, 0, "2,1.5,1,(0.75),0.5", FineDrill::DiameterLessPitch, 0},
    {20, 0, "2,1.5,1,(0.75),0.5", FineDrill::DiameterLessPitch, 0},
    {22, 0, "2,1.5,1,(0.75),0.5", FineDrill::DiameterLessPitch, 0},
    {24, 0, "2,1.5,1,(0.75)", FineDrill::DiameterLessPitch, 0},
    {27, 0, "2,1.5,1,(0.75)", FineDrill::DiameterLessPitch, 0},
    {30, 0, "(3),2,1.5,1,(0.75)", FineDrill::DiameterLessPitch, 0},
    {33, 0, "(3),2,1.5,1,(0.75)", FineDrill::DiameterLessPitch, 0},
    {36, 0, "3,2,1.5,1", FineDrill::DiameterLessPitch, 0},
    {39, 0, "3,2,1.5,1", FineDrill::DiameterLessPitch, 0},
    {42, 0, "(4),3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {45, 0, "(4),3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {48, 0, "(4),3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {52, 0, "(4),3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {56, 0, "4,3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {60, 0, "4,3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {64, 0, "4,3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
    {68, 0, "4,3,2,1.5,(1)", FineDrill::DiameterLessPitch, 0},
}};

// A linear scan in table order. Since each d appears once, the first match is the only one. Exact
// == on doubles works here because the list and the tables hold the same literals. A NaN d matches
// nothing and gives null.
template <class Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& table, double d) {
    for (const Row& row : table)
        if (row.d == d) return &row;
    return nullptr;
}

}  // namespace

// For M10 with P 1.5: 10 - 0.97425 = 9.02575.
double pitchDiameter(double d, double pitch) { return d - kPitchFactor * pitch; }
// Both formulas take any pitch, so a fine pitch typed in is used just as the coarse pitch from the
// table is.
double minorDiameter(double d, double pitch) { return d - kMinorFactor * pitch; }

// A text that parses to 0 finds no row in either table, since no row has d 0.
double nominalDiameter(const QString& listText) { return kernel::readNumber(listText.left(3)); }

// The spans view namespace-scope arrays, which last for the whole run of the program.
std::span<const ListItem> diameterList() { return kList; }
std::span<const CoarseRow> coarseTable() { return kCoarse; }
std::span<const FineRow> fineTable() { return kFine; }

// Gives null for any diameter not in the table, including a fractional one that was not read from
// the list.
const CoarseRow* coarseRow(double d) { return rowOf(kCoarse, d); }
const FineRow* fineRow(double d) { return rowOf(kFine, d); }

// Rows from 8 upwards offer their series text, which is not a single number; rows 3 to 6 offer
// their single pitch through numText, for example 0.75 for M6.
QString offeredPitchText(const FineRow& row) {
    if (row.offeredSeries) return QString::fromUtf8(row.offeredSeries);
    return kernel::numText(row.offeredPitch);
}

// Fixed and DiameterLess ignore the pitch passed in; only DiameterLessPitch uses it.
double fineTapDrill(const FineRow& row, double pitch) {
    switch (row.drill) {
    // M3 gets 2.65 whatever pitch is typed.
    case FineDrill::Fixed: return row.drillValue;
    // M6 gets 6 - 0.8 = 5.2.
    case FineDrill::DiameterLess: return row.d - row.drillValue;
    // Leaves the switch so that the return below uses the typed pitch: M20 with P 1.5 gives 18.5.
    case FineDrill::DiameterLessPitch: break;
    }
    return row.d - pitch;
}

}  // namespace thread
