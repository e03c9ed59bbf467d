// Trigonometric functions in degrees and their inverses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/numtext.h"
#include "kernel/trigonometry.h"

using namespace kernel;

namespace {

using Fn = TrigValue (*)(double);

// One row of the table: the function under test, its argument, the fault it must report, and the
// value it must show after rounding to 3 decimals; in a row whose fault is not None the shown
// value is never compared.
struct TrigCase {
    const char* name;
    Fn fn;
    double arg;
    TrigFault fault;
    double shown;  // the value rounded to 3 decimals, when there is no fault
};

// Each row calls its function once and must report exactly the expected fault; only rows without a
// fault also check the value, which must be finite and round to the shown number at 3 decimals,
// e.g. ctgDegrees(30) = 1.7320508... becomes 1.732.
TEST(Trigonometry, ValuesAndFaults) {
    // Infinity appears in three roles: ctgDegrees must report NotFinite, arcsinDegrees of minus
    // infinity must report OutsideUnitRange rather than NotFinite, and arctanDegrees of infinity
    // must succeed with 90.
    const double inf = std::numeric_limits<double>::infinity();
    // The rows cover the edges of each domain: cotangent at 0, ±180 and the subnormal 1E-320, all
    // ZeroTangent; the inverses at ±1 and just beyond; NaN for arccos; and 1E308 for the
    // conversions and cosine, which must report NotFinite.
    const TrigCase cases[] = {
        {"cos60", cosDegrees, 60, TrigFault::None, 0.5},
        {"cos90", cosDegrees, 90, TrigFault::None, 0},
        {"sin30", sinDegrees, 30, TrigFault::None, 0.5},
        {"tan45", tanDegrees, 45, TrigFault::None, 1},
        {"ctg30", ctgDegrees, 30, TrigFault::None, 1.732},
        {"ctg0", ctgDegrees, 0, TrigFault::ZeroTangent, 0},
        {"ctg180", ctgDegrees, 180, TrigFault::ZeroTangent, 0},
        {"ctg-180", ctgDegrees, -180, TrigFault::ZeroTangent, 0},
        {"ctg_tiny", ctgDegrees, 1E-320, TrigFault::ZeroTangent, 0},
        {"ctg_inf", ctgDegrees, inf, TrigFault::NotFinite, 0},
        {"rad180", degreesToRadians, 180, TrigFault::None, 3.142},
        {"rad_overflow", degreesToRadians, 1E308, TrigFault::NotFinite, 0},
        {"deg1", radiansToDegrees, 1, TrigFault::None, 57.296},
        {"deg_overflow", radiansToDegrees, 1E308, TrigFault::NotFinite, 0},
        {"cos_overflow", cosDegrees, 1E308, TrigFault::NotFinite, 0},
        {"acos_half", arccosDegrees, 0.5, TrigFault::None, 60},
        {"acos_one", arccosDegrees, 1, TrigFault::None, 0},
        {"acos_zero", arccosDegrees, 0, TrigFault::None, 90},
        {"acos_minus_half", arccosDegrees, -0.5, TrigFault::None, 120},
        {"acos_minus_one", arccosDegrees, -1, TrigFault::None, 180},
        {"acos_above", arccosDegrees, 1.0001, TrigFault::OutsideUnitRange, 0},
        {"acos_below", arccosDegrees, -1.0001, TrigFault::OutsideUnitRange, 0},
        {"acos_nan", arccosDegrees, std::nan(""), TrigFault::NotFinite, 0},
        {"asin_half", arcsinDegrees, 0.5, TrigFault::None, 30},
        {"asin_one", arcsinDegrees, 1, TrigFault::None, 90},
        {"asin_zero", arcsinDegrees, 0, TrigFault::None, 0},
        {"asin_minus_half", arcsinDegrees, -0.5, TrigFault::None, -30},
        {"asin_minus_one", arcsinDegrees, -1, TrigFault::None, -90},
        {"asin_tiny", arcsinDegrees, 1E-300, TrigFault::None, 0},
        {"asin_above", arcsinDegrees, 2, TrigFault::OutsideUnitRange, 0},
        {"asin_below", arcsinDegrees, -inf, TrigFault::OutsideUnitRange, 0},
        {"atan_one", arctanDegrees, 1, TrigFault::None, 45},
        {"atan_minus_one", arctanDegrees, -1, TrigFault::None, -45},
        {"atan_1e9", arctanDegrees, 1E9, TrigFault::None, 90},
        {"atan_inf", arctanDegrees, inf, TrigFault::None, 90},
    };
    for (const auto& c : cases) {
        const TrigValue v = c.fn(c.arg);
        EXPECT_EQ(v.fault, c.fault) << c.name;
        // Fault rows carry no meaningful value, so the finite and rounded checks apply only when
        // no fault is expected.
        if (c.fault == TrigFault::None) {
            EXPECT_TRUE(std::isfinite(v.value)) << c.name;
            // Rounding to 3 decimals lets an exact EXPECT_EQ stand in for a tolerance, e.g.
            // radiansToDegrees(1) = 57.29577... rounds to 57.296.
            EXPECT_EQ(roundDecimals(v.value, 3), c.shown) << c.name;
        }
    }
}

// The inverses must equal, bit for bit, a formula built from atan and sqrt with kShortPi, so any
// reordering of the arithmetic inside arccosDegrees or arcsinDegrees fails here.
TEST(Trigonometry, InversesOfPositiveNumbersKeepTheirFormula) {
    // 0 < x <= 1: arctan(sqrt(1/x^2 - 1)) with the short pi, digit for digit.
    const double xs[] = {0.1, 0.5, 0.70710678, 0.99, 1};
    for (double x : xs) {
        // For x = 0.5: 1/0.25 - 1 = 3, sqrt gives 1.732..., atan gives about 1.0472, and times 180
        // / kShortPi gives about 60.
        const double acos = std::atan(std::sqrt(1 / (x * x) - 1)) * 180 / kShortPi;
        EXPECT_EQ(arccosDegrees(x).value, acos) << x;
        // At x = 1 the arcsin formula would divide by sqrt(0) = 0, so that value is not compared
        // there.
        if (x < 1) {
            const double asin = std::atan(1 / std::sqrt(1 / (x * x) - 1)) * 180 / kShortPi;
            EXPECT_EQ(arcsinDegrees(x).value, asin) << x;
        }
        // Negative numbers mirror them.
        EXPECT_EQ(arccosDegrees(-x).value, 180 - acos) << x;
        // arcsin is odd: the negative input must give exactly the negated positive result.
        EXPECT_EQ(arcsinDegrees(-x).value, -arcsinDegrees(x).value) << x;
    }
}

}  // namespace
