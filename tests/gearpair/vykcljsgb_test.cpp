// The GB/T 10095-2001 gear pair window: its design, the worked pair box by box,
// the backlash-based deviations by grade, the early path without "外齿轮", the
// contact ratio stop, the span number options and the fault policy.
#include "gearpair/forms/vykcljsgb.h"
#include "form_test.h"
#include "gearpair/forms/measurement_prompts.h"
#include "pair_prompts.h"
#include "platform/captionfit.h"
#include "platform/vbunits.h"

#include <map>

using namespace platform;
using namespace testing_support;

namespace {

// One design as UTF-8 text, typed into the boxes as it stands, so empty, signed, huge or
// non-numeric entries can be tried; b defaults to "20", so a seven-value initializer leaves the
// face width at 20.
struct Pair {
    const char* z1;
    const char* z2;
    const char* mn;
    const char* alphaN;
    const char* beta;
    const char* a;
    const char* grade;
    const char* b = "20";
};

// Teeth 20 and 40, module 2, pressure angle 20, helix 0, centre distance 60, grade 8; 60 equals
// (20 + 40) * 2 / 2, and the reference diameters come out as 20 * 2 = 40 and 40 * 2 = 80 in Text10
// and Text11.
const Pair kWorked{"20", "40", "2", "20", "0", "60", "8"};

// Takes the list by value and sorts the copy, so comparisons of written box names ignore the order
// in which they were written.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

class Vykcljsgb : public WindowTest<vykcljsgb> {
protected:
    // Fills every design box in a fixed order; the grade is typed into Combo1 as text, so grades
    // missing from its list, such as "13" or "07", reach the calculation.
    void inputs(const Pair& p) {
        type(w->Text1, QString::fromUtf8(p.z1));
        type(w->Text2, QString::fromUtf8(p.z2));
        type(w->Text3, QString::fromUtf8(p.mn));
        type(w->Text4, QString::fromUtf8(p.alphaN));
        type(w->Text5, QString::fromUtf8(p.beta));
        type(w->Text8, QString::fromUtf8(p.a));
        type(w->Combo1, QString::fromUtf8(p.grade));
        type(w->Text6, QString::fromUtf8(p.b));
    }

    // Every result box of the frame, by name.
    std::vector<QLineEdit*> resultBoxes() const {
        // Holds Frame4's QLineEdit descendants in the order findChildren returns them, which
        // searches recursively by default.
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : w->Frame4->findChildren<QLineEdit*>()) boxes.push_back(box);
        return boxes;
    }
    // The names of the result boxes written since they were marked, sorted.
    QStringList writtenResults() const { return sorted(writtenBoxes(resultBoxes())); }
    // Looks a result box up by object name.
    QString text(const char* name) const { return w->find<QLineEdit>(name)->text(); }

    // The Base palette colour is what the span number options change on Text46 and Text47.
    static QColor base(QLineEdit* box) { return box->palette().color(QPalette::Base); }
};

}  // namespace

// ---- Design -----------------------------------------------------------------

TEST_F(Vykcljsgb, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("齿轮副计算（GB/10095.1-2001 idt ISO 1328:1997）"));
    // A std::map keyed by object name, so controls are checked in name order and a failure names
    // the control.
    const std::map<QString, QString> captions = {
        {"Frame1", "提供数据"}, {"Frame2", "齿轮选择"}, {"Frame3", "跨齿数"}, {"Frame4", "计算结果"},
        {"Option1", "外齿轮"}, {"Option2", "内齿轮"}, {"Option4", "计算跨齿数"}, {"Option5", "自选跨齿数"},
        {"Command1", "开始计算"}, {"Command2", "OK"},
        {"Label1", "齿数Z1："}, {"Label44", "齿数Z2："}, {"Label2", "法向模数mn:"}, {"Label3", "齿形角an："},
        {"Label4", "螺旋角β："}, {"Label5", "齿顶高系数han："}, {"Label6", "径向间隙系数can："},
        {"Label7", "最小中心距ai："}, {"Label8", "齿轮精度等级："}, {"Label45", "齿宽B："},
        {"Label9", "齿轮1"}, {"Label10", "齿轮2"}, {"Label46", "最小侧隙jbnmin："},
        {"Label11", "分度圆直径d："}, {"Label12", "变位系数Xn："}, {"Label13", "齿顶高ha："},
        {"Label14", "齿根高hf："}, {"Label15", "全齿高h："}, {"Label16", "齿顶圆直径da："},
        {"Label17", "齿根圆直径df："}, {"Label18", "基圆直径db："}, {"Label19", "基圆螺旋角Bb："},
        {"Label20", "渐开线起始圆直径："}, {"Label21", "起始角："}, {"Label22", "端面重合度ea："},
        {"Label23", "轴面重合度eb："}, {"Label24", "重合度e："}, {"Label25", "滑动率n："},
        {"Label26", "分度圆弧齿厚Sn："}, {"Label27", "上偏差："}, {"Label28", "下偏差："},
        {"Label29", "跨齿数k："}, {"Label30", "公法线长Wk："}, {"Label31", "上偏差："}, {"Label32", "下偏差："},
        {"Label33", "量棒直径dp："}, {"Label34", "跨棒距Mk："}, {"Label35", "上偏差："}, {"Label36", "下偏差："},
        {"Label37", "齿          厚        测        量"}, {"Label38", "齿 轮 精 度"},
        {"Label39", "精度等级："}, {"Label40", "齿距累积总公差Fp："}, {"Label47", "单个齿距累积总公差±fpt："},
        {"Label42", "齿廓总公差Fα："}, {"Label43", "螺旋线总公差Fβ："}, {"Label41", "齿圈径向跳动公差Fr："},
    };
    for (const auto& [name, caption] : captions) {
        QWidget* c = w->control(name);
        // ASSERT stops the test on a missing control before textOf would be handed a null pointer.
        ASSERT_NE(c, nullptr) << name.toStdString();
        EXPECT_EQ(textOf(c), caption) << name.toStdString();
    }
    // At start neither gear type is chosen, while the computed span number option is.
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option5->isChecked());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("8"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->Combo5->currentText(), QStringLiteral("0.25"));
    // Reads every entry by index, so the comparisons below check the order of the items as well as
    // their texts.
    const auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(items(w->Combo1), QStringList({"4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(items(w->Combo4), QStringList({"1", "0.8"}));
    EXPECT_EQ(items(w->Combo5), QStringList({"0.25", "0.5"}));
    // Every result box starts empty; the count of 58 also pins down which boxes writtenResults can
    // report.
    for (QLineEdit* box : resultBoxes()) EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(resultBoxes().size(), 58u);
    // Boxes that hold one value for the pair span both columns.
    EXPECT_EQ(w->Text7->width(), w->Text18->width());
    // Wider than two single-column boxes, so it covers both gear columns.
    EXPECT_GT(w->Text7->width(), 2 * w->Text10->width());
    EXPECT_EQ(w->Label47->font().pointSizeF(), 7.5);
    EXPECT_EQ(w->Label37->font().pointSizeF(), 10.5);
    EXPECT_EQ(w->Label38->font().pointSizeF(), 10.5);
    EXPECT_EQ(w->Text46->palette().color(QPalette::Text), vbColor(0x80000006u));
    EXPECT_FALSE(w->Image1->pixmap().isNull());
    // An empty list means no caption of the window is cut off by its control.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// ---- The worked pair ----------------------------------------------------------

TEST_F(Vykcljsgb, WorkedPairBoxByBox) {
    inputs(kWorked);
    click(w->Option1);
    // Answers are queued in the order prompts appear: "0" goes to the profile-shift prompt,
    // "3.464" to the pin prompt.
    dialogs.answer(QStringLiteral("0"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    // The run shows exactly these two prompts and no warning.
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({shiftPrompt("0"), pinPrompt("3.464")}));
    // Worked values with the default han 1 and can 0.25: ha = 1 * 2 = 2, hf = 1.25 * 2 = 2.5, h =
    // 4.5, da = 40 + 4 = 44, df = 40 - 5 = 35, db = 40 * cos 20° = 37.588, and with no shift Sn =
    // π * 2 / 2 = 3.142; Text36 is Text32 plus Text34, 1.635 + 0.
    const std::map<const char*, const char*> want = {
        {"Text7", "0.1"},      {"Text10", "40"},      {"Text11", "80"},      {"Text24", "37.588"},
        {"Text25", "75.175"},  {"Text26", "0"},       {"Text12", "0"},       {"Text13", "0"},
        {"Text14", "2"},       {"Text15", "2"},       {"Text16", "2.5"},     {"Text17", "2.5"},
        {"Text18", "4.5"},     {"Text20", "44"},      {"Text21", "84"},      {"Text22", "35"},
        {"Text23", "75"},      {"Text32", "1.635"},   {"Text34", "0"},       {"Text36", "1.635"},
        {"Text38", "4.258"},   {"Text39", "1.518"},   {"Text46", "3"},       {"Text47", "5"},
        {"Text48", "15.321"},  {"Text49", "27.69"},   {"Text40", "3.142"},   {"Text41", "3.142"},
        {"Text54", "3.464"},   {"Text56", "44.807"},  {"Text57", "84.872"},  {"Text42", "-0.053"},
        {"Text43", "-0.053"},  {"Text44", "-0.136"},  {"Text45", "-0.139"},  {"Text50", "-0.05"},
        {"Text51", "-0.05"},   {"Text52", "-0.128"},  {"Text53", "-0.13"},   {"Text58", "-0.12"},
        {"Text60", "-0.308"},  {"Text59", "-0.13"},   {"Text61", "-0.34"},   {"Text9", " 8  GB10095-2001"},
        {"Text27", "0.041"},   {"Text33", "0.052"},   {"Text35", "±0.014"},  {"Text37", "±0.015"},
        {"Text55", "0.015"},   {"Text62", "0.017"},   {"Text19", "0.032"},   {"Text65", "0.042"},
        {"Text63", ""},        {"Text64", ""},
    };
    for (const auto& [box, value] : want) EXPECT_EQ(text(box), QString::fromUtf8(value)) << box;
    // The start of active profile, just above the base circle of each gear, to the
    // last digit shown: diameters in Text28 / Text29, roll angles in degrees in
    // Text30 / Text31.
    EXPECT_EQ(text("Text28"), QStringLiteral(" 37.756"));
    EXPECT_EQ(text("Text29"), QStringLiteral(" 77.34"));
    EXPECT_EQ(text("Text30"), QStringLiteral(" 5.432"));
    EXPECT_EQ(text("Text31"), QStringLiteral(" 13.848"));
}

TEST_F(Vykcljsgb, WorkedPairWritesItsBoxesInOrder) {
    inputs(kWorked);
    click(w->Option1);
    // Marking comes before the connections, so the order list records only writes made by the
    // calculation.
    markBoxes(resultBoxes());
    QStringList order;
    for (QLineEdit* box : resultBoxes())
        QObject::connect(box, &QLineEdit::textChanged, [&order, box] { order << box->objectName(); });
    dialogs.answer(QStringLiteral("0"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(order, QStringList({
                         "Text7",                                                        // backlash
                         "Text10", "Text11", "Text24", "Text25", "Text26",               // before the prompt
                         "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
                         "Text20", "Text21", "Text22", "Text23",                         // before the check
                         "Text32", "Text34", "Text36", "Text38", "Text39",               // after it
                         "Text46", "Text47", "Text48", "Text49", "Text40", "Text41",      // measurement
                         "Text56", "Text54", "Text57",                                   // over pins
                         "Text42", "Text43", "Text44", "Text45", "Text50", "Text52", "Text51", "Text53",
                         "Text58", "Text60", "Text59", "Text61",                         // over-pins deviations
                         "Text28", "Text29", "Text30", "Text31",                         // active profile
                         "Text9", "Text27", "Text33", "Text35", "Text37", "Text55", "Text62", "Text19",
                         "Text65",                                                       // accuracy
                     }));
}

TEST_F(Vykcljsgb, EachGearTakesTheOddToothFactorOfItsOwnTeeth) {
    // 17 teeth are odd: the over-pins deviations of that gear carry cos(90°/17)
    // (without it they would read -0.11 and -0.293 with the 24-tooth pair), the
    // even gear none, whichever place the odd gear takes.
    struct Case {
        const char* z1;
        const char* z2;
        const char* a;
        const char* eyns1;
        const char* eyni1;
        const char* eyns2;
        const char* eyni2;
    };
    const Case cases[] = {
        {"17", "24", "41", "-0.109", "-0.292", "-0.115", "-0.308"},
        {"24", "17", "41", "-0.115", "-0.308", "-0.109", "-0.292"},
        {"17", "22", "39", "-0.109", "-0.291", "-0.113", "-0.303"},
    };
    click(w->Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z1 << "/" << c.z2);
        inputs({c.z1, c.z2, "2", "20", "0", c.a, "8"});
        // Clearing before each run keeps only that run's boxes in the transcript, and the two
        // answers are queued anew for it.
        dialogs.clear();
        dialogs.answer(QStringLiteral("0"));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, std::vector<Box>({shiftPrompt("0"), pinPrompt("3.464")}));
        EXPECT_EQ(text("Text58"), QString::fromUtf8(c.eyns1));
        EXPECT_EQ(text("Text60"), QString::fromUtf8(c.eyni1));
        EXPECT_EQ(text("Text59"), QString::fromUtf8(c.eyns2));
        EXPECT_EQ(text("Text61"), QString::fromUtf8(c.eyni2));
    }
}

TEST_F(Vykcljsgb, DeviationsByGrade) {
    // The worked pair with other grades: br by grade, Fr of each gear by its diameter.
    struct Case {
        const char* grade;
        const char* esni1;
        const char* esni2;
        const char* fr1;
        const char* fr2;
        const char* fpt1;
    };
    const Case cases[] = {
        {"8", "-0.136", "-0.139", "0.032", "0.042", "±0.014"},
        {"10", "-0.101", "-0.114", "0.065", "0.083", "±0.028"},
        {"11", "-0.12", "-0.139", "0.092", "0.118", "±0.04"},
        {"3", "-0.053", "-0.053", "", "", "±0.0025"},
        {"12", "-0.148", "-0.175", "0.13", "0.167", "±0.056"},
        {"13", "-0.053", "-0.053", "", "", "±"},
        {"07", "-0.119", "-0.12", "0.023", "0.029", "±0.01"},
    };
    click(w->Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        inputs({"20", "40", "2", "20", "0", "60", c.grade});
        // The transcript is not checked in this loop, so it is not cleared between grades.
        dialogs.answer(QStringLiteral("0"));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(text("Text42"), QStringLiteral("-0.053"));
        EXPECT_EQ(text("Text44"), QString::fromUtf8(c.esni1));
        EXPECT_EQ(text("Text45"), QString::fromUtf8(c.esni2));
        EXPECT_EQ(text("Text19"), QString::fromUtf8(c.fr1));
        EXPECT_EQ(text("Text65"), QString::fromUtf8(c.fr2));
        EXPECT_EQ(text("Text35"), QString::fromUtf8(c.fpt1));
    }
}

// ---- Early path, stops and bad input --------------------------------------------

TEST_F(Vykcljsgb, WithoutExternalPairOnlyTheAccuracyBoxesAreWritten) {
    // A null option means no gear type is clicked; the window's state carries over from case to
    // case, so the third case runs with Option2 already checked.
    struct Case {
        const char* what;
        QRadioButton* option;
        const char* grade;
        const char* fp;
        const char* fpt;
        const char* fr;
    };
    // The pointers are read from w when the array is built, inside the test body, after the
    // fixture has made the window.
    const Case cases[] = {
        {"neither", nullptr, "8", "0", "±0", "0"},
        {"internal pair", w->Option2, "8", "0", "±0", "0"},
        {"typed grade 13", w->Option2, "13", "", "±", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.option) click(c.option);
        inputs({"20", "40", "2", "20", "0", "60", c.grade});
        markBoxes(resultBoxes());
        dialogs.clear();
        click(w->Command1);
        // On this path no prompt of any kind appears.
        EXPECT_TRUE(dialogs.transcript.empty());
        EXPECT_EQ(writtenResults(), sorted({"Text9", "Text27", "Text33", "Text35", "Text37", "Text55", "Text62",
                                          "Text19", "Text65"}));
        // Text9 is built as a space, the grade as typed and "  GB10095-2001".
        EXPECT_EQ(text("Text9"), QStringLiteral(" ") + QString::fromUtf8(c.grade) + QStringLiteral("  GB10095-2001"));
        // Grade 8 gives 0 here, where the full external-gear run gives 0.041 and the like.
        for (const char* box : {"Text27", "Text33", "Text55", "Text62"}) EXPECT_EQ(text(box), QString::fromUtf8(c.fp));
        for (const char* box : {"Text35", "Text37"}) EXPECT_EQ(text(box), QString::fromUtf8(c.fpt));
        for (const char* box : {"Text19", "Text65"}) EXPECT_EQ(text(box), QString::fromUtf8(c.fr));
    }
}

TEST_F(Vykcljsgb, ContactRatioStopWritesSeventeenBoxes) {
    // Few teeth and a low addendum: the transverse contact ratio stays below 1.1.
    inputs({"8", "8", "2", "20", "0", "16", "8"});
    type(w->Combo4, QStringLiteral("0.8"));
    click(w->Option1);
    markBoxes(resultBoxes());
    dialogs.answer(QStringLiteral("0"));
    click(w->Command1);
    // The beep and critical warning follow the shift prompt, and no pin prompt is shown.
    EXPECT_EQ(dialogs.transcript,
              std::vector<Box>({shiftPrompt("0"), beep(),
                                message(QStringLiteral("计算检验重合度ea<=1.1,故此设计输入参数不合理"),
                                        QStringLiteral("警告"), Icon::Critical)}));
    // These are exactly the seventeen boxes written before the contact ratio check in the worked
    // order.
    EXPECT_EQ(writtenResults(), sorted({"Text7", "Text10", "Text11", "Text24", "Text25", "Text26", "Text12", "Text13",
                                      "Text14", "Text15", "Text16", "Text17", "Text18", "Text20", "Text21",
                                      "Text22", "Text23"}));
}

TEST_F(Vykcljsgb, GradeThatIsNoNumberWarnsBeforeAnyBox) {
    click(w->Option1);
    // An empty grade, letters, and a digit followed by a non-digit all give the incomplete-data
    // boxes and leave every result box unwritten.
    for (const char* grade : {"", "ab", "8级"}) {
        SCOPED_TRACE(grade);
        inputs({"20", "40", "2", "20", "0", "60", grade});
        markBoxes(resultBoxes());
        dialogs.clear();
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes());
        EXPECT_EQ(writtenResults(), QStringList());
    }
    // Only the last two characters count: "7 08" reads as grade 8.
    inputs({"20", "40", "2", "20", "0", "60", "7 08"});
    dialogs.clear();
    dialogs.answer(QStringLiteral("0"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(text("Text9"), QStringLiteral(" 8  GB10095-2001"));
}

// A value the arithmetic cannot use stops the calculation where it arises:
// the boxes written before it keep their new texts, no later box is written
// and no later prompt is shown.
TEST_F(Vykcljsgb, InputThatCannotBeComputedStopsWithTheFaultReport) {
    struct Case {
        const char* what;
        Pair pair;
        // A null entry cancels the prompt at that place instead of answering it.
        std::vector<const char*> answers;  // the prompts the calculation shows, answered
        QStringList written;
    };
    // Lists are sorted before the comparison, so their order here does not matter.
    const QStringList throughBaseCircles = {"Text7", "Text10", "Text11", "Text24", "Text25", "Text26"};
    const QStringList measured = {"Text7",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
                                  "Text17", "Text18", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25",
                                  "Text26", "Text32", "Text34", "Text36", "Text38", "Text39", "Text40", "Text41",
                                  "Text46", "Text47", "Text48", "Text49"};
    // Each longer list extends the one before it; even withDeviations lacks Text58 to Text61, the
    // over-pins deviations.
    QStringList withPins = measured;
    withPins << "Text54" << "Text56" << "Text57";
    QStringList withDeviations = withPins;
    withDeviations << "Text42" << "Text43" << "Text44" << "Text45" << "Text50" << "Text51" << "Text52" << "Text53";
    const Case cases[] = {
        // The pressure angle reads 0: the virtual numbers of teeth divide by inv(an) = 0.
        {"empty window", {"", "", "", "", "", "", "8", ""}, {}, {"Text7", "Text10", "Text11"}},
        {"no pressure angle", {"20", "40", "2", "0", "0", "60", "8"}, {}, {"Text7", "Text10", "Text11"}},
        // y = (a - a0) / mn divides by 0 before the profile shift is proposed.
        {"no module", {"20", "40", "0", "20", "0", "60", "8"}, {}, throughBaseCircles},
        {"empty module", {"20", "40", "", "20", "0", "60", "8"}, {}, throughBaseCircles},
        {"no centre distance", {"20", "40", "2", "20", "0", "", "8"}, {}, throughBaseCircles},
        {"huge module", {"20", "40", "1E400", "20", "0", "60", "8"}, {}, {}},
        // A helix angle of 90 degrees stops before any box.
        {"right-angle helix", {"20", "40", "2", "20", "90", "60", "8"}, {}, {}},
        {"right-angle helix as angle text", {"20", "40", "2", "20", "-90d", "60", "8"}, {}, {}},
        {"right-angle pressure angle", {"20", "40", "2", "90", "0", "60", "8"}, {}, {}},
        // Pins of 0: inv(aM) is below 0 on gear 1.
        {"pin prompt cancelled", {"20", "40", "2", "20", "0", "60", "8"}, {"0", nullptr}, measured},
        // A 54 mm pin: the pin angle of gear 1 solved again in double precision
        // settles far beyond 90 degrees, before any over-pins deviation is shown.
        {"pin far too large", {"20", "40", "2", "20", "0", "60", "8"}, {"0", "54"}, withDeviations},
    };
    click(w->Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputs(c.pair);
        markBoxes(resultBoxes());
        dialogs.clear();
        // Drops answers a previous case left unused, so each case starts with only its own queued
        // answers.
        dialogs.forgetAnswers();
        for (const char* a : c.answers) {
            if (a)
                dialogs.answer(QString::fromUtf8(a));
            else
                dialogs.cancel();
        }
        click(w->Command1);
        // Guards the tail slice below: at least two boxes must exist before taking the last two.
        ASSERT_GE(dialogs.transcript.size(), 2u);
        const std::vector<Box> tail(dialogs.transcript.end() - 2, dialogs.transcript.end());
        EXPECT_EQ(tail, faultReportBoxes());
        // Counting the input prompts against the answers proves each queued answer was used by one
        // prompt and no further prompt came after the fault.
        const auto prompts = std::count_if(dialogs.transcript.begin(), dialogs.transcript.end(),
                                           [](const Box& b) { return b.kind == Box::Kind::Input; });
        EXPECT_EQ(prompts, static_cast<std::ptrdiff_t>(c.answers.size()));
        EXPECT_EQ(writtenResults(), sorted(c.written));
        // Even where a run stops, no box it wrote shows NaN or infinity.
        EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
    }
}

TEST_F(Vykcljsgb, NoInputShowsNanOrInfinity) {
    // Odd designs and answers: each run ends (done, stopped or refused), and no
    // box shows a value that is not a number.
    struct Case {
        const char* what;
        Pair pair;
        const char* shift;
        const char* pin;
        // Null span numbers mean the computed span option is used for that case.
        const char* k1 = nullptr;
        const char* k2 = nullptr;
    };
    const Case cases[] = {
        {"right-angle helix", {"20", "40", "2", "20", "90", "60", "8"}, "0", "3.464"},
        {"right-angle pressure angle", {"20", "40", "2", "90", "0", "60", "8"}, "0", "3.464"},
        {"no pressure angle", {"20", "40", "2", "0", "0", "60", "8"}, "0", "3.464"},
        {"negative module", {"20", "40", "-2", "20", "0", "60", "8"}, "0", "3.464"},
        {"negative teeth", {"-20", "40", "2", "20", "0", "60", "8"}, "0", "3.464"},
        {"a million teeth", {"1E6", "1E6", "2", "20", "0", "2E6", "8"}, "0", "3.464"},
        {"huge profile shift", {"20", "40", "2", "20", "0", "60", "8"}, "1E10", "3.464"},
        {"negative pin", {"20", "40", "2", "20", "0", "60", "8"}, "0", "-5"},
        {"huge pin", {"20", "40", "2", "20", "0", "60", "8"}, "0", "1E300"},
        {"huge typed span", {"20", "40", "2", "20", "0", "60", "8"}, "0", "3.464", "1E300", "1E308"},
        {"negative typed span", {"20", "40", "2", "20", "0", "60", "8"}, "0", "3.464", "-3", "-1E5"},
        {"angle texts", {"20", "40", "2", "20d30'", "15d", "63", "8"}, "0", "3.464"},
    };
    click(w->Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clicking Option4 when no span is typed undoes Option5 from an earlier case.
        click(c.k1 ? w->Option5 : w->Option4);
        inputs(c.pair);
        if (c.k1) {
            type(w->Text46, QString::fromUtf8(c.k1));
            type(w->Text47, QString::fromUtf8(c.k2));
        }
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(QString::fromUtf8(c.shift));
        dialogs.answer(QString::fromUtf8(c.pin));
        click(w->Command1);
        EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
    }
}

// ---- Span number options -----------------------------------------------------

TEST_F(Vykcljsgb, SpanOptionsColourTheSpanBoxes) {
    // The two expected colours come from the shared constants through vbColor, so they follow any
    // change to those constants.
    const QColor window = vbColor(gearpair::kComputedSpanColour);
    const QColor orange = vbColor(gearpair::kTypedSpanColour);
    EXPECT_EQ(base(w->Text46), window);
    // Option5 and Option4 exclude each other, and both span boxes change colour together.
    click(w->Option5);
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(base(w->Text46), orange);
    EXPECT_EQ(base(w->Text47), orange);
    click(w->Option4);
    EXPECT_FALSE(w->Option5->isChecked());
    EXPECT_EQ(base(w->Text46), window);
    EXPECT_EQ(base(w->Text47), window);
}

TEST_F(Vykcljsgb, TypedSpanNumbersAreUsedAndTheBoxesTurnBack) {
    struct Case {
        const char* k1;
        const char* k2;
        bool notice;
        const char* shown1;
        const char* shown2;
        const char* wk1;
    };
    // Typed spans 3 and 4 give Wk 15.321 and 21.225, which differ by one base pitch π * 2 * cos
    // 20° = 5.904; a span of 0 gives 15.321 - 3 * 5.904 = -2.392; "4.0" is shown as 4 and an empty
    // box as 0.
    const Case cases[] = {
        {"3", "4", false, "3", "4", "15.321"},
        {"3", "", true, "3", "0", "15.321"},
        {"", "", true, "0", "0", "-2.392"},
        {"4.0", "5", false, "4", "5", "21.225"},
    };
    click(w->Option1);
    inputs(kWorked);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k1 << "/" << c.k2);
        // Option5 is clicked again each case because the boxes turn back to the computed colour
        // after every run.
        click(w->Option5);
        type(w->Text46, QString::fromUtf8(c.k1));
        type(w->Text47, QString::fromUtf8(c.k2));
        dialogs.clear();
        dialogs.answer(QStringLiteral("0"));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        std::vector<Box> want = {shiftPrompt("0")};
        // An empty span box brings a beep and a notice between the shift prompt and the pin
        // prompt; the run then goes on.
        if (c.notice) {
            want.push_back(beep());
            want.push_back(message(QStringLiteral("请输入自选跨齿数"), QStringLiteral("请注意"), Icon::Information));
        }
        want.push_back(pinPrompt("3.464"));
        EXPECT_EQ(dialogs.transcript, want);
        // After the run the typed option stays chosen although both boxes show the computed colour
        // again.
        EXPECT_TRUE(w->Option5->isChecked());
        EXPECT_EQ(base(w->Text46), vbColor(gearpair::kComputedSpanColour));
        EXPECT_EQ(base(w->Text47), vbColor(gearpair::kComputedSpanColour));
        EXPECT_EQ(text("Text46"), QString::fromUtf8(c.shown1));
        EXPECT_EQ(text("Text47"), QString::fromUtf8(c.shown2));
        EXPECT_EQ(text("Text48"), QString::fromUtf8(c.wk1));
    }
}

TEST_F(Vykcljsgb, OkUnloadsAndTheNextShowingStartsAfresh) {
    click(w->Option1);
    click(w->Option5);
    type(w->Text46, QStringLiteral("3"));
    type(w->Combo1, QStringLiteral("5"));
    // Command2 unloads the window; the next showing comes back with its design defaults, not the
    // choices made before unloading.
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykcljsgb>();
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option5->isChecked());
    EXPECT_EQ(w->Text46->text(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("8"));
    EXPECT_EQ(base(w->Text46), vbColor(gearpair::kComputedSpanColour));
}

TEST_F(Vykcljsgb, GearBeyondTheRunoutTableHasNoRunout) {
    // d2 = 300 * 2 = 600 mm lies in no row: Fr2 = 0, so Tsn2 = 2 tan(an) * br
    // and Esni2 = -0.0993 - 0.0798.
    click(w->Option1);
    // Centre distance 320 = (20 + 300) * 2 / 2; gear 1 keeps d1 = 40, so Fr1 stays 0.032 as in the
    // worked pair.
    inputs({"20", "300", "2", "20", "0", "320", "8"});
    dialogs.answer(QStringLiteral("0"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(text("Text65"), QStringLiteral("0"));
    EXPECT_EQ(text("Text45"), QStringLiteral("-0.179"));
    // With Fr2 at 0 the single pitch box of gear 2 also shows only "±0".
    EXPECT_EQ(text("Text37"), QStringLiteral("±0"));
    EXPECT_EQ(text("Text19"), QStringLiteral("0.032"));
}
