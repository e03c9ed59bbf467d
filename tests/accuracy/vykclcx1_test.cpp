// The GB 10095-88 lookup window: its design, the three lookup buttons through the
// window's controls, and the face width and centre distance prompts with the
// scripted dialogs.
#include "accuracy/forms/vykclcx1.h"
#include "form_test.h"
#include "kernel/numtext.h"
#include "platform/captionfit.h"

#include <cmath>
#include <map>

using namespace platform;
using namespace testing_support;

namespace {

const QString kFaceWidthPrompt = QStringLiteral("请输入齿轮的有效齿宽：");
const QString kFaceWidthTitle = QStringLiteral("有效齿宽");
const QString kCentrePrompt = QStringLiteral("请输入齿轮副的中心距：");
const QString kCentreTitle = QStringLiteral("齿轮副的中心距");

// The face width prompt always proposes "30", whatever z, mn, the helix angle or the grade hold,
// so one expected box serves every Command3 test.
Box faceWidthBox() { return input(kFaceWidthPrompt, kFaceWidthTitle, QStringLiteral("30")); }
// The centre distance prompt proposes a default worked out from z, mn and the helix angle, so each
// caller passes the expected text; for example z 20 and mn 3 at 0 degrees give " 60".
Box centreBox(const QString& proposed) { return input(kCentrePrompt, kCentreTitle, proposed); }

class Vykclcx1 : public WindowTest<vykclcx1> {
protected:
    // The grade is typed into the editable Combo1 rather than chosen from its list, so texts that
    // are not in the list, such as "7abc" or "7.5", reach the window.
    void inputs(const QString& z, const QString& mn, const QString& beta, const QString& grade) {
        type(w->Text1, z);
        type(w->Text2, mn);
        type(w->Text3, beta);
        type(w->Combo1, grade);
    }

    // The order Text4 to Text15 matches Label5 to Label16, which lets the design test pair
    // boxes[i] with labels[4 + i].
    std::vector<QLineEdit*> outputBoxes() const {
        return {w->Text4, w->Text5, w->Text6, w->Text7, w->Text8, w->Text9,
                w->Text10, w->Text11, w->Text12, w->Text13, w->Text14, w->Text15};
    }
};

// ---- Design -----------------------------------------------------------------

TEST_F(Vykclcx1, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(),
              QStringLiteral("齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("输入参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("输出结果"));

    const std::pair<QLabel*, QString> labels[] = {
        {w->Label1, QStringLiteral("齿数z：")},
        {w->Label2, QStringLiteral("模数mn：")},
        {w->Label3, QStringLiteral("螺旋角b：")},
        {w->Label4, QStringLiteral("精度等级：")},
        {w->Label5, QStringLiteral("齿向公差Fβ：")},
        {w->Label6, QStringLiteral("齿形公差Ff：")},
        {w->Label7, QStringLiteral("齿圈径跳公差Fr：")},
        {w->Label8, QStringLiteral("齿距极限偏差±fpt：")},
        {w->Label9, QStringLiteral("公法线长度变动公差Fw：")},
        {w->Label10, QStringLiteral("径向综合公差Fi''：")},
        {w->Label11, QStringLiteral("一齿径向综合公差fi''：")},
        {w->Label12, QStringLiteral("基节极限偏差±fpb：")},
        {w->Label13, QStringLiteral("中心距极限偏差±fa：")},
        {w->Label14, QStringLiteral("接触斑点(按长度不小于)：")},
        {w->Label15, QStringLiteral("齿坯齿轮基准面径向跳动公差：")},
        {w->Label16, QStringLiteral("齿坯齿轮端面径向跳动公差：")},
    };
    for (const auto& [label, caption] : labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption);
    }
    // Each output label stands on the row of its box.
    const std::vector<QLineEdit*> boxes = outputBoxes();
    // Twelve output rows: labels[4] (Label5) goes with boxes[0] (Text4), through labels[15]
    // (Label16) with boxes[11] (Text15).
    for (int i = 0; i < 12; ++i) {
        QLabel* label = labels[4 + i].first;
        // Centres within 8 pixels count as one row, which allows for a label that is a little
        // taller or shorter than its box.
        EXPECT_LT(std::abs(label->geometry().center().y() - boxes[i]->geometry().center().y()), 8)
            << boxes[i]->objectName().toStdString();
        EXPECT_LT(label->geometry().right(), boxes[i]->geometry().left());
    }

    EXPECT_EQ(w->Command1->text(), QStringLiteral("查询其它"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("齿向公差Fβ查询"));
    EXPECT_EQ(w->Command4->text(), QStringLiteral("中心距极限偏差±fa"));

    QStringList grades;
    for (int i = 0; i < w->Combo1->count(); ++i) grades << w->Combo1->itemText(i);
    EXPECT_EQ(grades, QStringList({"5", "6", "7", "8", "9", "10"}));
    // The combo opens with no item chosen, index -1 and an empty text, even though its list holds
    // six grades.
    EXPECT_EQ(w->Combo1->currentText(), QString());
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_TRUE(w->Combo1->isEditable());
    for (QLineEdit* box : {w->Text1.data(), w->Text2.data(), w->Text3.data()}) EXPECT_EQ(box->text(), QString());
    for (QLineEdit* box : boxes) EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();

    // The expected list is empty, so no caption may be reported as cut off.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

TEST_F(Vykclcx1, ButtonsStandBetweenTheFrames) {
    // Only the relative placing is checked, not absolute coordinates, so the buttons may move as
    // long as this order holds.
    const auto g3 = w->Command3->geometry(), g2 = w->Command2->geometry(), g1 = w->Command1->geometry(),
               g4 = w->Command4->geometry();
    // One row, left to right: Command3, Command2, Command1.
    EXPECT_EQ(g3.top(), g2.top());
    EXPECT_EQ(g2.top(), g1.top());
    EXPECT_LT(g3.right(), g2.left());
    EXPECT_LT(g2.right(), g1.left());
    // Command4 below Command3.
    EXPECT_EQ(g4.left(), g3.left());
    EXPECT_GT(g4.top(), g3.bottom());
    // Between the frames.
    EXPECT_GT(g3.top(), w->Frame1->geometry().bottom());
    EXPECT_LT(g4.bottom(), w->Frame2->geometry().top());
}

// ---- Command1: the tables keyed by reference diameter ------------------------

struct LookupCase {
    // name becomes the gtest case name through the lambda given to INSTANTIATE_TEST_SUITE_P; every
    // text goes through QString::fromUtf8, so "±" must stay UTF-8 in the table.
    const char* name;
    const char* z;
    const char* mn;
    const char* beta;
    const char* grade;
    // Text5 Ff, Text6 Fr, Text7 ±fpt, Text8 Fw, Text9 Fi'', Text10 fi'', Text11 ±fpb,
    // Text13 contact pattern, Text14 = Text15 blank runout.
    const char* Ff;
    const char* Fr;
    const char* fpt;
    const char* Fw;
    const char* Fi;
    const char* fi;
    const char* fpb;
    const char* contact;
    const char* blank;
};

// The reference diameter is d = z·mn/cos β; for example 60·2/cos 15° = 120/0.9659 ≈ 124.2. Ff, Fr,
// ±fpt, Fi'', fi'' and ±fpb need both a diameter row and a module row, Fw and the blank runout
// need only the diameter row, and the contact pattern depends on the grade alone. So mn 0.5 still
// yields Fw 0.012 and blank 0.011. Other worked values: 10·12 = 120, 200·5 = 1000, and 100·16 =
// 1600, which still finds a row; 1000·2 = 2000 finds none.
const LookupCase kLookupCases[] = {
    // d = 125 lies in the first diameter row.
    {"d125_firstRow", "50", "2.5", "0", "5",
     "0.006", "0.016", "±0.006", "0.012", "0.022", "0.01", "±0.005", "80%", "0.011"},
    // d about 124.2.
    {"helical_d124", "60", "2", "15", "5",
     "0.006", "0.016", "±0.006", "0.012", "0.022", "0.01", "±0.005", "80%", "0.011"},
    // The helix angle as an angle text: 14d60' is 15 degrees.
    {"angleText", "60", "2", "14d60'", "5",
     "0.006", "0.016", "±0.006", "0.012", "0.022", "0.01", "±0.005", "80%", "0.011"},
    // Negative d: no row; the contact pattern is still found.
    {"beta180_negativeD", "50", "2", "180", "5",
     "0", "0", "±0", "0", "0", "0", "±0", "80%", "0"},
    // No module row: the diameter values are still found.
    {"mn0p5_noModuleRow", "100", "0.5", "", "5",
     "0", "0", "±0", "0.012", "0", "0", "±0", "80%", "0.011"},
    {"mn12_d120_noModuleRow", "10", "12", "", "6",
     "0", "0", "±0", "0.02", "0", "0", "±0", "70%", "0.011"},
    // An empty number of teeth gives d = 0, the first row.
    {"emptyZ_d0", "", "2", "", "10",
     "0.036", "0.1", "±0.04", "0.08", "0.14", "0.045", "±0.036", "30%", "0.028"},
    // A typed grade that begins with 7 reads 7.
    {"typedGrade7abc", "20", "3", "0", "7abc",
     "0.011", "0.036", "±0.014", "0.028", "0.05", "0.02", "±0.013", "60%", "0.018"},
    {"d300_mn12", "25", "12", "0", "7",
     "0.022", "0.09", "±0.025", "0.036", "0.1", "0.036", "±0.022", "60%", "0.022"},
    // fi'' not held for d 800-1600 with mn above 3.5: the empty text.
    {"d1000_mn5_fiNotHeld", "200", "5", "0", "7",
     "0.028", "0.08", "±0.022", "0.056", "0.112", "", "±0.02", "60%", "0.045"},
    {"d1600_mn16", "100", "16", "0", "5",
     "0.015", "0.045", "±0.013", "0.025", "0.063", "", "±0.011", "80%", "0.028"},
    {"d1200_mn3", "400", "3", "0", "9",
     "0.056", "0.112", "±0.04", "0.112", "0.16", "0.05", "±0.036", "40%", "0.071"},
    {"dAbove1600", "1000", "2", "0", "8",
     "0", "0", "±0", "0", "0", "0", "±0", "50%", "0"},
    // Numbers beyond the double range put d in no row; nothing shows inf or nan.
    {"hugeModule", "0", "1e999", "0", "8",
     "0", "0", "±0", "0", "0", "0", "±0", "50%", "0"},
    {"hugeTeeth", "1e999", "2", "0", "8",
     "0", "0", "±0", "0", "0", "0", "±0", "50%", "0"},
    {"hugeHelixAngle", "50", "2", "1e999", "8",
     "0", "0", "±0", "0", "0", "0", "±0", "50%", "0"},
    // 90 degrees: the short-pi cosine is tiny but not 0, so d lies far above 1600.
    {"beta90_dAboveEveryRow", "50", "2", "90", "5",
     "0", "0", "±0", "0", "0", "0", "±0", "80%", "0"},
    // Letters read 0: d = 0 lies in the first row, mn = 0 in no module row.
    {"lettersEverywhere", "abc", "xyz", "d", "5",
     "0", "0", "±0", "0.012", "0", "0", "±0", "80%", "0.011"},
};

// gtest builds a fresh fixture for each parameter, so every case starts from a newly shown window.
class Vykclcx1Lookup : public Vykclcx1, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Vykclcx1Lookup, WritesTheRowsOfTheGrade) {
    const LookupCase& c = GetParam();
    inputs(QString::fromUtf8(c.z), QString::fromUtf8(c.mn), QString::fromUtf8(c.beta), QString::fromUtf8(c.grade));
    // Marking every output box before the click lets the test see which boxes Command1 overwrote
    // and which it left alone.
    markBoxes(outputBoxes());
    click(w->Command1);
    EXPECT_EQ(w->Text5->text(), QString::fromUtf8(c.Ff));
    EXPECT_EQ(w->Text6->text(), QString::fromUtf8(c.Fr));
    EXPECT_EQ(w->Text7->text(), QString::fromUtf8(c.fpt));
    EXPECT_EQ(w->Text8->text(), QString::fromUtf8(c.Fw));
    EXPECT_EQ(w->Text9->text(), QString::fromUtf8(c.Fi));
    EXPECT_EQ(w->Text10->text(), QString::fromUtf8(c.fi));
    EXPECT_EQ(w->Text11->text(), QString::fromUtf8(c.fpb));
    EXPECT_EQ(w->Text13->text(), QString::fromUtf8(c.contact));
    EXPECT_EQ(w->Text14->text(), QString::fromUtf8(c.blank));
    EXPECT_EQ(w->Text15->text(), QString::fromUtf8(c.blank));
    // Fβ and ±fa belong to the other buttons.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("marker Text4"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("marker Text12"));
    // Command1 shows no dialog at all, not even for inputs that find no row.
    EXPECT_TRUE(dialogs.transcript.empty());
}

// Each case is reported under its name field instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Cases, Vykclcx1Lookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vykclcx1, Command1WritesInItsOrder) {
    inputs("50", "2.5", "0", "5");
    QStringList order;
    for (QLineEdit* box : outputBoxes()) {
        // textChanged fires only when a box's text actually changes. The boxes start empty and
        // every value written here is non-empty, so each write appears exactly once.
        QObject::connect(box, &QLineEdit::textChanged, [&order, box] { order << box->objectName(); });
    }
    click(w->Command1);
    // Text4 and Text12 do not appear in the order, because Command1 never writes the Fβ or ±fa
    // boxes.
    EXPECT_EQ(order, QStringList({"Text11", "Text6", "Text8", "Text5", "Text7", "Text10", "Text9", "Text13",
                                  "Text14", "Text15"}));
}

TEST_F(Vykclcx1, GradesWithoutAColumnLeaveEveryBoxAsItWas) {
    // The grade texts "", "4", "11", "7.5", "0" and "abc" all find no grade column. The same
    // window is reused across rounds, so the markers are set again at the start of each one.
    for (const char* grade : {"", "4", "11", "7.5", "0", "abc"}) {
        inputs("50", "2.5", "0", QString::fromUtf8(grade));
        markBoxes(outputBoxes());
        click(w->Command1);
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList()) << "Command1, grade " << grade;

        // The queued answer is for the face width prompt that Command3 shows before it checks the
        // grade.
        dialogs.answer(QStringLiteral("40"));
        click(w->Command3);
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList()) << "Command3, grade " << grade;
        // The prompt is still shown: the grade is only matched afterwards.
        EXPECT_EQ(dialogs.transcript, std::vector<Box>({faceWidthBox()})) << grade;
        // Clearing the transcript keeps each round's expectation down to a single prompt.
        dialogs.clear();
    }
}

TEST_F(Vykclcx1, AChosenListItemIsReadLikeATypedGrade) {
    inputs("50", "2.5", "0", "");
    w->Combo1->setCurrentIndex(5);  // "10"
    click(w->Command1);
    // d = 50·2.5 = 125 at grade 10 gives the same ±fpt and contact pattern as the emptyZ_d0 case,
    // because d 0 and d 125 fall in the same first row.
    EXPECT_EQ(w->Text7->text(), QStringLiteral("±0.04"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("30%"));
}

// ---- Command3: tooth alignment tolerance ---------------------------------------

struct FaceWidthCase {
    const char* name;
    const char* grade;
    const char* answer;
    const char* text;
};

// Only the grade and the face width b decide Text4: for grade 5, b 40 gives 0.007, b 100 gives
// 0.01 and b 630 gives 0.022. A b of 630.5 or a negative b falls outside every row and writes 0.
// Answers are read as whole numbers, so " 45 " and "1.2e2" are accepted.
const FaceWidthCase kFaceWidthCases[] = {
    {"b40_grade10", "10", "40", "0.045"},
    {"b40_grade5", "5", "40", "0.007"},
    {"b100_grade5_row40to100", "5", "100", "0.01"},
    {"blanksAroundTheAnswer", "8", " 45 ", "0.025"},
    {"defaultAnswer30", "7", "30", "0.011"},
    {"b200_grade6_is19", "6", "200", "0.019"},
    {"b630_grade5", "5", "630", "0.022"},
    {"b630p5_noRow", "5", "630.5", "0"},
    {"bNegative_noRow", "5", "-1", "0"},
    {"exponent", "9", "1.2e2", "0.05"},
    {"hugeAnswer_noRow", "5", "1e308", "0"},
};

class Vykclcx1FaceWidth : public Vykclcx1, public ::testing::WithParamInterface<FaceWidthCase> {};

TEST_P(Vykclcx1FaceWidth, WritesOnlyTheToothAlignmentTolerance) {
    const FaceWidthCase& c = GetParam();
    // Command3 uses neither z, mn nor the helix angle.
    inputs("abc", "", "90", QString::fromUtf8(c.grade));
    markBoxes(outputBoxes());
    // The answer is queued before the click because the prompt appears during the click itself.
    dialogs.answer(QString::fromUtf8(c.answer));
    click(w->Command3);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({faceWidthBox()}));  // no beep before it
    EXPECT_EQ(w->Text4->text(), QString::fromUtf8(c.text));
    // Only Text4 is written; every other box keeps its marker.
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList({"Text4"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Vykclcx1FaceWidth, ::testing::ValuesIn(kFaceWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer that is not a number as a whole: the incomplete-data warning, and the
// boxes stay as they were. Cancel: nothing more, quietly.
const char* const kNotANumber[] = {"", "   ", "abc", "45mm", "4 5", "1e999", "--3", "."};

TEST_F(Vykclcx1, FaceWidthPromptPolicy) {
    inputs("", "", "", "7");
    markBoxes(outputBoxes());
    // On Cancel the transcript holds only the prompt: no warning appears and no box changes.
    dialogs.cancel();
    click(w->Command3);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({faceWidthBox()}));
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList());

    // The markers are set only once before this loop; they still hold afterwards, which shows that
    // no rejected answer wrote anything.
    for (const char* answer : kNotANumber) {
        dialogs.clear();
        dialogs.answer(QString::fromUtf8(answer));
        click(w->Command3);
        // A rejected answer adds the incomplete-data boxes after the prompt, and the prompt is not
        // shown again in that click.
        EXPECT_EQ(dialogs.transcript, concat({faceWidthBox()}, incompleteDataBoxes())) << '"' << answer << '"';
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList()) << '"' << answer << '"';
    }

    // The window stays usable.
    dialogs.clear();
    dialogs.answer(QStringLiteral("40"));
    click(w->Command3);
    // Grade 7 with b 40 gives 0.011, the same as the default b 30 in the defaultAnswer30 case.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.011"));
}

// ---- Command4: centre distance limit deviation --------------------------------

struct CentreCase {
    const char* name;
    const char* z;
    const char* mn;
    const char* beta;
    const char* grade;
    const char* proposed;  // default text of the prompt
    const char* answer;
    const char* text;      // Text12
};

// When z and mn are empty the proposed default is " 0", and the answer alone sets a. At a = 100,
// grades pair up, 1–2, 3–4, 5–6 and so on, and each pair shows half an IT value; for example
// grades 5 and 6 give 35/2 = 17.5 µm, shown as ±0.0175. The helix angle here is read as a plain
// number, so 180 degrees gives a negative default of "-60", which has no leading blank. A module
// or angle beyond the range of numbers gives an empty default, while the typed answer still works.
const CentreCase kCentreCases[] = {
    // Accepting the default, leading blank included.
    {"acceptDefault60_grade7", "20", "3", "0", "7", " 60", " 60", "±0.023"},
    {"typed60_withoutBlank", "20", "3", "0", "7", " 60", "60", "±0.023"},
    {"default61p25", "49", "1.25", "0", "5", " 61.25", " 61.25", "±0.015"},
    // a = 100, step 80-100: IT4 10, IT6 22, IT7 35, IT8 54, IT9 87.
    {"a100_grade1", "", "", "", "1", " 0", "100", "±0.005"},
    {"a100_grade2", "", "", "", "2", " 0", "100", "±0.005"},
    {"a100_grade3", "", "", "", "3", " 0", "100", "±0.011"},
    {"a100_grade4", "", "", "", "4", " 0", "100", "±0.011"},
    {"a100_grade5", "", "", "", "5", " 0", "100", "±0.0175"},
    {"a100_grade6", "", "", "", "6", " 0", "100", "±0.0175"},
    {"a100_grade7", "", "", "", "7", " 0", "100", "±0.027"},
    {"a100_grade8", "", "", "", "8", " 0", "100", "±0.027"},
    {"a100_grade9", "", "", "", "9", " 0", "100", "±0.0435"},
    {"a100_grade10", "", "", "", "10", " 0", "100", "±0.0435"},
    {"a100_grade11", "", "", "", "11", " 0", "100", "±0.11"},
    {"a100_grade12", "", "", "", "12", " 0", "100", "±0.11"},
    {"a3_grade1", "", "", "", "1", " 0", "3", "±0.0015"},
    {"a0_grade1", "", "", "", "1", " 0", "0", "±0.0015"},
    {"a500_grade7", "", "", "", "7", " 0", "500", "±0.0485"},
    {"a500p001", "", "", "", "7", " 0", "500.001", "±0"},
    {"aNegative", "", "", "", "7", " 0", "-1", "±0"},
    {"a5_grade11_tenTimesIT6", "", "", "", "11", " 0", "5", "±0.04"},
    {"a5_grade12_tenTimesIT6", "", "", "", "12", " 0", "5", "±0.04"},
    {"grade13", "", "", "", "13", " 0", "100", "±0"},
    {"grade0", "", "", "", "0", " 0", "100", "±0"},
    {"gradeEmpty", "", "", "", "", " 0", "100", "±0"},
    {"grade7p5", "", "", "", "7.5", " 0", "100", "±0"},
    // The helix angle is read as a plain number: 180 degrees gives a negative d.
    {"beta180_negativeDefault", "20", "3", "180", "7", "-60", "-60", "±0"},
    // A module beyond the range of numbers has no default to propose.
    {"hugeModule_noDefault", "20", "1e999", "0", "7", "", "60", "±0.023"},
    {"hugeHelixAngle_noDefault", "20", "3", "1e999", "7", "", "60", "±0.023"},
    {"gradeBeyondRange", "20", "3", "0", "1e999", " 60", " 60", "±0"},
    {"hugeAnswer_noStep", "20", "3", "0", "7", " 60", "1e308", "±0"},
};

class Vykclcx1Centre : public Vykclcx1, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(Vykclcx1Centre, WritesOnlyTheCentreDistanceDeviation) {
    const CentreCase& c = GetParam();
    inputs(QString::fromUtf8(c.z), QString::fromUtf8(c.mn), QString::fromUtf8(c.beta), QString::fromUtf8(c.grade));
    markBoxes(outputBoxes());
    dialogs.answer(QString::fromUtf8(c.answer));
    click(w->Command4);
    // Exactly one prompt is expected, carrying the case's default, because every answer in the
    // table is accepted.
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({centreBox(QString::fromUtf8(c.proposed))}));
    EXPECT_EQ(w->Text12->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList({"Text12"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Vykclcx1Centre, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vykclcx1, CentreDistanceDefaultIgnoresAngleTexts) {
    // Each call clears the transcript and then cancels, so only the prompt is recorded and nothing
    // is written. An empty result means no prompt was shown.
    const auto proposedFor = [&](const QString& beta) {
        inputs("20", "3", beta, "7");
        dialogs.clear();
        dialogs.cancel();
        click(w->Command4);
        return dialogs.transcript.empty() ? QString() : dialogs.transcript.front().proposed;
    };
    // "15d30'" reads 15 by the number reading rule, not 15.5.
    EXPECT_EQ(proposedFor(QStringLiteral("15d30'")), proposedFor(QStringLiteral("15")));
    EXPECT_NE(proposedFor(QStringLiteral("15d30'")), proposedFor(QStringLiteral("15.5")));
    EXPECT_EQ(proposedFor(QStringLiteral("15")), QStringLiteral(" 62.117"));  // 60 / cos 15 deg = 62.1166...
    // 90 degrees: the short-pi cosine is not 0, so the default is a large number.
    const QString at90 = proposedFor(QStringLiteral("90"));
    ASSERT_TRUE(at90.startsWith(QLatin1Char(' ')));
    // The default is read back as a number, leading blank included, to check that it is finite and
    // large rather than inf.
    const double d90 = kernel::readNumber(at90);
    EXPECT_TRUE(std::isfinite(d90));
    EXPECT_GT(d90, 1e9);
}

TEST_F(Vykclcx1, CentreDistancePromptPolicy) {
    inputs("20", "3", "0", "7");
    markBoxes(outputBoxes());
    dialogs.cancel();
    click(w->Command4);
    // 20·3/cos 0 = 60, shown with the leading blank used for positive defaults.
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({centreBox(QStringLiteral(" 60"))}));
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList());

    for (const char* answer : kNotANumber) {
        dialogs.clear();
        dialogs.answer(QString::fromUtf8(answer));
        click(w->Command4);
        EXPECT_EQ(dialogs.transcript, concat({centreBox(QStringLiteral(" 60"))}, incompleteDataBoxes()))
            << '"' << answer << '"';
        EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList()) << '"' << answer << '"';
    }

    dialogs.clear();
    dialogs.answer(QStringLiteral(" 60"));
    click(w->Command4);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("±0.023"));
}

// ---- Independence of the buttons and the OK button --------------------------

TEST_F(Vykclcx1, EachButtonKeepsToItsOwnBoxes) {
    // Grade 5 is used throughout: face width 40 gives 0.007, a = 100 gives ±0.0175, and d = 50·2.5
    // = 125 gives ±0.006, each written only to its own box.
    inputs("50", "2.5", "0", "5");
    dialogs.answer(QStringLiteral("40"));
    click(w->Command3);
    dialogs.answer(QStringLiteral("100"));
    click(w->Command4);
    click(w->Command1);
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.007"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("±0.0175"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("±0.006"));

    // Another grade: Command1 rewrites its own boxes only.
    type(w->Combo1, QStringLiteral("10"));
    // Only Command1 is clicked again, so Text4 and Text12 keep values computed for grade 5 even
    // though the combo now reads 10.
    click(w->Command1);
    EXPECT_EQ(w->Text7->text(), QStringLiteral("±0.04"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0.007"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("±0.0175"));
}

TEST_F(Vykclcx1, OkUnloadsAndTheWindowComesBackEmpty) {
    inputs("50", "2.5", "0", "5");
    click(w->Command1);
    ASSERT_EQ(w->Text7->text(), QStringLiteral("±0.006"));
    // Command2 unloads the window; the show call that follows loads a new one, and no typed or
    // computed text carries over.
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykclcx1>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text7->text(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QString());
}

}  // namespace
