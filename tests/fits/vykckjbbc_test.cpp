// The shaft and hole deviation window: its design, the option clicks, and the
// calculate button through the window's controls with the scripted dialogs.
#include "fits/forms/vykckjbbc.h"
#include "fit_notices.h"
#include "platform/captionfit.h"

#include <QPalette>

using namespace platform;
using namespace testing_support;

namespace {

// Text of the notice given when Calculate is clicked before either option is chosen.
const QString kChooseText = QStringLiteral("请选择轴或孔");

using Vykckjbbc = DeviationWindowTest<vykckjbbc>;

// At opening neither option is checked and every text box and combo is empty. Label4 ends with a
// full-width colon, which the option clicks later replace with an ASCII one.
TEST_F(Vykckjbbc, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("求轴、孔的基本偏差（GB1801-79）"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("求轴、孔的基本偏差"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("计算结果"));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("轴"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("孔"));
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("轴的直径(D<=500):"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("公差等级:"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("基本偏差系列："));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("轴的基本偏差为："));  // full-width colon at opening
    EXPECT_EQ(w->Command1->text(), QStringLiteral("开始计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    for (QLineEdit* e : {w->Text1.data(), w->Text2.data(), w->Text3.data(), w->Text4.data()})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    for (QComboBox* c : {w->Combo1.data(), w->Combo2.data(), w->Combo3.data()}) {
        EXPECT_EQ(c->currentText(), QString()) << c->objectName().toStdString();
        EXPECT_TRUE(c->isEditable());
    }
    EXPECT_EQ(w->Text5->toPlainText(), vykckjbbc::shaftZoneList());
    EXPECT_TRUE(w->Text5->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);

    // Combo1 lists the 20 grades IT01 to IT18 in order. Combo2 lists 28 shaft letters including
    // js, and Combo3 lists 21 hole letters from A to U including JS.
    QStringList grades;
    for (int i = 0; i < w->Combo1->count(); ++i) grades << w->Combo1->itemText(i);
    EXPECT_EQ(grades, QStringList({"IT01", "IT0", "IT1", "IT2", "IT3", "IT4", "IT5", "IT6", "IT7", "IT8",
                                   "IT9", "IT10", "IT11", "IT12", "IT13", "IT14", "IT15", "IT16", "IT17",
                                   "IT18"}));
    QStringList shafts;
    for (int i = 0; i < w->Combo2->count(); ++i) shafts << w->Combo2->itemText(i);
    EXPECT_EQ(shafts, QStringList({"a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "js", "j", "k",
                                   "m", "n", "p", "r", "s", "t", "u", "v", "x", "y", "z", "za", "zb", "zc"}));
    QStringList holes;
    for (int i = 0; i < w->Combo3->count(); ++i) holes << w->Combo3->itemText(i);
    EXPECT_EQ(holes, QStringList({"A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "JS", "J", "K",
                                  "M", "N", "P", "R", "S", "T", "U"}));

    // Both lists show in one place, the shaft list on top.
    EXPECT_TRUE(w->Combo2->isVisible());
    EXPECT_TRUE(w->Combo3->isVisible());
    // Equal geometry puts the two lists in one spot. Among siblings a later child is drawn above
    // an earlier one, so Combo2 must come after Combo3 in Frame1's children.
    EXPECT_EQ(w->Combo2->geometry(), w->Combo3->geometry());
    const QObjectList siblings = w->Frame1->children();
    EXPECT_GT(siblings.indexOf(w->Combo2.data()), siblings.indexOf(w->Combo3.data()));
    // childAt returns the topmost widget at the point. An editable combo can answer with its own
    // line edit child, hence the ancestor check.
    QWidget* hit = w->Frame1->childAt(w->Combo2->geometry().center());
    EXPECT_TRUE(hit == w->Combo2.data() || w->Combo2->isAncestorOf(hit));
}

// Checks exact point sizes and boldness per control, the pink window colour of both options and
// the light blue base of the information box.
TEST_F(Vykckjbbc, FontsAndColours) {
    EXPECT_EQ(w->Text1->font().pointSizeF(), 12);
    EXPECT_FALSE(w->Text1->font().bold());
    EXPECT_EQ(w->Frame1->font().pointSizeF(), 10.5);
    EXPECT_TRUE(w->Frame1->font().bold());
    EXPECT_EQ(w->Frame2->font().pointSizeF(), 10.5);
    EXPECT_TRUE(w->Frame2->font().bold());
    EXPECT_TRUE(w->Command1->font().bold());
    EXPECT_TRUE(w->Command2->font().bold());
    EXPECT_EQ(w->Label4->font().pointSizeF(), 12);
    EXPECT_EQ(w->Option1->palette().color(QPalette::Window), QColor(255, 192, 192));
    EXPECT_EQ(w->Option2->palette().color(QPalette::Window), QColor(255, 192, 192));
    EXPECT_EQ(w->Text5->palette().color(QPalette::Base), QColor(192, 192, 255));
}

// Lengths are counted in UTF-16 units, so any edit to either list shows up here. The checked
// fragments keep the lists' own spelling, such as "JS10K6*" with no comma.
TEST_F(Vykckjbbc, InformationTextsKeepTheirLengths) {
    EXPECT_EQ(vykckjbbc::shaftZoneList().size(), 609);
    EXPECT_EQ(vykckjbbc::holeZoneList().size(), 528);
    EXPECT_TRUE(vykckjbbc::shaftZoneList().startsWith(QStringLiteral("轴类公差带(*常用，#优先)：a10,a11*,")));
    EXPECT_TRUE(vykckjbbc::shaftZoneList().contains(QStringLiteral("t5*,f6*,f7#")));  // as printed
    EXPECT_TRUE(vykckjbbc::shaftZoneList().endsWith(QStringLiteral("Z6*------------------------")));
    EXPECT_TRUE(vykckjbbc::holeZoneList().startsWith(QStringLiteral("孔类公差带(*常用，#优先)：A11*,")));
    EXPECT_TRUE(vykckjbbc::holeZoneList().contains(QStringLiteral("JS9,JS10K6*,K7#")));
    EXPECT_TRUE(vykckjbbc::holeZoneList().endsWith(QStringLiteral("U7#,-----------------------")));
}

// clippedCaptions lists the captions that do not fit their controls, and that list must be empty.
TEST_F(Vykckjbbc, NoCaptionIsClipped) { EXPECT_EQ(clippedCaptions(w->window()), QStringList()); }

// Option2 gives the hole captions, shows only Combo3 and loads the hole list. Option1 switches
// back, but Label4 then ends in an ASCII colon, unlike its opening text. No click raises a box.
TEST_F(Vykckjbbc, OptionsSwitchCaptionsListsAndInformation) {
    click(w->Option2);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("孔的直径(D<=500):"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("孔的基本偏差为:"));
    EXPECT_TRUE(w->Combo3->isVisible());
    EXPECT_FALSE(w->Combo2->isVisible());
    EXPECT_EQ(w->Text5->toPlainText(), vykckjbbc::holeZoneList());

    click(w->Option1);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("轴的直径(D<=500):"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("轴的基本偏差为:"));  // ASCII colon now
    EXPECT_TRUE(w->Combo2->isVisible());
    EXPECT_FALSE(w->Combo3->isVisible());
    EXPECT_EQ(w->Text5->toPlainText(), vykckjbbc::shaftZoneList());
    EXPECT_TRUE(dialogs.transcript.empty());
}

// The calculate button shows the chosen list again, but leaves Label4 and Text5.
TEST_F(Vykckjbbc, CalculateShowsTheChosenListAgain) {
    // Each control the option governs is set wrong before the click. Label1 and the combo
    // visibility are restored from the checked option, while Label4 and Text5 are not.
    click(w->Option2);
    w->Label1->setText(QStringLiteral("x"));
    w->Label4->setText(QStringLiteral("y"));
    w->Text5->setPlainText(QStringLiteral("z"));
    w->Combo2->setVisible(true);
    type(w->Text1, QStringLiteral("25"));
    type(w->Combo3, QStringLiteral("H"));
    type(w->Combo1, QStringLiteral("IT7"));
    click(w->Command1);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("孔的直径(D<=500):"));
    EXPECT_FALSE(w->Combo2->isVisible());
    EXPECT_TRUE(w->Combo3->isVisible());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("y"));
    EXPECT_EQ(w->Text5->toPlainText(), QStringLiteral("z"));
    // The designation starts with a blank before the size.
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 25H7"));
}

// The hole list is read only with the hole option, the shaft list only with the shaft option.
TEST_F(Vykckjbbc, ReadsTheListOfTheChosenOption) {
    // Both lists hold a letter. After Option1 only "f" in Combo2 is read, and after Option2 only
    // "H" in Combo3, with nothing retyped.
    type(w->Combo2, QStringLiteral("f"));
    type(w->Combo3, QStringLiteral("H"));
    type(w->Text1, QStringLiteral("25"));
    type(w->Combo1, QStringLiteral("IT7"));
    click(w->Option1);
    click(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 25f7"));
    click(w->Option2);
    click(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 25H7"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// None leaves both options unchecked.
enum class Pick { None, Shaft, Hole };

// One calculation: the option to click, the three texts typed, the boxes expected in order, and
// the result texts. When stops is true the result texts are ignored, and the earlier values must
// remain.
struct WindowCase {
    const char* name;
    Pick option;
    const char* size;
    const char* letter;
    const char* grade;
    std::vector<Box> boxes;   // the boxes in order
    bool stops;               // results keep what they showed
    const char* designation;
    const char* upper;
    const char* lower;
};

// gtest prints a failing case by its name instead of dumping its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class VykckjbbcCalculation : public Vykckjbbc, public ::testing::WithParamInterface<WindowCase> {};

// Earlier results go in first, so a stopped calculation can be told apart from one that wrote
// empty texts. Unless the hole option is picked, the letter goes to the shaft list, Pick::None
// included.
TEST_P(VykckjbbcCalculation, BoxesAndResults) {
    const WindowCase& c = GetParam();
    showEarlierResults();
    if (c.option == Pick::Shaft) click(w->Option1);
    if (c.option == Pick::Hole) click(w->Option2);
    type(w->Text1, QString::fromUtf8(c.size));
    type(c.option == Pick::Hole ? w->Combo3.data() : w->Combo2.data(), QString::fromUtf8(c.letter));
    type(w->Combo1, QString::fromUtf8(c.grade));
    click(w->Command1);
    expectOutcome(c.boxes, c.stops, c.designation, c.upper, c.lower);
}

// No box expected.
const std::vector<Box> kNone;

// At 25 (step 24-30, IT7 21 µm, IT7 Delta 8), f7 runs from -20 down to -20 - 21 = -41 µm. k6 runs
// from 2 up to 2 + 13. K7 is -2 + 8 = 6 above and 6 - 21 = -15 below. T7 uses the up-to-IT7
// column, -41 + 8 = -33, so the lower deviation is -54. A11 spans 300 to 300 + 130, and J7 spans
// 12 to 12 - 21. Results show in millimetres.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, VykckjbbcCalculation,
    ::testing::Values(
        WindowCase{"H7", Pick::Hole, "25", "H", "IT7", kNone, false, " 25H7", "0.021", "0"},
        WindowCase{"h7", Pick::Shaft, "25", "h", "IT7", kNone, false, " 25h7", "0", "-0.021"},
        WindowCase{"f7", Pick::Shaft, "25", "f", "IT7", kNone, false, " 25f7", "-0.02", "-0.041"},
        WindowCase{"k6", Pick::Shaft, "25", "k", "IT6", kNone, false, " 25k6", "0.015", "0.002"},
        WindowCase{"K7", Pick::Hole, "25", "K", "IT7", kNone, false, " 25K7", "0.006", "-0.015"},
        WindowCase{"A11", Pick::Hole, "25", "A", "IT11", kNone, false, " 25A11", "0.43", "0.3"},
        WindowCase{"J7", Pick::Hole, "25", "J", "IT7", kNone, false, " 25J7", "0.012", "-0.009"},
        WindowCase{"JS7", Pick::Hole, "25", "JS", "IT7", kNone, false, " 25JS7", "0.01", "-0.01"},
        WindowCase{"T7", Pick::Hole, "25", "T", "IT7", kNone, false, " 25T7", "-0.033", "-0.054"}),
    [](const auto& info) { return std::string(info.param.name); });

// T is undefined in 18-24, so 24 is refused while 24.5 is calculated. Likewise cd ends with 6-10,
// j8 with 0-3, v starts at 14-18 and y at 18-24. M10 uses -8 and -8 - 84; M8 takes Delta, -8 + 12
// = 4 and 4 - 33. An empty entry shows the incomplete-data boxes and still calculates: an empty
// size reads 0, so H7 gives IT7 of 0-3, 10 µm. Without an option those boxes come first, then the
// choice or size notice, and nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Edges, VykckjbbcCalculation,
    ::testing::Values(
        WindowCase{"T_at_24", Pick::Hole, "24", "T", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"T_at_24_5", Pick::Hole, "24.5", "T", "IT7", kNone, false, " 24.5T7", "-0.033", "-0.054"},
        WindowCase{"h7_at_3", Pick::Shaft, "3", "h", "IT7", kNone, false, " 3h7", "0", "-0.01"},
        WindowCase{"h7_at_500", Pick::Shaft, "500", "h", "IT7", kNone, false, " 500h7", "0", "-0.063"},
        WindowCase{"size_500_5", Pick::Shaft, "500.5", "h", "IT7", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"js7_at_15", Pick::Shaft, "15", "js", "IT7", kNone, false, " 15js7", "0.0085", "-0.0085"},
        WindowCase{"js9_at_25", Pick::Shaft, "25", "js", "IT9", kNone, false, " 25js9", "0.0255", "-0.0255"},
        WindowCase{"js6_at_25", Pick::Shaft, "25", "js", "IT6", kNone, false, " 25js6", "0.0065", "-0.0065"},
        WindowCase{"js11_at_5", Pick::Shaft, "5", "js", "IT11", kNone, false, " 5js11", "0.04", "-0.04"},
        WindowCase{"k01", Pick::Shaft, "25", "k", "IT01", kNone, false, " 25k01", "0.0006", "0"},
        WindowCase{"k5", Pick::Shaft, "25", "k", "IT5", kNone, false, " 25k5", "0.011", "0.002"},
        WindowCase{"M10", Pick::Hole, "25", "M", "IT10", kNone, false, " 25M10", "-0.008", "-0.092"},
        WindowCase{"M8", Pick::Hole, "25", "M", "IT8", kNone, false, " 25M8", "0.004", "-0.029"},
        WindowCase{"K9", Pick::Hole, "25", "K", "IT9", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"U2", Pick::Hole, "25", "U", "IT2", notice(kNotCommon, Icon::Question), true, "", "", ""},
        WindowCase{"P2", Pick::Hole, "25", "P", "IT2", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"cd7_at_10", Pick::Shaft, "10", "cd", "IT7", kNone, false, " 10cd7", "-0.056", "-0.071"},
        WindowCase{"cd7_at_10_5", Pick::Shaft, "10.5", "cd", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"j8_at_3", Pick::Shaft, "3", "j", "IT8", kNone, false, " 3j8", "0.008", "-0.006"},
        WindowCase{"j8_at_3_5", Pick::Shaft, "3.5", "j", "IT8", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"v_at_14", Pick::Shaft, "14", "v", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"v_at_14_5", Pick::Shaft, "14.5", "v", "IT7", kNone, false, " 14.5v7", "0.057", "0.039"},
        WindowCase{"y_at_18", Pick::Shaft, "18", "y", "IT7", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"h01_at_10", Pick::Shaft, "10", "h", "IT01", kNone, false, " 10h01", "0", "-0.0004"},
        WindowCase{"j4", Pick::Shaft, "25", "j", "IT4", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"empty_size", Pick::Hole, "", "H", "IT7", incompleteDataBoxes(), false, " 0H7", "0.01", "0"},
        WindowCase{"empty_grade", Pick::Shaft, "25", "a", "", incompleteDataBoxes(), false, " 25a", "-0.3", "-0.3"},
        WindowCase{"empty_letter", Pick::Shaft, "25", "", "IT7", incompleteDataBoxes(), false, " 257", "0", "0"},
        WindowCase{"unknown_letter", Pick::Hole, "25", "Q", "IT7", kNone, false, " 25Q7", "0", "0"},
        WindowCase{"warning_then_size", Pick::Shaft, "", "h", "", incompleteDataBoxes(), false, " 0h", "0", "0"},
        WindowCase{"neither_option", Pick::None, "25", "h", "IT7",
                   concat(incompleteDataBoxes(), notice(kChooseText, Icon::Question)), true, "", "", ""},
        WindowCase{"neither_option_too_big", Pick::None, "501", "h", "IT7",
                   concat(incompleteDataBoxes(), notice(kSizeText, Icon::Exclamation)), true, "", "", ""},
        WindowCase{"empty_size_and_refused", Pick::Hole, "", "T", "IT7",
                   concat(incompleteDataBoxes(), notice(kNotCommon, Icon::Exclamation)), true, "", "", ""},
        // Mended: negative and overflowing sizes, K below IT3 and J with IT5 are refused.
        WindowCase{"negative_size", Pick::Shaft, "-5", "h", "IT7", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"overflow", Pick::Hole, "1e999", "H", "IT7", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"negative_overflow", Pick::Hole, "-1e999", "H", "IT7", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        WindowCase{"huge_but_finite", Pick::Shaft, "1e308", "h", "IT7", notice(kSizeText, Icon::Exclamation), true, "", "", ""},
        // Texts that are no number read 0 and show plain numbers, never nan, inf or -0.
        WindowCase{"nan_text", Pick::Hole, "nan", "H", "IT7", kNone, false, " 0H7", "0.01", "0"},
        WindowCase{"inf_text", Pick::Shaft, "-inf", "h", "IT7", kNone, false, " 0h7", "0", "-0.01"},
        WindowCase{"minus_zero", Pick::Hole, "-0", "H", "IT7", kNone, false, " 0H7", "0.01", "0"},
        WindowCase{"underflow", Pick::Shaft, "-1e-400", "js", "IT7", kNone, false, " 0js7", "0.0045", "-0.0045"},
        WindowCase{"blanks_only", Pick::Hole, "   ", "H", "IT7", kNone, false, " 0H7", "0.01", "0"},
        WindowCase{"K01", Pick::Hole, "25", "K", "IT01", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"K0", Pick::Hole, "25", "K", "IT0", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"K1", Pick::Hole, "25", "K", "IT1", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"K2", Pick::Hole, "25", "K", "IT2", notice(kNotCommon, Icon::Exclamation), true, "", "", ""},
        WindowCase{"J5", Pick::Hole, "25", "J", "IT5", notice(kNotCommon, Icon::Exclamation), true, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Command2 unloads the window. show reloads the same instance at the same address, and every
// control returns to its opening state, including Label4's full-width colon and the shaft list.
TEST_F(Vykckjbbc, OkUnloadsAndTheWindowOpensEmptyAgain) {
    click(w->Option2);
    type(w->Text1, QStringLiteral("25"));
    type(w->Combo3, QStringLiteral("H"));
    type(w->Combo1, QStringLiteral("IT7"));
    click(w->Command1);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykckjbbc>();
    EXPECT_EQ(&instance<vykckjbbc>(), w);
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(w->Combo3->currentText(), QString());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("轴的基本偏差为："));
    EXPECT_EQ(w->Text5->toPlainText(), vykckjbbc::shaftZoneList());
}

}  // namespace
