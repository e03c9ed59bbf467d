// Centre distance limit deviation fa and the default text of its prompt.
#include "accuracy/centre_distance.h"
#include "accuracy/reference_diameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FaCase {
    const char* name;
    double a;
    double grade;
    double um;
};

const FaCase kFaCases[] = {
    // Step 80-100: IT4 10, IT6 22, IT7 35, IT8 54, IT9 87.
    {"a100_grade1", 100, 1, 5},
    {"a100_grade2", 100, 2, 5},
    {"a100_grade3", 100, 3, 11},
    {"a100_grade4", 100, 4, 11},
    {"a100_grade5", 100, 5, 17.5},
    {"a100_grade6", 100, 6, 17.5},
    {"a100_grade7", 100, 7, 27},
    {"a100_grade8", 100, 8, 27},
    {"a100_grade9", 100, 9, 43.5},
    {"a100_grade10", 100, 10, 43.5},
    {"a100_grade11", 100, 11, 110},
    {"a100_grade12", 100, 12, 110},
    // Step 50-65, IT8 46.
    {"a60_grade7", 60, 7, 23},
    // Both ends of a step belong to it; the first step wins.
    {"a3_grade1_step0to3", 3, 1, 1.5},
    {"a0_grade1_step0to3", 0, 1, 1.5},
    {"a3plus_grade1_step3to6", 3.0000001, 1, 2},
    {"a500_grade7_step450to500", 500, 7, 48.5},
    {"a500p001_noStep", 500.001, 7, 0},
    {"aNegative_noStep", -1, 7, 0},
    {"aNaN_noStep", kNaN, 7, 0},
    // Ten times IT6 halved (IT6 = 8 in 3-6), not half of a separate IT11 value.
    {"a5_grade11", 5, 11, 40},
    {"a5_grade12", 5, 12, 40},
    // Split steps carry the tolerances of their main step (10-18: IT8 27).
    {"a12_splitStep", 12, 8, 13.5},
    {"a16_splitStep", 16, 8, 13.5},
    // Grades outside the pairs.
    {"grade13", 100, 13, 0},
    {"grade0", 100, 0, 0},
    {"grade7p5", 100, 7.5, 0},
    {"gradeNegative", 100, -1, 0},
    {"gradeNaN", 100, kNaN, 0},
    {"gradeInf", 100, kInf, 0},
    // The grade is matched by its default number text, which carries 15 digits.
    {"gradeTextRoundsToOne", 100, 1.0000000000000002, 5},
};

class CentreDistanceDeviation : public ::testing::TestWithParam<FaCase> {};

TEST_P(CentreDistanceDeviation, HalfTheStandardToleranceOfTheGradePair) {
    const FaCase& c = GetParam();
    EXPECT_EQ(accuracy::centreDistanceDeviationUm(c.a, c.grade), c.um);
}

INSTANTIATE_TEST_SUITE_P(Cases, CentreDistanceDeviation, ::testing::ValuesIn(kFaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CentreDistancePrompt, ProposedDiameter) {
    EXPECT_EQ(accuracy::referenceDiameter(20, 3, 0), 60);
    EXPECT_EQ(accuracy::referenceDiameter(0, 3, 0), 0);
    // 180 degrees with the short pi: a cosine just above -1.
    const double d180 = accuracy::referenceDiameter(20, 3, 180);
    EXPECT_LT(d180, -59.9999);
    EXPECT_GT(d180, -60.0001);
    // 90 degrees: the cosine of the short-pi angle is small but not 0.
    EXPECT_TRUE(std::isfinite(accuracy::referenceDiameter(20, 3, 90)));
    EXPECT_GT(accuracy::referenceDiameter(20, 3, 90), 1e9);
}

TEST(CentreDistancePrompt, DefaultText) {
    const struct {
        double d;
        const char* text;
    } cases[] = {
        {60, " 60"},
        {61.25, " 61.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {124.22, " 124.22"},
        {61.2504, " 61.25"},
        {61.2496, " 61.25"},
        {99.9996, " 100"},
        // Exact halves go away from zero.
        {61.0625, " 61.063"},
        {0.0625, " 0.063"},
        {-0.0625, "-0.063"},
        {-0.0004, " 0"},
        {-60.00000000001, "-60"},
        {1e20, " 1E+20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accuracy::centreDistanceDefaultText(c.d), QString::fromLatin1(c.text)) << c.d;
    }
}

TEST(CentreDistancePrompt, NoDefaultTextForANonFiniteDiameter) {
    EXPECT_FALSE(accuracy::centreDistanceDefaultText(kInf).has_value());
    EXPECT_FALSE(accuracy::centreDistanceDefaultText(-kInf).has_value());
    EXPECT_FALSE(accuracy::centreDistanceDefaultText(kNaN).has_value());
    // The largest doubles still have a text.
    EXPECT_TRUE(accuracy::centreDistanceDefaultText(std::numeric_limits<double>::max()).has_value());
    EXPECT_TRUE(accuracy::centreDistanceDefaultText(-std::numeric_limits<double>::max()).has_value());
}

}  // namespace
