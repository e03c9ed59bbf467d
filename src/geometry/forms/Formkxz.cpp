#include "geometry/forms/Formkxz.h"

#include "gearpair/measurement.h"
#include "geometry/formkxz_sizes.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/module2_angle_input.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/dialogs.h"

using namespace platform;
namespace kxz = geometry::formkxz;

namespace {

struct Row {
    const char* label;
    const char* box;
    const char* caption;
};
// Inputs: the left column, then the right column.
const Row kInputRows[] = {
    {"Label1", "Text1", "齿数："},   {"Label2", "Text2", "模数："},
    {"Label3", "Text3", "压力角："}, {"Label4", "Text4", "螺旋角："},
    {"Label5", "Text5", "跨棒距："}, {"Label6", "Text6", "上偏差："},
    {"Label7", "Text7", "下偏差："}, {"Label8", "Text15", "量棒直径："},
};
// Results: the tooth thickness column, then the span and base tangent length column.
const Row kResultRows[] = {
    {"Label9", "Text9", "齿厚："},           {"Label10", "Text10", "齿厚上偏差："},
    {"Label11", "Text11", "齿厚下偏差："},   {"Label12", "Text8", "跨齿数："},
    {"Label13", "Text12", "公法线长："},     {"Label14", "Text13", "公法线上偏差："},
    {"Label15", "Text14", "公法线下偏差："},
};

// Layout in twips.
constexpr int kRowPitch = 420;
constexpr int kBoxHeight = 300;
constexpr int kLabelDrop = 45;
constexpr int kBoxWidth = 1320;
constexpr int kFrameWidth = 5760;
constexpr int kInputFrameTop = 60;
constexpr int kButtonTop = 2220;
constexpr int kResultFrameTop = 2820;

}  // namespace

const FormSpec& Formkxz::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("已知跨棒距求公法线、齿厚");
        s.clientWidth = 6000;
        s.clientHeight = 5040;
        s.border = Border::FixedSingle;
        s.maxButton = false;

        // Two columns of rows inside a frame; each column has its own label width.
        const auto rows = [&s](const Row* table, int count, int leftCount, const char* frame, int labelWidth1,
                               int labelWidth2, int firstTab) {
            for (int i = 0; i < count; ++i) {
                const bool left = i < leftCount;
                const int labelLeft = left ? 120 : 2760;
                const int labelWidth = left ? labelWidth1 : labelWidth2;
                const int top = 330 + (left ? i : i - leftCount) * kRowPitch;
                s.controls.push_back({.kind = ControlKind::Label, .name = table[i].label,
                                      .caption = QString::fromUtf8(table[i].caption), .left = labelLeft,
                                      .top = top + kLabelDrop, .width = labelWidth, .height = kBoxHeight - 45,
                                      .container = frame, .align = Align::Right});
                s.controls.push_back({.kind = ControlKind::TextBox, .name = table[i].box,
                                      .left = labelLeft + labelWidth + 30, .top = top, .width = kBoxWidth,
                                      .height = kBoxHeight, .container = frame, .tabIndex = firstTab + i});
            }
        };

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数"),
                              .left = 120, .top = kInputFrameTop, .width = kFrameWidth, .height = 2040});
        rows(kInputRows, 8, 4, "Frame1", 1200, 1200, 0);
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("计算按钮"),
                              .left = 1080, .top = kButtonTop, .width = 1500, .height = 420, .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3420, .top = kButtonTop, .width = 1500, .height = 420, .tabIndex = 9});
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("结果"),
                              .left = 120, .top = kResultFrameTop, .width = kFrameWidth, .height = 2100});
        rows(kResultRows, 7, 3, "Frame2", 1200, 1380, 10);
        return s;
    }();
    return design;
}

void Formkxz::bindControls() {
    bind(Frame1, "Frame1");
    bind(Frame2, "Frame2");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Text6, "Text6");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void Formkxz::Command1_Click() {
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
    const double alphaNDegrees = kernel::valueOrFault(geometry::module2AngleDegrees(Text3->text()));
    const double betaDegrees = kernel::valueOrFault(geometry::module2AngleDegrees(Text4->text()));
    if (geometry::isRightAngleHelix(betaDegrees)) throw kernel::CalculationFault{};

    const kxz::Gear g = kxz::gear(z, mn, alphaNDegrees, betaDegrees);
    const auto shiftOver = [&](double mx) {
        return kernel::finiteOrFault(
            kernel::valueOrFault(kxz::shiftFromOverPins(g, kernel::finiteOrFault(mx), dp)));
    };

    const double x = shiftOver(m);
    const double sn = gearpair::normalToothThickness(mn, g.alphaN, x);
    Text9->setText(geometry::threeDecimals(sn));

    // The span number: the cascade rounding, then the whole part without a half added.
    const double zv = gearpair::virtualTeeth(z, g.invAlphaT, g.invAlphaN);
    const double raw = kernel::finiteOrFault(gearpair::rawSpanNumber(zv, g.alphaN, x));
    const double k = kernel::finiteOrFault(gearpair::roundSpanNumber(raw, gearpair::SpanRounding::CascadeTruncate));
    Text8->setText(kernel::numText(k));

    const double xUpper = shiftOver(m + upper);
    Text10->setText(geometry::threeDecimals(gearpair::normalToothThickness(mn, g.alphaN, xUpper) - sn));
    const double xLower = shiftOver(m + lower);
    Text11->setText(geometry::threeDecimals(gearpair::normalToothThickness(mn, g.alphaN, xLower) - sn));

    const auto baseTangent = [&](double shift) {
        return gearpair::baseTangentLength(mn, g.alphaN, g.invAlphaN, zv, k, shift);
    };
    const double wk = baseTangent(x);
    Text12->setText(geometry::threeDecimals(wk));
    Text13->setText(geometry::threeDecimals(baseTangent(xUpper) - wk));
    Text14->setText(geometry::threeDecimals(baseTangent(xLower) - wk));
}
