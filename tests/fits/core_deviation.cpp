// Tests of the deviation calculation: worked examples, refusals and the general
// tolerance variant, from the field texts to the result texts.
#include "fits/deviation.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <ostream>

namespace {

using fits::DeviationStop;
using fits::DeviationWindow;
using fits::ZoneKind;

// One table row: the five inputs of calculateDeviation, then the expected incomplete flag, the
// expected stop and, when the stop is None, the three result texts.
struct Case {
    const char* name;
    DeviationWindow window;
    ZoneKind kind;
    const char* size;
    const char* letter;  // text of the letter list in use
    const char* grade;   // text of the grade list
    // The rows expect this flag set for an empty size, letter or grade text, and in the shaft/hole
    // window also for ZoneKind::None. A blank size such as " " does not set it.
    bool incomplete;
    DeviationStop stop;
    const char* designation;  // only checked when the calculation does not stop
    const char* upper;
    const char* lower;
};

// Lets gtest print a failing parameter by its row name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Short aliases keep each table row on one line.
constexpr auto SH = DeviationWindow::ShaftHole;
constexpr auto GT = DeviationWindow::GeneralTolerance;
constexpr auto Shaft = ZoneKind::Shaft;
constexpr auto Hole = ZoneKind::Hole;
// No kind chosen. The general-tolerance rows always pass this value and are not flagged incomplete
// for it.
constexpr auto NoKind = ZoneKind::None;
constexpr auto Ok = DeviationStop::None;
// Stop for sizes outside the accepted range. This covers above 500 in the shaft/hole window, above
// 500 such as 500.001 in general tolerance, any negative size such as -0.001, and texts beyond the
// double range such as 1e400 or -1e400.
constexpr auto Size = DeviationStop::SizeOutOfRange;
// Expected only in the shaft/hole window with ZoneKind::None and a size in range. With 600 and no
// kind, Size is reported instead, while the flag is still set.
constexpr auto Choose = DeviationStop::ChooseShaftOrHole;
// Refusal for pairings the rows treat as not common. Examples are K with IT9 or below IT3, J with
// IT5 or IT9, j with IT4, T at 24, cd at 10.5, EF at 20, and v at 14.
constexpr auto NotCommon = DeviationStop::NotCommon;
// A refusal kept apart from NotCommon. It is reached by U with IT2 in the shaft/hole window and by
// U with IT1 in general tolerance.
constexpr auto NotCommonQ = DeviationStop::NotCommonQuestion;

class Deviation : public ::testing::TestWithParam<Case> {};

// Copies the row's texts into a DeviationInput, runs the calculation once, and checks the flag and
// the stop before any text.
TEST_P(Deviation, Result) {
    const Case& c = GetParam();
    fits::DeviationInput in;
    // Row texts are UTF-8 so that the Chinese part of the general-tolerance letter text converts
    // intact.
    in.sizeText = QString::fromUtf8(c.size);
    in.letterListText = QString::fromUtf8(c.letter);
    in.gradeListText = QString::fromUtf8(c.grade);
    in.kind = c.kind;
    in.window = c.window;
    const fits::DeviationResult r = fits::calculateDeviation(in);
    EXPECT_EQ(r.incompleteData, c.incomplete);
    EXPECT_EQ(r.stop, c.stop);
    // Stopped rows carry empty texts that are never compared, so for them only the flag and the
    // stop are pinned down.
    if (c.stop == DeviationStop::None) {
        // The designation is a space, the size text (0 when the size is empty or not a number),
        // the letter code and the grade designation. For example " 25H7" and " 24.5T7", or " 257"
        // when the letter is empty.
        EXPECT_EQ(r.designation, QString::fromUtf8(c.designation));
        // Texts are compared exactly, so trailing zeros must not appear: the f7 upper is "-0.02",
        // A11's lower is "0.3", and zero is "0".
        EXPECT_EQ(r.upperText, QString::fromUtf8(c.upper));
        EXPECT_EQ(r.lowerText, QString::fromUtf8(c.lower));
    }
}

// Worked examples at D = 25 (step 24-30, main step 18-30).
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Deviation,
    ::testing::Values(
        Case{"H7", SH, Hole, "25", "H", "IT7", false, Ok, " 25H7", "0.021", "0"},
        Case{"h7", SH, Shaft, "25", "h", "IT7", false, Ok, " 25h7", "0", "-0.021"},
        Case{"f7", SH, Shaft, "25", "f", "IT7", false, Ok, " 25f7", "-0.02", "-0.041"},
        Case{"k6", SH, Shaft, "25", "k", "IT6", false, Ok, " 25k6", "0.015", "0.002"},
        Case{"K7", SH, Hole, "25", "K", "IT7", false, Ok, " 25K7", "0.006", "-0.015"},
        Case{"A11", SH, Hole, "25", "A", "IT11", false, Ok, " 25A11", "0.43", "0.3"},
        Case{"J7", SH, Hole, "25", "J", "IT7", false, Ok, " 25J7", "0.012", "-0.009"},
        Case{"JS7", SH, Hole, "25", "JS", "IT7", false, Ok, " 25JS7", "0.01", "-0.01"},
        Case{"T7", SH, Hole, "25", "T", "IT7", false, Ok, " 25T7", "-0.033", "-0.054"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs of rows pin step edges. At 24, T is refused, while 24.5 gives the same T7 texts as 25. At
// 3, h7 gives -0.01, and 500 is accepted while 500.5 is refused. An empty size is calculated as 0
// in the smallest step, so H7 gives 0.01 and 0. In this window the letter code is the last two
// characters, so "xzc" acts as zc. Texts in neither list, such as "q", "Cd" or "p" with Hole, give
// 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    ShaftHoleEdges, Deviation,
    ::testing::Values(
        Case{"T_at_24", SH, Hole, "24", "T", "IT7", false, NotCommon, "", "", ""},
        Case{"T_at_24_5", SH, Hole, "24.5", "T", "IT7", false, Ok, " 24.5T7", "-0.033", "-0.054"},
        Case{"h7_at_3", SH, Shaft, "3", "h", "IT7", false, Ok, " 3h7", "0", "-0.01"},
        Case{"h7_at_500", SH, Shaft, "500", "h", "IT7", false, Ok, " 500h7", "0", "-0.063"},
        Case{"size_500_5", SH, Shaft, "500.5", "h", "IT7", false, Size, "", "", ""},
        Case{"js7_at_15", SH, Shaft, "15", "js", "IT7", false, Ok, " 15js7", "0.0085", "-0.0085"},
        Case{"js9_at_25", SH, Shaft, "25", "js", "IT9", false, Ok, " 25js9", "0.0255", "-0.0255"},
        Case{"js6_at_25", SH, Shaft, "25", "js", "IT6", false, Ok, " 25js6", "0.0065", "-0.0065"},
        Case{"js11_at_5", SH, Shaft, "5", "js", "IT11", false, Ok, " 5js11", "0.04", "-0.04"},
        Case{"k01", SH, Shaft, "25", "k", "IT01", false, Ok, " 25k01", "0.0006", "0"},
        Case{"k5", SH, Shaft, "25", "k", "IT5", false, Ok, " 25k5", "0.011", "0.002"},
        Case{"M10", SH, Hole, "25", "M", "IT10", false, Ok, " 25M10", "-0.008", "-0.092"},
        Case{"M8", SH, Hole, "25", "M", "IT8", false, Ok, " 25M8", "0.004", "-0.029"},
        Case{"K9", SH, Hole, "25", "K", "IT9", false, NotCommon, "", "", ""},
        Case{"U2", SH, Hole, "25", "U", "IT2", false, NotCommonQ, "", "", ""},
        Case{"P2", SH, Hole, "25", "P", "IT2", false, NotCommon, "", "", ""},
        Case{"R01", SH, Hole, "25", "R", "IT01", false, NotCommon, "", "", ""},
        Case{"S0", SH, Hole, "25", "S", "IT0", false, NotCommon, "", "", ""},
        Case{"cd7_at_10", SH, Shaft, "10", "cd", "IT7", false, Ok, " 10cd7", "-0.056", "-0.071"},
        Case{"cd7_at_10_5", SH, Shaft, "10.5", "cd", "IT7", false, NotCommon, "", "", ""},
        Case{"EF7_at_20", SH, Hole, "20", "EF", "IT7", false, NotCommon, "", "", ""},
        Case{"FG7_at_5", SH, Hole, "5", "FG", "IT7", false, Ok, " 5FG7", "0.018", "0.006"},
        Case{"j8_at_3", SH, Shaft, "3", "j", "IT8", false, Ok, " 3j8", "0.008", "-0.006"},
        Case{"j8_at_3_5", SH, Shaft, "3.5", "j", "IT8", false, NotCommon, "", "", ""},
        Case{"v_at_14", SH, Shaft, "14", "v", "IT7", false, NotCommon, "", "", ""},
        Case{"v_at_14_5", SH, Shaft, "14.5", "v", "IT7", false, Ok, " 14.5v7", "0.057", "0.039"},
        Case{"y_at_18", SH, Shaft, "18", "y", "IT7", false, NotCommon, "", "", ""},
        Case{"t_at_20", SH, Shaft, "20", "t", "IT7", false, NotCommon, "", "", ""},
        Case{"h01_at_10", SH, Shaft, "10", "h", "IT01", false, Ok, " 10h01", "0", "-0.0004"},
        Case{"IT0", SH, Shaft, "10", "h", "IT0", false, Ok, " 10h0", "0", "-0.0006"},
        Case{"empty_size", SH, Hole, "", "H", "IT7", true, Ok, " 0H7", "0.01", "0"},
        Case{"neither_option", SH, NoKind, "25", "H", "IT7", true, Choose, "", "", ""},
        Case{"neither_option_too_big", SH, NoKind, "600", "H", "IT7", true, Size, "", "", ""},
        Case{"empty_grade", SH, Shaft, "25", "a", "", true, Ok, " 25a", "-0.3", "-0.3"},
        Case{"empty_letter", SH, Shaft, "25", "", "IT7", true, Ok, " 257", "0", "0"},
        Case{"blank_size_is_not_empty", SH, Shaft, " ", "h", "IT7", false, Ok, " 0h7", "0", "-0.01"},
        // Further letter rules at 25 mm.
        Case{"J6", SH, Hole, "25", "J", "IT6", false, Ok, " 25J6", "0.008", "-0.005"},
        Case{"J8", SH, Hole, "25", "J", "IT8", false, Ok, " 25J8", "0.02", "-0.013"},
        Case{"J9", SH, Hole, "25", "J", "IT9", false, NotCommon, "", "", ""},
        Case{"j4", SH, Shaft, "25", "j", "IT4", false, NotCommon, "", "", ""},
        Case{"j5", SH, Shaft, "25", "j", "IT5", false, Ok, " 25j5", "0.005", "-0.004"},
        Case{"j7", SH, Shaft, "25", "j", "IT7", false, Ok, " 25j7", "0.013", "-0.008"},
        Case{"K8", SH, Hole, "25", "K", "IT8", false, Ok, " 25K8", "0.01", "-0.023"},
        Case{"K3", SH, Hole, "25", "K", "IT3", false, Ok, " 25K3", "-0.0005", "-0.0045"},
        Case{"N9", SH, Hole, "25", "N", "IT9", false, Ok, " 25N9", "0", "-0.052"},
        Case{"N7", SH, Hole, "25", "N", "IT7", false, Ok, " 25N7", "-0.007", "-0.028"},
        Case{"P7", SH, Hole, "25", "P", "IT7", false, Ok, " 25P7", "-0.014", "-0.035"},
        Case{"P8", SH, Hole, "25", "P", "IT8", false, Ok, " 25P8", "-0.022", "-0.055"},
        Case{"R7", SH, Hole, "25", "R", "IT7", false, Ok, " 25R7", "-0.02", "-0.041"},
        Case{"U8", SH, Hole, "25", "U", "IT8", false, Ok, " 25U8", "-0.048", "-0.081"},
        Case{"m6", SH, Shaft, "25", "m", "IT6", false, Ok, " 25m6", "0.021", "0.008"},
        Case{"p6", SH, Shaft, "25", "p", "IT6", false, Ok, " 25p6", "0.035", "0.022"},
        Case{"z7", SH, Shaft, "25", "z", "IT7", false, Ok, " 25z7", "0.109", "0.088"},
        Case{"zc7", SH, Shaft, "25", "zc", "IT7", false, Ok, " 25zc7", "0.239", "0.218"},
        // Typed letters: "p" in the hole list and letters in neither list give 0 and 0.
        Case{"p_with_hole", SH, Hole, "25", "p", "IT7", false, Ok, " 25p7", "0", "0"},
        Case{"unknown_letter", SH, Shaft, "25", "q", "IT7", false, Ok, " 25q7", "0", "0"},
        Case{"mixed_case", SH, Hole, "25", "Cd", "IT7", false, Ok, " 25Cd7", "0", "0"},
        Case{"last_two_characters", SH, Shaft, "25", "xzc", "IT7", false, Ok, " 25zc7", "0.239", "0.218"},
        Case{"hole_letter_in_shaft_form", SH, Shaft, "25", "K", "IT7", false, Ok, " 25K7", "0.015", "-0.006"},
        Case{"J_in_shaft_form", SH, Shaft, "25", "J", "IT7", false, Ok, " 25J7", "-0.009", "0.012"},
        Case{"grade_unknown", SH, Shaft, "25", "k", "IT19", false, Ok, " 25k19", "0", "0"},
        // Mended: a negative size and one beyond the double range are refused.
        Case{"negative_size", SH, Shaft, "-5", "h", "IT7", false, Size, "", "", ""},
        Case{"tiny_negative", SH, Hole, "-0.001", "H", "IT7", false, Size, "", "", ""},
        Case{"overflow", SH, Shaft, "1e400", "h", "IT7", false, Size, "", "", ""},
        Case{"negative_overflow", SH, Shaft, "-1e400", "h", "IT7", false, Size, "", "", ""},
        // Mended: K below IT3 and J with IT5 are refused, not shown as 0 and 0.
        Case{"K01", SH, Hole, "25", "K", "IT01", false, NotCommon, "", "", ""},
        Case{"K0", SH, Hole, "25", "K", "IT0", false, NotCommon, "", "", ""},
        Case{"K1", SH, Hole, "25", "K", "IT1", false, NotCommon, "", "", ""},
        Case{"K2", SH, Hole, "25", "K", "IT2", false, NotCommon, "", "", ""},
        Case{"J5", SH, Hole, "25", "J", "IT5", false, NotCommon, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// General-tolerance rows. The list text JS(或js) is cut to JS, and typed letters are cut to their
// first two characters, so "zcx" gives zc. A typed shaft letter comes out in hole form: f7 gives
// 0.041 and 0.02 where the shaft table has -0.02 and -0.041. Steps include their upper end: h12 at
// 3 gives -0.1, but at 3.001 it gives -0.12. An empty letter or grade gives 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    GeneralTolerance, Deviation,
    ::testing::Values(
        Case{"H14", GT, NoKind, "25", "H", "IT14", false, Ok, " 25H14", "0.52", "0"},
        Case{"h14", GT, NoKind, "25", "h", "IT14", false, Ok, " 25h14", "0", "-0.52"},
        Case{"JS14", GT, NoKind, "25", "JS(或js)", "IT14", false, Ok, " 25JS14", "0.26", "-0.26"},
        Case{"just_opened", GT, NoKind, "", "", "IT12", true, Ok, " 012", "0", "0"},
        Case{"h12_at_3", GT, NoKind, "3", "h", "IT12", false, Ok, " 3h12", "0", "-0.1"},
        Case{"h12_at_3_001", GT, NoKind, "3.001", "h", "IT12", false, Ok, " 3.001h12", "0", "-0.12"},
        Case{"H14_at_500", GT, NoKind, "500", "H", "IT14", false, Ok, " 500H14", "1.55", "0"},
        Case{"JS18_at_500", GT, NoKind, "500", "JS(或js)", "IT18", false, Ok, " 500JS18", "4.85", "-4.85"},
        Case{"size_500_001", GT, NoKind, "500.001", "H", "IT14", false, Size, "", "", ""},
        Case{"JS17", GT, NoKind, "25", "JS(或js)", "IT17", false, Ok, " 25JS17", "1.05", "-1.05"},
        Case{"JS16_at_5", GT, NoKind, "5", "JS(或js)", "IT16", false, Ok, " 5JS16", "0.4", "-0.4"},
        Case{"typed_js", GT, NoKind, "25", "js", "IT14", false, Ok, " 25js14", "0.26", "-0.26"},
        Case{"typed_IT7", GT, NoKind, "25", "JS(或js)", "IT7", false, Ok, " 25JS7", "0.01", "-0.01"},
        Case{"empty_letter", GT, NoKind, "25", "", "IT12", true, Ok, " 2512", "0", "0"},
        Case{"empty_grade_H", GT, NoKind, "25", "H", "", true, Ok, " 25H", "0", "0"},
        Case{"empty_grade_h", GT, NoKind, "25", "h", "", true, Ok, " 25h", "0", "0"},
        Case{"empty_grade_JS", GT, NoKind, "25", "JS(或js)", "", true, Ok, " 25JS", "0", "0"},
        Case{"below_1mm", GT, NoKind, "0.5", "h", "IT14", false, Ok, " 0.5h14", "0", "-0.25"},
        Case{"not_a_number", GT, NoKind, "abc", "H", "IT12", false, Ok, " 0H12", "0.1", "0"},
        // Typed shaft letters come out in the hole form.
        Case{"typed_f7", GT, NoKind, "25", "f", "IT7", false, Ok, " 25f7", "0.041", "0.02"},
        Case{"typed_p7", GT, NoKind, "25", "p", "IT7", false, Ok, " 25p7", "0", "0"},
        Case{"typed_P8", GT, NoKind, "25", "P", "IT8", false, Ok, " 25P8", "0", "0"},
        Case{"typed_P7", GT, NoKind, "25", "P", "IT7", false, Ok, " 25P7", "-0.014", "-0.035"},
        Case{"typed_J7", GT, NoKind, "25", "J", "IT7", false, Ok, " 25J7", "0.012", "-0.009"},
        Case{"typed_first_two", GT, NoKind, "25", "zcx", "IT7", false, Ok, " 25zc7", "-0.218", "-0.239"},
        Case{"typed_T_at_20", GT, NoKind, "20", "T", "IT7", false, NotCommon, "", "", ""},
        Case{"typed_cd_at_20", GT, NoKind, "20", "cd", "IT7", false, NotCommon, "", "", ""},
        Case{"typed_U1", GT, NoKind, "25", "U", "IT1", false, NotCommonQ, "", "", ""},
        // Mended in this window too.
        Case{"negative_size", GT, NoKind, "-5", "H", "IT12", false, Size, "", "", ""},
        Case{"overflow", GT, NoKind, "9e999", "H", "IT12", false, Size, "", "", ""},
        Case{"typed_K1", GT, NoKind, "25", "K", "IT1", false, NotCommon, "", "", ""},
        Case{"typed_J5", GT, NoKind, "25", "J", "IT5", false, NotCommon, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// No "-0" anywhere: every letter of both lists, every grade, a few sizes.
TEST(DeviationTexts, NeverNegativeZero) {
    // All 49 letters: 28 shaft letters and 21 hole letters, spelled as the lists show them.
    const char* letters[] = {"a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "js", "j", "k",
                             "m", "n", "p", "r", "s", "t", "u", "v", "x", "y", "z", "za", "zb", "zc",
                             "A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "JS", "J", "K",
                             "M", "N", "P", "R", "S", "T", "U"};
    // IT01 to IT18 plus the empty grade make 21 texts. With 49 letters, 7 sizes, 2 windows and 2
    // kinds, the sweep runs 28,812 calculations.
    const char* grades[] = {"IT01", "IT0", "IT1", "IT2", "IT3", "IT4", "IT5", "IT6", "IT7", "IT8",
                            "IT9", "IT10", "IT11", "IT12", "IT13", "IT14", "IT15", "IT16", "IT17", "IT18", ""};
    // Counts results that were not stopped, so the final check can catch a sweep that compared
    // almost nothing.
    int shown = 0;
    for (const char* size : {"0", "2", "3", "5", "25", "180", "500"}) {
        // Both kinds are swept in general tolerance too, although its table rows pass only None.
        for (const auto window : {SH, GT}) {
            for (const auto kind : {Shaft, Hole}) {
                for (const char* l : letters) {
                    for (const char* g : grades) {
                        // Latin-1 conversion is enough because every text in the sweep is ASCII.
                        fits::DeviationInput in{QString::fromLatin1(size), QString::fromLatin1(l),
                                                QString::fromLatin1(g), kind, window};
                        const auto r = fits::calculateDeviation(in);
                        if (r.stop != DeviationStop::None) continue;
                        ++shown;
                        // The streamed context runs size, letter and grade together, for example
                        // 25kIT01.
                        EXPECT_NE(r.upperText, QStringLiteral("-0")) << size << l << g;
                        EXPECT_NE(r.lowerText, QStringLiteral("-0")) << size << l << g;
                        EXPECT_FALSE(r.upperText.contains(QLatin1String("nan"), Qt::CaseInsensitive));
                        EXPECT_FALSE(r.upperText.contains(QLatin1String("inf"), Qt::CaseInsensitive));
                        // The upper deviation is never below the lower one, except for the
                        // hole letter J typed into the shaft list, which keeps the shaft form.
                        if (QLatin1String(l) == QLatin1String("J") && window == SH && kind == Shaft) continue;
                        // The context also prints window and kind as their enum numbers, so the
                        // failing combination can be identified.
                        EXPECT_GE(r.upperDeviation, r.lowerDeviation)
                            << size << " " << l << " " << g << " " << int(window) << int(kind);
                    }
                }
            }
        }
    }
    // More than 1000 unstopped results are required, so a change that stops nearly every
    // combination fails here instead of passing with few checks.
    EXPECT_GT(shown, 1000);
}

// A grade text with its expected two-character code, the grade number that code maps to (nullopt
// for none), and the text shown in the designation.
struct GradeCase {
    const char* text;
    const char* code;
    std::optional<int> grade;
    const char* designation;
};

class GradeCodes : public ::testing::TestWithParam<GradeCase> {};

// gradeOfCode is fed the code that gradeCode produced, so the two are tested as they are chained.
TEST_P(GradeCodes, CodeGradeAndDesignation) {
    const auto& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    // The code is the last two characters: IT01 gives 01, IT0 gives T0, "IT7 " gives "7 ", and a
    // single character stays as it is.
    EXPECT_EQ(fits::gradeCode(text), QString::fromLatin1(c.code));
    // Only exact codes map to grades: 01 is -1, T0 to T9 are 0 to 9, and 10 to 18 are themselves.
    // 19, a lone 7 and lowercase t7 map to nothing.
    EXPECT_EQ(fits::gradeOfCode(fits::gradeCode(text)), c.grade);
    // The designation is the code with a leading uppercase T dropped: T0 gives 0 and T7 gives 7,
    // while 01 and t7 are kept.
    EXPECT_EQ(fits::gradeDesignation(text), QString::fromLatin1(c.designation));
}

// Rows here have no name generator, so gtest numbers them from 0.
INSTANTIATE_TEST_SUITE_P(
    Deviation, GradeCodes,
    ::testing::Values(GradeCase{"IT01", "01", -1, "01"}, GradeCase{"IT0", "T0", 0, "0"},
                      GradeCase{"IT1", "T1", 1, "1"}, GradeCase{"IT9", "T9", 9, "9"},
                      GradeCase{"IT10", "10", 10, "10"}, GradeCase{"IT18", "18", 18, "18"},
                      GradeCase{"IT19", "19", std::nullopt, "19"}, GradeCase{"", "", std::nullopt, ""},
                      GradeCase{"7", "7", std::nullopt, "7"}, GradeCase{"T7", "T7", 7, "7"},
                      GradeCase{"IT7 ", "7 ", std::nullopt, "7 "}, GradeCase{"it7", "t7", std::nullopt, "t7"}));

// letterCode cuts by window: general tolerance keeps the first two characters and shaft/hole keeps
// the last two. The same list text therefore gives JS in one and "s)" in the other.
TEST(Deviation, LetterCodes) {
    EXPECT_EQ(fits::letterCode(QStringLiteral("JS(或js)"), GT), QStringLiteral("JS"));
    EXPECT_EQ(fits::letterCode(QStringLiteral("zc"), SH), QStringLiteral("zc"));
    EXPECT_EQ(fits::letterCode(QStringLiteral("h"), SH), QStringLiteral("h"));
    EXPECT_EQ(fits::letterCode(QStringLiteral("h"), GT), QStringLiteral("h"));
    EXPECT_EQ(fits::letterCode(QStringLiteral("JS(或js)"), SH), QStringLiteral("s)"));
}

}  // namespace
