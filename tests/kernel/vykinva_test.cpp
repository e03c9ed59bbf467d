// The involute query window, driven through its controls with the scripted dialogs.
#include "kernel/forms/vykinva.h"

#include "form_test.h"
#include "kernel/numtext.h"
#include "platform/captionfit.h"
#include "platform/vbunits.h"

#include <cmath>

using namespace platform;
using namespace testing_support;

namespace {

// Label1 caption in the involute-to-angle direction; it must come back whenever Option1 is
// selected or the window is reopened.
const QString kInvolutePrompt = QStringLiteral("请输入inva值：");
// Label1 caption in the angle-to-involute direction, shown while Option2 is selected.
const QString kAnglePrompt = QStringLiteral("请输入 a 值：");

// Expected transcript when the involute input is out of range: a beep followed by an exclamation
// message box, compared in order against dialogs.transcript.
std::vector<Box> involuteTooLarge() {
    return {beep(), message(QStringLiteral("您输入的inva值太大，请输入0<inva<0.4"), QStringLiteral("请注意"),
                            Icon::Exclamation)};
}
// Same shape as involuteTooLarge, for an angle outside the accepted range.
std::vector<Box> angleTooLarge() {
    return {beep(), message(QStringLiteral("您输入的a值太大，请输入0<a<90"), QStringLiteral("请注意"),
                            Icon::Exclamation)};
}
// An empty transcript, for rows where no beep or box may occur.
const std::vector<Box> kNone;

using Vykinva = WindowTest<vykinva>;

// The window must load with Option1 checked, the involute prompt showing, the result row including
// Label3 and Text3 visible, and all three text boxes empty.
TEST_F(Vykinva, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("渐开线inva、a互算查询"));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("由inva求a"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("由a求inva"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->Label1->text(), kInvolutePrompt);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("a值："));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("即"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("查询"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w->window()));
    EXPECT_TRUE(w->Text3->isVisibleTo(w->window()));
    for (QLineEdit* box : {w->Text1.data(), w->Text2.data(), w->Text3.data()}) {
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    }
    // Captions and boxes in 宋体 10.5 pt bold.
    for (QWidget* c : std::initializer_list<QWidget*>{w->Option1, w->Option2, w->Label1, w->Text1, w->Command1,
                                                      w->Command2, w->Label2, w->Text2, w->Label3, w->Text3}) {
        EXPECT_EQ(c->font().pointSizeF(), 10.5) << c->objectName().toStdString();
        EXPECT_TRUE(c->font().bold()) << c->objectName().toStdString();
        // Beyond size and weight, the whole font must equal what makeFont builds from the spec, so
        // a different family also fails.
        EXPECT_EQ(c->font(), makeFont(FontSpec{.points = 10.5, .bold = true})) << c->objectName().toStdString();
    }
    // The two options in &H00C0C0FF&.
    for (QRadioButton* o : {w->Option1.data(), w->Option2.data()}) {
        // The colour is only painted when autoFillBackground is on, so both checks are needed.
        EXPECT_EQ(o->palette().color(QPalette::Window), vbColor(0x00C0C0FF)) << o->objectName().toStdString();
        EXPECT_TRUE(o->autoFillBackground());
    }
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// Only relative positions are asserted, so the layout may be resized or rescaled as long as this
// order holds.
TEST_F(Vykinva, LayoutFromTopToBottom) {
    // The options side by side, then the prompt row, the buttons, the result row.
    EXPECT_EQ(w->Option1->y(), w->Option2->y());
    EXPECT_LT(w->Option1->x(), w->Option2->x());
    EXPECT_LT(w->Option1->y(), w->Text1->y());
    EXPECT_LT(w->Label1->x(), w->Text1->x());
    EXPECT_LT(w->Text1->y(), w->Command1->y());
    EXPECT_EQ(w->Command1->y(), w->Command2->y());
    EXPECT_LT(w->Command1->x(), w->Command2->x());
    EXPECT_LT(w->Command1->y(), w->Text2->y());
    EXPECT_LT(w->Label2->x(), w->Text2->x());
    EXPECT_LT(w->Text2->x(), w->Label3->x());
    EXPECT_LT(w->Label3->x(), w->Text3->x());
}

// Focus must start in Text1; each control's next tab stop must be the following one in this list,
// ending with the two options.
TEST_F(Vykinva, TabOrderBeginsAtTheInput) {
    EXPECT_EQ(w->window()->focusWidget(), w->Text1.data());
    QWidget* expected[] = {w->Text1, w->Command1, w->Command2, w->Text2, w->Text3, w->Option1, w->Option2};
    // Compares each element with its successor, stopping before the last one.
    for (size_t i = 0; i + 1 < std::size(expected); ++i) {
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << i;
    }
}

// Switching direction swaps captions and hides or shows the result row but must not clear or
// recompute anything, and must open no dialog.
TEST_F(Vykinva, OptionsSwitchCaptionsAndTheAngleTextBox) {
    w->Text2->setText(QStringLiteral("20"));
    w->Text3->setText(QStringLiteral(" 20d 0' 0''"));
    click(w->Option2);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_EQ(w->Label1->text(), kAnglePrompt);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("inva值："));
    EXPECT_FALSE(w->Label3->isVisibleTo(w->window()));
    EXPECT_FALSE(w->Text3->isVisibleTo(w->window()));
    // Nothing is cleared or recomputed.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("20"));
    click(w->Option1);
    EXPECT_EQ(w->Label1->text(), kInvolutePrompt);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("a值："));
    EXPECT_TRUE(w->Label3->isVisibleTo(w->window()));
    EXPECT_TRUE(w->Text3->isVisibleTo(w->window()));
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 20d 0' 0''"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// One query: direction, typed input, expected dialog transcript, and whether Text2 and Text3 are
// written; when writes is false, text2 and text3 are not compared.
struct QueryCase {
    const char* name;
    bool angleToInvolute;  // Option2 selected
    const char* input;
    std::vector<Box> boxes;
    bool writes;
    const char* text2;
    const char* text3;  // unchanged ("before") in the direction angle to involute
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class VykinvaQuery : public Vykinva, public ::testing::WithParamInterface<QueryCase> {};

// Text2 and Text3 are seeded with sentinels before the query, so a field the query leaves alone
// can be told apart from one it wrote.
TEST_P(VykinvaQuery, BoxesAndResults) {
    const QueryCase& c = GetParam();
    if (c.angleToInvolute) click(w->Option2);
    w->Text2->setText(QStringLiteral("before2"));
    w->Text3->setText(QStringLiteral("before3"));
    type(w->Text1, QString::fromUtf8(c.input));
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, c.boxes);
    if (c.writes) {
        EXPECT_EQ(w->Text2->text().toStdString(), c.text2);
        EXPECT_EQ(w->Text3->text().toStdString(), c.text3);
    } else {
        EXPECT_EQ(w->Text2->text(), QStringLiteral("before2"));
        EXPECT_EQ(w->Text3->text(), QStringLiteral("before3"));
    }
    // Both on success and after a box, Text1 must still hold exactly what was typed.
    EXPECT_EQ(w->Text1->text(), QString::fromUtf8(c.input));  // the input stays as typed
}

// Involute to angle: Text2 gets degrees with at most 4 decimals and Text3 a d ' '' text with
// truncated seconds, e.g. 0.014904 gives 19.9999 and 19d 59' 59''. The accepted range runs up to
// 0.4 inclusive. Empty, letters, a lone point and tiny values read as 0 and give angle 0; a
// leading number is read ("0.0149044abc" gives 20). Negative, larger or overflowing inputs produce
// the box, and so does "20d", read as 20.
INSTANTIATE_TEST_SUITE_P(
    InvoluteToAngle, VykinvaQuery,
    ::testing::Values(
        QueryCase{"inv20", false, "0.0149044", kNone, true, "20", " 20d 0' 0''"},
        QueryCase{"truncated_seconds", false, "0.014904", kNone, true, "19.9999", " 19d 59' 59''"},
        QueryCase{"upper_end", false, "0.4", kNone, true, "53.0434", " 53d 2' 36''"},
        QueryCase{"inv30", false, "0.0537514906141", kNone, true, "30", " 30d 0' 0''"},
        QueryCase{"above", false, "0.41", involuteTooLarge(), false, "", ""},
        QueryCase{"negative", false, "-0.01", involuteTooLarge(), false, "", ""},
        QueryCase{"angle_text_reads_20", false, "20d", involuteTooLarge(), false, "", ""},
        QueryCase{"huge", false, "1E308", involuteTooLarge(), false, "", ""},
        QueryCase{"beyond_range", false, "1E400", involuteTooLarge(), false, "", ""},
        QueryCase{"beyond_range_negative", false, "-1E400", involuteTooLarge(), false, "", ""},
        QueryCase{"ninety", false, "90", involuteTooLarge(), false, "", ""},
        QueryCase{"minus_ninety", false, "-90", involuteTooLarge(), false, "", ""},
        // The involute 0 is the angle 0 (mended: the two-step inverse divided 0 by 0).
        QueryCase{"zero", false, "0", kNone, true, "0", " 0d 0' 0''"},
        QueryCase{"empty", false, "", kNone, true, "0", " 0d 0' 0''"},
        QueryCase{"letters", false, "abc", kNone, true, "0", " 0d 0' 0''"},
        QueryCase{"tiny", false, "1E-300", kNone, true, "0", " 0d 0' 0''"},
        QueryCase{"leading_number", false, "0.0149044abc", kNone, true, "20", " 20d 0' 0''"},
        QueryCase{"beyond_range_lower_case", false, "1e999", involuteTooLarge(), false, "", ""},
        QueryCase{"lone_point", false, ".", kNone, true, "0", " 0d 0' 0''"},
        QueryCase{"signed_point", false, "+.4", kNone, true, "53.0434", " 53d 2' 36''"}),
    [](const auto& info) { return std::string(info.param.name); });

// Angle to involute: Text2 gets the involute with up to 8 decimals and Text3 is never touched. The
// input may be angle text ("14d30'" is 14.5 degrees). Empty or letters give 0. Negative, above 90,
// overflowing, and "90d1'" give the box. A small result is shown in exponent form, and "2e" is
// read as 2 degrees.
INSTANTIATE_TEST_SUITE_P(
    AngleToInvolute, VykinvaQuery,
    ::testing::Values(
        QueryCase{"twenty", true, "20", kNone, true, "0.01490438", "before3"},
        QueryCase{"twenty_as_angle_text", true, "20d", kNone, true, "0.01490438", "before3"},
        QueryCase{"fourteen_and_a_half", true, "14d30'", kNone, true, "0.00554484", "before3"},
        QueryCase{"forty_five", true, "45", kNone, true, "0.21460182", "before3"},
        QueryCase{"zero", true, "0", kNone, true, "0", "before3"},
        QueryCase{"empty", true, "", kNone, true, "0", "before3"},
        QueryCase{"letters", true, "abc", kNone, true, "0", "before3"},
        QueryCase{"above", true, "90.01", angleTooLarge(), false, "", ""},
        QueryCase{"negative", true, "-1", angleTooLarge(), false, "", ""},
        QueryCase{"minus_ninety", true, "-90", angleTooLarge(), false, "", ""},
        QueryCase{"huge", true, "1E308", angleTooLarge(), false, "", ""},
        QueryCase{"beyond_range", true, "1E400", angleTooLarge(), false, "", ""},
        QueryCase{"beyond_range_negative", true, "-1E400", angleTooLarge(), false, "", ""},
        QueryCase{"angle_text_above", true, "90d1'", angleTooLarge(), false, "", ""},
        QueryCase{"beyond_range_lower_case", true, "1e999", angleTooLarge(), false, "", ""},
        // A small involute takes the exponent form: 1.418E-05.
        QueryCase{"exponent_without_digits", true, "2e", kNone, true, "1.418E-05", "before3"}),
    [](const auto& info) { return std::string(info.param.name); });

// 90 degrees is accepted without a box and yields a large finite involute near 3.732e7, not
// infinity. The text must parse as a number with at most 8 decimals.
TEST_F(Vykinva, NinetyDegreesGiveALargeFiniteInvolute) {
    click(w->Option2);
    type(w->Text1, QStringLiteral("90"));
    click(w->Command1);
    EXPECT_TRUE(dialogs.transcript.empty());
    const QString shown = w->Text2->text();
    const auto v = kernel::strictNumber(shown);
    ASSERT_TRUE(v.has_value()) << shown.toStdString();
    EXPECT_NEAR(*v, 3.732e7, 0.001e7);
    EXPECT_EQ(*v, kernel::roundDecimals(*v, 8));
}

// Both directions are swept with empty, malformed, overflowing, underflowing and special inputs.
// Whatever boxes appear, neither output field may ever contain "nan" or "inf" in any letter case,
// since the text is lowered before the search.
TEST_F(Vykinva, NoInputShowsNanOrInfinity) {
    const char* inputs[] = {"", "abc", "-", "1E308", "-1E308", "1E400", "-1E400", "90", "-90", "0.4", "1E-320",
                            "4.9E-324", "90d", "1E400d", "1E308d", "0d0'1E-300''", ".", "\u3002", "NaN", "inf",
                            "1e999", "-1e999", "1e", "+.5", "-.", "1e-999"};
    for (bool angle : {false, true}) {
        // Both branches are cast to QWidget* so the conditional has a single type to pass to
        // click.
        click(angle ? static_cast<QWidget*>(w->Option2) : static_cast<QWidget*>(w->Option1));
        for (const char* in : inputs) {
            type(w->Text1, QString::fromUtf8(in));
            click(w->Command1);
            for (QLineEdit* box : {w->Text2.data(), w->Text3.data()}) {
                const QString t = box->text().toLower();
                EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")))
                    << in << " -> " << t.toStdString();
            }
        }
    }
}

// The angle-to-involute query writes only Text2. The angle text from the earlier query stays in
// the hidden Text3 and reappears unchanged when Option1 is clicked.
TEST_F(Vykinva, SwitchingDirectionKeepsTheOldResultUntilTheNextQuery) {
    type(w->Text1, QStringLiteral("0.0149044"));
    click(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("20"));
    click(w->Option2);
    EXPECT_FALSE(w->Text3->isVisibleTo(w->window()));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("20"));
    type(w->Text1, QStringLiteral("20"));
    click(w->Command1);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0.01490438"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 20d 0' 0''"));  // hidden, left as it was
    click(w->Option1);
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 20d 0' 0''"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// Command2 unloads the window; after show reloads it, nothing from the previous session survives:
// Option1 is checked again, captions reset, boxes empty and Text3 visible.
TEST_F(Vykinva, OkUnloadsAndTheWindowReopensInItsDesignState) {
    click(w->Option2);
    type(w->Text1, QStringLiteral("20"));
    click(w->Command1);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykinva>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->Label1->text(), kInvolutePrompt);
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_TRUE(w->Text3->isVisibleTo(w->window()));
}

}  // namespace
