#include "geometry/forms/vykjs.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/measurement.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/single_gear.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"

using namespace platform;

namespace {

constexpr int kBoxHeight = 300;
constexpr int kRowPitch = 360;
constexpr int kLabelDrop = 30;  // a label's top below its box's top

ControlSpec label(const char* name, const char* caption, int left, int top, int width, const char* frame) {
    return {.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption), .left = left,
            .top = top + kLabelDrop, .width = width, .height = kBoxHeight - 30, .container = frame,
            .align = Align::Right};
}
ControlSpec box(const char* name, int left, int top, int width, const char* frame) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width,
            .height = kBoxHeight, .container = frame};
}

struct Row {
    const char* label;
    const char* caption;
    const char* box;
};

// Results: d, db, base helix angle, ha, hf, h, da, df on the left; sn, k, Wk,
// dp, M, sc, hc on the right.
const Row kLeftResults[] = {
    {"Label8", "分度圆直径d：", "Text6"},   {"Label9", "基圆直径db：", "Text12"},
    {"Label10", "基圆螺旋角Bb：", "Text13"}, {"Label11", "齿顶高ha：", "Text7"},
    {"Label12", "齿根高hf：", "Text8"},     {"Label13", "全齿高h：", "Text9"},
    {"Label14", "齿顶圆直径da：", "Text10"}, {"Label15", "齿根圆直径df：", "Text11"},
};
const Row kRightResults[] = {
    {"Label16", "分度圆弧齿厚Sn：", "Text14"}, {"Label17", "跨齿数k：", "Text15"},
    {"Label18", "公法线长Wk：", "Text16"},    {"Label19", "量棒直径dp：", "Text17"},
    {"Label20", "跨棒距Mk：", "Text18"},      {"Label21", "固定弦齿厚Sc：", "Text19"},
    {"Label22", "固定弦齿高hc：", "Text20"},
};

}  // namespace

const FormSpec& vykjs::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("齿轮计算");
        s.clientWidth = 6600;
        s.clientHeight = 6240;
        s.border = Border::FixedSingle;
        s.maxButton = false;

        // Inputs: z, mn, pressure angle, helix angle on the left; x and the two
        // coefficients on the right, the span number options below them.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数输入"),
                              .left = 120, .top = 120, .width = 6360, .height = 1920});
        const Row leftInputs[] = {{"Label1", "齿数：", "Text1"},
                                  {"Label2", "模数：", "Text2"},
                                  {"Label3", "压力角：", "Text3"},
                                  {"Label4", "螺旋角：", "Text4"}};
        for (int i = 0; i < 4; ++i) {
            const int top = 360 + i * kRowPitch;
            s.controls.push_back(label(leftInputs[i].label, leftInputs[i].caption, 120, top, 960, "Frame1"));
            s.controls.push_back(box(leftInputs[i].box, 1140, top, 1560, "Frame1"));
        }
        s.controls.push_back(label("Label5", "变位系数：", 2880, 360, 1860, "Frame1"));
        s.controls.push_back(box("Text5", 4800, 360, 1320, "Frame1"));
        s.controls.push_back(label("Label6", "齿顶高系数han：", 2880, 720, 1860, "Frame1"));
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo1", .caption = QStringLiteral("1"),
                              .left = 4800, .top = 720, .width = 1320, .height = kBoxHeight,
                              .container = "Frame1", .items = {QStringLiteral("1")}});
        s.controls.push_back(label("Label7", "径向间隙系数can：", 2880, 1080, 1860, "Frame1"));
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo2", .caption = QStringLiteral("0.25"),
                              .left = 4800, .top = 1080, .width = 1320, .height = kBoxHeight,
                              .container = "Frame1", .items = {QStringLiteral("0.25")}});
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .left = 2880, .top = 1380,
                              .width = 3240, .height = 420, .container = "Frame1"});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1",
                              .caption = QStringLiteral("计算跨齿数"), .left = 120, .top = 90, .width = 1440,
                              .height = 270, .container = "Frame3", .backColor = 0x00FFFFC0u,
                              .checked = true});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2",
                              .caption = QStringLiteral("自选跨齿数"), .left = 1680, .top = 90, .width = 1440,
                              .height = 270, .container = "Frame3", .backColor = 0x00FFFFC0u});

        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("计算"),
                              .left = 1560, .top = 2160, .width = 1215, .height = 375});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3840, .top = 2160, .width = 1215, .height = 375});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("结果输出"),
                              .left = 120, .top = 2640, .width = 6360, .height = 3480});
        for (int i = 0; i < 8; ++i) {
            const int top = 360 + i * kRowPitch;
            s.controls.push_back(label(kLeftResults[i].label, kLeftResults[i].caption, 60, top, 1620, "Frame2"));
            s.controls.push_back(box(kLeftResults[i].box, 1740, top, 1320, "Frame2"));
        }
        for (int i = 0; i < 7; ++i) {
            const int top = 360 + i * kRowPitch;
            s.controls.push_back(
                label(kRightResults[i].label, kRightResults[i].caption, 3120, top, 1740, "Frame2"));
            s.controls.push_back(box(kRightResults[i].box, 4920, top, 1320, "Frame2"));
        }
        return s;
    }();
    return design;
}

void vykjs::bindControls() {
    bind(Frame1, "Frame1");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Combo1, "Combo1");
    bind(Combo2, "Combo2");
    bind(Frame3, "Frame3");
    bind(Option1, "Option1");
    bind(Option2, "Option2");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Frame2, "Frame2");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    bind(Label19, "Label19");
    bind(Label20, "Label20");
    bind(Label21, "Label21");
    bind(Label22, "Label22");
    bind(Text6, "Text6");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    bind(Text16, "Text16");
    bind(Text17, "Text17");
    bind(Text18, "Text18");
    bind(Text19, "Text19");
    bind(Text20, "Text20");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void vykjs::Command2_Click() { Unload(); }

void vykjs::Command1_Click() {
    runCalculation([&] {
        using geometry::threeDecimals;
        using kernel::finiteOrFault;
        using kernel::valueOrFault;

        geometry::SingleGearInput in;
        in.z = geometry::boxNumber(Text1);
        in.mn = geometry::boxNumber(Text2);
        in.x = geometry::boxNumber(Text5);
        in.han = valueOrFault(kernel::readNumberChecked(Combo1->currentText()));
        in.cn = valueOrFault(kernel::readNumberChecked(Combo2->currentText()));
        in.alphaNDeg = geometry::boxAngleDegrees(Text3);
        in.betaDeg = geometry::boxAngleDegrees(Text4);
        // A helix angle typed as an angle text gets the base helix angle as one.
        const bool helixAsAngleText = Text4->text().contains(QLatin1Char('d'));

        const geometry::SingleGear g = geometry::singleGear(in);
        Text6->setText(threeDecimals(g.d));
        Text12->setText(threeDecimals(g.db));
        Text13->setText(helixAsAngleText ? kernel::DWS(finiteOrFault(g.betaBDeg)) : threeDecimals(g.betaBDeg));
        Text7->setText(threeDecimals(g.ha));
        Text8->setText(threeDecimals(g.hf));
        Text9->setText(threeDecimals(g.h));
        Text10->setText(threeDecimals(g.da));
        Text11->setText(threeDecimals(g.df));

        double k = 0;
        if (Option1->isChecked()) {
            k = finiteOrFault(geometry::singleGearSpanNumber(in, g));
        } else {
            const QString typed = Text15->text();
            k = geometry::boxNumber(Text15);
            if (typed.isEmpty()) gearpair::userSpanNumberNotice();
        }
        Text15->setText(kernel::numText(k));
        Text16->setText(threeDecimals(geometry::singleGearBaseTangentLength(in, g, k)));
        Text14->setText(threeDecimals(g.sn));

        const double proposed = finiteOrFault(gearpair::proposedPinDiameter(in.mn));
        const double dp = finiteOrFault(valueOrFault(
            gearpair::askPinDiameter(kernel::numText(proposed), gearpair::AnswerReading::LeadingNumber)));
        Text18->setText(threeDecimals(valueOrFault(geometry::singleGearOverPins(in, g, dp))));
        Text17->setText(kernel::numText(dp));
        Text19->setText(threeDecimals(g.sc));
        Text20->setText(threeDecimals(g.hc));
    });
}
