#include "spline/tables.h"

namespace spline {

namespace {

struct VariantEntry {
    qsizetype characters;
    Variant variant;
};
// Keyed by the character count of the list items "30（平齿根）", "30（圆齿）", "37.5", "45".
constexpr VariantEntry kVariants[] = {
    {7, {30, 1.5, 1, -1.5, 0.6, 0.2}},    // 30° flat root
    {6, {30, 1.8, 1, -1.8, 0.6, 0.4}},    // 30° fillet root
    {4, {37.5, 1.4, 0.9, -1.4, 0.55, 0.3}},
    {2, {45, 1.2, 0.8, -1.2, 0.5, 0.25}},
};

constexpr GradeRow kGrades[] = {
    {4, 2.5, 6.3, 1.6, 10, 0.8, 4, 10, 40},
    {5, 3.55, 9, 2.5, 16, 1, 5, 16, 64},
    {6, 5, 12.5, 4, 25, 1.25, 6.3, 25, 100},
    {7, 7.1, 18, 6.3, 40, 2, 10, 40, 160},
};

constexpr std::nullopt_t none = std::nullopt;
// IT10, IT11 and IT12 of ISO 286 by range of Dei, and the module tolerance that
// each module block gives. In the first row the medium block gives 0, not IT11.
const DiameterRow kDiameterTable[kDiameterRows] = {
    {3, 6, 0.048, 0.075, 0.12, 0.048, 0, none},
    {6, 10, 0.058, 0.09, 0.15, 0.058, 0.09, none},
    {10, 18, 0.07, 0.11, 0.18, 0.07, 0.11, 0.18},
    {18, 30, 0.084, 0.13, 0.21, 0.084, 0.13, 0.21},
    {30, 50, 0.1, 0.16, 0.25, 0.1, 0.16, 0.25},
    {50, 80, 0.12, 0.19, 0.3, 0.12, 0.19, 0.3},
    {80, 120, 0.14, 0.22, 0.35, none, 0.22, 0.35},
    {120, 180, 0.16, 0.25, 0.4, none, 0.25, 0.4},
    {180, 250, 0.185, 0.29, 0.46, none, none, 0.46},
    {250, 315, 0.21, 0.32, 0.52, none, none, 0.52},
    {315, 400, 0.23, 0.36, 0.57, none, none, 0.57},
    {400, 500, 0.25, 0.4, 0.63, none, none, 0.63},
};
// Rows of the medium block that it holds for every module, without a module tolerance.
constexpr int kMediumEveryModuleFrom = 8;
// Rows that each block holds (indices, inclusive).
constexpr int kFineRows[2] = {0, 5};
constexpr int kMediumRows[2] = {0, 11};
constexpr int kCoarseRows[2] = {2, 11};

bool between(double v, double lo, double hi) { return lo <= v && v <= hi; }

// The first row among first ... last whose range holds dei.
std::optional<int> firstRowHolding(double dei, const int (&rows)[2]) {
    for (int i = rows[0]; i <= rows[1]; ++i)
        if (between(dei, kDiameterTable[i].lo, kDiameterTable[i].hi)) return i;
    return std::nullopt;
}

// d, e and f of shafts in ISO 286; the first row carries the values of 3 to 6 mm
// down to 0.
const DeviationRow kDeviationTable[kDeviationRows] = {
    {0, 6, -0.030, -0.020, -0.010},
    {6, 10, -0.040, -0.025, -0.013},
    {10, 18, -0.050, -0.032, -0.016},
    {18, 30, -0.065, -0.040, -0.020},
    {30, 50, -0.080, -0.050, -0.025},
    {50, 80, -0.100, -0.060, -0.030},
    {80, 120, -0.120, -0.072, -0.036},
    {120, 180, -0.145, -0.085, -0.043},
    {180, 250, -0.170, -0.100, -0.050},
    {250, 315, -0.190, -0.110, -0.056},
    {315, 400, -0.210, -0.125, -0.062},
    {400, 500, -0.230, -0.135, -0.068},
    {500, 630, -0.260, -0.145, -0.076},
    {630, 800, -0.290, -0.160, -0.080},
    {800, 1000, -0.320, -0.170, -0.086},
};

}  // namespace

std::optional<Variant> variantForTextLength(qsizetype characters) {
    for (const VariantEntry& e : kVariants)
        if (e.characters == characters) return e.variant;
    return std::nullopt;
}

std::optional<GradeRow> gradeRow(double grade) {
    for (const GradeRow& r : kGrades)
        if (grade == r.grade) return r;
    return std::nullopt;
}

const DiameterRow& diameterRow(int index) { return kDiameterTable[index]; }

std::optional<ModuleBlock> moduleBlock(double m) {
    if (between(m, 0, 0.75)) return ModuleBlock::Fine;
    if (between(m, 1, 1.75)) return ModuleBlock::Medium;
    if (between(m, 2, 10)) return ModuleBlock::Coarse;
    return std::nullopt;
}

DiameterTolerances lookupDiameterTolerances(double dei, double m, std::optional<double> gradeNumber) {
    const std::optional<ModuleBlock> block = moduleBlock(m);
    // The row whose standard tolerances count (a later block replaces an
    // earlier one), and the module tolerance of the block that holds m.
    const DiameterRow* row = nullptr;
    std::optional<double> byModule;

    if (const auto i = firstRowHolding(dei, kMediumRows)) {
        if (*i >= kMediumEveryModuleFrom) {
            row = &kDiameterTable[*i];
        } else if (block == ModuleBlock::Medium) {
            row = &kDiameterTable[*i];
            byModule = row->medium;
        }
    }
    if (const auto i = firstRowHolding(dei, kFineRows); i && block == ModuleBlock::Fine) {
        row = &kDiameterTable[*i];
        byModule = row->fine;
    }
    if (const auto i = firstRowHolding(dei, kCoarseRows); i && block == ModuleBlock::Coarse) {
        row = &kDiameterTable[*i];
        byModule = row->coarse;
    }

    DiameterTolerances t;
    if (!row || !gradeNumber) return t;
    // The module tolerance depends on the module alone, so the module range
    // chooses it for every grade.
    if (*gradeNumber == 10) {
        t.gradeTolerance = row->it10;
        t.moduleTolerance = byModule;
    } else if (*gradeNumber == 11) {
        t.gradeTolerance = row->it11;
        t.moduleTolerance = byModule;
    } else if (*gradeNumber == 12 && block) {
        // IT12 belongs to the three module ranges only.
        t.gradeTolerance = row->it12;
        t.moduleTolerance = byModule;
    }
    return t;
}

const DeviationRow& deviationRow(int index) { return kDeviationTable[index]; }

std::optional<double> fundamentalDeviation(int letterCode, double D, double totalTolerance) {
    switch (letterCode) {
    case 'd':
    case 'e':
    case 'f':
        for (const DeviationRow& row : kDeviationTable) {
            if (!between(D, row.lo, row.hi)) continue;
            return letterCode == 'd' ? row.d : letterCode == 'e' ? row.e : row.f;
        }
        return std::nullopt;
    case 'h':
        if (between(D, 0, 1000)) return 0.0;
        return std::nullopt;
    case 'j':  // js
        if (between(D, 0, 1000)) return totalTolerance / 2;
        return std::nullopt;
    case 'k':
        if (between(D, 0, 1000)) return totalTolerance;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace spline
