/*
 * Runs the window that turns an involute value into its pressure angle or an angle into its
 * involute value. The window design is fixed. bindControls ties the controls named in that design
 * to the fields and wires the four clicks. The option buttons only swap captions and show or hide
 * the degrees-minutes-seconds box, and the query button checks which option is set to choose a
 * direction. Each direction checks its input range first and shows a message box without touching
 * the results. The work itself runs inside runCalculation, so a CalculationFault thrown by a
 * kernel helper stops it and keeps the boxes already written.
 */
#include "kernel/forms/vykinva.h"

#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

// Every control in the design uses this font.
const FontSpec kBold{.points = 10.5, .bold = true};
// Background of the two option buttons only.
constexpr std::uint32_t kOptionColour = 0x00C0C0FF;

}  // namespace

const FormSpec& vykinva::spec() const {
    // Built once on the first call and shared by every window of this class, which is why spec can
    // return a reference.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("渐开线inva、a互算查询"), 6000, 2640);
        // Tab order puts Text1 first, then the query and OK buttons, the two result boxes, and the
        // option buttons last. Option1 starts checked, which matches the starting caption of
        // Label1.
        s.controls = {
            {.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("由inva求a"),
             .left = 600, .top = 180, .width = 2040, .height = 375, .font = kBold,
             .backColor = kOptionColour, .checked = true, .tabIndex = 5},
            {.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("由a求inva"),
             .left = 3240, .top = 180, .width = 2040, .height = 375, .font = kBold,
             .backColor = kOptionColour, .tabIndex = 6},
            {.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("请输入inva值："),
             .left = 600, .top = 780, .width = 2040, .height = 300, .font = kBold},
            {.kind = ControlKind::TextBox, .name = "Text1",
             .left = 2640, .top = 720, .width = 2640, .height = 375, .font = kBold, .tabIndex = 0},
            {.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("查询"),
             .left = 1080, .top = 1320, .width = 1455, .height = 495, .font = kBold, .tabIndex = 1},
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 3360, .top = 1320, .width = 1455, .height = 495, .font = kBold, .tabIndex = 2},
            {.kind = ControlKind::Label, .name = "Label2", .caption = QStringLiteral("a值："),
             .left = 120, .top = 2100, .width = 1080, .height = 300, .font = kBold,
             .align = Align::Right},
            {.kind = ControlKind::TextBox, .name = "Text2",
             .left = 1200, .top = 2040, .width = 1920, .height = 375, .font = kBold, .tabIndex = 3},
            {.kind = ControlKind::Label, .name = "Label3", .caption = QStringLiteral("即"),
             .left = 3240, .top = 2100, .width = 360, .height = 300, .font = kBold},
            {.kind = ControlKind::TextBox, .name = "Text3",
             .left = 3600, .top = 2040, .width = 2280, .height = 375, .font = kBold, .tabIndex = 4},
        };
        return s;
    }();
    return design;
}

void vykinva::bindControls() {
    // Each name here is a .name in spec(). Clicks are wired only for the two options and the two
    // buttons.
    BIND_CONTROLS(Option1, Option2, Label1, Text1, Command1, Command2, Label2, Text2, Label3, Text3);
    onClick(Option1, [this] { Option1_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

// Puts back the captions and the degrees-minutes-seconds box of the involute-to-angle mode. Text
// already in the boxes is left as it is.
void vykinva::Option1_Click() {
    Label1->setText(QStringLiteral("请输入inva值："));
    Label2->setText(QStringLiteral("a值："));
    Label3->setVisible(true);
    Text3->setVisible(true);
}

// Angle to involute gives a single result, so Label3 and Text3 are hidden. Their old text stays in
// them.
void vykinva::Option2_Click() {
    Label1->setText(QStringLiteral("请输入 a 值："));
    Label2->setText(QStringLiteral("inva值："));
    Label3->setVisible(false);
    Text3->setVisible(false);
}

// When neither option is checked, the click does nothing.
void vykinva::Command1_Click() {
    if (Option1->isChecked()) {
        angleFromInvolute();
    } else if (Option2->isChecked()) {
        involuteFromAngle();
    }
}

// The pressure angle of an involute value: degrees rounded to 4 decimals, and
// that rounded angle in degrees, minutes and seconds.
void vykinva::angleFromInvolute() {
    // readNumber reads a text with no digits as 0, so an empty box passes the check below and asks
    // for the angle of 0. An input beyond the double range reads as infinity and fails the check.
    const double x = kernel::readNumber(Text1->text());
    // The end values 0 and 0.4 both pass.
    if (x > 0.4 || x < 0) {
        beepAndMessage(QStringLiteral("您输入的inva值太大，请输入0<inva<0.4"), QStringLiteral("请注意"),
                       Icon::Exclamation);
        return;
    }
    // The lambda captures x and this by reference.
    runCalculation([&] {
        // The involute of 0 is the angle 0; every other value in range has its angle.
        const double alpha = kernel::valueOrFault(vykinva_routines::aaaaa(x));
        // The conversion uses the short pi. For example, alpha = 0.349066 gives 20.0000089, which
        // rounds to 20.0000 and shows as "20".
        const double degrees = kernel::finiteOrFault(kernel::roundDecimals(alpha * 180 / kernel::kShortPi, 4));
        Text2->setText(kernel::numText(degrees));
        // The angle text is made from the rounded degrees as the box shows them.
        Text3->setText(kernel::valueOrFault(kernel::DFMCD(Text2->text())));
    });
}

// The involute value of an angle in degrees, rounded to 8 decimals.
void vykinva::involuteFromAngle() {
    const double alpha = kernel::angleInputDegrees(Text1->text());
    // The end values 0 and 90 both pass.
    if (alpha > 90 || alpha < 0) {
        beepAndMessage(QStringLiteral("您输入的a值太大，请输入0<a<90"), QStringLiteral("请注意"),
                       Icon::Exclamation);
        return;
    }
    runCalculation([&] {
        // A value that is not finite stops the calculation before Text2 is written, so the box
        // keeps its earlier text.
        const double v = kernel::finiteOrFault(kernel::roundDecimals(vykinva_routines::inv(alpha), 8));
        Text2->setText(kernel::numText(v));
    });
}

// Closes the window; nothing is written.
void vykinva::Command2_Click() { Unload(); }
