/*
 * Builds the gear survey window once as a static layout and drives its one calculation. The click
 * handler reads the measured boxes and shows the base pitch from the two base tangent lengths. It
 * then asks for module and pressure angle in turn, writing each answer as soon as it is given, and
 * finishes with fixed coefficients and the reference helix angle. Every step runs inside
 * runCalculation, so a fault or a cancel abandons the rest of the handler.
 */
#include "geometry/forms/vykclch.h"

#include "geometry/forms/measurement_boxes.h"
#include "geometry/survey.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

const FontSpec kBold{.points = 10.5, .bold = true};

// Layout in twips.
constexpr int kRowTop = 420;
constexpr int kRowPitch = 480;
constexpr int kBoxHeight = 360;
constexpr int kLabelDrop = 60;  // a label's top below its box's top
constexpr int kFrameWidth = 5400;

// The rows of both frames: the label from 120, the box from 3240.
RowLayout rowsIn(const char* frame) {
    return {.labelLeft = 120, .labelWidth = 3060, .boxLeft = 3240, .boxWidth = 1920, .boxHeight = kBoxHeight,
            .labelDrop = kLabelDrop, .frame = frame};
}

const LabelledBox kInputRows[] = {
    {"Label1", "齿数：", "Text1"},
    {"Label2", "测绘齿顶圆直径：", "Text3"},
    {"Label3", "测绘齿根圆直径：", "Text5"},
    {"Label4", "测绘公法线长度（k+1）：", "Text7"},
    {"Label5", "测绘公法线长度（k）：", "Text9"},
    {"Label6", "测绘齿顶圆螺旋角：", "Text11"},
    {"Label7", "中心距：", "Text13"},
};
const LabelledBox kOutputRows[] = {
    {"Label8", "模数：", "Text15"},
    {"Label9", "齿形角：", "Text17"},
    {"Label10", "分度圆螺旋角：", "Text19"},
    {"Label11", "齿顶高系数：", "Text14"},
    {"Label12", "径向间隙系数：", "Text21"},
};

constexpr int kInputFrameTop = 120;
// Seven input rows: the last box starts at 420 + 6 × 480 = 3300 and ends at 3660, and 240 more
// gives a frame height of 3900.
constexpr int kInputFrameHeight = kRowTop + 6 * kRowPitch + kBoxHeight + 240;
constexpr int kButtonTop = kInputFrameTop + kInputFrameHeight + 180;
constexpr int kButtonHeight = 495;
// Buttons sit at 120 + 3900 + 180 = 4200 and the results frame at 4200 + 495 + 180 = 4875; its
// five rows give 420 + 4 × 480 + 360 + 240 = 2940, so the window is 4875 + 2940 + 120 = 7935 high.
constexpr int kOutputFrameTop = kButtonTop + kButtonHeight + 180;
constexpr int kOutputFrameHeight = kRowTop + 4 * kRowPitch + kBoxHeight + 240;

}  // namespace

const FormSpec& vykclch::spec() const {
    // Built on first use and kept; every call returns the same spec.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮测绘"), kFrameWidth + 240,
                                 kOutputFrameTop + kOutputFrameHeight + 120);
        s.font = kBold;

        // One counter runs through the input boxes, the two buttons and the result boxes;
        // addColumn receives it by address so that the buttons follow on from it.
        int tab = 0;
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1",
                              .caption = QStringLiteral("参数输入"), .left = 120, .top = kInputFrameTop,
                              .width = kFrameWidth, .height = kInputFrameHeight});
        addColumn(s.controls, kInputRows, rowsIn("Frame1"), kRowTop, kRowPitch, &tab);

        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("计算"),
                              .left = 840, .top = kButtonTop, .width = 1680, .height = kButtonHeight,
                              .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3240, .top = kButtonTop, .width = 1680, .height = kButtonHeight,
                              .tabIndex = tab++});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2",
                              .caption = QStringLiteral("结果输出"), .left = 120, .top = kOutputFrameTop,
                              .width = kFrameWidth, .height = kOutputFrameHeight});
        addColumn(s.controls, kOutputRows, rowsIn("Frame2"), kRowTop, kRowPitch, &tab);
        return s;
    }();
    return design;
}

void vykclch::bindControls() {
    BIND_CONTROLS(Frame1, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Text1, Text3, Text5, Text7,
                  Text9, Text11, Text13, Command1, Command2, Frame2, Label8, Label9, Label10, Label11,
                  Label12, Text15, Text17, Text19, Text14, Text21);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void vykclch::Command1_Click() {
    runCalculation([&] {
        namespace survey = geometry::survey;
        using kernel::finiteOrFault;
        // Number of teeth, root diameter and centre distance are for the user's
        // notes; no result depends on them. A measured size beyond the range of
        // numbers stops here, before any question is asked.
        const double da = geometry::boxNumber(Text3);
        const double wkPlus1 = geometry::boxNumber(Text7);
        const double wk = geometry::boxNumber(Text9);
        // The tip helix angle is read last, so a bad measured diameter or length stops the handler
        // before the angle box is looked at.
        const double tipHelix = finiteOrFault((geometry::boxAngleDegrees(Text11) * kernel::kShortPi) / 180);

        const double pb = finiteOrFault(survey::basePitch(wkPlus1, wk));
        // Shows the base pitch for the table look-up; whatever the answer, it is not used.
        inputText(QStringLiteral("请查基节表确定模数、齿形角："), QStringLiteral("基节为"), kernel::numText(pb), 4000);

        // Cancel ends quietly; an answer that is no number has been warned about.
        const auto m = askNumber(QStringLiteral("请输入模数："), QStringLiteral("模数为"), QStringLiteral("4.5"));
        // endCalculation leaves the calculation, so *m below is reached only with an answer.
        if (!m) endCalculation();
        Text15->setText(geometry::threeDecimals(*m));

        // Cancelling here keeps the module just written to Text15 but leaves the pressure angle
        // and everything below unchanged.
        const auto alpha = askNumber(QStringLiteral("请输入齿形角："), QStringLiteral("齿形角为"), QStringLiteral("20"));
        if (!alpha) endCalculation();
        Text17->setText(geometry::threeDecimals(*alpha));

        // Both coefficients are written from survey constants, whatever was measured.
        Text14->setText(geometry::threeDecimals(survey::kAddendumCoefficient));
        Text21->setText(geometry::threeDecimals(survey::kBottomClearanceCoefficient));

        // Uses the tip helix in radians, converted above with kernel::kShortPi, and the module as
        // answered.
        Text19->setText(geometry::threeDecimals(survey::referenceHelixDegrees(da, *m, tipHelix)));
    });
}

void vykclch::Command2_Click() { Unload(); }
