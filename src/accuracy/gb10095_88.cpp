// GB 10095-88 tolerance tables of the individual gear errors and their lookups.
#include "accuracy/gb10095_88.h"

#include "accuracy/key_ranges.h"

#include <array>

namespace accuracy::gb10095_88 {
namespace {

// Ranges in the order they are tested; both bounds belong to a range.
constexpr std::array<KeyRange, 4> kDiameterRanges{{{0, 125}, {125, 400}, {400, 800}, {800, 1600}}};
constexpr std::array<KeyRange, 4> kModuleRanges{{{1, 3.5}, {3.5, 6.3}, {6.3, 10}, {10, 16}}};
constexpr std::array<KeyRange, 6> kFaceWidthRanges{
    {{0, 40}, {40, 100}, {100, 160}, {160, 250}, {250, 400}, {400, 630}}};

// Module rows per diameter row: the diameter row 0-125 stops at mn 10.
constexpr std::array<int, 4> kModuleRowCount{3, 4, 4, 4};

// Columns: grades 5, 6, 7, 8, 9, 10.
using Grades = std::array<int, 6>;

// Tables keyed by diameter and module hold 15 rows in this order:
// d 0-125 with mn 1-3.5, 3.5-6.3, 6.3-10, then d 125-400, 400-800 and 800-1600,
// each with mn 1-3.5, 3.5-6.3, 6.3-10, 10-16.
using DiameterModuleTable = std::array<Grades, 15>;

// Cell not held by this program (fi'' only).
constexpr int kNotHeld = -1;

constexpr DiameterModuleTable kFpt{{
    {{6, 10, 14, 20, 28, 40}},  // d 0-125, mn 1-3.5
    {{8, 13, 18, 25, 36, 50}},  // d 0-125, mn 3.5-6.3
    {{9, 14, 20, 28, 40, 56}},  // d 0-125, mn 6.3-10
    {{7, 11, 16, 22, 32, 45}},  // d 125-400, mn 1-3.5
    {{9, 14, 20, 28, 40, 56}},  // d 125-400, mn 3.5-6.3
    {{10, 16, 22, 32, 45, 63}},  // d 125-400, mn 6.3-10
    {{11, 18, 25, 36, 50, 71}},  // d 125-400, mn 10-16
    {{8, 13, 18, 25, 36, 50}},  // d 400-800, mn 1-3.5
    {{9, 14, 20, 28, 40, 56}},  // d 400-800, mn 3.5-6.3
    {{11, 18, 25, 36, 50, 71}},  // d 400-800, mn 6.3-10
    {{13, 20, 28, 40, 56, 80}},  // d 400-800, mn 10-16
    {{9, 14, 20, 28, 40, 56}},  // d 800-1600, mn 1-3.5
    {{10, 16, 22, 32, 45, 63}},  // d 800-1600, mn 3.5-6.3
    {{11, 18, 25, 36, 50, 71}},  // d 800-1600, mn 6.3-10
    {{13, 20, 28, 40, 56, 80}},  // d 800-1600, mn 10-16
}};

constexpr DiameterModuleTable kFpb{{
    {{5, 9, 13, 18, 25, 36}},  // d 0-125, mn 1-3.5
    {{7, 11, 16, 22, 32, 45}},  // d 0-125, mn 3.5-6.3
    {{8, 13, 18, 25, 36, 50}},  // d 0-125, mn 6.3-10
    {{6, 10, 14, 20, 30, 40}},  // d 125-400, mn 1-3.5
    {{8, 13, 18, 25, 36, 50}},  // d 125-400, mn 3.5-6.3
    {{9, 14, 20, 30, 40, 60}},  // d 125-400, mn 6.3-10
    {{10, 16, 22, 32, 45, 63}},  // d 125-400, mn 10-16
    {{7, 11, 16, 22, 32, 45}},  // d 400-800, mn 1-3.5
    {{8, 13, 18, 25, 36, 50}},  // d 400-800, mn 3.5-6.3
    {{10, 16, 22, 32, 45, 63}},  // d 400-800, mn 6.3-10
    {{11, 18, 25, 36, 50, 71}},  // d 400-800, mn 10-16
    {{8, 13, 18, 25, 36, 50}},  // d 800-1600, mn 1-3.5
    {{9, 14, 20, 30, 40, 60}},  // d 800-1600, mn 3.5-6.3
    {{10, 16, 22, 32, 45, 67}},  // d 800-1600, mn 6.3-10
    {{11, 18, 25, 36, 50, 71}},  // d 800-1600, mn 10-16
}};

constexpr DiameterModuleTable kFf{{
    {{6, 8, 11, 14, 22, 36}},  // d 0-125, mn 1-3.5
    {{7, 10, 14, 20, 32, 50}},  // d 0-125, mn 3.5-6.3
    {{8, 12, 17, 22, 36, 56}},  // d 0-125, mn 6.3-10
    {{7, 9, 13, 18, 28, 45}},  // d 125-400, mn 1-3.5
    {{8, 11, 16, 22, 36, 56}},  // d 125-400, mn 3.5-6.3
    {{9, 13, 19, 28, 45, 71}},  // d 125-400, mn 6.3-10
    {{11, 16, 22, 32, 50, 80}},  // d 125-400, mn 10-16
    {{9, 12, 17, 25, 40, 63}},  // d 400-800, mn 1-3.5
    {{10, 14, 20, 28, 45, 71}},  // d 400-800, mn 3.5-6.3
    {{11, 16, 24, 36, 56, 90}},  // d 400-800, mn 6.3-10
    {{13, 18, 26, 40, 63, 100}},  // d 400-800, mn 10-16
    {{11, 17, 24, 36, 56, 90}},  // d 800-1600, mn 1-3.5
    {{13, 18, 28, 40, 63, 100}},  // d 800-1600, mn 3.5-6.3
    {{14, 20, 30, 45, 71, 112}},  // d 800-1600, mn 6.3-10
    {{15, 22, 34, 50, 80, 125}},  // d 800-1600, mn 10-16
}};

constexpr DiameterModuleTable kFr{{
    {{16, 25, 36, 45, 71, 100}},  // d 0-125, mn 1-3.5
    {{18, 28, 40, 50, 80, 125}},  // d 0-125, mn 3.5-6.3
    {{20, 32, 45, 56, 90, 140}},  // d 0-125, mn 6.3-10
    {{22, 36, 50, 63, 80, 112}},  // d 125-400, mn 1-3.5
    {{25, 40, 56, 71, 100, 140}},  // d 125-400, mn 3.5-6.3
    {{36, 56, 80, 100, 125, 160}},  // d 125-400, mn 6.3-10
    {{40, 63, 90, 112, 160, 200}},  // d 125-400, mn 10-16
    {{28, 45, 63, 80, 100, 125}},  // d 400-800, mn 1-3.5
    {{32, 50, 71, 90, 112, 140}},  // d 400-800, mn 3.5-6.3
    {{36, 56, 80, 100, 125, 160}},  // d 400-800, mn 6.3-10
    {{40, 63, 90, 112, 160, 200}},  // d 400-800, mn 10-16
    {{32, 50, 71, 90, 112, 140}},  // d 800-1600, mn 1-3.5
    {{36, 56, 80, 100, 125, 160}},  // d 800-1600, mn 3.5-6.3
    {{40, 63, 90, 112, 140, 180}},  // d 800-1600, mn 6.3-10
    {{45, 71, 100, 125, 160, 200}},  // d 800-1600, mn 10-16
}};

// Fi''
constexpr DiameterModuleTable kFi2{{
    {{22, 36, 50, 63, 90, 140}},  // d 0-125, mn 1-3.5
    {{25, 40, 56, 71, 112, 180}},  // d 0-125, mn 3.5-6.3
    {{28, 45, 63, 80, 125, 200}},  // d 0-125, mn 6.3-10
    {{32, 50, 71, 90, 112, 160}},  // d 125-400, mn 1-3.5
    {{36, 56, 80, 100, 140, 200}},  // d 125-400, mn 3.5-6.3
    {{40, 63, 90, 112, 160, 224}},  // d 125-400, mn 6.3-10
    {{45, 71, 100, 125, 180, 250}},  // d 125-400, mn 10-16
    {{40, 63, 90, 112, 140, 180}},  // d 400-800, mn 1-3.5
    {{45, 71, 100, 125, 160, 200}},  // d 400-800, mn 3.5-6.3
    {{50, 80, 112, 140, 180, 224}},  // d 400-800, mn 6.3-10
    {{56, 90, 125, 160, 224, 280}},  // d 400-800, mn 10-16
    {{45, 71, 100, 125, 160, 200}},  // d 800-1600, mn 1-3.5
    {{50, 80, 112, 140, 180, 224}},  // d 800-1600, mn 3.5-6.3
    {{56, 90, 125, 160, 200, 250}},  // d 800-1600, mn 6.3-10
    {{63, 100, 140, 180, 224, 280}},  // d 800-1600, mn 10-16
}};

// fi''. The standard's rows for d 800-1600 with a module above 3.5 are not held:
// no value may be guessed for them.
constexpr DiameterModuleTable kFi2Tooth{{
    {{10, 14, 20, 28, 36, 45}},  // d 0-125, mn 1-3.5
    {{13, 18, 25, 36, 45, 56}},  // d 0-125, mn 3.5-6.3
    {{14, 20, 28, 40, 50, 63}},  // d 0-125, mn 6.3-10
    {{11, 16, 22, 32, 40, 50}},  // d 125-400, mn 1-3.5
    {{14, 20, 28, 40, 50, 63}},  // d 125-400, mn 3.5-6.3
    {{16, 22, 32, 45, 56, 71}},  // d 125-400, mn 6.3-10
    {{18, 25, 36, 50, 63, 80}},  // d 125-400, mn 10-16
    {{13, 18, 25, 36, 45, 56}},  // d 400-800, mn 1-3.5
    {{14, 20, 28, 40, 50, 63}},  // d 400-800, mn 3.5-6.3
    {{16, 22, 32, 45, 56, 71}},  // d 400-800, mn 6.3-10
    {{20, 28, 40, 56, 71, 90}},  // d 400-800, mn 10-16
    {{14, 20, 28, 40, 50, 63}},  // d 800-1600, mn 1-3.5
    {{kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld}},  // d 800-1600, mn 3.5-6.3
    {{kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld}},  // d 800-1600, mn 6.3-10
    {{kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld, kNotHeld}},  // d 800-1600, mn 10-16
}};

// Fw by diameter row.
constexpr std::array<Grades, 4> kFw{{
    {{12, 20, 28, 40, 56, 80}},  // 0-125
    {{16, 25, 36, 50, 71, 100}},  // 125-400
    {{20, 32, 45, 63, 90, 125}},  // 400-800
    {{25, 40, 56, 80, 112, 160}},  // 800-1600
}};

// Blank datum face radial runout by diameter row; columns: grades 5 and 6,
// grades 7 and 8, grades 9 to 12.
constexpr std::array<std::array<int, 3>, 4> kBlankRunout{{
    {{11, 18, 28}},  // 0-125
    {{14, 22, 36}},  // 125-400
    {{20, 32, 50}},  // 400-800
    {{28, 45, 71}},  // 800-1600
}};

// Fβ by face width row.
constexpr std::array<Grades, 6> kFbeta{{
    {{7, 9, 11, 18, 28, 45}},  // 0-40
    {{10, 12, 16, 25, 40, 63}},  // 40-100
    {{12, 16, 20, 32, 50, 80}},  // 100-160
    {{16, 19, 24, 38, 60, 105}},  // 160-250
    {{18, 24, 28, 45, 75, 120}},  // 250-400
    {{22, 28, 34, 55, 90, 140}},  // 400-630
}};

bool validDiameterModule(int dRow, int mRow) {
    return dRow >= 0 && dRow < static_cast<int>(kDiameterRanges.size()) && mRow >= 0 &&
           mRow < kModuleRowCount[dRow];
}

int tableRow(int dRow, int mRow) { return dRow == 0 ? mRow : 3 + (dRow - 1) * 4 + mRow; }

bool validColumn(int column) { return column >= 0 && column < 6; }

const DiameterModuleTable& table(Quantity q) {
    switch (q) {
    case Quantity::fpt: return kFpt;
    case Quantity::fpb: return kFpb;
    case Quantity::Ff: return kFf;
    case Quantity::Fr: return kFr;
    case Quantity::Fi2: return kFi2;
    case Quantity::fi2: return kFi2Tooth;
    }
    return kFpt;
}

}  // namespace

std::optional<int> gradeColumn(double grade) {
    for (int g = 5; g <= 10; ++g) {
        if (grade == g) return g - 5;
    }
    return std::nullopt;
}

std::optional<int> diameterRow(double d) { return firstRangeHolding(kDiameterRanges, d); }

std::optional<int> moduleRow(int dRow, double mn) {
    if (dRow < 0 || dRow >= static_cast<int>(kDiameterRanges.size())) return std::nullopt;
    return firstRangeHolding(std::span(kModuleRanges).first(kModuleRowCount[dRow]), mn);
}

std::optional<int> faceWidthRow(double b) { return firstRangeHolding(kFaceWidthRanges, b); }

std::optional<int> cell(Quantity q, int dRow, int mRow, int column) {
    if (!validDiameterModule(dRow, mRow) || !validColumn(column)) return 0;
    const int v = table(q)[tableRow(dRow, mRow)][column];
    if (v == kNotHeld) return std::nullopt;
    return v;
}

int fwCell(int dRow, int column) {
    if (dRow < 0 || dRow >= static_cast<int>(kFw.size()) || !validColumn(column)) return 0;
    return kFw[dRow][column];
}

int blankRunoutCell(int dRow, int column) {
    if (dRow < 0 || dRow >= static_cast<int>(kBlankRunout.size()) || !validColumn(column)) return 0;
    return kBlankRunout[dRow][column / 2];  // 5,6 -> 0; 7,8 -> 1; 9,10 -> 2
}

int fbetaCell(int bRow, int column) {
    if (bRow < 0 || bRow >= static_cast<int>(kFbeta.size()) || !validColumn(column)) return 0;
    return kFbeta[bRow][column];
}

std::optional<DiameterModuleTolerances> diameterModuleLookup(double d, double mn, double grade) {
    const auto column = gradeColumn(grade);
    if (!column) return std::nullopt;
    DiameterModuleTolerances t;
    const auto dRow = diameterRow(d);
    if (!dRow) return t;
    const auto mRow = moduleRow(*dRow, mn);
    if (!mRow) return t;
    t.fpt = cell(Quantity::fpt, *dRow, *mRow, *column).value_or(0);
    t.fpb = cell(Quantity::fpb, *dRow, *mRow, *column).value_or(0);
    t.Ff = cell(Quantity::Ff, *dRow, *mRow, *column).value_or(0);
    t.Fr = cell(Quantity::Fr, *dRow, *mRow, *column).value_or(0);
    t.Fi2 = cell(Quantity::Fi2, *dRow, *mRow, *column).value_or(0);
    t.fi2 = cell(Quantity::fi2, *dRow, *mRow, *column);
    return t;
}

std::optional<DiameterTolerances> diameterLookup(double d, double grade) {
    const auto column = gradeColumn(grade);
    if (!column) return std::nullopt;
    DiameterTolerances t;
    if (const auto dRow = diameterRow(d)) {
        t.Fw = fwCell(*dRow, *column);
        t.blankRunout = blankRunoutCell(*dRow, *column);
    }
    return t;
}

std::optional<int> faceWidthLookup(double b, double grade) {
    const auto column = gradeColumn(grade);
    if (!column) return std::nullopt;
    const auto bRow = faceWidthRow(b);
    return bRow ? fbetaCell(*bRow, *column) : 0;
}

std::optional<QString> contactPattern(double grade) {
    static const char* const kPattern[6] = {"80%", "70%", "60%", "50%", "40%", "30%"};
    const auto column = gradeColumn(grade);
    if (!column) return std::nullopt;
    return QString::fromLatin1(kPattern[*column]);
}

}  // namespace accuracy::gb10095_88
