// Start of active profile: the working angle search, the diameters of both
// kinds of pair, the roll angles and their text.
#include "gearpair/active_profile.h"

#include "gearpair/measurement.h"
#include "gearpair/pair_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gearpair;

namespace {

// The four texts shown for one pair, each already formatted by activeProfileText.
struct Texts {
    QString dNf1, dNf2, roll1, roll2;
};

// Feeds readPairData a fixed row of texts in which only the helix angle, the centre distance and
// x1 vary. It then runs the whole chain: basics, external geometry for shift x1, the working angle
// found from the involute target, and the active profile.
Texts externalPair(double betaDeg, double a, double x1) {
    const PairData p = readPairData({"20", "40", "2", "20", QString::number(betaDeg), "1", "0.25",
                                     QString::number(a), "20"});
    const PairBasics b = externalPairBasics(p);
    const ExternalPairGeometry g = externalPairGeometry(p, b, x1);
    const auto awt = workingAngleFromInvolute(activeProfileTarget(b.alphaT, g.xt1, g.xt2, p.z1, p.z2));
    EXPECT_TRUE(awt.has_value());
    const ActiveProfile ap = activeProfile(*awt, p.a, g.da1, b.db1, g.da2, b.db2, PairKind::External);
    return {activeProfileText(ap.dNf1), activeProfileText(ap.dNf2), activeProfileText(ap.rollDeg1),
            activeProfileText(ap.rollDeg2)};
}

}  // namespace

// Worked numbers for a spur pair at centre distance 60 and a helical pair at 15 degrees and 63,
// both unshifted.
TEST(ActiveProfile, WorkedSpurAndHelicalPairs) {
    const Texts spur = externalPair(0, 60, 0);
    EXPECT_EQ(spur.dNf1, " 37.756");
    EXPECT_EQ(spur.dNf2, " 77.34");
    EXPECT_EQ(spur.roll1, " 5.432");
    EXPECT_EQ(spur.roll2, " 13.848");
    const Texts helical = externalPair(15, 63, 0);
    EXPECT_EQ(helical.dNf1, " 39.165");
    EXPECT_EQ(helical.dNf2, " 81.459");
    EXPECT_EQ(helical.roll1, " 8.398");
    EXPECT_EQ(helical.roll2, " 18.54");
}

TEST(ActiveProfile, SearchFindsTheTransverseAngleForZeroShift) {
    // 20 degrees in the short pi lies just below 20 degrees in the long pi.
    const double at = 20 * kShortPi / 180;
    // The search must come back to within 1e-10 of the involute value it was given.
    const auto awt = workingAngleFromInvolute(involute(at));
    ASSERT_TRUE(awt.has_value());
    EXPECT_LT(std::fabs(involute(*awt) - involute(at)), 1e-10);
}

TEST(ActiveProfile, NoBracketGivesNoAngle) {
    // Zero, negative, huge and NaN targets cannot be bracketed, so the search returns an empty
    // optional rather than an angle.
    for (const double t : {0.0, -0.1, 1e30, std::nan("")}) EXPECT_FALSE(workingAngleFromInvolute(t)) << t;
}

TEST(ActiveProfile, TipOnItsBaseCirclePassesTheCheck) {
    EXPECT_FALSE(tipInsideBase(40, 40, 80, 75));
    EXPECT_TRUE(tipInsideBase(39.9, 40, 80, 75));
    EXPECT_TRUE(tipInsideBase(44, 40, 74, 75));
    const ActiveProfile ap = activeProfile(0.35, 60, 40, 40, 84, 75, PairKind::External);
    const double line = 2 * 60 * std::sin(0.35);
    EXPECT_DOUBLE_EQ(ap.dNf2, std::sqrt(line * line + 75 * 75));
}

TEST(ActiveProfile, RollAngleOnTheBaseCircleIsZero) {
    // At or just above the second argument the result is 0 instead of the NaN that acos of a ratio
    // above 1 would give. Below it, the result is tan(acos(ratio)) in radians.
    EXPECT_EQ(rollAngle(40, 40), 0);
    EXPECT_EQ(rollAngle(40.0000001, 40), 0);
    EXPECT_NEAR(rollAngle(37.588, 40), std::tan(std::acos(37.588 / 40)), 1e-12);
}

TEST(ActiveProfile, InternalGearTakesThePinionTipOnTheOtherSide) {
    const ActiveProfile ext = activeProfile(0.4, 43.5, 39.7, 31.9, 119, 112.7, PairKind::External);
    const ActiveProfile in = activeProfile(0.4, 43.5, 39.7, 31.9, 119, 112.7, PairKind::Internal);
    EXPECT_EQ(ext.dNf1, in.dNf1);
    const double line = 2 * 43.5 * std::sin(0.4);
    const double tip1 = std::sqrt(39.7 * 39.7 - 31.9 * 31.9);
    EXPECT_DOUBLE_EQ(in.dNf2, std::sqrt((line + tip1) * (line + tip1) + 112.7 * 112.7));
}

// Rounds to three decimals and drops trailing zeros. A non-negative value is led by a blank and a
// negative one by its minus, e.g. 12.3456 gives " 12.346" and 120.0004 gives " 120".
TEST(ActiveProfile, TextHasThreeDecimalsThenBlankSigned) {
    const std::pair<double, const char*> cases[] = {
        {85.5, " 85.5"}, {12.3456, " 12.346"}, {120.0004, " 120"}, {-3.25, "-3.25"}, {0.0, " 0"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(activeProfileText(v), QString::fromLatin1(text)) << v;
}
