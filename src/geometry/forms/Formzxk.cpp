#include "geometry/forms/Formzxk.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/measurement.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/from_tooth_thickness.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

constexpr int kBoxHeight = 270;
constexpr int kLabelDrop = 30;  // a label's top below its box's top

ControlSpec label(const char* name, const char* caption, int left, int top, int width, const char* frame) {
    return {.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption), .left = left,
            .top = top + kLabelDrop, .width = width, .height = kBoxHeight - 30, .container = frame,
            .align = Align::Right};
}
ControlSpec box(const char* name, int left, int top, int width, const char* frame, int tab) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width,
            .height = kBoxHeight, .container = frame, .tabIndex = tab};
}

}  // namespace

const FormSpec& Formzxk::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("已知齿厚求公法线，跨棒距");
        s.clientWidth = 5850;
        s.clientHeight = 5160;
        s.border = Border::FixedSingle;
        s.maxButton = false;

        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1",
                              .caption = QStringLiteral("考虑径跳公差Fr"), .left = 600, .top = 360,
                              .width = 1815, .height = 300, .backColor = 0x00C0C0FFu, .tabIndex = 16});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .caption = QStringLiteral("跨齿数"),
                              .left = 2520, .top = 120, .width = 3135, .height = 735,
                              .backColor = 0x8000000Au});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2",
                              .caption = QStringLiteral("计算跨齿数"), .left = 120, .top = 240,
                              .width = 1455, .height = 375, .container = "Frame3", .checked = true,
                              .tabIndex = 18});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option3",
                              .caption = QStringLiteral("自选跨齿数"), .left = 1680, .top = 240,
                              .width = 1395, .height = 375, .container = "Frame3", .tabIndex = 19});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数"),
                              .left = 120, .top = 840, .width = 5535, .height = 1815});
        const char* leftLabels[] = {"齿数：", "模数：", "压力角：", "螺旋角："};
        const char* rightLabels[] = {"法面齿厚：", "齿厚上偏差：", "齿厚下偏差："};
        for (int i = 0; i < 4; ++i) {
            static const char* labels[] = {"Label1", "Label2", "Label3", "Label4"};
            static const char* boxes[] = {"Text1", "Text2", "Text3", "Text4"};
            const int top = 360 + i * 360;
            s.controls.push_back(label(labels[i], leftLabels[i], 60, top, 1080, "Frame1"));
            s.controls.push_back(box(boxes[i], 1200, top, 1335, "Frame1", 2 + i));
        }
        for (int i = 0; i < 3; ++i) {
            static const char* labels[] = {"Label5", "Label6", "Label7"};
            static const char* boxes[] = {"Text5", "Text6", "Text7"};
            const int top = 360 + i * 360;
            s.controls.push_back(label(labels[i], rightLabels[i], 2640, top, 1380, "Frame1"));
            s.controls.push_back(box(boxes[i], 4080, top, 1335, "Frame1", 6 + i));
        }

        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("计算按钮"), .left = 1320, .top = 2760,
                              .width = 1215, .height = 375, .tabIndex = 0});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3360, .top = 2760, .width = 1215, .height = 375, .tabIndex = 1});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("结果"),
                              .left = 120, .top = 3240, .width = 5295, .height = 1695});
        struct Row {
            const char* label;
            const char* caption;
            const char* box;
            int tab;
        };
        const Row leftRows[] = {{"Label8", "跨齿数：", "Text14", 15},
                                {"Label9", "公法线长：", "Text8", 9},
                                {"Label10", "上偏差：", "Text9", 10},
                                {"Label11", "下偏差：", "Text10", 11}};
        const Row rightRows[] = {{"Label12", "跨棒距：", "Text11", 12},
                                 {"Label13", "量棒直径:", "Text15", 17},
                                 {"Label14", "上偏差：", "Text12", 13},
                                 {"Label15", "下偏差：", "Text13", 14}};
        for (int i = 0; i < 4; ++i) {
            const int top = 240 + i * 360;
            s.controls.push_back(label(leftRows[i].label, leftRows[i].caption, 60, top, 1080, "Frame2"));
            s.controls.push_back(box(leftRows[i].box, 1200, top, 1335, "Frame2", leftRows[i].tab));
            s.controls.push_back(label(rightRows[i].label, rightRows[i].caption, 2580, top, 1200, "Frame2"));
            s.controls.push_back(box(rightRows[i].box, 3840, top, 1215, "Frame2", rightRows[i].tab));
        }
        return s;
    }();
    return design;
}

void Formzxk::bindControls() {
    bind(Option1, "Option1");
    bind(Frame3, "Frame3");
    bind(Option2, "Option2");
    bind(Option3, "Option3");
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
    bind(Text6, "Text6");
    bind(Text7, "Text7");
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
    bind(Text14, "Text14");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text15, "Text15");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
}

void Formzxk::Option2_Click() {
    Option3->setChecked(false);
    gearpair::colourSpanBox(Text14, gearpair::kComputedSpanColour);
}

void Formzxk::Option3_Click() {
    Option2->setChecked(false);
    gearpair::colourSpanBox(Text14, gearpair::kTypedSpanColour);
}

void Formzxk::Command2_Click() { Unload(); }

void Formzxk::Command1_Click() {
    // Every input must hold some text; a text of blanks counts and reads 0.
    for (const QLineEdit* input : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) {
        if (input->text().isEmpty()) {
            warnIncompleteData();
            return;
        }
    }

    runCalculation([&] {
        using kernel::finiteOrFault;
        geometry::ToothThicknessInput in;
        in.z = geometry::boxNumber(Text1);
        in.mn = geometry::boxNumber(Text2);
        in.alphaNDeg = geometry::boxAngleDegrees(Text3);
        in.betaDeg = geometry::boxAngleDegrees(Text4);
        in.sn = geometry::boxNumber(Text5);
        in.esns = geometry::boxNumber(Text6);
        in.esni = geometry::boxNumber(Text7);
        // Each value is checked where a box needs it, so that a span number
        // typed by the user is still shown when a later step cannot go on.
        const geometry::ToothThicknessGear g = geometry::toothThicknessGear(in);

        // Span number: the cascade cut to its whole part, or as typed.
        double k = 0;
        if (Option2->isChecked()) {
            // An infinite profile shift (a module of 0) would still give a span number.
            finiteOrFault(g.x);
            k = finiteOrFault(geometry::toothThicknessSpanNumber(g));
        } else {
            gearpair::colourSpanBox(Text14, gearpair::kComputedSpanColour);
            k = geometry::boxNumber(Text14);
        }
        Text14->setText(kernel::numText(k));

        const double wk = finiteOrFault(geometry::toothThicknessBaseTangent(in, g, k, g.x));
        Text8->setText(geometry::threeDecimals(wk));

        geometry::MeasurementDeviations dev;
        const bool runout = Option1->isChecked();
        if (!runout) {
            dev = geometry::deviationsFromToothThickness(in, g, k, wk);
        } else {
            const double fr = kernel::valueOrFault(kernel::readNumberChecked(
                inputText(QStringLiteral("请输入齿圈径跳Fr:"), QStringLiteral("Fr"), QStringLiteral("0.056"), 2)));
            dev = geometry::deviationsWithRunout(in, g, k, wk, fr);
        }
        Text9->setText(geometry::threeDecimals(dev.upper));
        Text10->setText(geometry::threeDecimals(dev.lower));

        const double proposed = finiteOrFault(gearpair::proposedPinDiameter(in.mn));
        const double dp = finiteOrFault(kernel::valueOrFault(
            gearpair::askPinDiameter(kernel::numText(proposed), gearpair::AnswerReading::LeadingNumber)));
        // Without a pin there is nothing to measure over; with the runout option
        // the pin is taken as answered.
        if (!runout && dp == 0) endCalculation();

        const double m = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, g.x));
        Text11->setText(geometry::threeDecimals(m));
        const double ms = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, dev.xs));
        Text12->setText(geometry::threeDecimals(ms - m));
        const double mi = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, dev.xi));
        Text13->setText(geometry::threeDecimals(mi - m));
        Text15->setText(kernel::numText(dp));
    });
}
