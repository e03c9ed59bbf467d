// Measurement sizes of one gear, checked against hand-worked gear pairs.
#include "gearpair/measurement.h"
#include "kernel/angles.h"
#include "kernel/fault.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gearpair;
using kernel::roundDecimals;

namespace {

struct Gear {
    double z, mn, alphaNDeg, betaDeg, x, k, dp;
};

struct Sizes {
    double k, wk, sn, m;
};

// The gear pair window's own chain: short pi, span number rounded directly for
// gear 1 and through the cascade for gear 2, pin angle in single precision from 60°.
Sizes measure(const Gear& g, SpanRounding rounding) {
    const double an = g.alphaNDeg * kShortPi / 180.0;
    const double beta = g.betaDeg * kShortPi / 180.0;
    const double at = std::atan(std::tan(an) / std::cos(beta));
    const double zv = virtualTeeth(g.z, involute(at), involute(an));
    const double k = roundSpanNumber(rawSpanNumber(zv, an, g.x), rounding);
    const double d = g.z * g.mn / std::cos(beta);
    const double invM = pinCentreInvolute(g.z, g.mn, an, involute(at), g.x, g.dp);
    const std::optional<double> aM = solvePinAngle(invM, startAngle(60), Precision::Single);
    EXPECT_TRUE(aM.has_value());
    return {k, baseTangentLength(g.mn, an, involute(an), zv, k, g.x), normalToothThickness(g.mn, an, g.x),
            overPinsDimension(d, at, aM.value_or(0.0), g.dp, g.z)};
}

}  // namespace

TEST(GearMeasurement, WorkedPairsToThreeDecimals) {
    struct Case {
        Gear gear;
        SpanRounding rounding;
        Sizes expected;
    };
    const Case cases[] = {
        {{20, 2, 20, 0, 0, 0, 3.464}, SpanRounding::Nearest, {3, 15.321, 3.142, 44.807}},
        {{40, 2, 20, 0, 0, 0, 3.464}, SpanRounding::CascadeNearest, {5, 27.69, 3.142, 84.872}},
        {{20, 2, 20, 15, 0, 0, 3.464}, SpanRounding::Nearest, {3, 15.379, 3.142, 46.23}},
        {{40, 2, 20, 15, 0.4629, 0, 3.464}, SpanRounding::CascadeNearest, {6, 34.344, 3.816, 89.29}},
        {{21, 2, 20, 0, 0.2, 0, 3.464}, SpanRounding::Nearest, {3, 15.623, 3.433, 47.329}},
        {{40, 2, 20, 0, -0.2, 0, 3.464}, SpanRounding::CascadeNearest, {5, 27.416, 2.85, 84.14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear.z);
        const Sizes s = measure(c.gear, c.rounding);
        EXPECT_EQ(s.k, c.expected.k);
        EXPECT_EQ(roundDecimals(s.wk, 3), c.expected.wk);
        EXPECT_EQ(roundDecimals(s.sn, 3), c.expected.sn);
        EXPECT_EQ(roundDecimals(s.m, 3), c.expected.m);
    }
}

TEST(GearMeasurement, SpanNumberRoundingVariants) {
    struct Case {
        double raw;
        double nearest, cascadeNearest, cascadeTruncate;
    };
    const Case cases[] = {
        {2.4496, 2, 3, 2},  // 2.45 -> 2.45 -> 2.5
        {2.449, 2, 3, 2},
        {2.4449, 2, 2, 2},  // 2.445 lies just below 2.445 in double: 2.44, 2.4
        {2.7222, 3, 3, 2},  // the cut keeps 2.7 at 2
        {2.9449, 3, 3, 3},  // 2.945 -> 2.95 -> 3.0
        {2.944, 3, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(roundSpanNumber(c.raw, SpanRounding::Nearest), c.nearest);
        EXPECT_EQ(roundSpanNumber(c.raw, SpanRounding::CascadeNearest), c.cascadeNearest);
        EXPECT_EQ(roundSpanNumber(c.raw, SpanRounding::CascadeTruncate), c.cascadeTruncate);
    }
}

TEST(GearMeasurement, OddTeethByTheHalfTest) {
    EXPECT_TRUE(isOddTeeth(21));
    EXPECT_TRUE(isOddTeeth(-3));
    EXPECT_FALSE(isOddTeeth(20));
    EXPECT_FALSE(isOddTeeth(20.5));  // a fractional count takes the even branch
    EXPECT_EQ(oddToothFactor(20), 1.0);
    EXPECT_DOUBLE_EQ(oddToothFactor(21), std::cos(kShortPi * 0.5 / 21));
}

TEST(GearMeasurement, EquivalentShiftsReproduceTheMeasurements) {
    const double an = 20 * kShortPi / 180.0;
    const double inv = involute(an);
    const double sn = normalToothThickness(2, an, 0.3);
    EXPECT_NEAR(shiftFromToothThickness(sn, 2, an), 0.3, 1e-12);
    const double zv = virtualTeeth(27, inv, inv);
    const double w = baseTangentLength(2, an, inv, zv, 4, 0.3);
    EXPECT_NEAR(shiftFromBaseTangentLength(w, 2, an, 27, inv, 4), 0.3, 1e-12);
    const Deviations dev = runoutAllowance(-0.05, -0.1, 0.056, an);
    EXPECT_NEAR(dev.upper, -0.05 * std::cos(an) - 0.72 * 0.056 * std::sin(an), 1e-15);
    EXPECT_NEAR(dev.lower, -0.1 * std::cos(an) + 0.72 * 0.056 * std::sin(an), 1e-15);
}

TEST(PinAngleSolver, SettlesInBothPrecisionsFromEitherStart) {
    const double target = involute(0.4);
    for (const double start : {startAngle(60), startAngle(89)}) {
        const auto single = solvePinAngle(target, start, Precision::Single);
        const auto dbl = solvePinAngle(target, start, Precision::Double);
        ASSERT_TRUE(single && dbl);
        EXPECT_NEAR(*single, 0.4, 1e-6);
        EXPECT_NEAR(*dbl, 0.4, 1e-9);
        EXPECT_EQ(*single, static_cast<double>(static_cast<float>(*single)));
    }
}

TEST(PinAngleSolver, GivesNoValueWhereItCannotSettle) {
    // A negative target (a pin of 0 on a small gear), no number, an infinite one.
    const double cases[] = {-0.2, -1.0, std::nan(""), INFINITY};
    for (const double target : cases) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(solvePinAngle(target, startAngle(60), Precision::Single).has_value());
        EXPECT_FALSE(solvePinAngle(target, startAngle(60), Precision::Double).has_value());
    }
    // From 60 degrees Newton's steps overshoot past 90 degrees for a root at 1.3 rad.
    EXPECT_FALSE(solvePinAngle(involute(1.3), startAngle(60), Precision::Single).has_value());
    const auto high = solvePinAngle(involute(1.2), startAngle(60), Precision::Single);
    ASSERT_TRUE(high.has_value());
    EXPECT_NEAR(*high, 1.2, 1e-6);
}

TEST(GearMeasurement, InternalGearBetweenPins) {
    const double an = 20 * kShortPi / 180.0;
    const double inv = involute(an);
    // The internal gear of 60 teeth, x 0.761, pin 3.36: 118.399 between pins.
    const double invM = betweenPinsCentreInvolute(60, 2, an, inv, 0.761, 3.36);
    const auto aM = solvePinAngle(invM, startAngle(60), Precision::Single);
    ASSERT_TRUE(aM.has_value());
    EXPECT_EQ(roundDecimals(betweenPinsDimension(120, an, *aM, 3.36, 60), 3), 118.399);
    // An odd internal gear takes the factor cos(pi / 2z) on the pin-centre term.
    EXPECT_DOUBLE_EQ(betweenPinsDimension(122, an, 0.4, 3, 61) + 3,
                     (betweenPinsDimension(122, an, 0.4, 3, 62) + 3) * std::cos(kShortPi / 122));
    const double sn = (kShortPi / 2 - 2 * 0.3 * std::tan(an)) * 2;
    EXPECT_NEAR(shiftFromInternalToothThickness(sn, 2, an), 0.3, 1e-12);
    EXPECT_EQ(internalToothThickness(2, an, 0.3), sn);
    // A positive shift thins the internal gear's tooth as much as it thickens an external one.
    EXPECT_DOUBLE_EQ(internalToothThickness(2, an, 0.3) + normalToothThickness(2, an, 0.3), kShortPi * 2);
}

TEST(PinAngleSolver, RejectsARootOnAnotherBranchOfTheTangent) {
    // A pin far too large for the gear: the steps settle near 4.6 rad, on the
    // next branch of the tangent, where no pressure angle lies.
    const double target = involute(4.6);
    ASSERT_TRUE(std::isfinite(target));
    for (const Precision p : {Precision::Single, Precision::Double}) {
        for (const double start : {startAngle(60), startAngle(89), 4.55}) {
            const auto t = solvePinAngle(target, start, p);
            if (t) {
                EXPECT_LT(std::fabs(*t), std::acos(0.0));
            }
        }
    }
    EXPECT_FALSE(solvePinAngle(target, 4.55, Precision::Double).has_value());
}

// Whichever solver finds it, a pin angle is accepted only strictly between 0
// and 90 degrees, and only for an involute above 0.
TEST(PinAngleSolver, AcceptsOnlyAPressureAngleBetweenZeroAndNinetyDegrees) {
    const double an = 20 * kShortPi / 180.0;
    const double inv = involute(an);
    struct Case {
        const char* what;
        double target;
    };
    const Case none[] = {
        {"involute 0", 0.0},
        {"involute just below 0", -1e-12},
        // z 20, mn 2, x 0 with a 1 mm pin: the pin sinks below the point where inv(aM) is 0.
        {"pin too small", pinCentreInvolute(20, 2, an, inv, 0, 1)},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(invamtPinAngle(c.target).has_value());
        for (const Precision p : {Precision::Single, Precision::Double})
            for (const double start : {startAngle(60), startAngle(89)})
                EXPECT_FALSE(solvePinAngle(c.target, start, p).has_value());
    }
    // A 54 mm pin on the same gear: inverted from 30 degrees the involute settles
    // at about 260 degrees, which no pin angle is.
    const double large = pinCentreInvolute(20, 2, an, inv, 0, 54);
    const auto raw = kernel::invamt(large, nullptr, 100);
    ASSERT_TRUE(raw.has_value());
    EXPECT_GT(*raw, std::acos(0.0));
    EXPECT_FALSE(invamtPinAngle(large).has_value());
    // Usable pins settle as before in both solvers.
    const double usual = pinCentreInvolute(20, 2, an, inv, 0, 3.464);
    const auto a = invamtPinAngle(usual);
    const auto b = solvePinAngle(usual, startAngle(60), Precision::Double);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(*a, *b, 1e-9);
    EXPECT_GT(*a, 0.0);
}

// A quotient whose divisor is 0 stops where it is formed, even where a later
// step (an arc tangent, say) would turn the infinity into a finite angle.
TEST(GearMeasurement, QuotientsByZeroStop) {
    const double an = 20 * kShortPi / 180.0;
    const double inv = involute(an);
    EXPECT_THROW(virtualTeeth(20, 0, 0), kernel::CalculationFault);
    // z 0: the cosine at the measuring circle is 0, no span number exists.
    EXPECT_THROW(rawSpanNumber(0, an, 0.1), kernel::CalculationFault);
    // A shift that swallows the teeth: the cosine is negative.
    EXPECT_THROW(rawSpanNumber(20, an, -15), kernel::CalculationFault);
    EXPECT_THROW(shiftFromToothThickness(3, 0, an), kernel::CalculationFault);
    EXPECT_THROW(shiftFromToothThickness(3, 2, 0), kernel::CalculationFault);
    EXPECT_THROW(shiftFromBaseTangentLength(15, 0, an, 20, inv, 3), kernel::CalculationFault);
    EXPECT_THROW(pinCentreInvolute(0, 2, an, inv, 0, 3.464), kernel::CalculationFault);
    EXPECT_THROW(pinCentreInvolute(20, 0, an, inv, 0, 3.464), kernel::CalculationFault);
    EXPECT_THROW(betweenPinsCentreInvolute(0, 2, an, inv, 0, 3.36), kernel::CalculationFault);
    EXPECT_THROW(shiftFromInternalToothThickness(3, 0, an), kernel::CalculationFault);
}
