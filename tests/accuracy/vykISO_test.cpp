// The ISO 1328 lookup window: its design, the lookup of every table keyed by
// diameter and module, and the helix lookup with its face width prompt, all
// through the window's controls with the scripted dialogs.
#include "accuracy/forms/vykISO.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <array>
#include <optional>
#include <vector>

using namespace platform;
using namespace testing_support;

namespace {

// Text and title the face width input box must show.
const QString kPrompt = QStringLiteral("请输入齿轮的有效齿宽：");
const QString kPromptTitle = QStringLiteral("有效齿宽");

// What a helix click with an accepted or cancelled answer must produce: a beep, then the input
// box. The third argument stays "30" whatever answer is queued, so it is part of how the box is
// shown, not the answer.
std::vector<Box> promptOnly() { return {beep(), input(kPrompt, kPromptTitle, QStringLiteral("30"))}; }
// The prompt followed by the incomplete-data warning, for answers that cannot be read as a face
// width.
std::vector<Box> promptAndWarning() { return concat(promptOnly(), incompleteDataBoxes()); }

// Expected texts contain non-ASCII characters such as ± and β, so they are built from UTF-8.
QString u(const char* text) { return QString::fromUtf8(text); }

// Fixture over the window under test, reached through w.
class VykISO : public WindowTest<vykISO> {
protected:
    // The window forms the diameter from these inputs. 40 teeth and mn 2.5 give d 100, and a helix
    // angle of 8.5 lifts 20 × 1 to about 20.22.
    void enter(const char* z, const char* mn, const char* beta, const char* grade) {
        type(w->Text1, u(z));
        type(w->Text2, u(mn));
        type(w->Text9, u(beta));
        type(w->Combo1, u(grade));
    }

    // The ten boxes of Command1, in the order it writes them.
    std::vector<QLineEdit*> lookupBoxes() const {
        // Command1 writes these boxes in this order, and LookupCase::boxes follows it.
        return {w->Text3, w->Text11, w->Text12, w->Text16, w->Text4,
                w->Text5, w->Text6,  w->Text7,  w->Text8,  w->Text15};
    }
    // Fβ, ffβ and ±fHβ, written only by Command3.
    std::vector<QLineEdit*> helixBoxes() const { return {w->Text10, w->Text13, w->Text14}; }
};

// ---- Design --------------------------------------------------------------------

TEST_F(VykISO, OpensWithItsDesign) {
    // Checks titles, exact captions, layout and empty start state. Captions are compared character
    // by character, so their odd colons and Latin letters are part of the design.
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), u("齿轮中国标准  GB/T 10095-2001 idt ISO 1328:1997"));
    EXPECT_EQ(w->Frame1->title(), u("输入参数"));
    EXPECT_EQ(w->Frame2->title(), u("输出结果"));
    EXPECT_EQ(w->Command3->text(), u("Fβ、ffβ、±fHβ查询"));
    EXPECT_EQ(w->Command1->text(), u("查询其它"));
    EXPECT_EQ(w->Command2->text(), u("OK"));

    struct Caption {
        QLabel* label;
        QWidget* box;
        const char* text;
    };
    // Each caption with the box it labels.
    const Caption captions[] = {
        {w->Label1, w->Text1, "齿数Z："},
        {w->Label2, w->Text2, "法向模数mn："},
        {w->Label3, w->Text9, "螺旋角β："},
        {w->Label4, w->Combo1, "精度等级：："},  // two full-width colons
        {w->Label5, w->Text3, "单个齿距偏差±fpt："},
        {w->Label6, w->Text4, "齿距累积总公差Fp："},
        {w->Label7, w->Text5, "齿廓总公差Fα："},
        {w->Label8, w->Text11, "齿廓形状公差ffa："},         // Latin a
        {w->Label9, w->Text12, "齿廓倾斜极限偏差±fHa:"},     // Latin a, ASCII colon
        {w->Label10, w->Text6, "径向综合总公差F''i："},
        {w->Label11, w->Text7, "一齿径向综合公差f''i："},
        {w->Label12, w->Text8, "齿圈径跳公差Fr："},
        {w->Label13, w->Text16, "接触斑点(占齿宽不小于)："},
        {w->Label14, w->Text15, "精度等级表示："},
        {w->Label15, w->Text10, "螺旋线总公差Fβ："},
        {w->Label16, w->Text13, "螺旋线形状公差ffβ："},
        {w->Label17, w->Text14, "螺旋线倾斜极限偏差±fHβ:"},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(c.label->text(), u(c.text));
        // Each label stands on the row of its box, just to its left, in the same frame.
        EXPECT_EQ(c.label->parentWidget(), c.box->parentWidget()) << c.text;
        // Caption and box are checked to be side by side without overlap, and their vertical
        // extents must meet.
        EXPECT_LT(c.label->geometry().right(), c.box->geometry().left()) << c.text;
        EXPECT_GE(c.label->geometry().bottom(), c.box->geometry().top()) << c.text;
        EXPECT_LE(c.label->geometry().top(), c.box->geometry().bottom()) << c.text;
    }
    // Label9 ends in an ASCII colon, unlike the full-width colons of the others.
    EXPECT_EQ(w->Label9->text().right(1), QStringLiteral(":"));
    // Index 8 is the third letter of ffa.
    EXPECT_EQ(w->Label8->text().at(8), QLatin1Char('a'));  // ffa, not ffα

    for (QLineEdit* b : {w->Text1.data(), w->Text2.data(), w->Text9.data()})
        EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
    for (QLineEdit* b : lookupBoxes()) EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
    for (QLineEdit* b : helixBoxes()) EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
    EXPECT_EQ(w->Combo1->currentText(), QString());
    // The list is filled but nothing is selected, so the grade starts empty.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    // Editable, so grades outside the list such as 3, 7.5 or 1e999 can be typed.
    EXPECT_TRUE(w->Combo1->isEditable());
    QStringList grades;
    for (int i = 0; i < w->Combo1->count(); ++i) grades << w->Combo1->itemText(i);
    // The list offers only 4..12.
    EXPECT_EQ(grades, QStringList({"4", "5", "6", "7", "8", "9", "10", "11", "12"}));

    // The buttons stand in one row between the frames, Command3, Command1, Command2.
    EXPECT_EQ(w->Command3->y(), w->Command1->y());
    EXPECT_EQ(w->Command1->y(), w->Command2->y());
    EXPECT_LT(w->Command3->x(), w->Command1->x());
    EXPECT_LT(w->Command1->x(), w->Command2->x());
    // The buttons lie below Frame1 and above Frame2.
    EXPECT_GT(w->Command1->y(), w->Frame1->geometry().bottom());
    EXPECT_LT(w->Command1->geometry().bottom(), w->Frame2->y());

    // No caption may be cut off at the window's size.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// ---- Command1: every table keyed by diameter and module ---------------------------

// Expected box texts; kAny: any text that is a value (not empty, not "±", not 0).
constexpr const char* kAny = "<value>";

// One Command1 click with its four inputs.
struct LookupCase {
    const char* what;
    const char* z;
    const char* mn;
    const char* beta;
    const char* grade;
    // Text3 ±fpt, Text11 ffα, Text12 ±fHα, Text16, Text4 Fp, Text5 Fα, Text6 F''i,
    // Text7 f''i, Text8 Fr, Text15 designation; nullptr: not checked.
    std::array<const char*, 10> boxes;
};

// Values are mm, µm / 1000. At d 100, mn 2.5, grade 8, Fp 53 µm shows as 0.053 and fpt 17 as
// ±0.017. A grade without a column gives an empty box or a bare "±". Keys in no row give "0" or
// "±0". Grades with no contact text leave Text16 empty, yet the designation is still written.
const LookupCase kLookupCases[] = {
    {"d 100, mn 2.5 in radial module range 1.5-2.5", "40", "2.5", "", "8",
     {"±0.017", "0.017", "±0.014", "35%", "0.053", "0.022", "0.061", "0.019", "0.043",
      " 8  GB10095.1"}},
    {"d 20 and mn 1 on the upper bounds", "20", "1", "0", "5",
     {"±0.0047", "0.0035", "±0.0029", "45%", "0.011", "0.0046", "0.012", "0.0035", "0.009",
      " 5  GB10095.1"}},
    {"grade 12 typed", "20", "1", "0", "12",
     {"±0.053", "0.04", "±0.033", "25%", "0.127", "0.052", nullptr, nullptr, "0.102",
      " 12  GB10095.1"}},
    {"empty grade reads 0", "40", "2.5", "", "",
     {"±0.001", "", "±", "50%", "0.0033", "0.0014", "", "", "", " 0  GB10095.1"}},
    {"grade 3", "40", "2.5", "", "3",
     {kAny, "", "±", "50%", kAny, kAny, "", "", "", " 3  GB10095.1"}},
    {"grade 13", "40", "2.5", "", "13",
     {"±", "", "±", "", "", "", "", "", "", " 13  GB10095.1"}},
    {"typed grade 7.5", "40", "2.5", "", "7.5",
     {"±", "", "±", "", "", "", "", "", "", " 7.5  GB10095.1"}},
    {"typed grade -1", "40", "2.5", "", "-1",
     {"±", "", "±", "", "", "", "", "", "", "-1  GB10095.1"}},
    {"typed grade 07 reads 7", "40", "2.5", "", "07",
     {kAny, kAny, kAny, "35%", kAny, kAny, kAny, kAny, kAny, " 7  GB10095.1"}},
    {"d 3 below every diameter range", "10", "0.3", "", "6",
     {"±0", "0", "±0", "45%", "0", "0", "0", "0", "0", " 6  GB10095.1"}},
    {"d 15: module range 2-3.5, radial module range 2.5-4.0", "5", "3", "0", "5",
     {kAny, kAny, kAny, "45%", kAny, "0.0065", "0.02", "0.01", kAny, " 5  GB10095.1"}},
    {"d 40: module range 3.5-6 of 20-50", "10", "4", "0", "5",
     {kAny, kAny, kAny, "45%", kAny, kAny, kAny, kAny, kAny, " 5  GB10095.1"}},
    {"d 20 with mn 5 has no module row", "4", "5", "", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"beta 90: d far above every row", "40", "2.5", "90", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"empty inputs give d 0", "", "", "", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"diameter overflows the double range", "1e308", "10", "", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"number of teeth beyond the double range", "1e999", "2", "", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"module beyond the double range times 0 teeth", "0", "1e999", "", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"helix angle beyond the double range", "40", "2.5", "1e999", "8",
     {"±0", "0", "±0", "35%", "0", "0", "0", "0", "0", " 8  GB10095.1"}},
    {"huge grade", "40", "2.5", "", "1e300",
     {"±", "", "±", "", "", "", "", "", "", " 1E+300  GB10095.1"}},
};

// Every case reuses the same window, so each click must overwrite what the previous case left.
TEST_F(VykISO, LookupCases) {
    for (const LookupCase& c : kLookupCases) {
        enter(c.z, c.mn, c.beta, c.grade);
        click(w->Command1);
        const auto boxes = lookupBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QString text = boxes[i]->text();
            // No box may show a non-finite number, even for overflowing inputs.
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << c.what;
            if (!c.boxes[i]) continue;
            // Compared by pointer with kAny, not by text. Such entries accept any real value but
            // reject empty, "±", "0" and "±0".
            if (c.boxes[i] == kAny) {
                EXPECT_FALSE(text.isEmpty() || text == u("±") || text == u("0") || text == u("±0"))
                    << c.what << ": " << qPrintable(boxes[i]->objectName()) << " " << qPrintable(text);
            } else {
                EXPECT_EQ(text, u(c.boxes[i])) << c.what << ": " << qPrintable(boxes[i]->objectName());
            }
        }
    }
    // The whole run, twenty clicks, opens no dialog.
    EXPECT_TRUE(dialogs.transcript.empty());  // the lookup shows no box
}

// A grade that overflows the double range shows the dialogs faultReportBoxes() lists, unlike the
// huge but finite 1e300.
TEST_F(VykISO, GradeBeyondTheDoubleRangeReportsTheFaultAndKeepsTheDesignation) {
    enter("40", "2.5", "", "8");
    click(w->Command1);
    // Sets up a designation so that the test can see it kept.
    ASSERT_EQ(w->Text15->text(), u(" 8  GB10095.1"));
    type(w->Combo1, QStringLiteral("1e999"));
    click(w->Command1);
    EXPECT_EQ(w->Text3->text(), u("±"));  // the lookups have no value for it
    EXPECT_EQ(w->Text16->text(), QString());
    // The designation from the previous click stays while the other boxes are rewritten.
    EXPECT_EQ(w->Text15->text(), u(" 8  GB10095.1"));
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
}

// Picking from the list goes through the same reading as typing. d 20, mn 1, grade 12 gives Fp 127
// µm.
TEST_F(VykISO, GradeChosenFromTheListReadsLikeTheTypedGrade) {
    enter("20", "1", "0", "");
    w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("12")));
    click(w->Command1);
    EXPECT_EQ(w->Text4->text(), u("0.127"));
    EXPECT_EQ(w->Text16->text(), u("25%"));
    EXPECT_EQ(w->Text15->text(), u(" 12  GB10095.1"));
}

// Boundary diameters: a shared bound belongs to the lower diameter range.
TEST_F(VykISO, DiameterOnASharedBoundTakesTheLowerRow) {
    struct Case {
        const char* z;
        const char* mn;
        const char* fp;  // Fp at grade 8
    };
    // z × mn lands exactly on a diameter bound, so the lower range's Fp is expected.
    const Case cases[] = {
        {"10", "2", "0.032"},     // d 20: 5-20, 0.5-2
        {"8", "2.5", "0.033"},    // d 20: 5-20, 2-3.5
        {"20", "2", "0.041"},     // d 40: 20-50
        {"19", "1", "0.032"},     // d 19: 5-20
    };
    for (const Case& c : cases) {
        enter(c.z, c.mn, "0", "8");
        click(w->Command1);
        EXPECT_EQ(w->Text4->text(), u(c.fp)) << c.z << " x " << c.mn;
    }
}

// A helix angle as an angle text gives the same diameter as in decimal degrees;
// here it lifts d = 20 into the next diameter range.
TEST_F(VykISO, HelixAngleAsAngleTextOrDecimalDegrees) {
    // 20 / cos(8.5°) ≈ 20.22, which is above the 5-20 row.
    enter("20", "1", "8.5", "8");
    click(w->Command1);
    const BoxTexts decimal = boxTexts(lookupBoxes());
    EXPECT_EQ(w->Text4->text(), u("0.041"));  // d 20.22: 20-50

    // 8 degrees 30 minutes equals 8.5 degrees.
    enter("20", "1", "8d30'", "8");
    click(w->Command1);
    // All ten boxes must match the decimal-degree result.
    EXPECT_EQ(boxTexts(lookupBoxes()), decimal);

    // An empty angle reads as 0, so d stays exactly 20.
    enter("20", "1", "", "8");
    click(w->Command1);
    EXPECT_EQ(w->Text4->text(), u("0.032"));  // d 20: 5-20
}

TEST_F(VykISO, LookupWritesItsTenBoxesInOrder) {
    std::vector<QString> written;
    for (QLineEdit* b : lookupBoxes())
        QObject::connect(b, &QLineEdit::textChanged, [&written, b] { written.push_back(b->objectName()); });
    enter("40", "2.5", "", "8");
    click(w->Command1);
    EXPECT_EQ(written, (std::vector<QString>{"Text3", "Text11", "Text12", "Text16", "Text4", "Text5",
                                             "Text6", "Text7", "Text8", "Text15"}));
}

TEST_F(VykISO, EachButtonWritesOnlyItsOwnBoxes) {
    // Marks the helix boxes so that any write by Command1 can be detected.
    markBoxes(helixBoxes());
    enter("40", "2.5", "", "8");
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(helixBoxes()), QStringList());

    const BoxTexts before = boxTexts(lookupBoxes());
    // The answer is queued before the click that will ask for it.
    dialogs.answer(QStringLiteral("30"));
    click(w->Command3);
    EXPECT_EQ(boxTexts(lookupBoxes()), before);
    // d 100 lies in 50-125 and b 30 in 20-40, giving Fβ 24 µm at grade 8.
    EXPECT_EQ(w->Text10->text(), u("0.024"));  // d 100 (50-125), b 30 (20-40), grade 8
}

TEST_F(VykISO, LookupOverwritesEveryBoxOnEveryClick) {
    markBoxes(lookupBoxes());
    // Grade 13 yields only empty or "±" texts, yet every box is still written. So stale values
    // from an earlier click cannot survive.
    enter("40", "2.5", "", "13");
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(lookupBoxes()), QStringList({"Text3", "Text11", "Text12", "Text16", "Text4", "Text5",
                                                        "Text6", "Text7", "Text8", "Text15"}));
}

// ---- Command3: the helix tolerances ------------------------------------------------

struct HelixCase {
    const char* what;
    const char* z;
    const char* mn;
    const char* beta;
    const char* grade;
    std::optional<const char*> answer;  // nullopt: Cancel
    const char* text10;  // nullptr: the three boxes keep what they held
    const char* text13;
    // True when the incomplete-data warning must follow the prompt.
    bool warned;
};

// The prompt appears on every click. The answer is read only when d falls in a diameter row:
// outside, any answer, even Cancel, gives 0. A grade outside 4..12 gives empty texts. In a row,
// Cancel writes nothing, and an unreadable answer warns and writes nothing, even at grade 13. So
// the answer is checked before the grade.
const HelixCase kHelixCases[] = {
    {"worked example d 60, b 30, grade 7", "20", "3", "0", "7", "30", "0.017", "0.012", false},
    {"d 20 takes the row 5-20", "20", "1", "0", "8", "30", "0.022", "0.016", false},
    {"d 20.001 takes the row 20-50", "20", "1.00005", "0", "8", "30", "0.023", "0.016", false},
    {"d 560 takes the row 280-560", "56", "10", "0", "8", "30", "0.027", "0.019", false},
    {"d 560.001 has no row", "1", "560.001", "0", "8", "30", "0", "0", false},
    {"d 4.9 has no row", "49", "0.1", "0", "8", "30", "0", "0", false},
    {"row 5-20: face width 100 has no row", "12", "1", "0", "8", "100", "0", "0", false},
    {"row 280-560: face width 8 has no row", "40", "10", "0", "8", "8", "0", "0", false},
    {"row 280-560: face width 10 takes 10-20", "40", "10", "0", "8", "10", "0.024", "0.017", false},
    {"row 5-20: face width 10 takes 4-10", "12", "1", "0", "8", "10", "0.017", "0.012", false},
    {"blanks around the answer", "20", "3", "0", "7", " 30 ", "0.017", "0.012", false},
    {"grade 3", "20", "3", "0", "3", "30", "", "", false},
    {"grade 13", "20", "3", "0", "13", "30", "", "", false},
    {"empty grade", "20", "3", "0", "", "30", "", "", false},
    {"d outside: a non-number answer is not examined", "1", "600", "0", "8", "abc", "0", "0", false},
    {"d outside: Cancel", "1", "600", "0", "8", std::nullopt, "0", "0", false},
    {"d outside: empty answer", "1", "600", "0", "8", "", "0", "0", false},
    {"empty inputs: d 0", "", "", "", "8", "abc", "0", "0", false},
    {"beta 90", "20", "3", "90", "8", "30", "0", "0", false},
    {"huge number of teeth", "1e999", "3", "", "8", "30", "0", "0", false},
    {"d outside, grade 13", "1", "600", "0", "13", std::nullopt, "", "", false},
    {"d in a row: Cancel ends quietly", "20", "3", "0", "7", std::nullopt, nullptr, nullptr, false},
    {"d in a row: a non-number answer", "20", "3", "0", "7", "abc", nullptr, nullptr, true},
    {"d in a row: the empty answer", "20", "3", "0", "7", "", nullptr, nullptr, true},
    {"d in a row: trailing unit", "20", "3", "0", "7", "30mm", nullptr, nullptr, true},
    {"d in a row: face width beyond the double range", "20", "3", "0", "7", "1e999", nullptr,
     nullptr, true},
    {"d in a row, grade 13: a non-number answer", "20", "3", "0", "13", "abc", nullptr, nullptr,
     true},
};

TEST_F(VykISO, HelixCases) {
    for (const HelixCase& c : kHelixCases) {
        // Marked again for each case, so writtenBoxes reports only this click's writes.
        markBoxes(helixBoxes());
        enter(c.z, c.mn, c.beta, c.grade);
        // Clears the transcript of earlier cases.
        dialogs.clear();
        // nullopt makes the scripted input box return Cancel.
        dialogs.answer(c.answer ? std::optional<QString>(u(*c.answer)) : std::nullopt);
        click(w->Command3);
        EXPECT_EQ(dialogs.transcript, c.warned ? promptAndWarning() : promptOnly()) << c.what;
        // Cases with no expected text require that none of the three boxes was written.
        if (!c.text10) {
            EXPECT_EQ(writtenBoxes(helixBoxes()), QStringList()) << c.what;
            continue;
        }
        EXPECT_EQ(w->Text10->text(), u(c.text10)) << c.what;
        EXPECT_EQ(w->Text13->text(), u(c.text13)) << c.what;
        // The helix slope limit deviation always carries the helix form tolerance.
        EXPECT_EQ(w->Text14->text(), u("±") + w->Text13->text()) << c.what;
    }
    // Each case queues one answer and clicks once, so every answer must have been consumed.
    EXPECT_EQ(dialogs.unansweredInputs, 0);
}

TEST_F(VykISO, HelixAngleTextGivesTheSameDiameter) {
    enter("20", "1", "8d30'", "8");
    dialogs.answer(QStringLiteral("30"));
    click(w->Command3);
    const QString angleText = w->Text10->text();
    enter("20", "1", "8.5", "8");
    dialogs.answer(QStringLiteral("30"));
    click(w->Command3);
    EXPECT_EQ(w->Text10->text(), angleText);
    // b 30 lies in 20-40 of the 20-50 row, giving Fβ 23 µm at grade 8.
    EXPECT_EQ(angleText, u("0.023"));  // d 20.22: row 20-50, b 20-40
}

// Every click asks again and overwrites its three boxes.
TEST_F(VykISO, HelixAsksAtEveryClick) {
    enter("20", "3", "0", "7");
    dialogs.answer(QStringLiteral("30"));
    // Answers are consumed in order, one per click: 30 for the first click, then 100.
    dialogs.answer(QStringLiteral("100"));
    click(w->Command3);
    EXPECT_EQ(w->Text10->text(), u("0.017"));
    click(w->Command3);
    // The second answer, 100, selects another face width row and so changes Fβ.
    EXPECT_NE(w->Text10->text(), u("0.017"));
    std::vector<Box> twice = promptOnly();
    for (const Box& b : promptOnly()) twice.push_back(b);
    // Two clicks produce two full prompts, with no warning.
    EXPECT_EQ(dialogs.transcript, twice);
}

// ---- OK ---------------------------------------------------------------------------

TEST_F(VykISO, OkUnloadsAndTheWindowReturnsEmpty) {
    enter("40", "2.5", "", "8");
    click(w->Command1);
    dialogs.answer(QStringLiteral("30"));
    click(w->Command3);
    // OK unloads the window after both lookups have filled their boxes.
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    // Reopening must start empty, so no input or result outlives the unload.
    show<vykISO>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QString());
    for (QLineEdit* b : lookupBoxes()) EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
    for (QLineEdit* b : helixBoxes()) EXPECT_EQ(b->text(), QString()) << qPrintable(b->objectName());
}

}  // namespace
