/*
 * Lays out the window that derives tooth thickness, span number and base tangent length from a
 * dimension over pins, and runs that calculation. spec builds the control list once, and
 * bindControls connects both buttons. Command1_Click checks that the eight inputs hold text, then
 * hands calculate to runCalculation. calculate inverts the over-pins dimension into a profile
 * shift three times: for the nominal value, for nominal plus the upper deviation and for nominal
 * plus the lower deviation. Every result box is derived from those shifts, and each deviation is
 * shown as a difference from the matching nominal size.
 */
#include "geometry/forms/Formkxz.h"

#include "gearpair/measurement.h"
#include "geometry/formkxz_sizes.h"
#include "geometry/forms/measurement_boxes.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;
namespace kxz = geometry::formkxz;

namespace {

// Inputs: the left column, then the right column.
const LabelledBox kInputRows[] = {
    {"Label1", "齿数：", "Text1"},   {"Label2", "模数：", "Text2"},
    {"Label3", "压力角：", "Text3"}, {"Label4", "螺旋角：", "Text4"},
    {"Label5", "跨棒距：", "Text5"}, {"Label6", "上偏差：", "Text6"},
    {"Label7", "下偏差：", "Text7"}, {"Label8", "量棒直径：", "Text15"},
};
// Results: the tooth thickness column, then the span and base tangent length column.
const LabelledBox kResultRows[] = {
    {"Label9", "齿厚：", "Text9"},           {"Label10", "齿厚上偏差：", "Text10"},
    {"Label11", "齿厚下偏差：", "Text11"},   {"Label12", "跨齿数：", "Text8"},
    {"Label13", "公法线长：", "Text12"},     {"Label14", "公法线上偏差：", "Text13"},
    {"Label15", "公法线下偏差：", "Text14"},
};

// Layout in twips.
constexpr int kRowTop = 330;
// Vertical distance between successive rows of a column, used in both frames.
constexpr int kRowPitch = 420;
constexpr int kFrameWidth = 5760;
constexpr int kInputFrameTop = 60;
constexpr int kButtonTop = 2220;
constexpr int kResultFrameTop = 2820;

// A row in one of the two columns of a frame; each column has its own label width.
RowLayout column(int labelLeft, int labelWidth, const char* frame) {
    // The box starts 30 twips right of its label's end; for example, a label at 120 with width
    // 1200 puts its box at 1350.
    return {.labelLeft = labelLeft, .labelWidth = labelWidth, .boxLeft = labelLeft + labelWidth + 30,
            .boxWidth = 1320, .boxHeight = 300, .labelDrop = 45, .frame = frame};
}

}  // namespace

const FormSpec& Formkxz::spec() const {
    // Built once by an immediately called lambda and returned by reference on every later call.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("已知跨棒距求公法线、齿厚"), 6000, 5040);

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数"),
                              .left = 120, .top = kInputFrameTop, .width = kFrameWidth, .height = 2040});
        // Tab indexes run through the inputs from 0, then the buttons at 8 and 9, then the results
        // from 10.
        int tab = 0;
        // The first 4 entries of kInputRows fill the left column and the other 4 fill the right
        // one.
        addTwoColumns(s.controls, kInputRows, 4, column(120, 1200, "Frame1"), column(2760, 1200, "Frame1"),
                      kRowTop, kRowPitch, &tab);
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("计算按钮"),
                              .left = 1080, .top = kButtonTop, .width = 1500, .height = 420, .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3420, .top = kButtonTop, .width = 1500, .height = 420, .tabIndex = 9});
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("结果"),
                              .left = 120, .top = kResultFrameTop, .width = kFrameWidth, .height = 2100});
        tab = 10;
        // The first 3 result rows (tooth thickness and its deviations) go left; the right column's
        // labels are wider, at 1380 twips.
        addTwoColumns(s.controls, kResultRows, 3, column(120, 1200, "Frame2"), column(2760, 1380, "Frame2"),
                      kRowTop, kRowPitch, &tab);
        return s;
    }();
    return design;
}

void Formkxz::bindControls() {
    BIND_CONTROLS(Frame1, Frame2, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                  Label10, Label11, Label12, Label13, Label14, Label15, Text1, Text2, Text3, Text4, Text5,
                  Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Command1,
                  Command2);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void Formkxz::Command1_Click() {
    // Only emptiness is checked here; how a non-empty text reads as a number is left to the box
    // readers in calculate.
    for (const QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text15}) {
        if (box->text().isEmpty()) {
            warnIncompleteData();
            return;
        }
    }
    runCalculation([this] { calculate(); });
}

void Formkxz::Command2_Click() { Unload(); }

void Formkxz::calculate() {
    const double z = geometry::boxNumber(Text1);
    const double mn = geometry::boxNumber(Text2);
    const double m = geometry::boxNumber(Text5);
    const double upper = geometry::boxNumber(Text6);
    const double lower = geometry::boxNumber(Text7);
    const double dp = geometry::boxNumber(Text15);
    const double alphaNDegrees = geometry::boxGearAngleDegrees(Text3, Module2::AngleTextToDegrees);
    const double betaDegrees = geometry::boxGearAngleDegrees(Text4, Module2::AngleTextToDegrees);

    const kxz::Gear g = kxz::gear(z, mn, alphaNDegrees, betaDegrees);
    // Checks that the over-pins value is finite, solves it for a shift, and turns a missing or
    // non-finite shift into a fault that stops the calculation.
    const auto shiftOver = [&](double mx) {
        return kernel::finiteOrFault(
            kernel::valueOrFault(kxz::shiftFromOverPins(g, kernel::finiteOrFault(mx), dp)));
    };

    // The nominal shift comes first, because sn, the span number and the base tangent length all
    // depend on it.
    const double x = shiftOver(m);
    const double sn = gearpair::normalToothThickness(mn, g.alphaN, x);
    Text9->setText(geometry::threeDecimals(sn));

    // The span number: the cascade rounding, then the whole part without a half added.
    const double zv = gearpair::virtualTeeth(z, g.invAlphaT, g.invAlphaN);
    // Both the raw and the rounded span number must be finite, so a shift that gives no span
    // number stops the calculation after sn is shown but before k or any length is shown.
    const double raw = kernel::finiteOrFault(gearpair::rawSpanNumber(zv, g.alphaN, x));
    const double k = kernel::finiteOrFault(gearpair::roundSpanNumber(raw, gearpair::SpanRounding::CascadeTruncate));
    Text8->setText(kernel::numText(k));

    // For example, M 50.2 with an upper deviation of -0.05 is solved at 50.15; the resulting
    // thickness minus the nominal sn is the upper thickness deviation.
    const double xUpper = shiftOver(m + upper);
    Text10->setText(geometry::threeDecimals(gearpair::normalToothThickness(mn, g.alphaN, xUpper) - sn));
    const double xLower = shiftOver(m + lower);
    Text11->setText(geometry::threeDecimals(gearpair::normalToothThickness(mn, g.alphaN, xLower) - sn));

    // The same span number k serves the nominal length and both deviated lengths, so their
    // differences reflect only the change of shift.
    const auto baseTangent = [&](double shift) {
        return gearpair::baseTangentLength(mn, g.alphaN, g.invAlphaN, zv, k, shift);
    };
    const double wk = baseTangent(x);
    Text12->setText(geometry::threeDecimals(wk));
    Text13->setText(geometry::threeDecimals(baseTangent(xUpper) - wk));
    Text14->setText(geometry::threeDecimals(baseTangent(xLower) - wk));
}
