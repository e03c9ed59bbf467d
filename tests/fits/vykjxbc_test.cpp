// The general tolerance window: its design and the calculate button through the
// window's controls with the scripted dialogs.
#include "fits/forms/vykjxbc.h"
#include "fit_notices.h"
#include "platform/captionfit.h"

using namespace platform;
using namespace testing_support;

namespace {

using Vykjxbc = DeviationWindowTest<vykjxbc>;

// Checks the freshly loaded window against its design. Both result combos and all four text boxes
// start empty except Combo1, which is preset to its first grade, IT12. Both item lists must hold
// exactly these entries in this order. Text5 must hold the note and keep its scroll bar on. Text1
// and Label1 must be bold, with Text1 at 10.5 points.
TEST_F(Vykjxbc, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("求未注公差尺寸的极限偏差（GB1804-79）"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("输入数据"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("计算结果"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("请输入尺寸(<=500mm):"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("基本偏差系列："));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("公差等级:"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("尺寸的基本偏差:"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("开始计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_EQ(w->Text4->text(), QString());
    EXPECT_EQ(w->Combo3->currentText(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("IT12"));
    QStringList letters;
    for (int i = 0; i < w->Combo3->count(); ++i) letters << w->Combo3->itemText(i);
    EXPECT_EQ(letters, QStringList({QStringLiteral("H"), QStringLiteral("h"), QStringLiteral("JS(或js)")}));
    QStringList grades;
    for (int i = 0; i < w->Combo1->count(); ++i) grades << w->Combo1->itemText(i);
    EXPECT_EQ(grades, QStringList({"IT12", "IT13", "IT14", "IT15", "IT16", "IT17", "IT18"}));
    EXPECT_LT(w->Combo3->y(), w->Combo1->y());  // the letter list stands above the grade list
    EXPECT_EQ(w->Text5->toPlainText(), vykjxbc::note());
    EXPECT_TRUE(w->Text5->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->Text1->font().pointSizeF(), 10.5);
    EXPECT_TRUE(w->Text1->font().bold());
    EXPECT_TRUE(w->Label1->font().bold());
    // clippedCaptions returns a list of captions, and an empty list is the pass condition for
    // every caption in the window.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// The note must stay a single line of exactly 145 characters, with runs of 18 and 10 blanks
// separating its numbered points in place of line breaks. Each Chinese character counts as one
// here, because QString::size counts UTF-16 units and these characters lie in the basic plane.
TEST_F(Vykjxbc, NoteIsOneParagraphOf145Characters) {
    const QString& note = vykjxbc::note();
    EXPECT_EQ(note.size(), 145);
    EXPECT_FALSE(note.contains(QLatin1Char('\n')));
    EXPECT_TRUE(note.startsWith(QStringLiteral("说明:") + QString(18, QLatin1Char(' ')) + QStringLiteral("1、")));
    EXPECT_TRUE(note.contains(QStringLiteral("一般常采用IT14级。") + QString(10, QLatin1Char(' ')) +
                              QStringLiteral("2、基本尺寸小干1mm时")));
    EXPECT_TRUE(note.endsWith(QStringLiteral("均不采用。")));
}

// Walks the expected chain link by link: each widget's nextTabStop must be the next entry. With
// nine widgets the loop checks eight links, and the object name in a failure message tells which
// link broke.
TEST_F(Vykjxbc, TabOrder) {
    QWidget* expected[] = {w->Text1, w->Combo1, w->Combo3, w->Text5, w->Text2,
                           w->Text3, w->Text4, w->Command1, w->Command2};
    for (size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << expected[i]->objectName().toStdString();
}

// One scripted run of the calculate button: the three inputs, the message boxes expected in order,
// whether the calculation stops after them, and the three result texts. A stopping case expects
// all three results to be empty.
struct WindowCase {
    const char* name;
    const char* size;
    const char* letter;  // typed or chosen text of Combo3
    const char* grade;   // text of Combo1
    // The dialogs expected in the transcript, or kNone when none may appear.
    std::vector<Box> boxes;
    bool stops;
    // Text expected in Text2, made of a blank, the size, the letter and the grade number without
    // its IT, e.g. " 25H14".
    const char* designation;
    const char* upper;
    const char* lower;
};

// Lets gtest print a case by its name alone in failure output instead of dumping every field.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class VykjxbcCalculation : public Vykjxbc, public ::testing::WithParamInterface<WindowCase> {};

// Types the size, the letter and the grade in that order, clicks calculate, then hands the
// expected dialogs and results to expectOutcome, which compares them with the transcript and the
// three result boxes.
TEST_P(VykjxbcCalculation, BoxesAndResults) {
    const WindowCase& c = GetParam();
    showEarlierResults();
    type(w->Text1, QString::fromUtf8(c.size));
    type(w->Combo3, QString::fromUtf8(c.letter));
    type(w->Combo1, QString::fromUtf8(c.grade));
    click(w->Command1);
    expectOutcome(c.boxes, c.stops, c.designation, c.upper, c.lower);
}

// An empty box list, shared by every case that expects no dialog.
const std::vector<Box> kNone;

// Cases built on the offered combo items plus empty and non-numeric text. At 25 and IT14, H gives
// 0.52 and 0, h mirrors this to 0 and -0.52, and JS splits it into ±0.26. Size 3 gives -0.1 and
// 3.001 gives -0.12, so 3 belongs to the lower size range. 500 still passes, while 500.001 raises
// the size notice and stops. An empty letter or grade shows the incomplete-data boxes but goes on
// with zero deviations, and "abc" is calculated as size 0.
INSTANTIATE_TEST_SUITE_P(
    Offered, VykjxbcCalculation,
    ::testing::Values(
        WindowCase{"H14", "25", "H", "IT14", kNone, false, " 25H14", "0.52", "0"},
        WindowCase{"h14", "25", "h", "IT14", kNone, false, " 25h14", "0", "-0.52"},
        WindowCase{"JS14", "25", "JS(或js)", "IT14", kNone, false, " 25JS14", "0.26", "-0.26"},
        WindowCase{"h12_at_3", "3", "h", "IT12", kNone, false, " 3h12", "0", "-0.1"},
        WindowCase{"h12_at_3_001", "3.001", "h", "IT12", kNone, false, " 3.001h12", "0", "-0.12"},
        WindowCase{"H14_at_500", "500", "H", "IT14", kNone, false, " 500H14", "1.55", "0"},
        WindowCase{"JS18_at_500", "500", "JS(或js)", "IT18", kNone, false, " 500JS18", "4.85", "-4.85"},
        WindowCase{"size_500_001", "500.001", "H", "IT14", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"JS17", "25", "JS(或js)", "IT17", kNone, false, " 25JS17", "1.05", "-1.05"},
        WindowCase{"JS16_at_5", "5", "JS(或js)", "IT16", kNone, false, " 5JS16", "0.4", "-0.4"},
        WindowCase{"below_1mm", "0.5", "H", "IT18", kNone, false, " 0.5H18", "1.4", "0"},
        WindowCase{"empty_letter", "25", "", "IT12", incompleteDataBoxes(), false, " 2512", "0", "0"},
        WindowCase{"empty_grade", "25", "H", "", incompleteDataBoxes(), false, " 25H", "0", "0"},
        WindowCase{"empty_size_too_big_not", "", "h", "IT13", incompleteDataBoxes(), false, " 0h13", "0", "-0.14"},
        WindowCase{"not_a_number", "abc", "H", "IT12", kNone, false, " 0H12", "0.1", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Letters typed outside the list. Lowercase js behaves like JS. Letter and grade pairs with a rule
// give their deviations, e.g. P7 at 25 gives -0.014 and -0.035, while p7 and P8 give 0 and 0 with
// no notice. T, cd, K1 and J5 raise the not-common notice with an exclamation icon, and U1 raises
// it with a question icon. Negative and overflowing sizes raise the size notice, while NaN and -0
// are calculated as size 0.
INSTANTIATE_TEST_SUITE_P(
    Typed, VykjxbcCalculation,
    ::testing::Values(
        WindowCase{"js14", "25", "js", "IT14", kNone, false, " 25js14", "0.26", "-0.26"},
        WindowCase{"JS_IT7", "25", "JS(或js)", "IT7", kNone, false, " 25JS7", "0.01", "-0.01"},
        WindowCase{"f7_in_hole_form", "25", "f", "IT7", kNone, false, " 25f7", "0.041", "0.02"},
        WindowCase{"p7_no_rule", "25", "p", "IT7", kNone, false, " 25p7", "0", "0"},
        WindowCase{"P8_no_rule", "25", "P", "IT8", kNone, false, " 25P8", "0", "0"},
        WindowCase{"P7", "25", "P", "IT7", kNone, false, " 25P7", "-0.014", "-0.035"},
        WindowCase{"J7", "25", "J", "IT7", kNone, false, " 25J7", "0.012", "-0.009"},
        WindowCase{"T_at_20", "20", "T", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"cd_at_20", "20", "cd", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"U1", "25", "U", "IT1", notice(kNotCommon, Icon::Question), true, "", "", ""},
        // Mended in this window too.
        WindowCase{"negative_size", "-5", "H", "IT12", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"overflow", "1e999", "H", "IT12", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"nan_text", "NaN", "h", "IT12", kNone, false, " 0h12", "0", "-0.1"},
        WindowCase{"minus_zero", "-0", "JS(或js)", "IT12", kNone, false, " 0JS12", "0.05", "-0.05"},
        WindowCase{"K1", "25", "K", "IT1", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"J5", "25", "J", "IT5", notice(kNotCommon, Icon::Exclamation), true, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Calculating with nothing entered shows the incomplete-data boxes and still writes results. The
// designation " 012" is built from a size shown as 0, the empty letter and the preset IT12, and
// both deviations are 0.
TEST_F(Vykjxbc, CalculateRightAfterOpening) {
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, incompleteDataBoxes());
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 012"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0"));
}

// Chooses items by index instead of typing. Index 2 of Combo3 is JS(或js) and index 5 of Combo1 is
// IT17, so the results match the typed JS17 case. Clicking Command2 unloads the window, and
// showing it again must restore the load state rather than the last inputs.
TEST_F(Vykjxbc, ChosenItemsAndOkReopensInTheLoadState) {
    type(w->Text1, QStringLiteral("25"));
    w->Combo3->setCurrentIndex(2);
    w->Combo1->setCurrentIndex(5);  // IT17
    click(w->Command1);
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 25JS17"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1.05"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("-1.05"));
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykjxbc>();
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Combo3->currentText(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("IT12"));
    EXPECT_EQ(w->Text5->toPlainText(), vykjxbc::note());
}

}  // namespace
