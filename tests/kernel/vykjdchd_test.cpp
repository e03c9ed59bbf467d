// The angle conversion and trigonometry window, driven through its buttons with
// the scripted dialogs.
#include "kernel/forms/vykjdchd.h"

#include "form_test.h"
#include "kernel/numtext.h"
#include "platform/captionfit.h"
#include "platform/vbunits.h"

#include <cmath>

using namespace platform;
using namespace testing_support;

namespace {

// Caption for an angle input, also used by Label2 when Command1 converts angles.
const QString kAngle = QStringLiteral("角度：");
// Caption for a plain number input, used by the inverse function buttons.
const QString kNumber = QStringLiteral("数值：");

// Expected transcript when Command1 cannot read its input: a single box with no beep, unlike the
// other failures.
std::vector<Box> wrongInput() {
    // Plain box: no beep, no icon, the program's title.
    return {message(QStringLiteral("你输入的参数有误！请重新输入！"), QString(), Icon::None)};
}
// Expected transcript for an inverse sine or cosine argument outside -1..1, used below -1 as well
// as above 1.
std::vector<Box> aboveOne() {
    return {beep(), message(QStringLiteral("输入参数不合理，应(<=1)"), QStringLiteral("警告"), Icon::Critical)};
}
// Expected transcript for a cotangent whose tangent is zero; empty text and letters read as 0 and
// land here too.
std::vector<Box> noCotangent() {
    return {beep(), message(QStringLiteral("输入参数不合理"), QStringLiteral("警告"), Icon::Critical)};
}
// An empty transcript, for rows expecting no beep or box.
const std::vector<Box> kNone;

// Adds lookup of a button by object name, so table rows can name the button to click as a string.
class Vykjdchd : public WindowTest<vykjdchd> {
protected:
    QPushButton* button(const char* name) const { return w->find<QPushButton>(name); }
};

// The window must load with both labels on the angle caption, both text boxes empty, and every
// button caption and font as designed.
TEST_F(Vykjdchd, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("角度、分、秒转换及三角函数"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("提供数据"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("输出结果"));
    // 度、分、秒请以, a blank, d, three blanks, ', two blanks, '', a blank, 输入.
    EXPECT_EQ(w->Label3->text(), QStringLiteral("度、分、秒请以 d   '  '' 输入"));
    EXPECT_EQ(w->Label1->text(), kAngle);
    EXPECT_EQ(w->Label2->text(), kAngle);
    EXPECT_EQ(w->TxtDEC->text(), QString());
    EXPECT_EQ(w->TxtDFM->text(), QString());
    const std::pair<QPushButton*, const char*> captions[] = {
        {w->Command1, "角度转换"},   {w->Command2, "OK"},          {w->Command3, "COS()"},
        {w->Command4, "SIN()"},      {w->Command5, "COS()反函数"}, {w->Command6, "SIN()反函数"},
        {w->Command7, "TAN()反函数"}, {w->Command8, "TAN()"},      {w->Command9, "Ctg()"},
        {w->Command10, "角度转弧度"}, {w->Command11, "弧度转角度"},
    };
    // ASSERT_NE stops the test before a missing button would be dereferenced.
    for (const auto& [b, caption] : captions) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_EQ(b->font(), makeFont(FontSpec{.points = 10.5, .bold = true})) << caption;
    }
    for (QWidget* c : std::initializer_list<QWidget*>{w->Label1, w->Label2, w->TxtDEC, w->TxtDFM}) {
        EXPECT_EQ(c->font(), makeFont(FontSpec{.points = 10.5, .bold = true})) << c->objectName().toStdString();
    }
    // The hint and the frames use the window's font.
    for (QWidget* c : std::initializer_list<QWidget*>{w->Label3, w->Frame1, w->Frame2}) {
        EXPECT_EQ(c->font(), makeFont(w->spec().font)) << c->objectName().toStdString();
        EXPECT_FALSE(c->font().bold()) << c->objectName().toStdString();
    }
    // autoFillBackground must be on for the background colour of the hint label to be painted.
    EXPECT_EQ(w->Label3->palette().color(w->Label3->backgroundRole()), vbColor(0x00C0C0FF));
    EXPECT_TRUE(w->Label3->autoFillBackground());
    // Input controls belong to Frame1 and output controls to Frame2, so moving a frame moves its
    // contents.
    EXPECT_EQ(w->Label3->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Label1->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->TxtDEC->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Label2->parentWidget(), w->Frame2.data());
    EXPECT_EQ(w->TxtDFM->parentWidget(), w->Frame2.data());
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// rows lists the button pairs from top to bottom. Each pair shares a y and has left before right;
// both columns lie right of Frame1 and align with the first row, and each row sits strictly below
// the previous one.
TEST_F(Vykjdchd, FramesLeftButtonsInTwoColumnsOfFive) {
    // Input frame above output frame, OK below them; the function buttons on the right.
    EXPECT_LT(w->Frame1->y(), w->Frame2->y());
    // OK must sit wholly below the output frame.
    EXPECT_LT(w->Frame2->geometry().bottom(), w->Command2->y());
    const char* rows[5][2] = {{"Command4", "Command5"},
                              {"Command3", "Command6"},
                              {"Command8", "Command7"},
                              {"Command9", "Command1"},
                              {"Command11", "Command10"}};
    for (int r = 0; r < 5; ++r) {
        QPushButton* left = button(rows[r][0]);
        QPushButton* right = button(rows[r][1]);
        EXPECT_EQ(left->y(), right->y()) << r;
        EXPECT_LT(left->x(), right->x()) << r;
        EXPECT_GT(left->x(), w->Frame1->geometry().right()) << r;
        EXPECT_EQ(left->x(), button(rows[0][0])->x()) << r;
        EXPECT_EQ(right->x(), button(rows[0][1])->x()) << r;
        if (r > 0) {
            EXPECT_GT(left->y(), button(rows[r - 1][0])->y()) << r;
        }
    }
}

// Focus starts in TxtDEC. Tab order runs through both text boxes and then Command1 to Command11 in
// numeric order, not in the two-column visual layout.
TEST_F(Vykjdchd, TabOrderAndFocus) {
    EXPECT_EQ(w->window()->focusWidget(), w->TxtDEC.data());
    QWidget* expected[] = {w->TxtDEC,  w->TxtDFM,  w->Command1, w->Command2, w->Command3,
                           w->Command4, w->Command5, w->Command6, w->Command7, w->Command8,
                           w->Command9, w->Command10, w->Command11};
    for (size_t i = 0; i + 1 < std::size(expected); ++i) {
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << i;
    }
}

// One button press: the button's object name, the typed input, both captions expected afterwards,
// the expected transcript, and whether TxtDFM is written; output is compared only when writes is
// true.
struct ButtonCase {
    const char* name;
    const char* button;
    const char* input;
    const char* label1;
    const char* label2;
    std::vector<Box> boxes;
    bool writes;
    const char* output;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class VykjdchdButton : public Vykjdchd, public ::testing::WithParamInterface<ButtonCase> {};

// Label1 and Label2 are first set to placeholder text, so every row proves its button sets both
// captions itself, even when a box opens. TxtDFM is seeded with a sentinel for rows that must not
// write.
TEST_P(VykjdchdButton, CaptionsBoxesAndResult) {
    const ButtonCase& c = GetParam();
    w->Label1->setText(QStringLiteral("x"));
    w->Label2->setText(QStringLiteral("y"));
    w->TxtDFM->setText(QStringLiteral("before"));
    type(w->TxtDEC, QString::fromUtf8(c.input));
    click(button(c.button));
    EXPECT_EQ(dialogs.transcript, c.boxes);
    EXPECT_EQ(w->Label1->text().toStdString(), c.label1);
    EXPECT_EQ(w->Label2->text().toStdString(), c.label2);
    if (c.writes) {
        EXPECT_EQ(w->TxtDFM->text().toStdString(), c.output);
    } else {
        EXPECT_EQ(w->TxtDFM->text(), QStringLiteral("before"));  // a message box leaves the output
    }
    EXPECT_EQ(w->TxtDEC->text(), QString::fromUtf8(c.input));  // the input is never changed
}

// Command1 picks its direction from the text. Angle text becomes decimal degrees with up to 10
// decimals: "30d15'20''" gives 30 + 15/60 + 20/3600 = 30.2555555556, and in "30d20''" the 20
// counts as 20/60. A plain number becomes d ' '' text with truncated seconds, e.g. 30.2 gives 30d
// 11' 59''. Non-negative results start with a blank; for negatives the minutes carry the sign too.
// Unreadable input gets wrongInput; overflowing plain numbers get faultReportBoxes.
INSTANTIATE_TEST_SUITE_P(
    AngleConversion, VykjdchdButton,
    ::testing::Values(
        ButtonCase{"angle_text", "Command1", "30d15'20''", "角度：", "角度：", kNone, true, " 30.2555555556"},
        ButtonCase{"degrees_only", "Command1", "30d", "角度：", "角度：", kNone, true, " 30"},
        ButtonCase{"minutes_as_seconds", "Command1", "30d20''", "角度：", "角度：", kNone, true, " 30.3333333333"},
        ButtonCase{"to_text_truncated", "Command1", "30.2", "角度：", "角度：", kNone, true, " 30d 11' 59''"},
        ButtonCase{"half_degree", "Command1", "30.5", "角度：", "角度：", kNone, true, " 30d 30' 0''"},
        ButtonCase{"zero", "Command1", "0", "角度：", "角度：", kNone, true, " 0d 0' 0''"},
        ButtonCase{"zero_point_zero", "Command1", "0.0", "角度：", "角度：", kNone, true, " 0d 0' 0''"},
        ButtonCase{"negative", "Command1", "-30.5", "角度：", "角度：", kNone, true, "-30d-30' 0''"},
        ButtonCase{"ninety", "Command1", "90", "角度：", "角度：", kNone, true, " 90d 0' 0''"},
        ButtonCase{"minus_ninety", "Command1", "-90", "角度：", "角度：", kNone, true, "-90d 0' 0''"},
        ButtonCase{"huge", "Command1", "1E308", "角度：", "角度：", kNone, true, " 1E+308d 0' 0''"},
        ButtonCase{"leading_number", "Command1", "12abc", "角度：", "角度：", kNone, true, " 12d 0' 0''"},
        ButtonCase{"empty", "Command1", "", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"letters", "Command1", "abc", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"lone_minus", "Command1", "-", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"full_width_stop", "Command1", "30\u30025", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"full_width_stop_with_d", "Command1", "30d\u3002", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"beyond_range", "Command1", "1E400", "角度：", "角度：", faultReportBoxes(), false, ""},
        ButtonCase{"beyond_range_in_text", "Command1", "1E400d", "角度：", "角度：", kNone, true, " 0"},
        ButtonCase{"beyond_range_lower_case", "Command1", "1e999", "角度：", "角度：", faultReportBoxes(), false, ""},
        ButtonCase{"signed_point_five", "Command1", "+.5", "角度：", "角度：", kNone, true, " 0d 30' 0''"},
        ButtonCase{"exponent_without_digits", "Command1", "1e", "角度：", "角度：", kNone, true, " 1d 0' 0''"},
        ButtonCase{"lone_point", "Command1", ".", "角度：", "角度：", wrongInput(), false, ""},
        ButtonCase{"underflow_without_zero", "Command1", "1e-999", "角度：", "角度：", wrongInput(), false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The function buttons keep the angle caption in Label1 and name the function in Label2, with
// three leading blanks, and show results rounded to 3 decimals. Empty text and letters read as 0,
// so cos gives 1 and sin gives 0, while ctg gets noCotangent. 1E308 gets faultReportBoxes
// everywhere except Ctg's zero case. Large radian values switch to exponent form, e.g. 1E300 gives
// 1.74532922222222E+298.
INSTANTIATE_TEST_SUITE_P(
    Functions, VykjdchdButton,
    ::testing::Values(
        ButtonCase{"cos60", "Command3", "60", "角度：", "   COS", kNone, true, "0.5"},
        ButtonCase{"cos90", "Command3", "90", "角度：", "   COS", kNone, true, "0"},
        ButtonCase{"cos_empty", "Command3", "", "角度：", "   COS", kNone, true, "1"},
        ButtonCase{"cos_minus_ninety", "Command3", "-90", "角度：", "   COS", kNone, true, "0"},
        ButtonCase{"cos_huge", "Command3", "1E308", "角度：", "   COS", faultReportBoxes(), false, ""},
        ButtonCase{"cos_beyond_range", "Command3", "1E400", "角度：", "   COS", faultReportBoxes(), false, ""},
        ButtonCase{"sin30d", "Command4", "30d", "角度：", "   SIN", kNone, true, "0.5"},
        ButtonCase{"sin_minus_ninety", "Command4", "-90", "角度：", "   SIN", kNone, true, "-1"},
        ButtonCase{"sin_letters", "Command4", "abc", "角度：", "   SIN", kNone, true, "0"},
        ButtonCase{"tan45", "Command8", "45", "角度：", "   TAN", kNone, true, "1"},
        ButtonCase{"tan_minus45", "Command8", "-45", "角度：", "   TAN", kNone, true, "-1"},
        ButtonCase{"tan_huge", "Command8", "1E308", "角度：", "   TAN", faultReportBoxes(), false, ""},
        ButtonCase{"ctg30", "Command9", "30", "角度：", "   Ctg", kNone, true, "1.732"},
        ButtonCase{"ctg90", "Command9", "90", "角度：", "   Ctg", kNone, true, "0"},
        ButtonCase{"ctg_minus_ninety", "Command9", "-90", "角度：", "   Ctg", kNone, true, "0"},
        // Mended: an angle whose tangent is 0 has no cotangent.
        ButtonCase{"ctg0", "Command9", "0", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg180", "Command9", "180", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg_minus_360", "Command9", "-360", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg_empty", "Command9", "", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg_letters", "Command9", "abc", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg_tiny", "Command9", "1E-320", "角度：", "   Ctg", noCotangent(), false, ""},
        ButtonCase{"ctg_huge", "Command9", "1E308", "角度：", "   Ctg", faultReportBoxes(), false, ""},
        ButtonCase{"to_radians", "Command10", "180", "角度：", "   弧度：", kNone, true, "3.142"},
        ButtonCase{"to_radians_minus_ninety", "Command10", "-90", "角度：", "   弧度：", kNone, true, "-1.571"},
        ButtonCase{"to_radians_huge", "Command10", "1E308", "角度：", "   弧度：", faultReportBoxes(), false, ""},
        ButtonCase{"to_radians_large", "Command10", "1E300", "角度：", "   弧度：", kNone, true,
                   "1.74532922222222E+298"},
        ButtonCase{"to_degrees", "Command11", "1", "弧度：", "   角度：", kNone, true, "57.296"},
        ButtonCase{"to_degrees_angle_text", "Command11", "1d", "弧度：", "   角度：", kNone, true, "57.296"},
        ButtonCase{"to_degrees_huge", "Command11", "1E308", "弧度：", "   角度：", faultReportBoxes(), false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Inverse buttons put the number caption in Label1. arccos covers 0..180 and arcsin -90..90, and
// both reject anything outside -1..1 with aboveOne. arctan accepts any number and saturates at ±90
// after rounding, even for -1E400. A trailing d is ignored by arccos ("0.5d" gives 60).
INSTANTIATE_TEST_SUITE_P(
    Inverses, VykjdchdButton,
    ::testing::Values(
        ButtonCase{"arccos_half", "Command5", "0.5", "数值：", "Arccos()", kNone, true, "60"},
        ButtonCase{"arccos_one", "Command5", "1", "数值：", "Arccos()", kNone, true, "0"},
        ButtonCase{"arccos_above_one", "Command5", "1.0001", "数值：", "Arccos()", aboveOne(), false, ""},
        ButtonCase{"arccos_huge", "Command5", "1E308", "数值：", "Arccos()", aboveOne(), false, ""},
        ButtonCase{"arccos_beyond_range", "Command5", "1E400", "数值：", "Arccos()", aboveOne(), false, ""},
        // Mended: true principal values for negative numbers and 0; the same box below -1.
        ButtonCase{"arccos_minus_half", "Command5", "-0.5", "数值：", "Arccos()", kNone, true, "120"},
        ButtonCase{"arccos_minus_one", "Command5", "-1", "数值：", "Arccos()", kNone, true, "180"},
        ButtonCase{"arccos_zero", "Command5", "0", "数值：", "Arccos()", kNone, true, "90"},
        ButtonCase{"arccos_empty", "Command5", "", "数值：", "Arccos()", kNone, true, "90"},
        ButtonCase{"arccos_tiny", "Command5", "1E-300", "数值：", "Arccos()", kNone, true, "90"},
        ButtonCase{"arccos_below_minus_one", "Command5", "-1.0001", "数值：", "Arccos()", aboveOne(), false, ""},
        ButtonCase{"arccos_minus_huge", "Command5", "-1E400", "数值：", "Arccos()", aboveOne(), false, ""},
        ButtonCase{"arccos_ignores_angle_text", "Command5", "0.5d", "数值：", "Arccos()", kNone, true, "60"},
        ButtonCase{"arcsin_half", "Command6", "0.5", "数值：", "Arcsin()", kNone, true, "30"},
        ButtonCase{"arcsin_one", "Command6", "1", "数值：", "Arcsin()", kNone, true, "90"},
        ButtonCase{"arcsin_above_one", "Command6", "1.0001", "数值：", "Arcsin()", aboveOne(), false, ""},
        ButtonCase{"arcsin_minus_half", "Command6", "-0.5", "数值：", "Arcsin()", kNone, true, "-30"},
        ButtonCase{"arcsin_minus_one", "Command6", "-1", "数值：", "Arcsin()", kNone, true, "-90"},
        ButtonCase{"arcsin_zero", "Command6", "0", "数值：", "Arcsin()", kNone, true, "0"},
        ButtonCase{"arcsin_letters", "Command6", "abc", "数值：", "Arcsin()", kNone, true, "0"},
        ButtonCase{"arcsin_below_minus_one", "Command6", "-2", "数值：", "Arcsin()", aboveOne(), false, ""},
        // Mended: Label1 reads 数值： like the two sister buttons.
        ButtonCase{"arctan_one", "Command7", "1", "数值：", "   ATN", kNone, true, "45"},
        ButtonCase{"arctan_minus_one", "Command7", "-1", "数值：", "   ATN", kNone, true, "-45"},
        ButtonCase{"arctan_1e9", "Command7", "1E9", "数值：", "   ATN", kNone, true, "90"},
        ButtonCase{"arctan_huge", "Command7", "1E308", "数值：", "   ATN", kNone, true, "90"},
        ButtonCase{"arctan_beyond_range", "Command7", "-1E400", "数值：", "   ATN", kNone, true, "-90"},
        ButtonCase{"arctan_empty", "Command7", "", "数值：", "   ATN", kNone, true, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tangent at ±90 degrees must open no box and give a large finite number near ±3.732e7 with at
// most 3 decimals, parsed back strictly from the output text.
TEST_F(Vykjdchd, TangentOfNinetyIsLargeAndFinite) {
    type(w->TxtDEC, QStringLiteral("90"));
    click(w->Command8);
    EXPECT_TRUE(dialogs.transcript.empty());
    const auto v = kernel::strictNumber(w->TxtDFM->text());
    ASSERT_TRUE(v.has_value()) << w->TxtDFM->text().toStdString();
    EXPECT_NEAR(*v, 3.732e7, 0.001e7);
    EXPECT_EQ(*v, kernel::roundDecimals(*v, 3));
    type(w->TxtDEC, QStringLiteral("-90"));
    click(w->Command8);
    const auto m = kernel::strictNumber(w->TxtDFM->text());
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(*m, -3.732e7, 0.001e7);
}

// Records the captions at the moment a box opens, then answers as the script does.
class CaptionSpy : public DialogService {
public:
    // Installs itself as the active dialog service on construction and reinstalls inner on
    // destruction, so each spy must end before the next is made and inner must outlive it.
    CaptionSpy(vykjdchd* w, ScriptedDialogs& inner) : w_(w), inner_(inner) { setDialogs(this); }
    ~CaptionSpy() override { setDialogs(&inner_); }
    void messageBox(const QString& text, const QString& title, Icon icon) override {
        // The snapshot is taken inside messageBox, i.e. at the moment the box opens, before the
        // handler can change anything afterwards.
        seen.push_back({w_->Label1->text(), w_->Label2->text(), w_->TxtDFM->text()});
        // Forwarding keeps the scripted transcript and answers exactly as without the spy.
        inner_.messageBox(text, title, icon);
    }
    InputAnswer inputBox(const QString& p, const QString& t, const QString& d, std::optional<int> x) override {
        return inner_.inputBox(p, t, d, x);
    }
    void beep() override { inner_.beep(); }
    // Captions and output as they were when one box opened.
    struct Seen {
        QString label1, label2, output;
    };
    std::vector<Seen> seen;

private:
    vykjdchd* w_;
    ScriptedDialogs& inner_;
};

// For each failing input, exactly one box must open. By then both captions must already show that
// button's own text, and the output must be unchanged both at that moment and afterwards.
TEST_F(Vykjdchd, CaptionsAreSetBeforeTheMessageBox) {
    struct Case {
        const char* button;
        const char* input;
        const char* label1;
        const char* label2;
    };
    const Case cases[] = {
        {"Command5", "1.0001", "数值：", "Arccos()"}, {"Command6", "1.0001", "数值：", "Arcsin()"},
        {"Command5", "-3", "数值：", "Arccos()"},     {"Command9", "0", "角度：", "   Ctg"},
        {"Command1", "abc", "角度：", "角度："},       {"Command1", "30\u30025", "角度：", "角度："},
        {"Command10", "1E308", "角度：", "   弧度："},
    };
    for (const Case& c : cases) {
        // Leave other captions first, so that the box must follow the button's own.
        type(w->TxtDEC, QStringLiteral("1"));
        click(w->Command11);
        w->TxtDFM->setText(QStringLiteral("kept"));
        // The spy lives for one loop iteration; its destructor restores the scripted dialogs
        // before the next case.
        CaptionSpy spy(w, dialogs);
        type(w->TxtDEC, QString::fromUtf8(c.input));
        click(button(c.button));
        // ASSERT stops the case before indexing seen when no box or more than one opened.
        ASSERT_EQ(spy.seen.size(), 1u) << c.button << " " << c.input;
        EXPECT_EQ(spy.seen[0].label1.toStdString(), c.label1) << c.button;
        EXPECT_EQ(spy.seen[0].label2.toStdString(), c.label2) << c.button;
        EXPECT_EQ(spy.seen[0].output, QStringLiteral("kept")) << c.button;
        EXPECT_EQ(w->TxtDFM->text(), QStringLiteral("kept")) << c.button;
    }
}

// Every button is pressed with every input, 10 by 31 presses. The output text may never contain
// "nan" or "inf" in any letter case; boxes that open are not checked here.
TEST_F(Vykjdchd, NoInputShowsNanOrInfinity) {
    const char* inputs[] = {"", "abc", "-", "1E308", "-1E308", "1E400", "-1E400", "90", "-90", "180", "270",
                            "1E-320", "4.9E-324", "90d", "1E400d", "1E308d1E308'", "-1", "1", "0", ".",
                            "\u3002", "NaN", "inf", "1E22", "-1E300", "1e999", "-1e999", "1e", "+.5", "-.",
                            "1e-999"};
    const char* buttons[] = {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7",
                             "Command8", "Command9", "Command10", "Command11"};
    for (const char* b : buttons) {
        for (const char* in : inputs) {
            type(w->TxtDEC, QString::fromUtf8(in));
            click(button(b));
            const QString t = w->TxtDFM->text().toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")))
                << b << " " << in << " -> " << t.toStdString();
        }
    }
}

// Command5 first changes the captions and output; after Command2 unloads the window and show
// reloads it, the captions, both boxes and the focus must be back in their design state.
TEST_F(Vykjdchd, OkUnloadsAndTheWindowReopensInItsDesignState) {
    type(w->TxtDEC, QStringLiteral("0.5"));
    click(w->Command5);
    EXPECT_EQ(w->TxtDFM->text(), QStringLiteral("60"));
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykjdchd>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Label1->text(), kAngle);
    EXPECT_EQ(w->Label2->text(), kAngle);
    EXPECT_EQ(w->TxtDEC->text(), QString());
    EXPECT_EQ(w->TxtDFM->text(), QString());
    EXPECT_EQ(w->window()->focusWidget(), w->TxtDEC.data());
}

}  // namespace
