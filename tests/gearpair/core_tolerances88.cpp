// GB 10095-88 tolerances of the gears of a pair, the thickness deviation codes
// and the grade designation.
#include "gearpair/tolerances88.h"

#include <gtest/gtest.h>

using namespace gearpair;

// Each case expects the six tolerances in the order fpt, fpb, Fr, Fw, Ff, Fbeta, in micrometres as
// the table gives them.
TEST(Tolerances88, WorkedGearsAndRowBounds) {
    struct Case {
        double d, mn, b, grade;
        GearTolerances88 expected;  // fpt, fpb, Fr, Fw, Ff, Fbeta
    };
    const Case cases[] = {
        {60, 3, 30, 7, {14, 13, 36, 28, 11, 11}},
        {60, 3, 30, 6, {10, 9, 25, 20, 8, 9}},
        {96, 12, 30, 7, {0, 0, 0, 28, 0, 11}},    // 0-125 has no 10-16 row
        {125, 3.5, 40, 5, {6, 5, 16, 12, 6, 7}},  // both bounds belong to the lower row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // The result is optional, and no value means the inputs fall outside the table.
        const auto t = gearTolerances88(c.d, c.mn, c.b, c.grade);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->fpt, c.expected.fpt);
        EXPECT_EQ(t->fpb, c.expected.fpb);
        EXPECT_EQ(t->Fr, c.expected.Fr);
        EXPECT_EQ(t->Fw, c.expected.Fw);
        EXPECT_EQ(t->Ff, c.expected.Ff);
        EXPECT_EQ(t->Fbeta, c.expected.Fbeta);
    }
    const auto big = gearTolerances88(300, 12, 30, 7);  // 125-400 with mn 10-16
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->fpb, 22);
    EXPECT_EQ(big->Fr, 90);
    EXPECT_EQ(big->Ff, 22);
    // A diameter of 1600 is still inside the last row, while 1600.001 and negative diameters give
    // no value. Grades 4 and 11 give none either, while grades 5 to 7 above do.
    EXPECT_TRUE(gearTolerances88(1600, 12, 0, 7).has_value());
    EXPECT_FALSE(gearTolerances88(1600.001, 12, 0, 7).has_value());
    EXPECT_FALSE(gearTolerances88(-1, 2, 0, 7).has_value());
    EXPECT_FALSE(gearTolerances88(60, 2, 0, 4).has_value());
    EXPECT_FALSE(gearTolerances88(60, 2, 0, 11).has_value());
}

// Each code is a fixed multiple of fpt. With fpt 14: C is +1 (0.014), D 0, E -2 (-0.028), F -4, L
// -16 (-0.224), N -25 (-0.35) and S -50 (-0.7). An fpt of 0 gives "0" whatever the code.
TEST(Tolerances88, ThicknessCodes) {
    const std::pair<const char*, const char*> fpt14[] = {
        {"C", "0.014"}, {"D", "0"}, {"E", "-0.028"}, {"F", "-0.056"}, {"L", "-0.224"}, {"N", "-0.35"}, {"S", "-0.7"}};
    for (const auto& [code, text] : fpt14) EXPECT_EQ(thicknessDeviationText(code, 14), QString::fromLatin1(text));
    EXPECT_EQ(thicknessDeviationText("C", 6), "0.006");
    EXPECT_EQ(thicknessDeviationText("D", 0), "0");
    EXPECT_EQ(thicknessDeviationText("F", 0), "0");
    // Lowercase codes, doubled or empty codes, and I, O and Q give no text.
    for (const char* none : {"c", "CC", "", "I", "O", "Q", "f"}) EXPECT_FALSE(thicknessDeviationText(none, 14)) << none;
}

TEST(Tolerances88, GradeDesignationAndListTexts) {
    // The designation is a leading space, the grade, the two codes with no gap, two spaces, then
    // the standard. That makes 16 characters for grade 7, and empty codes leave just the grade.
    EXPECT_EQ(gradeDesignation88(7, "F", "L"), " 7FL  GB10095-88");
    EXPECT_EQ(gradeDesignation88(7, "F", "L").size(), 16);
    EXPECT_EQ(gradeDesignation88(10, "C", "S"), " 10CS  GB10095-88");
    EXPECT_EQ(gradeDesignation88(7, "", ""), " 7  GB10095-88");
    // lastTwo keeps the last two characters and leaves shorter strings unchanged.
    EXPECT_EQ(lastTwo("107"), "07");
    EXPECT_EQ(lastTwo("7"), "7");
    EXPECT_EQ(lastTwo(""), "");
}

// The codes not worked above, each its multiple of fpt (14 um).
TEST(Tolerances88, ThicknessCodesGToR) {
    // Multiples of 14 um: G -6, H -8, J -10, K -12, M -20, P -32, R -40.
    const std::pair<const char*, const char*> fpt14[] = {{"G", "-0.084"}, {"H", "-0.112"}, {"J", "-0.14"},
                                                         {"K", "-0.168"}, {"M", "-0.28"},  {"P", "-0.448"},
                                                         {"R", "-0.56"}};
    for (const auto& [code, text] : fpt14)
        EXPECT_EQ(thicknessDeviationText(code, 14), QString::fromLatin1(text)) << code;
}
