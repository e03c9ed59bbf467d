// The window layer: instances, load and unload, the dialog helpers, units.
#include "form_test.h"
#include "platform/captionfit.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/vbunits.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;
using namespace testing_support;

namespace {

// A small window: a text box, an OK button, a load counter and a window-level value.
class SampleForm : public Form {
public:
    // Builds the design once, in a function-local static that C++ initialises on first call, so
    // every SampleForm shares one FormSpec; positions and sizes are in twips, and
    // ControlsCarryTheirNamesAndTwipGeometry checks that they become layoutPixels values.
    const FormSpec& spec() const override {
        static const FormSpec s = [] {
            FormSpec f;
            f.caption = QStringLiteral("样例");
            f.clientWidth = 3000;
            f.clientHeight = 1500;
            f.controls = {
                {.kind = ControlKind::TextBox, .name = "Text1", .caption = QStringLiteral("初始"),
                 .left = 120, .top = 120, .width = 1500, .height = 300},
                {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                 .left = 120, .top = 600, .width = 1000, .height = 400},
                {.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("短"),
                 .left = 1800, .top = 120, .width = 1000, .height = 300},
            };
            return f;
        }();
        return s;
    }
    // QPointer turns null when its widget is destroyed, which the OK test relies on to see that
    // unloading removed the controls.
    QPointer<QLineEdit> Text1;
    QPointer<QPushButton> Command2;
    // Incremented by each Form_Load, so it counts loads rather than shows: it stays 1 when a
    // loaded window is shown again and becomes 2 after unload and show.
    int loads = 0;
    // Lives on the Form object, not on a control, so it survives Unload and is lost only when the
    // instance is released.
    double remembered = 0;  // a window-level value

protected:
    // The tests expect Text1 to be valid again after an unload and a new show, so the binding has
    // to run on each load; the OK click unloads the window.
    void bindControls() override {
        bind(Text1, "Text1");
        bind(Command2, "Command2");
        onClick(Command2, [this] { Unload(); });
    }
    void Form_Load() override { ++loads; }
};

// A distinct type, so show<OtherForm> yields a second instance and window beside SampleForm's.
class OtherForm : public SampleForm {};

class FormLayer : public FormTest {};

}  // namespace

// A second show of a loaded window must neither reload it nor reset typed text.
TEST_F(FormLayer, ShowingTwiceKeepsOneInstanceAndItsFields) {
    show<SampleForm>();
    SampleForm* first = existing<SampleForm>();
    ASSERT_NE(first, nullptr);
    first->Text1->setText(QStringLiteral("已输入"));
    show<SampleForm>();
    EXPECT_EQ(existing<SampleForm>(), first);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(first->Text1->text(), QStringLiteral("已输入"));
    EXPECT_TRUE(first->window()->isVisible());
}

// OK unloads the window, but the controls are only expected to be null after deferred deletes have
// run; the next show rebuilds them from the design while plain fields keep their values.
TEST_F(FormLayer, OkThenShowGivesTheDesignStateAndKeepsWindowLevelValues) {
    show<SampleForm>();
    SampleForm* form = existing<SampleForm>();
    form->Text1->setText(QStringLiteral("已输入"));
    form->remembered = 42;
    click(form->Command2);
    EXPECT_FALSE(form->isLoaded());
    flushDeferredDeletes();
    EXPECT_TRUE(form->Text1.isNull());  // the controls are gone
    show<SampleForm>();
    EXPECT_EQ(existing<SampleForm>(), form);
    EXPECT_EQ(form->loads, 2);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("初始"));
    EXPECT_EQ(form->remembered, 42);
}

TEST_F(FormLayer, CloseBoxUnloadsLikeOk) {
    show<SampleForm>();
    SampleForm* form = existing<SampleForm>();
    form->window()->close();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(existing<SampleForm>(), form);
}

// After release the next show makes a new instance, so a field set earlier reads 0 again.
TEST_F(FormLayer, ReleaseDropsTheInstance) {
    show<SampleForm>();
    existing<SampleForm>()->remembered = 7;
    release<SampleForm>();
    flushDeferredDeletes();
    EXPECT_EQ(existing<SampleForm>(), nullptr);
    show<SampleForm>();
    EXPECT_EQ(existing<SampleForm>()->remembered, 0);
}

// Unloading one window while another is still loaded must not count as the last window closing;
// closing the remaining one counts once.
TEST_F(FormLayer, TheProgramEndsWithTheLastLoadedWindow) {
    show<SampleForm>();
    show<OtherForm>();
    existing<SampleForm>()->Unload();
    EXPECT_EQ(lastWindowClosedCount, 0);
    existing<OtherForm>()->window()->close();
    EXPECT_EQ(lastWindowClosedCount, 1);
}

TEST_F(FormLayer, ControlsCarryTheirNamesAndTwipGeometry) {
    show<SampleForm>();
    SampleForm* form = existing<SampleForm>();
    QWidget* text = form->control(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), QRect(layoutPixels(120), layoutPixels(120), layoutPixels(1500), layoutPixels(300)));
    EXPECT_EQ(form->client()->size(), QSize(layoutPixels(3000), layoutPixels(1500)));
    EXPECT_EQ(form->window()->windowTitle(), QStringLiteral("样例"));
}

// The design caption fits; a much longer text on Label1 gives exactly one entry, and that entry
// starts with the control's name.
TEST_F(FormLayer, CaptionFitFindsAClippedLabel) {
    show<SampleForm>();
    SampleForm* form = existing<SampleForm>();
    EXPECT_TRUE(clippedCaptions(form->window()).isEmpty());
    form->find<QLabel>("Label1")->setText(QStringLiteral("这是一个放不下的很长很长很长很长的标题"));
    const QStringList clipped = clippedCaptions(form->window());
    ASSERT_EQ(clipped.size(), 1);
    EXPECT_TRUE(clipped.first().startsWith(QStringLiteral("Label1")));
}

// 15 twips make one pixel here: 10380 / 15 = 692 and 6810 / 15 = 454.
TEST(Units, TwipsAndColours) {
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(10380), 692);
    EXPECT_EQ(twipsToPixels(6810), 454);
    // Colours keep red in the low byte: 0x00C0C0FF gives red 0xFF = 255 and green and blue 0xC0 =
    // 192.
    EXPECT_EQ(vbColor(0x00C0C0FF), QColor(255, 192, 192));  // &H00C0C0FF&: light red
    EXPECT_EQ(vbColor(0x00FFC0C0), QColor(192, 192, 255));
    EXPECT_EQ(vbColor(0x0080FF), QColor(255, 128, 0));       // orange
    // Values with the high bit set, as 0x80000005 and 0x8000000F, are expected to come from the
    // application palette rather than from their bytes.
    EXPECT_EQ(vbColor(0x80000005), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(vbColor(0x8000000F), QApplication::palette().color(QPalette::Button));
}

// ---- Dialog helpers -------------------------------------------------------------

TEST_F(FormLayer, StandardBoxes) {
    // The transcript keeps every box in call order, so the three helpers must produce the
    // incomplete-data boxes, then the fault-report boxes, then one plain message with no title or
    // icon.
    warnIncompleteData();
    reportCalculationFault();
    plainMessage(QStringLiteral("黑方胜！"));
    const std::vector<Box> expected = concat(concat(incompleteDataBoxes(), faultReportBoxes()),
                                             {message(QStringLiteral("黑方胜！"), QString(), Icon::None)});
    EXPECT_EQ(dialogs.transcript, expected);
}

// Answers are queued: the first prompt takes "1.5", the second is cancelled and returns an empty
// QString, so a caller cannot tell Cancel from an empty answer here.
TEST_F(FormLayer, InputTextGivesTheEmptyAnswerOnCancel) {
    dialogs.answer(QStringLiteral("1.5"));
    dialogs.cancel();
    EXPECT_EQ(inputText(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"), QStringLiteral("3.464"), 4000),
              QStringLiteral("1.5"));
    EXPECT_EQ(inputText(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"), QStringLiteral("3.464"), 4000),
              QString());
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    EXPECT_EQ(dialogs.transcript[0], input(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"),
                                           QStringLiteral("3.464"), 4000));
}

// askNumber trims surrounding spaces, needs the whole text to be a finite number, and returns
// nullopt otherwise; only Cancel returns nullopt without a warning.
TEST_F(FormLayer, AskNumberPolicy) {
    struct Case {
        std::optional<QString> answer;
        std::optional<double> value;
        bool warned;
    };
    const Case cases[] = {
        {QStringLiteral("45"), 45, false},
        {QStringLiteral("  45  "), 45, false},
        {QStringLiteral("-1.5e2"), -150, false},
        {std::nullopt, std::nullopt, false},          // Cancel ends quietly
        {QString(), std::nullopt, true},              // the empty answer
        {QStringLiteral("30mm"), std::nullopt, true}, // not a number as a whole
        {QStringLiteral("abc"), std::nullopt, true},
        {QStringLiteral("1e999"), std::nullopt, true},
    };
    for (const Case& c : cases) {
        // Clearing between cases makes the message count below reflect this case alone.
        dialogs.clear();
        dialogs.answer(c.answer);
        const auto v = askNumber(QStringLiteral("请输入齿轮的有效齿宽："), QStringLiteral("有效齿宽"),
                                 QStringLiteral("30"));
        EXPECT_EQ(v, c.value) << (c.answer ? c.answer->toStdString() : "Cancel");
        // A warning counts only as exactly one message equal to the last incomplete-data box;
        // "1e999" overflows a double and must warn like "abc".
        const bool warned =
            dialogs.messages().size() == 1 && dialogs.messages()[0] == incompleteDataBoxes().back();
        EXPECT_EQ(warned, c.warned) << (c.answer ? c.answer->toStdString() : "Cancel");
    }
}

namespace {

// A window with an option alone in its frame and two options sharing another.
class OptionsForm : public Form {
public:
    // The container field nests each option inside the named frame; Option2 starts checked.
    const FormSpec& spec() const override {
        static const FormSpec s = [] {
            FormSpec f;
            f.caption = QStringLiteral("选项");
            f.clientWidth = 4000;
            f.clientHeight = 2000;
            f.controls = {
                {.kind = ControlKind::Frame, .name = "Frame1", .left = 60, .top = 60, .width = 1800, .height = 900},
                {.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("单独"),
                 .left = 120, .top = 300, .width = 1200, .height = 300, .container = "Frame1"},
                {.kind = ControlKind::Frame, .name = "Frame2", .left = 2000, .top = 60, .width = 1800, .height = 1500},
                {.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("外齿"),
                 .left = 120, .top = 300, .width = 1200, .height = 300, .container = "Frame2", .checked = true},
                {.kind = ControlKind::Option, .name = "Option3", .caption = QStringLiteral("内齿"),
                 .left = 120, .top = 800, .width = 1200, .height = 300, .container = "Frame2"},
            };
            return f;
        }();
        return s;
    }
};

}  // namespace

// Options act as a group within their frame only: clicking a checked option keeps it checked,
// choosing Option3 clears Option2, and Option1 in the other frame is left untouched.
TEST_F(FormLayer, AClickSetsAnOptionAndNeverClearsIt) {
    show<OptionsForm>();
    auto& form = instance<OptionsForm>();
    auto* alone = form.find<QAbstractButton>("Option1");
    auto* outer = form.find<QAbstractButton>("Option2");
    auto* inner = form.find<QAbstractButton>("Option3");
    ASSERT_TRUE(alone && outer && inner);
    click(alone);
    EXPECT_TRUE(alone->isChecked());
    click(alone);
    EXPECT_TRUE(alone->isChecked());
    click(outer);
    EXPECT_TRUE(outer->isChecked());
    click(inner);
    EXPECT_TRUE(inner->isChecked());
    EXPECT_FALSE(outer->isChecked());
    EXPECT_TRUE(alone->isChecked());
}
