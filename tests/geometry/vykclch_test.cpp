// The gear surveying window: its design, the worked example with its three input
// boxes, the Cancel and non-number answers, and the fault report of a zero tip
// diameter.
#include "geometry/forms/vykclch.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <array>
#include <map>

using namespace platform;
using namespace testing_support;

namespace {

// The prompt and title pairs below are compared as exact text against every input box the
// Calculate button opens, so a change to any of them must be made here as well.
const QString kPitchPrompt = QStringLiteral("请查基节表确定模数、齿形角：");
const QString kPitchTitle = QStringLiteral("基节为");
const QString kModulePrompt = QStringLiteral("请输入模数：");
const QString kModuleTitle = QStringLiteral("模数为");
const QString kAnglePrompt = QStringLiteral("请输入齿形角：");
const QString kAngleTitle = QStringLiteral("齿形角为");

// The first box is the only one whose proposed text depends on the measurements; the module and
// angle boxes always propose 4.5 and 20.
Box pitchBox(const QString& proposed) { return input(kPitchPrompt, kPitchTitle, proposed, 4000); }
Box moduleBox() { return input(kModulePrompt, kModuleTitle, QStringLiteral("4.5")); }
Box angleBox() { return input(kAnglePrompt, kAngleTitle, QStringLiteral("20")); }

class Vykclch : public WindowTest<vykclch> {
protected:
    // Fills only the four fields the calculation reads: tip diameter, the two span lengths and the
    // tip helix angle. A later test shows that the number of teeth, the root diameter and the
    // centre distance change no result.
    void inputs(const QString& da, const QString& wkPlus1, const QString& wk, const QString& tipHelix) {
        type(w->Text3, da);
        type(w->Text7, wkPlus1);
        type(w->Text9, wk);
        type(w->Text11, tipHelix);
    }
    // With these lengths the first box proposes 5.904, which is 21.256 − 15.352 and matches
    // basePitch in the survey tests.
    void workedInputs(const QString& tipHelix = QStringLiteral("10")) {
        inputs(QStringLiteral("84"), QStringLiteral("21.256"), QStringLiteral("15.352"), tipHelix);
    }
    // Answers of the three input boxes, in order (nullopt: Cancel).
    void answers(const std::vector<std::optional<QString>>& texts) {
        // Answers are queued before the click, one per box in the order shown; a queue shorter
        // than the boxes shown is only used where the calculation stops early.
        for (const auto& t : texts) dialogs.answer(t);
    }

    // The expected lists of written boxes elsewhere follow this order: module, pressure angle,
    // reference helix angle, then the two coefficients, which every worked case expects as 1 and
    // 0.25.
    std::vector<QLineEdit*> outputBoxes() const { return {w->Text15, w->Text17, w->Text19, w->Text14, w->Text21}; }
};

// ---- Design -----------------------------------------------------------------

TEST_F(Vykclch, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("齿轮测绘"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("参数输入"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("结果输出"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));

    const std::tuple<QLabel*, QLineEdit*, QString> rows[] = {
        {w->Label1, w->Text1, QStringLiteral("齿数：")},
        {w->Label2, w->Text3, QStringLiteral("测绘齿顶圆直径：")},
        {w->Label3, w->Text5, QStringLiteral("测绘齿根圆直径：")},
        {w->Label4, w->Text7, QStringLiteral("测绘公法线长度（k+1）：")},
        {w->Label5, w->Text9, QStringLiteral("测绘公法线长度（k）：")},
        {w->Label6, w->Text11, QStringLiteral("测绘齿顶圆螺旋角：")},
        {w->Label7, w->Text13, QStringLiteral("中心距：")},
        {w->Label8, w->Text15, QStringLiteral("模数：")},
        {w->Label9, w->Text17, QStringLiteral("齿形角：")},
        {w->Label10, w->Text19, QStringLiteral("分度圆螺旋角：")},
        {w->Label11, w->Text14, QStringLiteral("齿顶高系数：")},
        {w->Label12, w->Text21, QStringLiteral("径向间隙系数：")},
    };
    // The order check applies only between consecutive rows in the same frame; the first row of
    // each frame has no previous top to compare against.
    int previousTop = -1;
    QWidget* previousFrame = nullptr;
    for (const auto& [label, box, caption] : rows) {
        EXPECT_EQ(label->text(), caption);
        // Labels and fields may differ in height, so their vertical centres are compared with a
        // tolerance of 8 pixels instead of requiring equal tops.
        EXPECT_LT(std::abs(label->geometry().center().y() - box->geometry().center().y()), 8) << caption.toStdString();
        EXPECT_LT(label->geometry().right(), box->geometry().left());
        EXPECT_EQ(box->text(), QString());
        if (box->parentWidget() == previousFrame) {
            EXPECT_GT(box->geometry().top(), previousTop);
        }
        previousTop = box->geometry().top();
        previousFrame = box->parentWidget();
    }
    // Inputs above, the buttons between, results below.
    EXPECT_GT(w->Command1->geometry().top(), w->Frame1->geometry().bottom());
    // Together with the check above, this places both buttons in the gap between the input frame
    // and the result frame, on one row.
    EXPECT_LT(w->Command1->geometry().bottom(), w->Frame2->geometry().top());
    EXPECT_EQ(w->Command1->geometry().top(), w->Command2->geometry().top());
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// ---- Worked examples ---------------------------------------------------------

TEST_F(Vykclch, WorkedExampleWithItsThreeInputBoxes) {
    workedInputs();
    answers({QStringLiteral("5.904"), QStringLiteral("2"), QStringLiteral("20")});
    click(w->Command1);
    // An exact match of the transcript also proves that neither the incomplete-data warning nor
    // the fault report followed the three boxes.
    EXPECT_EQ(dialogs.transcript, (std::vector<Box>{pitchBox("5.904"), moduleBox(), angleBox()}));
    const std::map<QString, QString> expected = {
        {"Text15", "2"}, {"Text17", "20"}, {"Text19", "9.533"}, {"Text14", "1"}, {"Text21", "0.25"}};
    EXPECT_EQ(boxTexts(outputBoxes()), expected);
}

struct SurveyCase {
    const char* name;
    const char *da, *wkPlus1, *wk, *tipHelix;
    const char *pitchAnswer, *moduleAnswer, *angleAnswer;
    const char *pitchProposed, *m, *alpha, *beta;
};

// The expected helix angles come from referenceHelixDegrees with tip diameter 84: 9.533 for module
// 2 and tip angle 10, and 8.947 when the module is the proposed 4.5. A trailing "d" or a unit
// after the number is dropped when the field is read.
const SurveyCase kSurveys[] = {
    {"angleText10d", "84", "21.256", "15.352", "10d", "5.904", "2", "20", "5.904", "2", "20", "9.533"},
    {"spurGear", "84", "21.256", "15.352", "0", "5.904", "2", "20", "5.904", "2", "20", "0"},
    // The proposed defaults accepted.
    {"defaultsAccepted", "84", "21.256", "15.352", "10", "5.904", "4.5", "20", "5.904", "4.5", "20", "8.947"},
    // The first box only informs: whatever is answered there is not used.
    {"pitchAnswerIgnored", "84", "21.256", "15.352", "10", "rubbish", "2", "20", "5.904", "2", "20", "9.533"},
    // Answers with blanks around them, rounded to 3 decimals.
    {"answersRounded", "84", "21.256", "15.352", "10", "", " 2.12345 ", "14.5  ", "5.904", "2.123", "14.5", "9.504"},  // beta from the unrounded module
    // Empty fields read 0: a base pitch of 0, a negative helix angle kept.
    {"emptyLengths", "84", "", "", "-10", "0", "2", "20", "0", "2", "20", "-9.533"},
    {"leadingNumbers", "84mm", "21.256 mm", "15.352mm", "10deg", "", "2", "20", "5.904", "2", "20", "9.533"},
};

// Reuses the window fixture so that each parameter gets a freshly shown window.
class SurveyExamples : public Vykclch, public ::testing::WithParamInterface<SurveyCase> {};

TEST_P(SurveyExamples, BoxByBox) {
    const SurveyCase& c = GetParam();
    inputs(c.da, c.wkPlus1, c.wk, c.tipHelix);
    answers({QString::fromUtf8(c.pitchAnswer), QString::fromUtf8(c.moduleAnswer), QString::fromUtf8(c.angleAnswer)});
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, (std::vector<Box>{pitchBox(c.pitchProposed), moduleBox(), angleBox()}));
    const std::map<QString, QString> expected = {
        {"Text15", c.m}, {"Text17", c.alpha}, {"Text19", c.beta}, {"Text14", "1"}, {"Text21", "0.25"}};
    EXPECT_EQ(boxTexts(outputBoxes()), expected);
}

// gtest requires the name field to be unique and to contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worked, SurveyExamples, ::testing::ValuesIn(kSurveys),
                         [](const auto& info) { return std::string(info.param.name); });

// The first set of results is used as the reference, so the second click must reproduce it exactly
// even though three unused fields now hold different text, including one that is not a number.
TEST_F(Vykclch, NumberOfTeethRootDiameterAndCentreDistanceChangeNothing) {
    workedInputs();
    answers({QStringLiteral(""), QStringLiteral("2"), QStringLiteral("20")});
    click(w->Command1);
    const auto before = boxTexts(outputBoxes());
    type(w->Text1, QStringLiteral("40"));
    type(w->Text5, QStringLiteral("0"));
    type(w->Text13, QStringLiteral("abc"));
    answers({QStringLiteral(""), QStringLiteral("2"), QStringLiteral("20")});
    click(w->Command1);
    EXPECT_EQ(boxTexts(outputBoxes()), before);
}

// ---- Cancel and answers that are no number -----------------------------------

struct AnswerCase {
    const char* name;
    std::vector<std::optional<QString>> answers;
    int boxesShown;         // input boxes shown
    bool warned;            // the incomplete-data warning after the last box
    QStringList written;    // result boxes written
};

// Cancelling the module or angle box ends the calculation without the warning, while an empty or
// unreadable answer adds it. In both cases, any box written before that question keeps its new
// text.
const AnswerCase kAnswers[] = {
    // The first box only informs: Cancel there goes on.
    {"pitchCancelled", {std::nullopt, "2", "20"}, 3, false, {"Text15", "Text17", "Text19", "Text14", "Text21"}},
    {"moduleCancelled", {"", std::nullopt}, 2, false, {}},
    {"moduleEmpty", {"", ""}, 2, true, {}},
    {"moduleNoNumber", {"", "abc"}, 2, true, {}},
    {"moduleTrailingText", {"", "2mm"}, 2, true, {}},
    {"moduleBeyondRange", {"", "1e999"}, 2, true, {}},
    {"angleCancelled", {"", "2", std::nullopt}, 3, false, {"Text15"}},
    {"angleEmpty", {"", "2", ""}, 3, true, {"Text15"}},
    {"angleNoNumber", {"", "2", "20d"}, 3, true, {"Text15"}},
};

class SurveyAnswers : public Vykclch, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SurveyAnswers, EndTheCalculationKeepingEarlierBoxes) {
    const AnswerCase& c = GetParam();
    workedInputs();
    // Output boxes are marked before the click, so the check below lists only the boxes this click
    // wrote.
    markBoxes(outputBoxes());
    answers(c.answers);
    click(w->Command1);
    std::vector<Box> expected = {pitchBox("5.904"), moduleBox(), angleBox()};
    // Truncating the three expected boxes to the count shown drops the angle box in the module
    // cases, because the calculation stops before asking for the angle.
    expected.resize(c.boxesShown);
    if (c.warned) expected = concat(expected, incompleteDataBoxes());
    EXPECT_EQ(dialogs.transcript, expected);
    EXPECT_EQ(writtenBoxes(outputBoxes()), c.written);
    // The module box is written before the angle question, so it already holds the answered 2 even
    // when the angle is cancelled.
    if (c.written.contains("Text15")) {
        EXPECT_EQ(w->Text15->text(), QStringLiteral("2"));
    }
}

INSTANTIATE_TEST_SUITE_P(Prompts, SurveyAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Values that cannot be computed -----------------------------------------

TEST_F(Vykclch, ZeroTipDiameterStopsBeforeTheHelixAngle) {
    // An empty field and text that is not a number are both read as a tip diameter of 0, giving
    // the same fault as a typed 0.
    for (const char* da : {"0", "", "abc"}) {
        for (const char* tip : {"10", "0"}) {
            // The same window is reused across every pass, so the transcript is cleared each time
            // and compared only with this pass's dialogs.
            dialogs.clear();
            inputs(da, "21.256", "15.352", tip);
            markBoxes(outputBoxes());
            answers({QStringLiteral(""), QStringLiteral("2"), QStringLiteral("20")});
            click(w->Command1);
            // Only the helix angle box is left unwritten; the two coefficients are still written,
            // so the fault does not end writing at the first failing box.
            EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList({"Text15", "Text17", "Text14", "Text21"}))
                << da << " " << tip;
            EXPECT_EQ(dialogs.transcript,
                      concat({pitchBox("5.904"), moduleBox(), angleBox()}, faultReportBoxes()));
        }
    }
}

// A measured size or tip helix angle beyond the range of numbers stops at the
// reading, before any question is asked.
TEST_F(Vykclch, InputsBeyondTheRangeOfNumbersStopBeforeTheQuestions) {
    // Each case puts one value beyond range in a field that is read before the first question, so
    // the transcript holds only the fault report.
    const std::array<const char*, 4> cases[] = {
        {"1e999", "21.256", "15.352", "10"},
        {"84", "21.256", "15.352", "1e999"},
        {"84", "21.256", "15.352", "-1e999"},
        {"84", "21.256", "15.352", "1e308"},  // finite degrees, but no angle in radians
    };
    for (const auto& [da, wkPlus1, wk, tip] : cases) {
        dialogs.clear();
        inputs(da, wkPlus1, wk, tip);
        markBoxes(outputBoxes());
        click(w->Command1);
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList()) << da << " " << tip;
        EXPECT_EQ(dialogs.transcript, faultReportBoxes()) << da << " " << tip;
    }
}

// A module so large that the reference diameter overflows: the boxes before the
// helix angle are written, the helix angle is not.
TEST_F(Vykclch, HugeModuleStopsAtTheHelixAngle) {
    workedInputs();
    markBoxes(outputBoxes());
    answers({QStringLiteral(""), QStringLiteral("1e308"), QStringLiteral("20")});
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList({"Text15", "Text17", "Text14", "Text21"}));
    // A value this large is displayed in exponent form rather than as a fixed-point number.
    EXPECT_EQ(w->Text15->text(), QStringLiteral("1E+308"));
    EXPECT_EQ(dialogs.transcript, concat({pitchBox("5.904"), moduleBox(), angleBox()}, faultReportBoxes()));
}

// A base pitch beyond the range of numbers has no text to propose.
TEST_F(Vykclch, BasePitchBeyondTheRangeOfNumbers) {
    // In the last pair both lengths are finite, and only the base pitch formed from them lies
    // beyond the range of a double.
    for (const auto& [wkPlus1, wk] : {std::pair{"1e999", "15.352"}, {"1e999", "1e999"}, {"-1e308", "1e308"}}) {
        dialogs.clear();
        inputs("84", wkPlus1, wk, "10");
        markBoxes(outputBoxes());
        click(w->Command1);
        // No box is written because the base pitch is needed for the text of the first question,
        // before any result exists.
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList());
        EXPECT_EQ(dialogs.transcript, faultReportBoxes()) << wkPlus1 << " " << wk;
    }
}

TEST_F(Vykclch, OkUnloadsAndTheNextShowingStartsEmpty) {
    workedInputs();
    answers({QStringLiteral(""), QStringLiteral("2"), QStringLiteral("20")});
    click(w->Command1);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    // The window is shown again after it has unloaded, so empty fields here show that neither
    // typed inputs nor results survive the OK button.
    show<vykclch>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_EQ(w->Text15->text(), QString());
}

}  // namespace
