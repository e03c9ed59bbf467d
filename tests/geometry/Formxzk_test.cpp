// The base tangent length window: its design, the worked gears box by box, the
// pin prompt, the precision model where it shows, and every way a calculation
// stops early.
#include "form_test.h"
#include "geometry/forms/Formxzk.h"
#include "platform/captionfit.h"

#include <map>

using namespace platform;
using namespace testing_support;

namespace formxzk_test {
namespace {

const QString kPinPrompt = QStringLiteral("请输入量棒直径：");
const QString kPinTitle = QStringLiteral("选用量棒");

// Builds the input-box record the pin prompt is expected to produce, with `proposed` as its
// default text. Every test that expects the prompt compares against this, so a change to the
// prompt text or title here changes all of them.
Box pinBox(const QString& proposed) { return input(kPinPrompt, kPinTitle, proposed, 4000); }

// z, mn, an, beta, Wk, k, Ebns, Ebni: Text1 ... Text8.
struct Inputs {
    // The texts are typed exactly as given. Blanks, angle texts such as "15d", "-0" and numbers
    // beyond double or float range therefore reach the window unchanged.
    const char* z;
    const char* mn;
    const char* an;
    const char* beta;
    const char* wk;
    const char* k;
    const char* upper;
    const char* lower;
};
// 20 teeth, module 2, 20° pressure angle, no helix, and 15.321 over 3 teeth. With the 3.464 pin,
// the worked case below shows 44.808 over pins.
const Inputs kSpur20{"20", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"};

class FormxzkTest : public WindowTest<Formxzk> {
protected:
    // Every box is typed, empty strings included, so inputs left from an earlier calculation are
    // always replaced. Nothing is clicked and no prompt answer is queued.
    void inputs(const Inputs& in) {
        type(w->Text1, QString::fromUtf8(in.z));
        type(w->Text2, QString::fromUtf8(in.mn));
        type(w->Text3, QString::fromUtf8(in.an));
        type(w->Text4, QString::fromUtf8(in.beta));
        type(w->Text5, QString::fromUtf8(in.wk));
        type(w->Text6, QString::fromUtf8(in.k));
        type(w->Text7, QString::fromUtf8(in.upper));
        type(w->Text8, QString::fromUtf8(in.lower));
    }
    // The result boxes are listed by box number, not in the order the calculation writes them.
    // boxTexts, markBoxes and writtenBoxes all work on this list.
    std::vector<QLineEdit*> resultBoxes() const {
        return {w->Text9, w->Text10, w->Text11, w->Text12, w->Text13,
                w->Text14, w->Text15, w->Text16, w->Text17, w->Text18};
    }
    // Types the gear, answers the pin prompt with `pin` and calculates.
    void calculate(const Inputs& in, const char* pin = "3.464") {
        inputs(in);
        // The answer has to be queued before the click, because the pin prompt appears while the
        // click handler runs. The default of 3.464 is the proposal for module 2 (1.732 × 2).
        dialogs.answer(QString::fromUtf8(pin));
        click(w->Command1);
    }
};

}  // namespace

// ---- Design -----------------------------------------------------------------

TEST_F(FormxzkTest, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("已知公法线长求齿厚，跨棒距"));
    EXPECT_EQ(w->scaleWidthTwips(), 5145);
    EXPECT_EQ(w->scaleHeightTwips(), 4965);
    const std::pair<QLabel*, const char*> labels[] = {
        {w->Label1, "提供参数"},     {w->Label10, "计算结果"},    {w->Label2, "齿数："},
        {w->Label3, "法向模数："},   {w->Label4, "法向压力角："}, {w->Label5, "螺旋角："},
        {w->Label6, "公法线长："},   {w->Label7, "跨齿数："},     {w->Label8, "上偏差："},
        {w->Label9, "下偏差："},     {w->Label11, "分度园齿厚："}, {w->Label12, "齿厚上偏差："},
        {w->Label13, "齿厚下偏差："}, {w->Label14, "变位系数："},   {w->Label19, "接触园直径："},
        {w->Label15, "跨棒距："},     {w->Label16, "跨棒上偏差："}, {w->Label17, "跨棒下偏差："},
        {w->Label18, "量棒直径："},   {w->Label20, "固定弦齿厚"},
    };
    for (const auto& [label, caption] : labels) EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("开始计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
    for (QLineEdit* box : resultBoxes()) EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(FormxzkTest, TabOrderRunsThroughInputsButtonsThenResults) {
    // Text17 comes between Text12 and Text13 here, so the result part of the chain does not follow
    // box numbers.
    const std::vector<QWidget*> order = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6,
                                         w->Text7, w->Text8, w->Command1, w->Command2, w->Text9,
                                         w->Text10, w->Text11, w->Text12, w->Text17, w->Text13,
                                         w->Text14, w->Text15, w->Text16, w->Text18};
    // Each step checks only the direct successor of a widget. The chain after Text18 is not
    // checked.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

TEST_F(FormxzkTest, OkUnloadsAndTheWindowReturnsEmpty) {
    // The pin answer is queued before the calculation, so the prompt is answered and the run
    // completes before OK unloads the window.
    dialogs.answer(QStringLiteral("3.464"));
    inputs(kSpur20);
    click(w->Command1);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<Formxzk>();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text13->text().isEmpty());
}

// ---- Worked gears -------------------------------------------------------------

struct WorkedCase {
    const char* name;
    Inputs in;
    const char* proposedPin;
    BoxTexts expected;
};

// Text12 is shown to four decimals; the other lengths are shown to at most three. The "15d" and
// "20d" cases expect the same texts as plain 15 and 20, so an angle text with a trailing d reads
// as the same number of degrees.
const WorkedCase kWorked[] = {
    {"spur20", kSpur20, "3.464",
     {{"Text12", "0.0001"}, {"Text9", "3.142"}, {"Text18", "2.774"}, {"Text16", "3.464"},
      {"Text17", "40.025"}, {"Text10", "-0.053"}, {"Text11", "-0.106"}, {"Text13", "44.808"},
      {"Text14", "-0.121"}, {"Text15", "-0.244"}}},
    {"spur21_oddTeeth", {"21", "2", "20", "0", "15.35", "3", "-0.05", "-0.1"}, "3.464",
     {{"Text12", "0.0008"}, {"Text9", "3.143"}, {"Text18", "2.775"}, {"Text16", "3.464"},
      {"Text10", "-0.053"}, {"Text11", "-0.106"}, {"Text13", "46.694"}, {"Text14", "-0.121"},
      {"Text15", "-0.244"}}},
    {"helical30", {"30", "3", "20", "15", "32.5", "4", "-0.08", "-0.16"}, "5.196",
     {{"Text12", "0.0541"}, {"Text9", "4.831"}, {"Text18", "4.266"}, {"Text16", "5.196"},
      {"Text10", "-0.085"}, {"Text11", "-0.17"}, {"Text13", "100.744"}, {"Text14", "-0.203"},
      {"Text15", "-0.408"}}},
    {"helical30_betaAngleText", {"30", "3", "20", "15d", "32.5", "4", "-0.08", "-0.16"}, "5.196",
     {{"Text12", "0.0541"}, {"Text9", "4.831"}, {"Text18", "4.266"}, {"Text16", "5.196"},
      {"Text10", "-0.085"}, {"Text11", "-0.17"}, {"Text13", "100.744"}, {"Text14", "-0.203"},
      {"Text15", "-0.408"}}},
    {"helical30_alphaAngleText", {"30", "3", "20d", "15", "32.5", "4", "-0.08", "-0.16"}, "5.196",
     {{"Text12", "0.0541"}, {"Text9", "4.831"}, {"Text18", "4.266"}, {"Text16", "5.196"},
      {"Text10", "-0.085"}, {"Text11", "-0.17"}, {"Text13", "100.744"}, {"Text14", "-0.203"},
      {"Text15", "-0.408"}}},
};

class FormxzkWorked : public FormxzkTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(FormxzkWorked, BoxByBox) {
    const WorkedCase& c = GetParam();
    inputs(c.in);
    dialogs.answer(QString::fromUtf8(c.proposedPin));  // the proposed pin, accepted
    click(w->Command1);
    // The transcript holds only the pin prompt: a worked case must raise no warning and no fault
    // report.
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({pinBox(QString::fromUtf8(c.proposedPin))}));
    const BoxTexts shown = boxTexts(resultBoxes());
    // at() throws if a name is missing from the shown map, so every expected box must be one of
    // resultBoxes().
    for (const auto& [box, text] : c.expected) EXPECT_EQ(shown.at(box), text) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FormxzkWorked, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The precision model where it shows ----------------------------------------

struct PinDefaultCase {
    const char* mn;
    const char* proposed;
    const char* shown;  // Text16 after accepting the proposal
};

// The proposal is 1.732 × module worked in single precision. For 3.1 it widens to
// 5.36919983482361, and Text16 rounds this to seven significant digits (5.369200, shown as
// 5.3692). For 0.8 it gives 1.385600, shown as 1.3856.
const PinDefaultCase kPinDefaults[] = {
    {"2", "3.464", "3.464"},
    {"2.5", "4.33", "4.33"},
    // 1.732 times the module held as a float.
    {"3.1", "5.36919983482361", "5.3692"},
    {"0.8", "1.38560002064705", "1.3856"},
};

TEST_F(FormxzkTest, PinIsProposedFromTheSingleModuleAndShownWithSevenDigits) {
    for (const PinDefaultCase& c : kPinDefaults) {
        SCOPED_TRACE(c.mn);
        dialogs.clear();
        Inputs in = kSpur20;
        in.mn = c.mn;
        // The answer is the proposal itself, so the first transcript entry must carry exactly that
        // default text.
        calculate(in, c.proposed);
        ASSERT_FALSE(dialogs.transcript.empty());
        EXPECT_EQ(dialogs.transcript.front(), pinBox(QString::fromUtf8(c.proposed)));
        EXPECT_EQ(w->Text16->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(FormxzkTest, ZeroDeviationsShowZero) {
    // The last gear types its lower deviation as "-0", which must still show "0" rather than "-0".
    const Inputs gears[] = {
        {"20", "2", "20", "0", "15.321", "3", "0", "0"},
        {"21", "2", "20", "0", "15.35", "3", "0", "0"},
        {"30", "3", "20", "15", "32.5", "4", "0", "0"},
        {"30", "3", "20d", "15d", "32.5", "4", "0", "-0"},
    };
    for (const Inputs& in : gears) {
        SCOPED_TRACE(in.z);
        // The answer 5 is accepted for each gear. Only the four deviation boxes are checked
        // afterwards.
        calculate(in, "5");
        for (QLineEdit* box : {w->Text10, w->Text11, w->Text14, w->Text15})
            EXPECT_EQ(box->text(), QStringLiteral("0")) << box->objectName().toStdString();
    }
}

// Whole numbers are rounded half to even for the nominal sizes; the deviation
// passes take the typed numbers as they are.
TEST_F(FormxzkTest, WholeNumberReadingOfTeethAndSpan) {
    struct Case {
        Inputs typed;
        Inputs whole;
        bool deviationsDiffer;
    };
    // The nominal pass rounds half to even: 20.5 and 19.5 read 20, 21.5 reads 22, and a span of
    // 2.5 reads 2. " 2 0 " reads 20 in both passes, so its deviations match those of 20.
    const Case cases[] = {
        {{"20.5", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, kSpur20, true},
        {{"21.5", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"},
         {"22", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, true},
        {{"19.5", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, kSpur20, true},
        {{"20", "2", "20", "0", "15.321", "2.5", "-0.05", "-0.1"},
         {"20", "2", "20", "0", "15.321", "2", "-0.05", "-0.1"}, true},
        {{" 2 0 ", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, kSpur20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.z) + " / " + c.typed.k);
        calculate(c.whole);
        const BoxTexts whole = boxTexts(resultBoxes());
        calculate(c.typed);
        const BoxTexts typed = boxTexts(resultBoxes());
        // These six boxes come from the nominal pass only, so they must equal the whole-number run
        // exactly.
        for (const char* box : {"Text12", "Text9", "Text18", "Text16", "Text17", "Text13"})
            EXPECT_EQ(typed.at(box), whole.at(box)) << box;
        const bool differ = typed.at("Text10") != whole.at("Text10") || typed.at("Text14") != whole.at("Text14");
        EXPECT_EQ(differ, c.deviationsDiffer);
    }
    // 20.5 teeth in the deviation passes against 20 in the nominal ones.
    calculate({"20.5", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"});
    // For 20 teeth these boxes show -0.053 and -0.121. The different values come from 20.5 being
    // used unrounded in the deviation passes.
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-0.068"));
    EXPECT_EQ(w->Text14->text(), QStringLiteral("-0.182"));
}

// ---- Order, completeness and the pin prompt --------------------------------------

TEST_F(FormxzkTest, WritesItsBoxesInOrder) {
    markBoxes(resultBoxes());
    QStringList order;
    // Each textChanged emission is appended, so a box written twice would appear twice and break
    // the expected list.
    for (QLineEdit* box : resultBoxes())
        QObject::connect(box, &QLineEdit::textChanged, [&order, box] { order << box->objectName(); });
    calculate(kSpur20);
    // Text16, the accepted pin, is written only after Text12, Text9 and Text18. This is why a pin
    // fault leaves those three boxes behind.
    EXPECT_EQ(order, QStringList({"Text12", "Text9", "Text18", "Text16", "Text17", "Text10", "Text11",
                                  "Text13", "Text14", "Text15"}));
}

TEST_F(FormxzkTest, AnEmptyInputWarnsAndChangesNothing) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Inputs in = kSpur20;
        // Pointers to the fields let each pass blank exactly one input while the other seven keep
        // kSpur20's texts.
        const char** fields[] = {&in.z, &in.mn, &in.an, &in.beta, &in.wk, &in.k, &in.upper, &in.lower};
        *fields[i] = "";
        inputs(in);
        markBoxes(resultBoxes());
        dialogs.clear();
        click(w->Command1);
        // The transcript holds only the warning, so the completeness check runs before the pin
        // prompt and before any box is written.
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes());
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList());
    }
}

TEST_F(FormxzkTest, ABlankInputIsNotEmptyAndReadsZero) {
    // A blank lower deviation reads 0: Text11 and Text15 show 0, while the upper deviation boxes
    // keep their kSpur20 values.
    calculate({"20", "2", "20", "0", "15.321", "3", "-0.05", " "});
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({pinBox("3.464")}));
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-0.053"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text14->text(), QStringLiteral("-0.121"));
    EXPECT_EQ(w->Text15->text(), QStringLiteral("0"));
}

TEST_F(FormxzkTest, PinAnswerIsReadStrictly) {
    struct Case {
        std::optional<QString> answer;
        std::vector<Box> after;  // boxes after the prompt
    };
    // Cancel adds no box after the prompt. An answer that is not a whole number by itself, whether
    // empty, a word or a number with a unit, gets the incomplete-data warning.
    const Case cases[] = {
        {std::nullopt, {}},  // Cancel ends quietly
        {QStringLiteral("abc"), incompleteDataBoxes()},
        {QStringLiteral(""), incompleteDataBoxes()},
        {QStringLiteral("3.464mm"), incompleteDataBoxes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("<cancel>").toStdString());
        inputs(kSpur20);
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(c.answer);
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, concat({pinBox("3.464")}, c.after));
        // In each case Text9, Text12 and Text18 were already written before the prompt, and
        // nothing is written after a rejected answer.
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text9", "Text12", "Text18"}));
    }
    // Blanks around a number are allowed.
    calculate(kSpur20, " 3.464 ");
    EXPECT_EQ(w->Text13->text(), QStringLiteral("44.808"));
}

// ---- Values that cannot be computed ----------------------------------------------

struct FaultCase {
    const char* name;
    Inputs in;
    // With nullptr no answer is queued and no prompt is expected; the fault is reported before the
    // prompt appears.
    const char* pin;      // nullptr: the prompt is not reached
    QStringList written;  // result boxes written before the fault report
};

// Three sets of boxes written before a fault. kBeforePrompt holds the boxes written before the
// prompt. kWithPin adds Text16, the accepted pin. kDeviationsWritten adds Text10, Text11 and
// Text17, so those faults come later, in the dimension over pins for a deviation.
const QStringList kBeforePrompt = {"Text9", "Text12", "Text18"};
const QStringList kWithPin = {"Text9", "Text12", "Text16", "Text18"};
const QStringList kDeviationsWritten = {"Text9", "Text10", "Text11", "Text12", "Text16", "Text17", "Text18"};

const FaultCase kFaults[] = {
    {"teeth0", {"0", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, "3.464", kWithPin},
    {"module0", {"20", "0", "20", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"pressureAngle0", {"20", "2", "0", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"helix90", {"20", "2", "20", "90", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"helixMinus90", {"20", "2", "20", "-90", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"helix90AngleText", {"20", "2", "20", "90d", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"helix270", {"20", "2", "20", "270", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    // A pressure angle of 90 degrees: its cosine is 0 as well.
    {"pressureAngle90", {"20", "2", "90", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"teethBeyond16Bits", {"32768", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"teethBelow16Bits", {"-40000", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"spanBeyond16Bits", {"20", "2", "20", "0", "15.321", "40000", "-0.05", "-0.1"}, nullptr, {}},
    {"doubleTeethBeyond16Bits", {"16384", "2", "20", "0", "15.321", "3", "-0.05", "-0.1"}, "3.464", kWithPin},
    {"moduleBeyondNumbers", {"20", "1e400", "20", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"moduleBeyondFloats", {"20", "1e39", "20", "0", "15.321", "3", "-0.05", "-0.1"}, nullptr, {}},
    {"lowerDeviationBeyondNumbers", {"20", "2", "20", "0", "15.321", "3", "-0.05", "1e400"}, "3.464",
     {"Text9", "Text10", "Text12", "Text16", "Text17", "Text18"}},
    // A pin so small that inv(aM) is not above 0: no pressure angle at the pin
    // centre exists. Pins of 0 or less are such pins on any usual gear.
    {"pin0", kSpur20, "0", kWithPin},
    {"pinMinus3", kSpur20, "-3", kWithPin},
    {"pin1", kSpur20, "1", kWithPin},
    {"pinJustTooSmall", kSpur20, "2.35", kWithPin},
    // The nominal pin fits, but a thinner tooth lets it sink below the point
    // where inv(aM) is 0: no dimension over pins is shown.
    {"upperPinAngleHasNoValue", kSpur20, "2.42", kDeviationsWritten},
    {"lowerPinAngleHasNoValue", kSpur20, "2.47", kDeviationsWritten},
    {"pinBeyondFloats", kSpur20, "1e39", kBeforePrompt},
    {"pinFarTooLarge", kSpur20, "1000", kWithPin},
    // The pin angle settles on another branch of the tangent, far beyond 90 degrees.
    {"pinSettlesOnAnotherBranch", kSpur20, "100", kWithPin},
};

// These overloads sit in the namespace of the case structs, so googletest finds them and prints
// the case name instead of raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class FormxzkFault : public FormxzkTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FormxzkFault, ReportsAndKeepsTheBoxesWritten) {
    const FaultCase& c = GetParam();
    inputs(c.in);
    markBoxes(resultBoxes());
    // Only cases that reach the prompt queue a pin. The unansweredInputs check then fails any case
    // whose queued answer was never consumed.
    if (c.pin) dialogs.answer(QString::fromUtf8(c.pin));
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, c.pin ? concat({pinBox("3.464")}, faultReportBoxes()) : faultReportBoxes());
    EXPECT_EQ(dialogs.unansweredInputs, 0);
    EXPECT_EQ(writtenBoxes(resultBoxes()), c.written);
    // Whatever was written before the fault must be a finite number; no box may show NaN or
    // infinity.
    EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
}

// The generator uses each case's name as the test name, so names in kFaults must be unique and
// valid as test names.
INSTANTIATE_TEST_SUITE_P(Cases, FormxzkFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace formxzk_test
