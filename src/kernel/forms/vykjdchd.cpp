/*
 * Runs the window that converts angles and evaluates the trigonometric functions. An input box
 * sits in one frame and an output box in another, with ten function buttons in two columns and an
 * OK button. Each function button sets both captions and reads TxtDEC as an angle
 * (angleInputDegrees) or as a plain number (readNumber). It passes that to a kernel routine and
 * hands the TrigValue to writeValue, which either shows the message for the routine's fault or
 * writes the value, rounded to 3 decimals, into TxtDFM. Command1 takes its own path: text with a
 * 'd' goes to JDCHJS, and any other text is read as decimal degrees and written through DWS.
 */
#include "kernel/forms/vykjdchd.h"

#include <cmath>

#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "kernel/trigonometry.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

// Every control that sets a font uses this one; the frames and the hint label do not set one.
const FontSpec kBold{.points = 10.5, .bold = true};
// Background of the hint label only.
constexpr std::uint32_t kHintColour = 0x00C0C0FF;
// The ten function buttons share this width; the OK button reuses only the height.
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 495;
// Left edges of the two button columns.
constexpr int kLeftColumn = 4320;
constexpr int kRightColumn = 6015;
// Tops of the five button rows, 660 units apart. functionButton indexes this array with its row,
// so a row must lie in 0 ... 4.
constexpr int kRowTop[5] = {180, 840, 1500, 2160, 2820};

// Built once on first use and returned by reference, so the design and the click handlers use the
// same text.
const QString& angleCaption() {
    static const QString s = QStringLiteral("角度：");
    return s;
}
const QString& numberCaption() {
    static const QString s = QStringLiteral("数值：");
    return s;
}

// Only the name, caption, column, row and tab position differ between function buttons; all other
// properties are fixed here.
ControlSpec functionButton(const char* name, const QString& caption, int column, int row, int tab) {
    return {.kind = ControlKind::Button, .name = name, .caption = caption, .left = column,
            .top = kRowTop[row], .width = kButtonWidth, .height = kButtonHeight, .font = kBold,
            .tabIndex = tab};
}

}  // namespace

const FormSpec& vykjdchd::spec() const {
    // Built once and shared by every window of this class.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("角度、分、秒转换及三角函数"), 7710, 3840);
        // Label3, Label1 and TxtDEC are placed in Frame1, and Label2 and TxtDFM in Frame2. Tab
        // order runs TxtDEC, TxtDFM, Command1, OK, then Command3 to Command11 in number order.
        s.controls = {
            {.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供数据"),
             .left = 120, .top = 120, .width = 3960, .height = 1560},
            {.kind = ControlKind::Label, .name = "Label3",
             .caption = QStringLiteral("度、分、秒请以 d   '  '' 输入"),
             .left = 120, .top = 360, .width = 3720, .height = 300, .container = "Frame1",
             .backColor = kHintColour},
            {.kind = ControlKind::Label, .name = "Label1", .caption = angleCaption(),
             .left = 120, .top = 960, .width = 1200, .height = 300, .container = "Frame1",
             .font = kBold},
            {.kind = ControlKind::TextBox, .name = "TxtDEC",
             .left = 1320, .top = 900, .width = 2400, .height = 375, .container = "Frame1",
             .font = kBold, .tabIndex = 0},
            {.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("输出结果"),
             .left = 120, .top = 1800, .width = 3960, .height = 1080},
            {.kind = ControlKind::Label, .name = "Label2", .caption = angleCaption(),
             .left = 120, .top = 540, .width = 1200, .height = 300, .container = "Frame2",
             .font = kBold},
            {.kind = ControlKind::TextBox, .name = "TxtDFM",
             .left = 1320, .top = 480, .width = 2400, .height = 375, .container = "Frame2",
             .font = kBold, .tabIndex = 1},
            functionButton("Command4", QStringLiteral("SIN()"), kLeftColumn, 0, 5),
            functionButton("Command5", QStringLiteral("COS()反函数"), kRightColumn, 0, 6),
            functionButton("Command3", QStringLiteral("COS()"), kLeftColumn, 1, 4),
            functionButton("Command6", QStringLiteral("SIN()反函数"), kRightColumn, 1, 7),
            functionButton("Command8", QStringLiteral("TAN()"), kLeftColumn, 2, 9),
            functionButton("Command7", QStringLiteral("TAN()反函数"), kRightColumn, 2, 8),
            functionButton("Command9", QStringLiteral("Ctg()"), kLeftColumn, 3, 10),
            functionButton("Command1", QStringLiteral("角度转换"), kRightColumn, 3, 2),
            functionButton("Command11", QStringLiteral("弧度转角度"), kLeftColumn, 4, 12),
            functionButton("Command10", QStringLiteral("角度转弧度"), kRightColumn, 4, 11),
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 1320, .top = 3120, .width = 1455, .height = kButtonHeight, .font = kBold,
             .tabIndex = 3},
        };
        return s;
    }();
    return design;
}

void vykjdchd::bindControls() {
    // Each name here must be a .name in spec().
    BIND_CONTROLS(Frame1, Label3, Label1, TxtDEC, Frame2, Label2, TxtDFM, Command1, Command2, Command3,
                  Command4, Command5, Command6, Command7, Command8, Command9, Command10, Command11);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command10, [this] { Command10_Click(); });
    onClick(Command11, [this] { Command11_Click(); });
}

// Every click sets both captions first. They then describe the last button pressed even when that
// button only shows a warning.
void vykjdchd::setCaptions(const QString& input, const QString& output) {
    Label1->setText(input);
    Label2->setText(output);
}

void vykjdchd::writeValue(const kernel::TrigValue& value) {
    // Only TrigFault::None goes on to write. Every other fault shows its box and leaves TxtDFM
    // unchanged.
    switch (value.fault) {
    case kernel::TrigFault::None:
        break;
    case kernel::TrigFault::OutsideUnitRange:
        beepAndMessage(QStringLiteral("输入参数不合理，应(<=1)"), QStringLiteral("警告"), Icon::Critical);
        return;
    case kernel::TrigFault::ZeroTangent:
        beepAndMessage(QStringLiteral("输入参数不合理"), QStringLiteral("警告"), Icon::Critical);
        return;
    case kernel::TrigFault::NotFinite:
        reportCalculationFault();
        return;
    }
    // For example, 0.8660254 gives floor(866.0254 + 0.5) / 1000 = 0.866. roundDecimals returns a
    // finite value unchanged when the scaling overflows, so the check below catches only a value
    // that was not finite already.
    const double shown = kernel::roundDecimals(value.value, 3);
    if (!std::isfinite(shown)) {
        reportCalculationFault();
        return;
    }
    TxtDFM->setText(kernel::numText(shown));
}

// Angle text to decimal degrees, or decimal degrees to an angle text.
void vykjdchd::Command1_Click() {
    // Both captions are "角度：" because the input and the output are angles in either direction.
    setCaptions(angleCaption(), angleCaption());
    const QString text = TxtDEC->text();
    const QString wrongInput = QStringLiteral("你输入的参数有误！请重新输入！");
    // A full-width stop is refused outright. readNumber would stop at it and read only the digits
    // before it, so "30。5" would silently read 30.
    if (text.contains(QStringLiteral("。"))) {
        plainMessage(wrongInput);
        return;
    }
    // Only a lower-case 'd' selects the angle-text reading. The whole text goes to JDCHJS, and its
    // result is written as it comes.
    if (text.contains(QLatin1Char('d'), Qt::CaseSensitive)) {
        TxtDFM->setText(kernel::JDCHJS(text));
        return;
    }
    const double x = kernel::readNumber(text);
    // readNumber gives 0 both for a real zero and for a text with no digits; the test for a '0'
    // character tells the two apart. For example, "abc" reads 0 with no '0' and gets the message,
    // while "0.0" goes on.
    if (!text.contains(QLatin1Char('0')) && x == 0) {
        plainMessage(wrongInput);
        return;
    }
    if (!std::isfinite(x)) {  // a number beyond the double range
        reportCalculationFault();
        return;
    }
    TxtDFM->setText(kernel::DWS(x));
}

void vykjdchd::Command2_Click() { Unload(); }

// Buttons 3, 4, 8, 9, 10 and 11 read TxtDEC through angleInputDegrees. Buttons 5, 6 and 7 read it
// through readNumber.
void vykjdchd::Command3_Click() {
    setCaptions(angleCaption(), QStringLiteral("   COS"));
    writeValue(kernel::cosDegrees(kernel::angleInputDegrees(TxtDEC->text())));
}

void vykjdchd::Command4_Click() {
    setCaptions(angleCaption(), QStringLiteral("   SIN"));
    writeValue(kernel::sinDegrees(kernel::angleInputDegrees(TxtDEC->text())));
}

// The inverse functions take a plain number. A fault the routine reports is shown by writeValue.
void vykjdchd::Command5_Click() {
    setCaptions(numberCaption(), QStringLiteral("Arccos()"));
    writeValue(kernel::arccosDegrees(kernel::readNumber(TxtDEC->text())));
}

void vykjdchd::Command6_Click() {
    setCaptions(numberCaption(), QStringLiteral("Arcsin()"));
    writeValue(kernel::arcsinDegrees(kernel::readNumber(TxtDEC->text())));
}

void vykjdchd::Command7_Click() {
    // Reads a number like its two sister buttons, and says so.
    setCaptions(numberCaption(), QStringLiteral("   ATN"));
    writeValue(kernel::arctanDegrees(kernel::readNumber(TxtDEC->text())));
}

void vykjdchd::Command8_Click() {
    setCaptions(angleCaption(), QStringLiteral("   TAN"));
    writeValue(kernel::tanDegrees(kernel::angleInputDegrees(TxtDEC->text())));
}

void vykjdchd::Command9_Click() {
    setCaptions(angleCaption(), QStringLiteral("   Ctg"));
    writeValue(kernel::ctgDegrees(kernel::angleInputDegrees(TxtDEC->text())));
}

void vykjdchd::Command10_Click() {
    setCaptions(angleCaption(), QStringLiteral("   弧度："));
    // Radians are also rounded to 3 decimals: 30 degrees shows as 0.524.
    writeValue(kernel::degreesToRadians(kernel::angleInputDegrees(TxtDEC->text())));
}

void vykjdchd::Command11_Click() {
    // 1 radian shows as 57.296 after the 3-decimal rounding.
    setCaptions(QStringLiteral("弧度："), QStringLiteral("   角度："));
    // The angle input rule as for the other buttons; its number is taken as radians.
    writeValue(kernel::radiansToDegrees(kernel::angleInputDegrees(TxtDEC->text())));
}
