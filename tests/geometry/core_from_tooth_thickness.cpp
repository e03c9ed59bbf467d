// From a tooth thickness to the base tangent length and the dimension over pins,
// with their deviations, checked against worked gears to three decimals.
#include "geometry/from_tooth_thickness.h"
#include "gearpair/measurement.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry;
using kernel::roundDecimals;

TEST(FromToothThickness, WorkedGearsToThreeDecimals) {
    struct Case {
        const char* name;
        ToothThicknessInput in;
        std::optional<double> fr;  // none: deviations straight from the tooth thickness
        double k, wk, ebns, ebni, m, eyns, eyni;
    };
    const Case cases[] = {
        {"without runout", {20, 2, 20, 0, 3.1415926, -0.05, -0.1}, std::nullopt,
         2, 9.417, -0.047, -0.094, 44.807, -0.114, -0.229},
        {"with runout 0.056", {20, 2, 20, 0, 3.1415926, -0.05, -0.1}, 0.056,
         2, 9.417, -0.061, -0.08, 44.807, -0.147, -0.195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToothThicknessGear g = toothThicknessGear(c.in);
        const double k = toothThicknessSpanNumber(g);
        EXPECT_EQ(k, c.k);
        const double wk = toothThicknessBaseTangent(c.in, g, k, g.x);
        EXPECT_EQ(roundDecimals(wk, 3), c.wk);
        const MeasurementDeviations dev = c.fr ? deviationsWithRunout(c.in, g, k, wk, *c.fr)
                                               : deviationsFromToothThickness(c.in, g, k, wk);
        EXPECT_EQ(roundDecimals(dev.upper, 3), c.ebns);
        EXPECT_EQ(roundDecimals(dev.lower, 3), c.ebni);
        const double dp = gearpair::proposedPinDiameter(c.in.mn);
        const auto m = toothThicknessOverPins(c.in, g, dp, g.x);
        const auto ms = toothThicknessOverPins(c.in, g, dp, dev.xs);
        const auto mi = toothThicknessOverPins(c.in, g, dp, dev.xi);
        ASSERT_TRUE(m && ms && mi);
        EXPECT_EQ(roundDecimals(*m, 3), c.m);
        EXPECT_EQ(roundDecimals(*ms - *m, 3), c.eyns);
        EXPECT_EQ(roundDecimals(*mi - *m, 3), c.eyni);
    }
}

TEST(FromToothThickness, EquivalentShiftsOfTheRunoutAllowanceGiveItsBaseTangentLengths) {
    const ToothThicknessInput in{27, 3, 20, 12, 5.1, -0.08, -0.16};
    const ToothThicknessGear g = toothThicknessGear(in);
    const double k = toothThicknessSpanNumber(g);
    const double wk = toothThicknessBaseTangent(in, g, k, g.x);
    const MeasurementDeviations dev = deviationsWithRunout(in, g, k, wk, 0.05);
    EXPECT_NEAR(toothThicknessBaseTangent(in, g, k, dev.xs) - wk, dev.upper, 1e-12);
    EXPECT_NEAR(toothThicknessBaseTangent(in, g, k, dev.xi) - wk, dev.lower, 1e-12);
}

TEST(FromToothThickness, OddTeethTakeTheFactorAndFractionalTeethDoNot) {
    // The same gear with its pin: an odd count is measured across the gap of two
    // teeth that do not face each other, so it is shorter than 2 rM + dp.
    for (const double z : {20.0, 20.5, 21.0}) {
        SCOPED_TRACE(z);
        const ToothThicknessInput in{z, 2, 20, 0, 3.1415926, 0, 0};
        const ToothThicknessGear g = toothThicknessGear(in);
        const auto m = toothThicknessOverPins(in, g, 3.464, g.x);
        ASSERT_TRUE(m.has_value());
        const double invM = gearpair::pinCentreInvolute(z, 2, g.alphaN, g.invAlphaT, g.x, 3.464);
        const auto aM = gearpair::solvePinAngle(invM, gearpair::startAngle(89), gearpair::Precision::Single);
        ASSERT_TRUE(aM.has_value());
        const double twoRm = z * 2 * std::cos(g.alphaT) / std::cos(*aM);
        const double factor = z == 21.0 ? std::cos(gearpair::kShortPi * 0.5 / 21) : 1.0;
        EXPECT_NEAR(*m, twoRm * factor + 3.464, 1e-9);
    }
}

TEST(FromToothThickness, ValuesThatCannotBeComputed) {
    // mn 0 or a pressure angle of 0: no profile shift coefficient.
    EXPECT_THROW(toothThicknessGear({20, 0, 20, 0, 3.14, 0, 0}), kernel::CalculationFault);
    EXPECT_THROW(toothThicknessGear({20, 2, 0, 0, 3.14, 0, 0}), kernel::CalculationFault);
    // z 0: no span number; a pin of 0 on a small gear: the solver cannot settle.
    EXPECT_THROW(toothThicknessSpanNumber(toothThicknessGear({0, 2, 20, 0, 3.1415926, 0, 0})),
                 kernel::CalculationFault);
    // No measuring circle: z 0 with a shift (its cosine is 0), a shift that
    // swallows the teeth (negative cosine), a cosine above 1.
    for (const ToothThicknessInput& none : {ToothThicknessInput{0, 2, 20, 0, 3.5, 0, 0},
                                            ToothThicknessInput{20, 2, 20, 0, -40, 0, 0},
                                            ToothThicknessInput{20, 2, 20, 0, -10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "z " << none.z << " sn " << none.sn);
        EXPECT_THROW(toothThicknessSpanNumber(toothThicknessGear(none)), kernel::CalculationFault);
    }
    const ToothThicknessInput in{20, 2, 20, 0, 3.1415926, 0, 0};
    const ToothThicknessGear g = toothThicknessGear(in);
    EXPECT_FALSE(toothThicknessOverPins(in, g, 0, g.x).has_value());
    // A pin too small for the gear: the single-precision steps settle on another
    // branch of tan t, far beyond 90 degrees.
    for (const auto& [z, dp] : {std::pair{5.0, 2.8}, std::pair{11.0, 1.2}, std::pair{31.0, 1.0}}) {
        SCOPED_TRACE(z);
        const ToothThicknessInput small{z, 2, 20, 0, 3.1415926, 0, 0};
        const ToothThicknessGear gs = toothThicknessGear(small);
        EXPECT_FALSE(toothThicknessOverPins(small, gs, dp, gs.x).has_value());
    }
}
