// ISO 1328 tolerance tables, contact pattern and grade designation.
#include "accuracy/iso1328.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using accuracy::IsoQuantity;
using accuracy::isoContactPattern;
using accuracy::isoDiameterRow;
using accuracy::isoTolerance;

namespace {

// A cell that the standard leaves blank for that grade. expected() turns it into no value, while 0
// stays a real answer meaning that the keys fall in no row. All table values are positive, so -1
// cannot clash with a tolerance.
constexpr double kNone = -1;  // the quantity has no column for this grade

// Index i means the same quantity here, in kNames and in Case::values. Failure messages also index
// kNames by the quantity's integer value, so they label correctly only when the enum follows this
// order.
constexpr IsoQuantity kAll[8] = {
    IsoQuantity::SinglePitch,          IsoQuantity::TotalCumulativePitch,
    IsoQuantity::TotalProfile,         IsoQuantity::ProfileForm,
    IsoQuantity::ProfileSlope,         IsoQuantity::TotalRadialComposite,
    IsoQuantity::ToothToToothRadialComposite, IsoQuantity::RadialRunout,
};
// Labels used only in failure messages.
const char* const kNames[8] = {"fpt", "Fp", "Fa", "ffa", "fHa", "F''i", "f''i", "Fr"};

// Maps a table entry to what isoTolerance must return. kNone becomes nullopt and every other
// number, 0 included, becomes an engaged value. That keeps "no column for this grade" apart from
// "no row for these keys".
std::optional<double> expected(double v)
{
    return v == kNone ? std::nullopt : std::optional<double>(v);
}

// ---- Telling rows: a point inside each row, every grade 0..12 ----------------

struct TellingRow {
    // The table the row belongs to.
    IsoQuantity quantity;
    // A diameter well inside the row's diameter range, so no bound rule decides the row.
    double d;   // a diameter inside the row
    // A module inside the row's module range. The radial composite rows use their own module
    // ranges, such as 0.2-0.5.
    double mn;  // a module inside the row
    // Row label shown in failure messages only.
    const char* row;
    // Indexed by grade 0..12. kNone marks the grades below 4, which have no column for every
    // quantity except fpt, Fp and Fα.
    std::array<double, 13> values;
};

// One interior point per row, covering the lowest and highest diameter rows for all eight
// quantities. Every grade of each row is compared, so one wrong column or row offset shows up in
// many cells.
const TellingRow kTellingRows[] = {
    {IsoQuantity::SinglePitch, 12, 1, "5-20 0.5-2",
     {0.8, 1.2, 1.7, 2.3, 3.3, 4.7, 6.5, 9.5, 13, 19, 26, 37, 53}},
    {IsoQuantity::SinglePitch, 30, 1, "20-50 0.5-2",
     {0.9, 1.2, 1.8, 2.5, 3.5, 5.0, 7.0, 10, 14, 20, 28, 40, 56}},
    {IsoQuantity::SinglePitch, 30, 3, "20-50 2-3.5",
     {1.0, 1.4, 1.9, 2.7, 3.9, 5.5, 7.5, 11, 15, 22, 31, 44, 62}},
    {IsoQuantity::SinglePitch, 80, 1, "50-125 0.5-2",
     {0.9, 1.3, 1.9, 2.7, 3.8, 5.5, 7.5, 11, 15, 21, 30, 43, 61}},
    {IsoQuantity::SinglePitch, 80, 3, "50-125 2-3.5",
     {1.0, 1.5, 2.1, 2.9, 4.1, 6.0, 8.5, 12, 17, 23, 33, 47, 66}},
    {IsoQuantity::SinglePitch, 400, 12, "280-560 10-16",
     {1.8, 2.5, 3.6, 5, 7, 10, 14, 20, 29, 41, 58, 81, 115}},
    {IsoQuantity::TotalCumulativePitch, 12, 1, "5-20 0.5-2",
     {2, 2.8, 4, 5.5, 8, 11, 16, 23, 32, 45, 64, 90, 127}},
    {IsoQuantity::TotalCumulativePitch, 30, 1, "20-50 0.5-2",
     {2.5, 3.6, 5.0, 7.0, 10, 14, 20, 29, 41, 57, 81, 115, 162}},
    {IsoQuantity::TotalCumulativePitch, 30, 3, "20-50 2-3.5",
     {2.6, 3.7, 5, 7, 10, 15, 21, 30, 42, 59, 84, 119, 168}},
    {IsoQuantity::TotalCumulativePitch, 80, 3, "50-125 2-3.5",
     {3.3, 4.7, 6.5, 9.5, 13, 19, 27, 38, 53, 76, 107, 151, 214}},
    {IsoQuantity::TotalCumulativePitch, 400, 12, "280-560 10-16",
     {6.5, 9, 13, 18, 25, 36, 50, 71, 101, 143, 202, 285, 404}},
    {IsoQuantity::TotalProfile, 12, 1, "5-20 0.5-2",
     {0.8, 1.1, 1.6, 2.3, 3.2, 4.6, 6.5, 9, 13, 18, 26, 37, 52}},
    {IsoQuantity::TotalProfile, 12, 3, "5-20 2-3.5",
     {1.2, 1.7, 2.3, 3.3, 4.7, 6.5, 9.5, 13, 19, 26, 37, 53, 75}},
    {IsoQuantity::TotalProfile, 30, 1, "20-50 0.5-2",
     {0.9, 1.3, 1.8, 2.6, 3.6, 5.0, 7.5, 10, 15, 21, 29, 41, 58}},
    {IsoQuantity::TotalProfile, 400, 12, "280-560 10-16",
     {2.9, 4.1, 6, 8, 12, 16, 23, 33, 47, 66, 93, 132, 186}},
    {IsoQuantity::ProfileForm, 12, 1, "5-20 0.5-2",
     {kNone, kNone, kNone, kNone, 2.5, 3.5, 5, 7, 10, 14, 20, 28, 40}},
    {IsoQuantity::ProfileForm, 400, 12, "280-560 10-16",
     {kNone, kNone, kNone, kNone, 9, 13, 18, 26, 36, 51, 72, 102, 145}},
    {IsoQuantity::ProfileSlope, 12, 1, "5-20 0.5-2",
     {kNone, kNone, kNone, kNone, 2.1, 2.9, 4.2, 6, 8.5, 12, 17, 24, 33}},
    {IsoQuantity::ProfileSlope, 400, 12, "280-560 10-16",
     {kNone, kNone, kNone, kNone, 7.5, 10, 15, 21, 29, 42, 59, 83, 118}},
    {IsoQuantity::TotalRadialComposite, 12, 0.3, "5-20 0.2-0.5",
     {kNone, kNone, kNone, kNone, 7.5, 11, 15, 21, 30, 42, 60, 85, 120}},
    {IsoQuantity::TotalRadialComposite, 400, 8, "280-560 6.0-10",
     {kNone, kNone, kNone, kNone, 36, 51, 73, 103, 145, 205, 290, 410, 580}},
    {IsoQuantity::ToothToToothRadialComposite, 12, 0.3, "5-20 0.2-0.5",
     {kNone, kNone, kNone, kNone, 1, 2, 2.5, 3.5, 5, 7, 10, 14, 20}},
    {IsoQuantity::ToothToToothRadialComposite, 400, 8, "280-560 6.0-10",
     {kNone, kNone, kNone, kNone, 17, 24, 34, 48, 68, 96, 135, 191, 271}},
    {IsoQuantity::RadialRunout, 12, 1, "5-20 0.5-2",
     {kNone, kNone, kNone, kNone, 6.5, 9, 13, 18, 25, 36, 51, 72, 102}},
    {IsoQuantity::RadialRunout, 30, 1, "20-50 0.5-2",
     {kNone, kNone, kNone, kNone, 8, 11, 16, 23, 32, 46, 65, 92, 130}},
    {IsoQuantity::RadialRunout, 80, 1, "50-125 0.5-2",
     {kNone, kNone, kNone, kNone, 10, 15, 21, 29, 42, 59, 83, 118, 167}},
    // Grade 12 of this row follows the rule (291), as does 2-3.5 (296).
    {IsoQuantity::RadialRunout, 400, 1, "280-560 0.5-2",
     {kNone, kNone, kNone, kNone, 18, 26, 36, 51, 73, 103, 146, 206, 291}},
    {IsoQuantity::RadialRunout, 400, 12, "280-560 10-16",
     {kNone, kNone, kNone, kNone, 20, 29, 40, 57, 81, 114, 161, 228, 323}},
};

// Walks 13 grades per row. For ffα, fHα, F''i, f''i and Fr, grades 0..3 must give no value rather
// than 0.
TEST(IsoTolerance, TellingRowsAtEveryGrade)
{
    for (const TellingRow& row : kTellingRows) {
        for (int g = 0; g <= 12; ++g) {
            // The int grade is passed as the grade argument. Comparing with expected() makes a 0
            // returned for a blank cell fail.
            EXPECT_EQ(isoTolerance(row.quantity, row.d, row.mn, g), expected(row.values[g]))
                << kNames[static_cast<int>(row.quantity)] << " " << row.row << " grade " << g;
        }
    }
}

// A whole row answers the same at both of its bounds and inside.
TEST(IsoTolerance, TellingRowsHoldAcrossTheirWholeRange)
{
    // fpt 280-560 / 10-16 and Fr 5-20 / 0.5-2, taken at their bounds.
    EXPECT_EQ(isoTolerance(IsoQuantity::SinglePitch, 280.0001, 10.0001, 8), 29.0);
    // The upper ends 560 and 16 belong to the row itself. The lower ends 280 and 10 belong to the
    // rows below, so the lower side is probed just above them.
    EXPECT_EQ(isoTolerance(IsoQuantity::SinglePitch, 560, 16, 8), 29.0);
    // 5 and 0.5 are the lowest bounds of all, so they still fall in the first row and give its
    // grade 8 cell of 25.
    EXPECT_EQ(isoTolerance(IsoQuantity::RadialRunout, 5, 0.5, 8), 25.0);
    // 20 and 2 are the upper ends of the 5-20 and 0.5-2 ranges, so the row does not move up to
    // 20-50.
    EXPECT_EQ(isoTolerance(IsoQuantity::RadialRunout, 20, 2, 8), 25.0);
}

// ---- The cells that differ from the rule ---------------------------------------

struct Override {
    // The same four keys as a telling row: quantity, diameter, module and grade.
    IsoQuantity quantity;
    double d;
    double mn;
    int grade;
    // The value the table holds at that grade, which does not fit the pattern of its neighbours.
    double cell;
    double gradeBelow;  // the neighbouring cells follow the rule
    // kNone when grade + 1 is 13, which has no column.
    double gradeAbove;
};

// Taking the first entry: Fp at d 30, mn 3 gives 5, 7 and 10 at grades 2, 3 and 4. Only grade 3
// differs from the rule. For grade-4 entries the grade below is 3, which has no radial column,
// hence kNone.
const Override kOverrides[] = {
    {IsoQuantity::TotalCumulativePitch, 30, 3, 3, 7, 5, 10},
    {IsoQuantity::TotalRadialComposite, 12, 1.2, 4, 10, kNone, 14},
    {IsoQuantity::TotalRadialComposite, 30, 0.3, 4, 9, kNone, 13},
    {IsoQuantity::ToothToToothRadialComposite, 30, 0.9, 12, 39, 28, kNone},
    {IsoQuantity::ToothToToothRadialComposite, 400, 0.3, 7, 3.5, 2.5, 5.5},
};

// Checking both neighbours confines each override to a single grade, not a run of grades.
TEST(IsoTolerance, OverridingCellsAndTheirNeighbours)
{
    for (const Override& o : kOverrides) {
        const char* name = kNames[static_cast<int>(o.quantity)];
        EXPECT_EQ(isoTolerance(o.quantity, o.d, o.mn, o.grade), o.cell) << name;
        // o.grade - 1 and o.grade + 1 may reach 3 or 13. expected(kNone) then requires no value.
        EXPECT_EQ(isoTolerance(o.quantity, o.d, o.mn, o.grade - 1), expected(o.gradeBelow)) << name;
        EXPECT_EQ(isoTolerance(o.quantity, o.d, o.mn, o.grade + 1), expected(o.gradeAbove)) << name;
    }
}

// The overriding cells belong to one quantity and one row each.
TEST(IsoTolerance, OverridesStayInTheirOwnCell)
{
    // Fp grade 3 of the neighbouring module row, and fpt/Fα of the same row.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, 30, 1, 3), 7.0);  // rule
    // Same module row 2-3.5 and grade 3, but the 50-125 diameter row. This gives 9.5 as in its
    // telling row, so the override does not spread across diameters.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, 80, 3, 3), 9.5);
    // fpt at exactly the keys of the Fp override gives its telling-row value 2.7.
    EXPECT_EQ(isoTolerance(IsoQuantity::SinglePitch, 30, 3, 3), 2.7);
    // F''i grade 4 at d 5-20 with mn 0.2-0.5 follows the rule.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalRadialComposite, 12, 0.3, 4), 7.5);
    // The radial runout cells at d 280-560, grade 12, are those of the rule.
    EXPECT_EQ(isoTolerance(IsoQuantity::RadialRunout, 400, 1, 12), 291.0);
    // The 2-3.5 module row at grade 12 of the same diameter row gives 296, next to 291 for 0.5-2.
    EXPECT_EQ(isoTolerance(IsoQuantity::RadialRunout, 400, 3, 12), 296.0);
}

// ---- Listed cases: all eight quantities and the contact pattern ---------------

struct Case {
    // Label for failure messages.
    const char* what;
    double d;
    double mn;
    // A double, so fractional grades such as 7.0 take the same path as the window's typed grades.
    double grade;
    // fpt, Fp, Fα, ffα, fHα, F''i, f''i, Fr; kNone: no value
    std::array<double, 8> values;
    const char* contact;  // nullptr: no text
};

// Zeros mean no row for these keys. kNone means no column for the grade. The contact text depends
// on the grade only. Radial tables have their own module ranges: at d 10, mn 3.6 only F''i and
// f''i still answer. At d 30, mn 0.3 only they answer, because their ranges start at 0.2 while the
// others start at 0.5.
const Case kCases[] = {
    {"shared bounds d 20 mn 2", 20, 2, 5, {4.7, 11, 4.6, 3.5, 2.9, 16, 6.5, 9}, "45%"},
    {"just above the bounds", 20.001, 2.001, 5, {5.5, 15, 7, 5.5, 4.5, 18, 6.5, 12}, "45%"},
    {"d below 5", 4.99, 2, 7, {0, 0, 0, 0, 0, 0, 0, 0}, "35%"},
    {"d above 560", 560.01, 2, 7, {0, 0, 0, 0, 0, 0, 0, 0}, "35%"},
    {"d 560 mn 16", 560, 16, 12, {115, 404, 186, 145, 118, 0, 0, 323}, "25%"},
    {"d 5-20 has no module row above 3.5", 10, 3.6, 5, {0, 0, 0, 0, 0, 20, 10, 0}, "45%"},
    {"d 5-20 mn 4.5", 10, 4.5, 5, {0, 0, 0, 0, 0, 0, 0, 0}, "45%"},
    {"mn below 0.5", 30, 0.3, 4, {0, 0, 0, 0, 0, 9, 1.5, 0}, "50%"},
    {"grade 3", 10, 1, 3, {2.3, 5.5, 2.3, kNone, kNone, kNone, kNone, kNone}, "50%"},
    {"grade 0", 10, 1, 0, {0.8, 2, 0.8, kNone, kNone, kNone, kNone, kNone}, "50%"},
    {"grade 7.0 is grade 7", 10, 1, 7.0, {9.5, 23, 9, 7, 6, 25, 7, 18}, "35%"},
    {"d 100 mn 2.5 grade 8", 100, 2.5, 8, {17, 53, 22, 17, 14, 61, 19, 43}, "35%"},
    {"d 100 mn 2.5 grade 0", 100, 2.5, 0,
     {1, 3.3, 1.4, kNone, kNone, kNone, kNone, kNone}, "50%"},
    {"d 3 below every row", 3, 0.3, 6, {0, 0, 0, 0, 0, 0, 0, 0}, "45%"},
    {"d 20 with mn 5 finds no row", 20, 5, 8, {0, 0, 0, 0, 0, 0, 0, 0}, "35%"},
};

// One call per quantity per case, plus the contact pattern for the case's grade.
TEST(IsoTolerance, ListedCases)
{
    for (const Case& c : kCases) {
        for (int i = 0; i < 8; ++i) {
            // The grade is passed as a double here, so "grade 7.0 is grade 7" goes through the
            // same lookup as the integer.
            EXPECT_EQ(isoTolerance(kAll[i], c.d, c.mn, c.grade), expected(c.values[i]))
                << c.what << ": " << kNames[i];
        }
        // A null contact requires isoContactPattern to return no value. Otherwise the whole text,
        // percent sign included, must match.
        if (c.contact)
            EXPECT_EQ(isoContactPattern(c.grade), QString::fromUtf8(c.contact)) << c.what;
        else
            EXPECT_EQ(isoContactPattern(c.grade), std::nullopt) << c.what;
    }
}

// Single values that the gear pair windows rely on.
struct Single {
    // Quantity whose single value a gear pair window shows.
    IsoQuantity quantity;
    double d;
    double mn;
    double grade;
    // Expected tolerance in µm.
    double value;
};

// Several entries land on rules tested elsewhere. For d 36, mn 3, grade 3, Fp gives 7, which is
// the 20-50/2-3.5 override cell. For d 80, mn 2, grade 8, fpt gives 15, because mn 2 is the upper
// bound of 0.5-2 and stays in that row.
const Single kSingles[] = {
    {IsoQuantity::TotalProfile, 10, 3, 5, 6.5},
    {IsoQuantity::TotalRadialComposite, 20, 1, 5, 12},  // mn 1 is the top of 0.8-1.0
    {IsoQuantity::ToothToToothRadialComposite, 20, 1, 5, 3.5},
    {IsoQuantity::TotalCumulativePitch, 20, 1, 12, 127},
    {IsoQuantity::SinglePitch, 40, 4, 8, 17},
    {IsoQuantity::TotalCumulativePitch, 40, 4, 8, 44},
    {IsoQuantity::TotalProfile, 40, 4, 8, 25},
    {IsoQuantity::SinglePitch, 35, 3, 4, 3.9},
    {IsoQuantity::SinglePitch, 80, 2, 10, 30},
    {IsoQuantity::SinglePitch, 90, 3, 12, 66},
    {IsoQuantity::TotalCumulativePitch, 90, 3, 12, 214},
    {IsoQuantity::SinglePitch, 36, 3, 3, 2.7},
    {IsoQuantity::TotalCumulativePitch, 36, 3, 3, 7},
    {IsoQuantity::TotalCumulativePitch, 20, 2.5, 8, 33},
    {IsoQuantity::TotalProfile, 20, 2.5, 8, 19},
    {IsoQuantity::SinglePitch, 80, 2, 8, 15},
    {IsoQuantity::TotalCumulativePitch, 80, 2, 8, 52},
    {IsoQuantity::TotalProfile, 80, 2, 8, 17},
};

// Same check as ListedCases, for one quantity at a time.
TEST(IsoTolerance, ValuesOfTheGearPairExamples)
{
    for (const Single& s : kSingles) {
        EXPECT_EQ(isoTolerance(s.quantity, s.d, s.mn, s.grade), s.value)
            << kNames[static_cast<int>(s.quantity)] << " d " << s.d << " mn " << s.mn
            << " grade " << s.grade;
    }
}

// ---- Grades that no column holds ------------------------------------------------

TEST(IsoTolerance, GradeOutsideTheColumnsGivesNoValueWhateverTheRow)
{
    // None of these is an integer from 0 to 12. 12.000001 and -0.5 sit just outside, and 7.5 lies
    // between columns.
    const double grades[] = {13, -1, 7.5, 12.000001, -0.5,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    // 1000 and 0 lie in no diameter row, which would otherwise give 0. The grade must be rejected
    // first so that the answer is no value whatever the row.
    const double diameters[] = {10, 100, 1000, 0};
    for (double g : grades) {
        for (double d : diameters) {
            // All eight quantities, module 1.
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(isoTolerance(kAll[i], d, 1, g), std::nullopt) << kNames[i] << " " << g;
        }
        // The contact pattern rejects the same grades.
        EXPECT_EQ(isoContactPattern(g), std::nullopt) << g;
    }
    // Grades 1..3 exist only for fpt, Fp and Fα, whatever the row.
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(isoTolerance(kAll[i], 1000, 1, 2), std::nullopt) << kNames[i];
    // fpt has a column for grade 2, so the unplaceable diameter 1000 gives 0, the no-row answer,
    // not nullopt.
    EXPECT_EQ(isoTolerance(IsoQuantity::SinglePitch, 1000, 1, 2), 0.0);
}

// Grades 0-4 give 50%, 5-6 give 45%, 7-8 give 35% and 9-12 give 25%.
TEST(IsoContactPattern, EveryGrade)
{
    // Indexed by grade.
    const char* const texts[13] = {"50%", "50%", "50%", "50%", "50%", "45%", "45%",
                                   "35%", "35%", "25%", "25%", "25%", "25%"};
    for (int g = 0; g <= 12; ++g)
        EXPECT_EQ(isoContactPattern(g), QString::fromUtf8(texts[g])) << g;
    // -0.0 compares equal to 0, so it takes grade 0's text.
    EXPECT_EQ(isoContactPattern(-0.0), QStringLiteral("50%"));
}

// ---- Range bounds ---------------------------------------------------------------

TEST(IsoDiameterRow, SharedBoundBelongsToTheLowerRow)
{
    struct Row {
        double d;
        // nullopt when the diameter falls in no row. Otherwise the index from 0 (5-20) up to 4
        // (280-560).
        std::optional<int> row;
    };
    // std::nextafter gives the adjacent double on the given side, and 20.000000000000004 is the
    // double just above 20. So each bound and its nearest larger neighbour land in different rows.
    // 0 and negative diameters have no row.
    const Row rows[] = {
        {std::nextafter(5.0, 0.0), std::nullopt},
        {5, 0},
        {20, 0},
        {20.000000000000004, 1},
        {50, 1},
        {std::nextafter(50.0, 100.0), 2},
        {125, 2},
        {std::nextafter(125.0, 200.0), 3},
        {280, 3},
        {std::nextafter(280.0, 300.0), 4},
        {560, 4},
        {std::nextafter(560.0, 600.0), std::nullopt},
        {0, std::nullopt},
        {-30, std::nullopt},
    };
    // Compared as optionals, so a missing row and row 0 stay distinct.
    for (const Row& r : rows)
        EXPECT_EQ(isoDiameterRow(r.d), r.row) << r.d;
}

// A module on a shared bound answers like the inside of the lower row, and just
// above it like the inside of the upper row.
TEST(IsoTolerance, ModuleBoundBelongsToTheLowerRow)
{
    // A shared module bound and two modules well inside the rows on either side of it.
    struct Bound {
        IsoQuantity quantity;
        double bound;
        double insideLower;
        double insideUpper;
    };
    // Fp module bounds 2, 3.5, 6 and 10, and the radial composite bounds 0.5 to 6.0, which form a
    // separate range set.
    const Bound bounds[] = {
        {IsoQuantity::TotalCumulativePitch, 2, 1, 3},
        {IsoQuantity::TotalCumulativePitch, 3.5, 3, 5},
        {IsoQuantity::TotalCumulativePitch, 6, 5, 8},
        {IsoQuantity::TotalCumulativePitch, 10, 8, 12},
        {IsoQuantity::TotalRadialComposite, 0.5, 0.3, 0.6},
        {IsoQuantity::TotalRadialComposite, 0.8, 0.6, 0.9},
        {IsoQuantity::TotalRadialComposite, 1.0, 0.9, 1.2},
        {IsoQuantity::TotalRadialComposite, 1.5, 1.2, 2},
        {IsoQuantity::TotalRadialComposite, 2.5, 2, 3},
        {IsoQuantity::TotalRadialComposite, 4.0, 3, 5},
        {IsoQuantity::TotalRadialComposite, 6.0, 5, 8},
    };
    // d 200 lies in 125-280, which carries every module row tested here. Grade 12 is used because
    // it has a column for both quantities.
    const double d = 200;
    for (const Bound& b : bounds) {
        const auto lower = isoTolerance(b.quantity, d, b.insideLower, 12);
        const auto upper = isoTolerance(b.quantity, d, b.insideUpper, 12);
        // If the two rows gave equal values, the bound checks below could not tell which row was
        // taken. So the case stops here instead.
        ASSERT_NE(lower, upper) << b.bound;
        // The bound itself answers like the lower row.
        EXPECT_EQ(isoTolerance(b.quantity, d, b.bound, 12), lower) << b.bound;
        // All bounds are below 100, so nextafter toward 100 gives the smallest double above the
        // bound, which must answer like the upper row.
        EXPECT_EQ(isoTolerance(b.quantity, d, std::nextafter(b.bound, 100.0), 12), upper)
            << b.bound;
    }
    // The ends of the module ranges: 0.5 and 16, radial 0.2 and 10.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, d, 0.5, 5),
              isoTolerance(IsoQuantity::TotalCumulativePitch, d, 1, 5));
    // Just below the lowest module 0.5 and just above the highest 16, no module row applies, so
    // the value is 0.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, d, 0.4999, 5), 0.0);
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, d, 16.0001, 5), 0.0);
    // 0.2 is the lowest radial module bound and still lies in 0.2-0.5.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalRadialComposite, d, 0.2, 5),
              isoTolerance(IsoQuantity::TotalRadialComposite, d, 0.3, 5));
    // Radial modules outside 0.2-10 give 0 as well.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalRadialComposite, d, 0.1999, 5), 0.0);
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalRadialComposite, d, 10.0001, 5), 0.0);
    // d 20-50 stops at mn 10 (6-10), d 5-20 at radial module 4.0.
    EXPECT_NE(isoTolerance(IsoQuantity::TotalCumulativePitch, 30, 10, 5), 0.0);
    // The 20-50 diameter row has no module row above 10.
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalCumulativePitch, 30, 10.0001, 5), 0.0);
    // Radial composite at d 5-20 stops at module 4.0. That bound still answers, while anything
    // just above it gives 0.
    EXPECT_NE(isoTolerance(IsoQuantity::TotalRadialComposite, 10, 4.0, 5), 0.0);
    EXPECT_EQ(isoTolerance(IsoQuantity::TotalRadialComposite, 10, 4.0001, 5), 0.0);
}

// ---- Diameters and modules the arithmetic cannot place --------------------------

TEST(IsoTolerance, NonFiniteOrHugeKeysGiveTheZerosOfNoRow)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A helix angle of 90 degrees with short pi leaves a tiny cosine, a huge z
    // overflows the diameter.
    const double beta90 = 2.5 / std::cos(90 * 3.1415926 / 180) * 20;
    // 2.5 * 1e308 already exceeds the largest double, so hugeZ is infinity before the * 10.
    const double hugeZ = 2.5 * 1e308 * 10;
    struct Keys {
        double d;
        double mn;
    };
    // Each pair has at least one key that no row can hold. Either it is non-finite, or beta90,
    // which is finite but far above 560.
    const Keys keys[] = {{inf, 2}, {-inf, 2}, {nan, 2}, {beta90, 2.5}, {hugeZ, 2.5},
                         {100, inf}, {100, nan}, {nan, nan}};
    for (const Keys& k : keys) {
        // Only grades 4..12 are used, where all eight quantities have a column. So the answer must
        // be an engaged 0, not nullopt.
        for (int g = 4; g <= 12; ++g) {
            for (int i = 0; i < 8; ++i) {
                const auto v = isoTolerance(kAll[i], k.d, k.mn, g);
                // ASSERT ends the test before *v could read an empty optional.
                ASSERT_TRUE(v.has_value());
                EXPECT_EQ(*v, 0.0) << kNames[i] << " d " << k.d << " mn " << k.mn;
            }
        }
    }
}

// ---- Grade designation ------------------------------------------------------------

TEST(GradeDesignation, IsoLookupWindow)
{
    struct Row {
        double grade;
        const char* text;
    };
    // Any finite grade gets a designation, even 13, -1 or 7.5, which have no column. A
    // non-negative grade gets a leading blank, which the minus sign replaces, then two blanks and
    // the standard. 1e300 is written as 1E+300, and -0.0 as 0.
    const Row rows[] = {
        {7, " 7  GB10095.1"},
        {12, " 12  GB10095.1"},
        {0, " 0  GB10095.1"},
        {-1, "-1  GB10095.1"},
        {7.5, " 7.5  GB10095.1"},
        {13, " 13  GB10095.1"},
        {1e300, " 1E+300  GB10095.1"},
        {-0.0, " 0  GB10095.1"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(accuracy::isoGradeDesignation(r.grade), QString::fromUtf8(r.text)) << r.grade;
    // " 7" (2) + two blanks (2) + "GB10095.1" (9) = 13 characters.
    EXPECT_EQ(accuracy::isoGradeDesignation(7).size(), 13);
}

TEST(GradeDesignation, OtherStandardsAndLetters)
{
    // gradeDesignation takes the standard's text as an argument.
    EXPECT_EQ(accuracy::gradeDesignation(8, QStringLiteral("GB10095-2001")),
              QStringLiteral(" 8  GB10095-2001"));
    // " 8" (2) + 2 blanks + "GB10095-2001" (12) = 16.
    EXPECT_EQ(accuracy::gradeDesignation(8, QStringLiteral("GB10095-2001")).size(), 16);
    // Letters stand directly behind the grade, before the two blanks.
    EXPECT_EQ(accuracy::gradeDesignation(7, QStringLiteral("GB10095-88"), QStringLiteral("FL")),
              QStringLiteral(" 7FL  GB10095-88"));
}

// Unlike the centre-distance text, which gives no optional value, a non-finite grade yields an
// empty QString here.
TEST(GradeDesignation, GradeBeyondTheDoubleRangeGivesNoText)
{
    EXPECT_EQ(accuracy::isoGradeDesignation(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(accuracy::isoGradeDesignation(-std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(accuracy::isoGradeDesignation(std::numeric_limits<double>::quiet_NaN()), QString());
}

}  // namespace
