// ISO 1328 tolerance tables.
//
// Every cell follows the rule of the standard: the grade-5 value of the
// quantity's formula, taken at the geometric means of the row's diameter and
// module limits, scaled by the factor √2 per grade step and rounded. A few
// cells of the published tables differ from the rule; they are laid over it.
// The cells are computed at each lookup: the arithmetic is cheap, and no cell
// lies near enough to a rounding halfway point for double precision to matter.
#include "accuracy/iso1328.h"

#include "accuracy/key_ranges.h"
#include "kernel/numtext.h"

#include <cmath>

namespace accuracy {
namespace {

constexpr KeyRange kDiameterRanges[] = {{5, 20}, {20, 50}, {50, 125}, {125, 280}, {280, 560}};
constexpr int kDiameterRowCount = 5;

// Module ranges of fpt, Fp, Fα, ffα, fHα and Fr; the small diameters have
// only the first few of them.
constexpr KeyRange kModuleRanges[] = {{0.5, 2}, {2, 3.5}, {3.5, 6}, {6, 10}, {10, 16}};
constexpr int kModuleRangeCount[kDiameterRowCount] = {2, 4, 5, 5, 5};

// Radial module ranges of the radial composite tolerances F''i and f''i.
constexpr KeyRange kRadialModuleRanges[] = {{0.2, 0.5}, {0.5, 0.8}, {0.8, 1.0}, {1.0, 1.5},
                                            {1.5, 2.5}, {2.5, 4.0}, {4.0, 6.0}, {6.0, 10}};
constexpr int kRadialModuleRangeCount[kDiameterRowCount] = {6, 8, 8, 8, 8};

// Face width ranges of the helix tolerances: the rows of each diameter range
// are a run [first, first + count) of this list.
constexpr KeyRange kFaceWidthRanges[] = {{4, 10}, {10, 20}, {20, 40}, {40, 80}, {80, 160}};
struct FaceWidthRun {
    int first;
    int count;
};
constexpr FaceWidthRun kFaceWidthRuns[kDiameterRowCount] = {{0, 4}, {0, 5}, {0, 5}, {0, 5},
                                                            {1, 4}};

// Cells of the published tables that differ from the rule.
struct OverridingCell {
    IsoQuantity quantity;
    int diameterRow;
    int moduleRow;  // index into the quantity's own module ranges
    int grade;
    double value;
};
constexpr OverridingCell kOverridingCells[] = {
    {IsoQuantity::TotalCumulativePitch, 1, 1, 3, 7},             // d 20-50, mn 2-3.5
    {IsoQuantity::TotalRadialComposite, 0, 3, 4, 10},            // d 5-20, mn 1.0-1.5
    {IsoQuantity::TotalRadialComposite, 1, 0, 4, 9},             // d 20-50, mn 0.2-0.5
    {IsoQuantity::ToothToToothRadialComposite, 1, 2, 12, 39},    // d 20-50, mn 0.8-1.0
    {IsoQuantity::ToothToToothRadialComposite, 4, 0, 7, 3.5},    // d 280-560, mn 0.2-0.5
};

double geometricMean(const KeyRange& r)
{
    return std::sqrt(r.lo * r.hi);
}

// The grade as a whole number within [lowest, 12], or no value.
std::optional<int> wholeGrade(double grade, int lowest)
{
    for (int g = lowest; g <= 12; ++g) {
        if (grade == g)
            return g;
    }
    return std::nullopt;
}

int lowestGrade(IsoQuantity quantity)
{
    switch (quantity) {
    case IsoQuantity::SinglePitch:
    case IsoQuantity::TotalCumulativePitch:
    case IsoQuantity::TotalProfile:
        return 0;
    default:
        return 4;
    }
}

bool keyedByRadialModule(IsoQuantity quantity)
{
    return quantity == IsoQuantity::TotalRadialComposite ||
           quantity == IsoQuantity::ToothToToothRadialComposite;
}

// Unrounded grade-5 value in µm at the mean module m and mean diameter d.
double gradeFiveValue(IsoQuantity quantity, double m, double d)
{
    const double rootD = std::sqrt(d);
    const double rootM = std::sqrt(m);
    switch (quantity) {
    case IsoQuantity::SinglePitch:
        return 0.3 * (m + 0.4 * rootD) + 4;
    case IsoQuantity::TotalCumulativePitch:
        return 0.3 * m + 1.25 * rootD + 7;
    case IsoQuantity::TotalProfile:
        return 3.2 * rootM + 0.22 * rootD + 0.7;
    case IsoQuantity::ProfileForm:
        return 2.5 * rootM + 0.17 * rootD + 0.5;
    case IsoQuantity::ProfileSlope:
        return 2 * rootM + 0.14 * rootD + 0.5;
    case IsoQuantity::TotalRadialComposite:
        return 3.2 * m + 1.01 * rootD + 6.4;
    case IsoQuantity::ToothToToothRadialComposite:
        return 2.96 * m + 0.01 * rootD + 0.8;
    case IsoQuantity::RadialRunout:
        return 0.24 * m + 1.0 * rootD + 5.6;
    }
    return 0;
}

// Factor √2 per grade step from grade 5.
double gradeFactor(int grade)
{
    return std::pow(2.0, (grade - 5) / 2.0);
}

// Rounding of ISO 1328-1: above 10 µm to whole micrometres, from 5 to 10 µm to
// 0.5 µm, below 5 µm to 0.1 µm.
double roundPitchAndProfile(double v)
{
    if (v > 10)
        return std::floor(v + 0.5);
    if (v >= 5)
        return std::floor(v * 2 + 0.5) / 2;
    return std::floor(v * 10 + 0.5) / 10;
}

// Rounding of ISO 1328-2: above 10 µm to whole micrometres, otherwise to 0.5 µm.
double roundRadial(double v)
{
    if (v > 10)
        return std::floor(v + 0.5);
    return std::floor(v * 2 + 0.5) / 2;
}

}  // namespace

std::optional<int> isoDiameterRow(double d)
{
    return firstRangeHolding(kDiameterRanges, d);
}

std::optional<double> isoTolerance(IsoQuantity quantity, double d, double mn, double grade)
{
    const std::optional<int> q = wholeGrade(grade, lowestGrade(quantity));
    if (!q)
        return std::nullopt;

    const std::optional<int> dRow = isoDiameterRow(d);
    if (!dRow)
        return 0.0;

    const bool radial = keyedByRadialModule(quantity);
    const std::span<const KeyRange> moduleRanges =
        radial ? std::span(kRadialModuleRanges).first(kRadialModuleRangeCount[*dRow])
               : std::span(kModuleRanges).first(kModuleRangeCount[*dRow]);
    const std::optional<int> mRow = firstRangeHolding(moduleRanges, mn);
    if (!mRow)
        return 0.0;

    for (const OverridingCell& cell : kOverridingCells) {
        if (cell.quantity == quantity && cell.diameterRow == *dRow && cell.moduleRow == *mRow &&
            cell.grade == *q)
            return cell.value;
    }

    const double m = geometricMean(moduleRanges[*mRow]);
    const double dMean = geometricMean(kDiameterRanges[*dRow]);
    const double value = gradeFiveValue(quantity, m, dMean) * gradeFactor(*q);
    const bool radialRounding = radial || quantity == IsoQuantity::RadialRunout;
    return radialRounding ? roundRadial(value) : roundPitchAndProfile(value);
}

std::optional<QString> isoContactPattern(double grade)
{
    const std::optional<int> q = wholeGrade(grade, 0);
    if (!q)
        return std::nullopt;
    if (*q <= 4)
        return QStringLiteral("50%");
    if (*q <= 6)
        return QStringLiteral("45%");
    if (*q <= 8)
        return QStringLiteral("35%");
    return QStringLiteral("25%");
}

std::optional<double> isoHelixTolerance(IsoHelixQuantity quantity, double d, double b,
                                        double grade)
{
    const std::optional<int> q = wholeGrade(grade, 4);
    if (!q)
        return std::nullopt;

    const std::optional<int> dRow = isoDiameterRow(d);
    if (!dRow)
        return 0.0;
    const FaceWidthRun run = kFaceWidthRuns[*dRow];
    const std::optional<int> bRow =
        firstRangeHolding(std::span(kFaceWidthRanges).subspan(run.first, run.count), b);
    if (!bRow)
        return 0.0;

    const double rootD = std::sqrt(geometricMean(kDiameterRanges[*dRow]));
    const double rootB = std::sqrt(geometricMean(kFaceWidthRanges[run.first + *bRow]));
    const double gradeFive = quantity == IsoHelixQuantity::TotalHelix
                                 ? 0.1 * rootD + 0.63 * rootB + 4.2
                                 : 0.07 * rootD + 0.45 * rootB + 3.0;
    return roundPitchAndProfile(gradeFive * gradeFactor(*q));
}

QString gradeDesignation(double grade, const QString& standard, const QString& letters)
{
    if (!std::isfinite(grade))
        return QString();
    return kernel::blankSigned(grade) + letters + QStringLiteral("  ") + standard;
}

QString isoGradeDesignation(double grade)
{
    return gradeDesignation(grade, kIsoLookupStandard);
}

}  // namespace accuracy
