/*
 * Lays out the window that derives span number, base tangent length and dimension over pins from a
 * normal tooth thickness and its deviations, and runs that calculation. Two options choose between
 * a computed span number and one typed into Text14, recolouring that box. Option1 switches the
 * deviations to a calculation that includes a radial runout asked from the user. The compute
 * button reads the seven inputs into a ToothThicknessInput and derives the gear once. That gear
 * then feeds the span number, Wk, the deviations and, after the user answers a pin diameter, the
 * three dimensions over pins.
 */
#include "geometry/forms/Formzxk.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/measurement.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/from_tooth_thickness.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

// Row spacing for both the input columns and the result rows.
constexpr int kRowPitch = 360;

// A row of one column: label from labelLeft, box from boxLeft.
RowLayout column(int labelLeft, int labelWidth, int boxLeft, int boxWidth, const char* frame) {
    // The box position is passed in directly, so each column can place its boxes at its own offset
    // from its labels.
    return {.labelLeft = labelLeft, .labelWidth = labelWidth, .boxLeft = boxLeft, .boxWidth = boxWidth,
            .boxHeight = 270, .labelDrop = 30, .frame = frame};
}

const LabelledBox kInputs[] = {
    {"Label1", "齿数：", "Text1"},       {"Label2", "模数：", "Text2"},
    {"Label3", "压力角：", "Text3"},     {"Label4", "螺旋角：", "Text4"},
    {"Label5", "法面齿厚：", "Text5"},   {"Label6", "齿厚上偏差：", "Text6"},
    {"Label7", "齿厚下偏差：", "Text7"},
};

}  // namespace

const FormSpec& Formzxk::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("已知齿厚求公法线，跨棒距"), 5850, 5160);

        // Option1 has no container, unlike the two span options in Frame3; its checked state
        // selects the runout deviations in the calculation.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1",
                              .caption = QStringLiteral("考虑径跳公差Fr"), .left = 600, .top = 360,
                              .width = 1815, .height = 300, .backColor = 0x00C0C0FFu, .tabIndex = 16});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .caption = QStringLiteral("跨齿数"),
                              .left = 2520, .top = 120, .width = 3135, .height = 735,
                              .backColor = 0x8000000Au});
        // The computed span number is the choice checked when the window opens.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2",
                              .caption = QStringLiteral("计算跨齿数"), .left = 120, .top = 240,
                              .width = 1455, .height = 375, .container = "Frame3", .checked = true,
                              .tabIndex = 18});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option3",
                              .caption = QStringLiteral("自选跨齿数"), .left = 1680, .top = 240,
                              .width = 1395, .height = 375, .container = "Frame3", .tabIndex = 19});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数"),
                              .left = 120, .top = 840, .width = 5535, .height = 1815});
        // Input tab indexes start at 2, after the buttons at 0 and 1; the results use the fixed
        // indexes 9 to 15 and 17, and the options use 16, 18 and 19.
        int tab = 2;
        // 7 inputs with 4 in the left column (z, mn, pressure angle, helix angle); sn and its two
        // deviations go on the right, with wider labels.
        addTwoColumns(s.controls, kInputs, 4, column(60, 1080, 1200, 1335, "Frame1"),
                      column(2640, 1380, 4080, 1335, "Frame1"), 360, kRowPitch, &tab);

        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("计算按钮"), .left = 1320, .top = 2760,
                              .width = 1215, .height = 375, .tabIndex = 0});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3360, .top = 2760, .width = 1215, .height = 375, .tabIndex = 1});

        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("结果"),
                              .left = 120, .top = 3240, .width = 5295, .height = 1695});
        // Each result row holds a box in both columns; the boxes keep their own tab indexes.
        struct Row {
            LabelledBox left, right;
            int leftTab, rightTab;
        };
        // Rows pair the span number with M, Wk with the pin diameter, and then the deviations of
        // each. The tab order differs from the row order: Text14 takes 15 while Text8 below it
        // takes 9.
        const Row results[] = {{{"Label8", "跨齿数：", "Text14"}, {"Label12", "跨棒距：", "Text11"}, 15, 12},
                               {{"Label9", "公法线长：", "Text8"}, {"Label13", "量棒直径:", "Text15"}, 9, 17},
                               {{"Label10", "上偏差：", "Text9"}, {"Label14", "上偏差：", "Text12"}, 10, 13},
                               {{"Label11", "下偏差：", "Text10"}, {"Label15", "下偏差：", "Text13"}, 11, 14}};
        const RowLayout left = column(60, 1080, 1200, 1335, "Frame2");
        const RowLayout right = column(2580, 1200, 3840, 1215, "Frame2");
        int top = 240;
        // Both boxes of a row share one top, which then moves down by kRowPitch: 240, 600, 960,
        // 1320.
        for (const Row& r : results) {
            addRow(s.controls, left, r.left, top, r.leftTab);
            addRow(s.controls, right, r.right, top, r.rightTab);
            top += kRowPitch;
        }
        return s;
    }();
    return design;
}

void Formzxk::bindControls() {
    BIND_CONTROLS(Option1, Frame3, Option2, Option3, Frame1, Label1, Label2, Label3, Label4, Label5, Label6,
                  Label7, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Command1, Command2, Frame2, Label8,
                  Label9, Label10, Label11, Label12, Label13, Label14, Label15, Text14, Text8, Text9, Text10,
                  Text11, Text15, Text12, Text13);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
}

void Formzxk::Option2_Click() {
    // Each span option unchecks the other explicitly, and the colour of Text14 marks whether its
    // value is computed or typed.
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
        in.alphaNDeg = geometry::boxGearAngleDegrees(Text3);
        in.betaDeg = geometry::boxGearAngleDegrees(Text4);
        in.sn = geometry::boxNumber(Text5);
        in.esns = geometry::boxNumber(Text6);
        in.esni = geometry::boxNumber(Text7);
        // Each value is checked where a box needs it, so that a span number
        // typed by the user is still shown when a later step cannot go on.
        const geometry::ToothThicknessGear g = geometry::toothThicknessGear(in);

        // Span number: the cascade cut to its whole part, or as typed.
        double k = 0;
        // With Option2 the cascade span number must be finite. Otherwise Text14 is recoloured and
        // whatever it holds is read as k.
        if (Option2->isChecked()) {
            k = finiteOrFault(geometry::toothThicknessSpanNumber(g));
        } else {
            gearpair::colourSpanBox(Text14, gearpair::kComputedSpanColour);
            k = geometry::boxNumber(Text14);
        }
        Text14->setText(kernel::numText(k));

        // Wk uses the nominal shift g.x; the deviated shifts xs and xi come from the deviation
        // step below.
        const double wk = finiteOrFault(geometry::toothThicknessBaseTangent(in, g, k, g.x));
        Text8->setText(geometry::threeDecimals(wk));

        geometry::MeasurementDeviations dev;
        // Without runout, the deviations follow from the thickness deviations alone. With runout,
        // the user is asked for Fr with 0.056 offered, and an answer that is not a number faults.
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

        // The proposal derived from mn must be finite before it is offered, and a missing or
        // non-finite answer faults.
        const double proposed = finiteOrFault(gearpair::proposedPinDiameter(in.mn));
        const double dp = finiteOrFault(kernel::valueOrFault(
            gearpair::askPinDiameter(kernel::numText(proposed), gearpair::AnswerReading::LeadingNumber)));
        // Without a pin there is nothing to measure over; with the runout option
        // the pin is taken as answered.
        if (!runout && dp == 0) endCalculation();

        // M is solved for the nominal shift and for xs and xi, and each deviation is shown as a
        // difference from M. A missing result faults before its box is written, and the pin
        // diameter is written only after all three succeed.
        const double m = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, g.x));
        Text11->setText(geometry::threeDecimals(m));
        const double ms = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, dev.xs));
        Text12->setText(geometry::threeDecimals(ms - m));
        const double mi = kernel::valueOrFault(geometry::toothThicknessOverPins(in, g, dp, dev.xi));
        Text13->setText(geometry::threeDecimals(mi - m));
        Text15->setText(kernel::numText(dp));
    });
}
