// The gear pair window to GB 10095-88: design and start state, worked external
// and internal pairs box by box, the order of writes and stops, the prompts, and
// the faults that stop a calculation.
#include "gearpair/forms/vykcljs.h"

#include "form_test.h"
#include "pair_prompts.h"
#include "platform/captionfit.h"
#include "platform/vbunits.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace platform;
using namespace testing_support;

namespace {


struct Pair {
    QString z1, z2, mn, an, beta, a, b, grade, upper, lower;
};

class Vykcljs : public WindowTest<vykcljs> {
protected:
    void inputs(const Pair& p) {
        type(w->Text1, p.z1);
        type(w->Text2, p.z2);
        type(w->Text3, p.mn);
        type(w->Text4, p.an);
        type(w->Text5, p.beta);
        type(w->Text8, p.a);
        type(w->Text39, p.b);
        type(w->Combo1, p.grade);
        type(w->Combo2, p.upper);
        type(w->Combo3, p.lower);
    }
    QLineEdit* box(int n) const { return qobject_cast<QLineEdit*>(w->control(QStringLiteral("Text%1").arg(n))); }
    // The boxes Text7 to Text66 but the inputs Text8, Text39 and Text60.
    std::vector<QLineEdit*> resultBoxes() const {
        std::vector<QLineEdit*> boxes;
        for (int n = 7; n <= 66; ++n)
            if (n != 8 && n != 39 && n != 60) boxes.push_back(box(n));
        return boxes;
    }
    void expectBoxes(const std::map<int, QString>& expected) {
        for (const auto& [n, text] : expected) EXPECT_EQ(box(n)->text(), text) << "Text" << n;
    }
};

const Pair kSpur{"20", "40", "2", "20", "", "60", "20", "7", "F", "L"};

// ---- Design and option buttons ----------------------------------------------------

TEST_F(Vykcljs, StartState) {
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("齿轮副计算（GB10095-88）"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_TRUE(w->Option3->isVisible());
    EXPECT_EQ(w->Option3->text(), QStringLiteral("考虑径跳公差Fr求公法线和跨棒距"));
    EXPECT_EQ(w->Combo4->currentText(), "1");
    EXPECT_EQ(w->Combo5->currentText(), "0.25");
    EXPECT_EQ(w->Combo6->currentText(), "0");
    EXPECT_EQ(w->Combo1->currentText(), "");
    EXPECT_EQ(w->Label18->text(), QStringLiteral("齿轮1"));
    for (QLabel* l : {w->Label44.data(), w->Label45.data(), w->Label46.data()}) {
        EXPECT_TRUE(l->isVisible());
        EXPECT_TRUE(l->text().isEmpty());
    }
    for (QWidget* c : std::initializer_list<QWidget*>{w->Text6, w->Combo6, w->Text60}) EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(w->Combo2->count(), 14);
    EXPECT_EQ(w->Option1->palette().color(QPalette::Window), vbColor(0x00FFFFC0));
    EXPECT_EQ(w->Option3->palette().color(QPalette::Window), vbColor(0x00C0C0FF));
}

TEST_F(Vykcljs, KindOfPairSwitchesTheCutterRowsAndTheHelixAngle) {
    click(w->Option3);
    click(w->Option2);
    EXPECT_EQ(w->Label44->text(), QStringLiteral("内齿轮插齿刀齿数："));
    EXPECT_EQ(w->Label45->text(), QStringLiteral("内齿轮插齿刀的变位系数："));
    EXPECT_EQ(w->Label46->text(), QStringLiteral("内齿轮插齿刀的齿顶高系数："));
    EXPECT_EQ(w->Label18->text(), QStringLiteral("齿轮1(外)"));
    EXPECT_EQ(w->Label19->text(), QStringLiteral("齿轮2(内)"));
    EXPECT_EQ(w->Text5->text(), "0");
    EXPECT_TRUE(w->Text6->isVisible());
    EXPECT_FALSE(w->Option3->isVisible());
    EXPECT_TRUE(w->Option3->isChecked());  // hidden, still set
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());  // the cutter captions fit their labels
    click(w->Option1);
    EXPECT_EQ(w->Text5->text(), "");
    EXPECT_FALSE(w->Text6->isVisible());
    EXPECT_FALSE(w->Label44->isVisible());
    EXPECT_TRUE(w->Option3->isVisible());
    EXPECT_EQ(w->Label19->text(), QStringLiteral("齿轮2"));
}

TEST_F(Vykcljs, OkUnloadsAndTheNextShowingStartsAfresh) {
    click(w->Option3);
    click(w->Option2);
    click(w->Option5);
    type(w->Combo4, "0.8");
    type(w->Combo6, "1");
    type(w->Text10, "40");
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykcljs>();
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_TRUE(w->Option3->isVisible());
    EXPECT_EQ(w->Combo4->currentText(), "1");
    EXPECT_EQ(w->Combo5->currentText(), "0.25");
    EXPECT_EQ(w->Combo6->currentText(), "0");
    EXPECT_FALSE(w->Text6->isVisible());
    EXPECT_TRUE(w->Label44->text().isEmpty());
    EXPECT_EQ(w->Label18->text(), QStringLiteral("齿轮1"));
    EXPECT_EQ(w->Text10->text(), "");
    EXPECT_EQ(w->Text29->palette().color(QPalette::Base), vbColor(0x80000005));
}

TEST_F(Vykcljs, SpanOptionsColourTheSpanBoxesUntilTheNextCalculation) {
    click(w->Option5);
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(w->Text29->palette().color(QPalette::Base), vbColor(0x000080FF));
    EXPECT_EQ(w->Text30->palette().color(QPalette::Base), vbColor(0x000080FF));
    inputs(kSpur);
    type(w->Text29, "3");
    type(w->Text30, "5");
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    EXPECT_EQ(w->Text29->palette().color(QPalette::Base), vbColor(0x80000005));
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_EQ(w->Text31->text(), "15.321");
}

// ---- Worked external pairs ------------------------------------------------------------

TEST_F(Vykcljs, SpurPairEveryBox) {
    inputs(kSpur);
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, (std::vector<Box>{shiftPrompt("0"), pinPrompt("3.464")}));
    expectBoxes({{10, "40"},      {11, "80"},     {24, "37.588"}, {25, "75.175"}, {61, "0"},
                 {12, "0"},       {13, "0"},      {14, "2"},      {15, "2"},      {16, "2.5"},
                 {17, "2.5"},     {18, "4.5"},    {20, "44"},     {21, "84"},     {22, "35"},
                 {23, "75"},      {7, "1.635"},   {62, "0"},      {26, "1.635"},  {27, "4.258"},
                 {28, "1.518"},   {29, "3"},      {30, "5"},      {31, "15.321"}, {32, "27.69"},
                 {33, "3.142"},   {34, "3.142"},  {35, "3.464"},  {37, "44.807"}, {38, "84.872"},
                 // Tolerances, grade 7, both gears in d 0-125, mn 1-3.5; b 20.
                 {42, "0.013"},   {44, "0.036"},  {46, "0.028"},  {48, "0.011"},  {50, "0.011"},
                 {43, "0.013"},   {45, "0.036"},  {47, "0.028"},  {49, "0.011"},  {51, "0.011"},
                 {9, "-0.056"},   {19, "-0.224"}, {36, "-0.056"}, {40, "-0.224"},
                 {41, " 7FL  GB10095-88"},
                 // Measurement deviations through the equivalent profile shift.
                 {52, "-0.053"},  {54, "-0.21"},  {56, "-0.127"}, {58, "-0.521"},
                 // Start of active profile.
                 {63, " 37.756"}, {64, " 77.34"}, {65, " 5.432"}, {66, " 13.848"}});
}

TEST_F(Vykcljs, HelicalPairWithAngleTexts) {
    struct Case {
        QString an, beta, betaB;
    };
    const Case cases[] = {{"20", "15", "14.076"}, {"20d", "15", " 14d 4' 33''"}, {"20", "15d", "14.076"}};
    for (const Case& c : cases) {
        inputs({"20", "40", "2", c.an, c.beta, "63", "20", "7", "F", "L"});
        dialogs.answer("0");
        dialogs.answer("3.464");
        click(w->Command1);
        EXPECT_EQ(w->Text61->text(), c.betaB);
        expectBoxes({{12, "0"}, {13, "0.4629"}, {15, "2.883"}, {7, "1.465"}, {62, "0.824"}, {26, "2.289"},
                     {27, "2.778"}, {28, "0.875"}, {29, "3"}, {30, "6"}, {31, "15.379"}, {32, "34.344"},
                     {34, "3.816"}, {37, "46.23"}, {38, "89.29"}, {63, " 39.165"}, {64, " 81.459"},
                     {65, " 8.398"}, {66, " 18.54"}});
        EXPECT_EQ(dialogs.transcript.front(), shiftPrompt("0.4629"));
        dialogs.clear();
    }
}

TEST_F(Vykcljs, OddPinionAndAnsweredShift) {
    inputs({"21", "40", "2", "20", "", "61", "20", "7", "D", "D"});
    dialogs.answer("0.2");
    dialogs.answer("3.464");
    click(w->Command1);
    expectBoxes({{12, "0.2"}, {29, "3"}, {30, "5"}, {31, "15.623"}, {32, "27.416"}, {33, "3.433"},
                 {34, "2.85"}, {37, "47.329"}, {38, "84.14"},
                 // Code D: no deviation, so every measurement deviation is 0.
                 {9, "0"}, {19, "0"}, {52, "0"}, {54, "0"}, {56, "0"}, {58, "0"}, {53, "0"}, {59, "0"}});
    EXPECT_EQ(w->Text13->text(), "-0.2");
}

TEST_F(Vykcljs, RunoutAllowanceRoute) {
    click(w->Option3);
    // Unknown codes leave the thickness deviation boxes as typed; grade 8 gives Fr 0.045.
    inputs({"20", "40", "2", "20", "", "60", "20", "8", "X", "Y"});
    type(w->Text9, "-0.056");
    type(w->Text19, "-0.224");
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    expectBoxes({{44, "0.045"}, {52, "-0.064"}, {56, "-0.154"}, {54, "-0.199"}, {58, "-0.493"},
                 {41, " 8XY  GB10095-88"}});
}

// ---- Stops and stale boxes ----------------------------------------------------------------

TEST_F(Vykcljs, ContactRatioStopKeepsEveryLaterBox) {
    markBoxes(resultBoxes());
    inputs({"20", "40", "2", "20", "", "66", "20", "7", "F", "L"});
    dialogs.answer("0");
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(resultBoxes()),
              QStringList({"Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
                           "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text61"}));
    EXPECT_EQ(dialogs.messages(), (std::vector<Box>{message(QStringLiteral("计算检验重合度ea<=1.1,故此设计输入参数不合理"),
                                                            QStringLiteral("警告"), Icon::Critical)}));
}

TEST_F(Vykcljs, GradeOutsideTheTablesLeavesTolerancesAndReadsStaleDeviations) {
    markBoxes(resultBoxes());
    type(w->Text9, "-0.056");
    type(w->Text19, "-0.224");
    type(w->Text36, "");
    type(w->Text40, "m40");
    inputs({"20", "40", "2", "20", "", "60", "20", "4", "F", "L"});
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    for (int n : {42, 43, 44, 45, 46, 47, 48, 49, 50, 51}) EXPECT_EQ(box(n)->text(), markerOf(box(n)));
    expectBoxes({{41, " 4FL  GB10095-88"}, {52, "-0.053"}, {54, "-0.21"}, {53, "0"}, {55, "0"},
                 {57, "0"}, {59, "0"}, {63, " 37.756"}});
}

TEST_F(Vykcljs, GradeThatIsNoNumberWarnsAfterTheMeasurementSizes) {
    for (const QString& grade : {QString(), QStringLiteral("7a"), QStringLiteral("-")}) {
        SCOPED_TRACE(grade.toStdString());
        markBoxes(resultBoxes());
        dialogs.clear();
        inputs({"20", "40", "2", "20", "", "60", "20", grade, "F", "L"});
        dialogs.answer("0");
        dialogs.answer("3.464");
        click(w->Command1);
        EXPECT_EQ(dialogs.messages(), std::vector<Box>{incompleteDataBoxes().back()});
        EXPECT_EQ(w->Text38->text(), "84.872");
        for (int n : {41, 42, 9, 52, 56, 63}) EXPECT_EQ(box(n)->text(), markerOf(box(n)));
    }
}

// The grade is compared as a number: "07" is grade 7, and only the last two
// characters of the list's text count ("grade 10" is 10).
TEST_F(Vykcljs, GradeTextIsComparedAsANumber) {
    for (const auto& [grade, fr, designation] :
         {std::tuple{"07", "0.036", " 7FL  GB10095-88"}, std::tuple{"grade 10", "0.1", " 10FL  GB10095-88"}}) {
        SCOPED_TRACE(grade);
        inputs({"20", "40", "2", "20", "", "60", "20", grade, "F", "L"});
        dialogs.answer("0");
        dialogs.answer("3.464");
        click(w->Command1);
        EXPECT_EQ(w->Text44->text(), fr);
        EXPECT_EQ(w->Text41->text(), designation);
    }
}

TEST_F(Vykcljs, DiameterBeyond1600LeavesThatGearsBoxes) {
    markBoxes(resultBoxes());
    // Stale thickness deviations of gear 2 from an earlier calculation.
    type(w->Text36, "-0.056");
    type(w->Text40, "");
    inputs({"20", "820", "2", "20", "", "840", "20", "7", "F", "L"});
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    EXPECT_EQ(w->Text42->text(), "0.013");
    EXPECT_EQ(w->Text9->text(), "-0.056");
    for (int n : {43, 45, 47, 49, 51}) EXPECT_EQ(box(n)->text(), markerOf(box(n)));
    EXPECT_EQ(w->Text36->text(), "-0.056");
    EXPECT_EQ(w->Text40->text(), "");
    EXPECT_EQ(w->Text41->text(), " 7FL  GB10095-88");
    // The measurement deviations read gear 2's stale texts: -0.056 and the empty text (0).
    EXPECT_EQ(w->Text53->text(), "-0.053");
    EXPECT_EQ(w->Text55->text(), "0");
    EXPECT_EQ(w->Text59->text(), "0");
    EXPECT_NE(w->Text57->text(), markerOf(w->Text57));
}

TEST_F(Vykcljs, TypedSpanNumbersWithAnEmptyBox) {
    click(w->Option5);
    inputs(kSpur);
    type(w->Text29, "4");
    type(w->Text30, "");
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    EXPECT_EQ(dialogs.messages(), (std::vector<Box>{message(QStringLiteral("请输入自选跨齿数"), QStringLiteral("请注意"),
                                                            Icon::Information)}));
    EXPECT_EQ(w->Text29->text(), "4");
    EXPECT_EQ(w->Text30->text(), "0");
}

TEST_F(Vykcljs, PinPromptAnswerIsReadByItsLeadingNumber) {
    inputs(kSpur);
    dialogs.answer("0");
    dialogs.answer("3.5 mm");
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript.back(), pinPrompt("3.464"));
    EXPECT_EQ(w->Text35->text(), "3.5");
    EXPECT_EQ(w->Text41->text(), " 7FL  GB10095-88");
}

TEST_F(Vykcljs, CancelledShiftPromptReadsZero) {
    inputs({"20", "40", "2", "20", "15", "63", "20", "7", "F", "L"});
    dialogs.cancel();
    dialogs.answer("3.464");
    click(w->Command1);
    EXPECT_EQ(w->Text12->text(), "0");
    EXPECT_EQ(w->Text13->text(), "0.4629");
}

// ---- Faults ---------------------------------------------------------------------------------

TEST_F(Vykcljs, FaultsStopAndKeepTheBoxesWritten) {
    struct Case {
        const char* what;
        Pair pair;
        std::vector<std::optional<QString>> answers;
        std::vector<int> written;  // every box the calculation writes before it stops
    };
    const std::vector<int> geometry = {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 61};
    std::vector<int> throughContactRatios = geometry;
    throughContactRatios.insert(throughContactRatios.end(), {7, 26, 62});
    std::vector<int> measured = throughContactRatios;
    measured.insert(measured.end(), {27, 28, 29, 30, 31, 32, 33, 34});
    std::vector<int> measuredAndPinion = measured;
    measuredAndPinion.insert(measuredAndPinion.end(), {37, 35});
    // Both dimensions over pins, the tolerances and the base tangent length deviations.
    std::vector<int> withDeviations = measuredAndPinion;
    withDeviations.insert(withDeviations.end(),
                          {38, 9, 19, 36, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55});
    const Case cases[] = {
        {"centre distance below reach", {"20", "40", "2", "20", "", "50", "20", "7", "F", "L"}, {},
         {10, 11, 24, 25, 61}},
        // y = (a - a0) / mn divides by 0: no profile shift is proposed.
        {"no module", {"20", "40", "0", "20", "", "60", "20", "7", "F", "L"}, {}, {10, 11, 24, 25, 61}},
        {"empty module", {"20", "40", "", "20", "", "60", "20", "7", "F", "L"}, {}, {10, 11, 24, 25, 61}},
        // Numbers of teeth adding up to 0: no reference centre distance, so the
        // working pressure angle would be 90 degrees.
        {"teeth adding up to 0", {"20", "-20", "2", "20", "", "60", "20", "7", "F", "L"}, {}, {10, 11, 24, 25, 61}},
        // inv(an) = 0: the virtual numbers of teeth divide by it.
        {"no pressure angle", {"20", "40", "2", "0", "", "60", "20", "7", "F", "L"}, {}, {10, 11}},
        // Pins of diameter 0: inv(aM) is below 0 on the pinion, no pin angle exists.
        {"pin prompt cancelled, small pinion", {"7", "40", "2", "20", "", "47", "20", "7", "F", "L"},
         {"0", std::nullopt}, measured},
        {"pin prompt cancelled", {"28", "56", "2", "20", "", "84", "20", "7", "F", "L"}, {"0", std::nullopt},
         measured},
        // A 2.42 mm pin fits both gears, but in the thinner tooth of gear 1's upper
        // thickness deviation it sinks too deep: no over-pins deviation is shown.
        {"pin too small for the deviated tooth", {"20", "40", "2", "20", "", "60", "20", "7", "F", "L"},
         {"0", "2.42"}, withDeviations},
        // A 2 mm pin fits the shifted pinion but sinks too deep into gear 2's spaces.
        {"pin too small for gear 2", {"8", "40", "2", "20", "", "48", "20", "7", "F", "L"}, {"0.8", "2"},
         measuredAndPinion},
        // A gear without teeth that still passes the contact ratio check: the specific
        // sliding divides by its number of teeth.
        {"no teeth on gear 2", {"20", "0", "2", "20", "", "20", "20", "7", "F", "L"}, {"0.8"}, throughContactRatios},
        {"no teeth on gear 1", {"0", "20", "2", "20", "", "20", "20", "7", "F", "L"}, {"-0.8"}, throughContactRatios},
        // No teeth and no addendum: the tip circle of gear 1 is a point (0 / 0).
        {"no teeth, no tip circle", {"0", "20", "2", "20", "", "20", "20", "7", "F", "L"}, {"-1"}, geometry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        markBoxes(resultBoxes());
        dialogs.clear();
        inputs(c.pair);
        dialogs.forgetAnswers();
        for (const auto& a : c.answers) dialogs.answer(a);
        click(w->Command1);
        // Every prompt the case answers is shown, and no other.
        const auto prompts = std::count_if(dialogs.transcript.begin(), dialogs.transcript.end(),
                                           [](const Box& b) { return b.kind == Box::Kind::Input; });
        EXPECT_EQ(prompts, static_cast<std::ptrdiff_t>(c.answers.size()));
        const std::vector<Box> msgs = dialogs.messages();
        ASSERT_FALSE(msgs.empty());
        EXPECT_EQ(msgs.back(), faultReportBoxes().back());
        EXPECT_EQ(dialogs.transcript.back(), faultReportBoxes().back());
        EXPECT_EQ(dialogs.transcript[dialogs.transcript.size() - 2], beep());
        std::vector<int> written = c.written;
        std::sort(written.begin(), written.end());
        QStringList expected;
        for (int n : written) expected << QStringLiteral("Text%1").arg(n);
        EXPECT_EQ(writtenBoxes(resultBoxes()), expected);
        EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
    }
}

// A pinion without teeth contributes nothing to the transverse contact ratio, so with the
// proposed profile shift the pair is rejected by the contact ratio check before the specific
// sliding would divide by 0 (a pair that passes the check stops there with the fault report,
// see FaultsStopAndKeepTheBoxesWritten).
TEST_F(Vykcljs, NoTeethStopsAtTheContactRatioCheck) {
    markBoxes(resultBoxes());
    inputs({"0", "40", "2", "20", "", "40", "20", "7", "F", "L"});
    dialogs.answer("0");
    click(w->Command1);
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("计算检验重合度ea<=1.1,故此设计输入参数不合理"));
    EXPECT_EQ(w->Text27->text(), markerOf(w->Text27));
    EXPECT_EQ(w->Text10->text(), "0");
}

// A helix or pressure angle of 90 degrees (or an odd multiple) stops before any
// box is written, for either kind of pair: the short pi leaves cos(90 degrees)
// tiny but not 0, and the reference diameters came out near 1.5E+09 mm (a
// pressure angle of 90 degrees gave a contact ratio of 36769871.089).
TEST_F(Vykcljs, RightAngleHelixOrPressureAngleStopsBeforeAnyBox) {
    for (QWidget* kind : {static_cast<QWidget*>(w->Option1), static_cast<QWidget*>(w->Option2)}) {
        click(kind);
        type(w->Text6, "20");
        type(w->Text60, "1.25");
        const std::pair<const char*, const char*> angles[] = {
            {"20", "90"}, {"20", "-90"}, {"20", "270"}, {"20", "90d"}, {"90", "0"}, {"-90d", "0"}};
        for (const auto& [an, beta] : angles) {
            SCOPED_TRACE(testing::Message() << kind->objectName().toStdString() << " an " << an << " beta " << beta);
            inputs({"20", "40", "2", an, beta, "60", "20", "7", "F", "L"});
            markBoxes(resultBoxes());
            dialogs.clear();
            dialogs.forgetAnswers();
            click(w->Command1);
            EXPECT_EQ(dialogs.transcript, faultReportBoxes());
            EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList());
        }
    }
}

// ---- Internal pairs -------------------------------------------------------------------------

class VykcljsInternal : public Vykcljs {
protected:
    void internalInputs() {
        click(w->Option2);
        inputs({"17", "60", "2", "20", "0", "43.5", "20", "7", "F", "L"});
        type(w->Text6, "20");
        type(w->Combo6, "0");
        type(w->Text60, "1.25");
    }
};

TEST_F(VykcljsInternal, WorkedPairEveryBox) {
    internalInputs();
    dialogs.answer("0.5");
    dialogs.answer("3.36");
    click(w->Command1);
    expectBoxes({{10, "34"},          {11, "120"},         {12, "0.5"},       {13, "0.761"},
                 {14, "2.864"},       {15, "0.5"},         {16, "1.5"},       {17, "3.864"},
                 {18, "4.364"},       {20, "39.728"},      {21, "119"},       {22, "31"},
                 {23, "127.728"},     {24, "31.95"},       {25, "112.763"},   {61, "0"},
                 {7, "1.509"},        {62, "0"},           {26, "1.509"},     {33, "3.87"},
                 {34, "2.034"},       {29, "3"},           {30, " \\"},       {31, "15.921"},
                 {32, " \\"},         {35, "3.36"},        {37, "39.794"},    {38, "118.399"},
                 {52, "-0.053"},      {53, " \\"},         {54, "-0.21"},     {55, " \\"},
                 {56, "-0.108"},      {57, "-0.139"},      {58, "-0.439"},    {59, "-0.551"},
                 {63, " 32.472"},     {64, " 125.829"},    {65, " 10.399"},   {66, " 28.369"},
                 {41, " 7FL  GB10095-88"}});
    const std::vector<Box> expected = {
        beep(), message(QStringLiteral("齿轮2内齿轮"), QStringLiteral("请注意"), Icon::Information),
        shiftPrompt("0.2606"), pinPrompt("3.36")};
    EXPECT_EQ(dialogs.transcript, expected);
}

TEST_F(VykcljsInternal, ProposedShiftFailsTheThirdCheck) {
    internalInputs();
    markBoxes(resultBoxes());
    dialogs.answer("0.2606");
    click(w->Command1);
    EXPECT_EQ(w->Text18->text(), "4.4405");
    EXPECT_EQ(dialogs.messages().back(),
              message(QStringLiteral("计算校验小齿轮加工时产生齿根干涉,故此设计输入参数不合理"), QStringLiteral("警告"),
                      Icon::Critical));
    EXPECT_EQ(writtenBoxes(resultBoxes()),
              QStringList({"Text7", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17",
                           "Text18", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text61",
                           "Text62"}));
}

TEST_F(VykcljsInternal, EachDesignCheckStopsWithItsMessage) {
    struct Case {
        QString z1, z2, z0, ha0, a, x1;
        const char* message;
    };
    const Case cases[] = {
        {"10", "30", "10", "1", "22", "-0.5", "计算校验内齿轮加工时产生范成顶切,故此设计输入参数不合理"},
        {"10", "30", "20", "1", "24", "1.5", "计算校验内齿轮加工时产生齿根干涉,故此设计输入参数不合理"},
        {"10", "30", "10", "1", "20", "1.5", "计算校验小齿轮加工时产生齿根干涉,故此设计输入参数不合理"},
        {"25", "60", "40", "1", "33", "0.5", "计算校验产生重叠干涉,故此设计输入参数不合理"},
        {"10", "45", "20", "1", "33", "1.5", "计算校验小齿轮齿顶厚度太薄,故此设计输入参数不合理"},
    };
    click(w->Option2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        markBoxes(resultBoxes());
        dialogs.clear();
        inputs({c.z1, c.z2, "2", "20", "0", c.a, "20", "7", "F", "L"});
        type(w->Text6, c.z0);
        type(w->Text60, c.ha0);
        dialogs.answer(c.x1);
        click(w->Command1);
        EXPECT_EQ(dialogs.messages().back(),
                  message(QString::fromUtf8(c.message), QStringLiteral("警告"), Icon::Critical));
        EXPECT_NE(w->Text26->text(), markerOf(w->Text26));
        for (int n : {33, 29, 31, 35, 37, 41, 42, 52, 63}) EXPECT_EQ(box(n)->text(), markerOf(box(n)));
        EXPECT_EQ(dialogs.unansweredInputs, 0);
    }
}

TEST_F(VykcljsInternal, StaleSlidingAndNotices) {
    inputs(kSpur);
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    internalInputs();
    type(w->Text1, "70");  // more teeth than the internal gear
    dialogs.clear();
    dialogs.answer("0");
    dialogs.answer("3.36");
    click(w->Command1);
    ASSERT_GE(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1], message(QStringLiteral("齿轮2内齿数小于齿轮1齿数，设计不合理"),
                                             QStringLiteral("请注意"), Icon::Information));
    EXPECT_EQ(w->Text27->text(), "4.258");
    EXPECT_EQ(w->Text28->text(), "1.518");
}

TEST_F(VykcljsInternal, TypedSpanWithEmptyBox) {
    internalInputs();
    click(w->Option5);
    type(w->Text29, "");
    dialogs.answer("0.5");
    dialogs.answer("3.36");
    click(w->Command1);
    const std::vector<Box> msgs = dialogs.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[1], message(QStringLiteral("请输入齿轮1的自选跨齿数"), QStringLiteral("请注意"), Icon::Information));
    EXPECT_EQ(w->Text29->text(), "0");
}

TEST_F(VykcljsInternal, ValuesThatCannotBeComputedStopWithTheFaultReport) {
    struct Case {
        const char* what;
        QString z1, z2, z0, x0, ha0, a, x1;  // x1 empty: the profile shift is not asked for
        std::vector<int> written;
        QString mn = QStringLiteral("2");
    };
    const std::vector<int> baseCircles = {10, 11, 24, 25, 61};
    const std::vector<int> shift = {10, 11, 24, 25, 61, 12, 13};
    std::vector<int> diameters = shift;
    diameters.insert(diameters.end(), {16, 17, 22, 23, 20, 21, 18, 14, 15});
    std::vector<int> contactRatios = diameters;
    contactRatios.insert(contactRatios.end(), {7, 62, 26});
    const Case cases[] = {
        {"cutter mesh angle does not settle", "17", "21", "20", "0", "1.25", "4", "4", shift},
        {"cutter tip circle inside its base circle", "10", "13", "10", "0", "-0.5", "3", "1", diameters},
        {"cutter without teeth or addendum", "17", "60", "0", "0", "0", "43.5", "0.5", diameters},
        {"overlap check outside the arc cosine", "10", "25", "20", "0", "0", "19", "1", contactRatios},
        // No working pressure angle below 90 degrees: the pair's reference centre
        // distance is 0 with no module, and a negative centre distance turns it
        // beyond 90 degrees. No profile shift is proposed.
        {"no module", "17", "60", "20", "0", "1.25", "43.5", "", baseCircles, "0"},
        {"negative centre distance", "17", "60", "20", "0", "1.25", "-43.5", "", baseCircles},
    };
    click(w->Option2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        markBoxes(resultBoxes());
        dialogs.clear();
        inputs({c.z1, c.z2, c.mn, "20", "0", c.a, "20", "7", "F", "L"});
        type(w->Text6, c.z0);
        type(w->Combo6, c.x0);
        type(w->Text60, c.ha0);
        dialogs.forgetAnswers();
        if (!c.x1.isEmpty()) dialogs.answer(c.x1);
        click(w->Command1);
        EXPECT_EQ(dialogs.messages().back(), faultReportBoxes().back());
        EXPECT_EQ(dialogs.unansweredInputs, 0);
        const auto prompts = std::count_if(dialogs.transcript.begin(), dialogs.transcript.end(),
                                           [](const Box& b) { return b.kind == Box::Kind::Input; });
        EXPECT_EQ(prompts, c.x1.isEmpty() ? 0 : 1);
        std::vector<int> written = c.written;
        std::sort(written.begin(), written.end());
        QStringList expected;
        for (int n : written) expected << QStringLiteral("Text%1").arg(n);
        EXPECT_EQ(writtenBoxes(resultBoxes()), expected);
    }
}

TEST_F(VykcljsInternal, CutterWithTheGearsTeethIsAFault) {
    internalInputs();
    type(w->Text6, "60");
    markBoxes(resultBoxes());
    dialogs.answer("0.5");
    click(w->Command1);
    EXPECT_EQ(dialogs.messages().back(), faultReportBoxes().back());
    EXPECT_EQ(w->Text13->text(), "0.761");
    EXPECT_EQ(w->Text16->text(), markerOf(w->Text16));
}

}  // namespace

namespace {

// The blue lines between the result sections stand in the gaps between rows:
// neither covers any part of a visible control, with the external pair's
// controls and with the internal pair's cutter rows shown instead.
TEST_F(Vykcljs, SectionLinesLeaveEveryControlWhole) {
    const auto rectOf = [this](const QWidget* c) { return QRect(c->mapTo(w->client(), QPoint(0, 0)), c->size()); };
    const auto overlaps = [&] {
        QStringList found;
        for (const char* line : {"Line1", "Line2"}) {
            const QWidget* l = w->control(QString::fromLatin1(line));
            EXPECT_TRUE(l && l->isVisible()) << line;
            if (!l) continue;
            for (const ControlSpec& c : w->spec().controls) {
                const QWidget* other = w->control(QString::fromLatin1(c.name));
                if (c.kind == ControlKind::Frame || other == l || !other || !other->isVisible()) continue;
                if (rectOf(l).intersects(rectOf(other))) found << QStringLiteral("%1/%2").arg(line, c.name);
            }
        }
        return found;
    };
    const struct {
        const char* layout;
        QWidget* option;
        QWidget* shownOnlyThere;
    } layouts[] = {
        {"external pair", w->Option1, w->Option3},
        {"internal pair", w->Option2, w->Text6},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        click(l.option);
        ASSERT_TRUE(l.shownOnlyThere->isVisible());
        EXPECT_EQ(overlaps(), QStringList());
    }
}

}  // namespace

// ---- Span numbers rounded per gear ------------------------------------------------------------

// Raw span numbers just below n.5 tell the two roundings apart: gear 1 (also the
// pinion of an internal pair) rounds straight to the nearest whole number, gear 2
// first to 3, 2 and 1 decimals (3.45848 -> 3.458 -> 3.46 -> 3.5, so 4).
TEST_F(VykcljsInternal, SpanNumberOfGear1RoundsStraightAndOfGear2ThroughTheDecimals) {
    struct Case {
        const char* what;
        bool internal;
        Pair pair;
        QString x1, pin;
        QString k1, k2;
    };
    const Case cases[] = {
        // Raw span numbers 2.47948 and 3.45848.
        {"external", false, {"15", "30", "2", "20", "", "45", "20", "7", "F", "L"}, "0.2", "3.464", "2", "4"},
        // The worked internal pair with a larger shift: raw span number 3.45812.
        {"internal", true, {"17", "60", "2", "20", "0", "43.5", "20", "7", "F", "L"}, "0.85", "3.36", "3", " \\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        click(c.internal ? w->Option2 : w->Option1);
        inputs(c.pair);
        // The shaper cutter, read for the internal pair only.
        type(w->Text6, "20");
        type(w->Combo6, "0");
        type(w->Text60, "1.25");
        dialogs.answer(c.x1);
        dialogs.answer(c.pin);
        click(w->Command1);
        // The calculation ran to its end: the proposed pin was the last box.
        EXPECT_EQ(dialogs.transcript.back(), pinPrompt(c.pin));
        EXPECT_EQ(w->Text29->text(), c.k1);
        EXPECT_EQ(w->Text30->text(), c.k2);
    }
}

// ---- Helical over-pins deviations -------------------------------------------------------------

// The dimension over pins of each deviated tooth thickness stands on the reference
// circle z mn / cos(beta) of the helical gear. Worked by hand from Mk 46.23 / 89.29
// and the thickness deviations -0.056 / -0.224 of both gears.
TEST_F(Vykcljs, HelicalPairOverPinsDeviations) {
    inputs({"20", "40", "2", "20", "15", "63", "20", "7", "F", "L"});
    dialogs.answer("0");
    dialogs.answer("3.464");
    click(w->Command1);
    expectBoxes({{9, "-0.056"}, {19, "-0.224"}, {36, "-0.056"}, {40, "-0.224"}, {37, "46.23"}, {38, "89.29"},
                 {56, "-0.129"}, {58, "-0.528"}, {57, "-0.127"}, {59, "-0.512"}});
}
