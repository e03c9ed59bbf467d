/*
 * Lays out the single-gear calculation window once and computes all its results from one
 * SingleGearInput. The handler reads the number boxes, then the two lists, then both gear angles,
 * so the first bad value stops it before later boxes are read. singleGear gives the sizes, and the
 * span number, base tangent length and dimension over pins follow in that order, the last one
 * after the user confirms a pin diameter. The span number is either computed or taken from its own
 * box, as chosen by the two option buttons.
 */
#include "geometry/forms/vykjs.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/measurement.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/single_gear.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"

using namespace platform;

namespace {

constexpr int kBoxHeight = 300;
constexpr int kRowTop = 360;
constexpr int kRowPitch = 360;

// A row of one column: label from labelLeft, box from boxLeft.
RowLayout column(int labelLeft, int labelWidth, int boxLeft, int boxWidth, const char* frame) {
    // Every row in this window drops its label 30 below its box.
    return {.labelLeft = labelLeft, .labelWidth = labelWidth, .boxLeft = boxLeft, .boxWidth = boxWidth,
            .boxHeight = kBoxHeight, .labelDrop = 30, .frame = frame};
}

const LabelledBox kLeftInputs[] = {
    {"Label1", "齿数：", "Text1"},
    {"Label2", "模数：", "Text2"},
    {"Label3", "压力角：", "Text3"},
    {"Label4", "螺旋角：", "Text4"},
};

// Results: d, db, base helix angle, ha, hf, h, da, df on the left; sn, k, Wk,
// dp, M, sc, hc on the right.
const LabelledBox kResults[] = {
    {"Label8", "分度圆直径d：", "Text6"},     {"Label9", "基圆直径db：", "Text12"},
    {"Label10", "基圆螺旋角Bb：", "Text13"},  {"Label11", "齿顶高ha：", "Text7"},
    {"Label12", "齿根高hf：", "Text8"},       {"Label13", "全齿高h：", "Text9"},
    {"Label14", "齿顶圆直径da：", "Text10"},  {"Label15", "齿根圆直径df：", "Text11"},
    {"Label16", "分度圆弧齿厚Sn：", "Text14"}, {"Label17", "跨齿数k：", "Text15"},
    {"Label18", "公法线长Wk：", "Text16"},    {"Label19", "量棒直径dp：", "Text17"},
    {"Label20", "跨棒距Mk：", "Text18"},      {"Label21", "固定弦齿厚Sc：", "Text19"},
    {"Label22", "固定弦齿高hc：", "Text20"},
};

}  // namespace

const FormSpec& vykjs::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮计算"), 6600, 6240);

        // Inputs: z, mn, pressure angle, helix angle on the left; x and the two
        // coefficients on the right, the span number options below them.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("参数输入"),
                              .left = 120, .top = 120, .width = 6360, .height = 1920});
        // Four rows from top 360 at a 360 pitch, with labels at 120 and boxes at 1140.
        addColumn(s.controls, kLeftInputs, column(120, 960, 1140, 1560, "Frame1"), kRowTop, kRowPitch);
        const RowLayout right = column(2880, 1860, 4800, 1320, "Frame1");
        // The right-hand rows line up with the first three left rows at 360, 720 and 1080.
        addRow(s.controls, right, {"Label5", "变位系数：", "Text5"}, 360);
        s.controls.push_back(rowLabel(right, "Label6", "齿顶高系数han：", 720));
        // Each coefficient list offers one value, 1 and 0.25, placed by hand at the right column's
        // box position.
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo1", .caption = QStringLiteral("1"),
                              .left = 4800, .top = 720, .width = 1320, .height = kBoxHeight,
                              .container = "Frame1", .items = {QStringLiteral("1")}});
        s.controls.push_back(rowLabel(right, "Label7", "径向间隙系数can：", 1080));
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo2", .caption = QStringLiteral("0.25"),
                              .left = 4800, .top = 1080, .width = 1320, .height = kBoxHeight,
                              .container = "Frame1", .items = {QStringLiteral("0.25")}});
        // Holds the two span-number options together inside Frame1; Option1 is checked at start.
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
        // Of the 15 results, the first 8 fill the left column and the other 7 the right; the
        // eighth row's box ends at 360 + 7 × 360 + 300 = 3180, within the 3480-high frame.
        addTwoColumns(s.controls, kResults, 8, column(60, 1620, 1740, 1320, "Frame2"),
                      column(3120, 1740, 4920, 1320, "Frame2"), kRowTop, kRowPitch);
        return s;
    }();
    return design;
}

void vykjs::bindControls() {
    BIND_CONTROLS(Frame1, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Text1, Text2, Text3, Text4,
                  Text5, Combo1, Combo2, Frame3, Option1, Option2, Command1, Command2, Frame2, Label8, Label9,
                  Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19,
                  Label20, Label21, Label22, Text6, Text12, Text13, Text7, Text8, Text9, Text10, Text11,
                  Text14, Text15, Text16, Text17, Text18, Text19, Text20);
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
        // The list texts are read like boxes: a list entry that yields no number stops the
        // calculation.
        in.han = valueOrFault(kernel::readNumberChecked(Combo1->currentText()));
        in.cn = valueOrFault(kernel::readNumberChecked(Combo2->currentText()));
        // A ±90 degree pressure or helix angle stops here, before singleGear is called.
        in.alphaNDeg = geometry::boxGearAngleDegrees(Text3);
        in.betaDeg = geometry::boxGearAngleDegrees(Text4);

        const geometry::SingleGear g = geometry::singleGear(in);
        Text6->setText(threeDecimals(g.d));
        Text12->setText(threeDecimals(g.db));
        // A helix angle typed as an angle text gets the base helix angle as one.
        Text13->setText(geometry::angleOutputText(g.betaBDeg, Text4));
        Text7->setText(threeDecimals(g.ha));
        Text8->setText(threeDecimals(g.hf));
        Text9->setText(threeDecimals(g.h));
        Text10->setText(threeDecimals(g.da));
        Text11->setText(threeDecimals(g.df));

        double k = 0;
        // With Option1 checked the span number is computed from the gear; otherwise the number
        // typed in Text15 is used.
        if (Option1->isChecked()) {
            k = finiteOrFault(geometry::singleGearSpanNumber(in, g));
        } else {
            // The text is kept before reading, so the notice appears only when the box was empty
            // and its reading did not stop the calculation.
            const QString typed = Text15->text();
            k = geometry::boxNumber(Text15);
            if (typed.isEmpty()) gearpair::userSpanNumberNotice();
        }
        // The span number is written back, so after a computed run Text15 already holds the value
        // that a later typed-k run would start from.
        Text15->setText(kernel::numText(k));
        // Wk depends on k, so it is computed only once k is settled.
        Text16->setText(threeDecimals(geometry::singleGearBaseTangentLength(in, g, k)));
        Text14->setText(threeDecimals(g.sn));

        // The proposed diameter depends on the normal module alone and is passed to the prompt as
        // text.
        const double proposed = finiteOrFault(gearpair::proposedPinDiameter(in.mn));
        const double dp = finiteOrFault(valueOrFault(
            gearpair::askPinDiameter(kernel::numText(proposed), gearpair::AnswerReading::LeadingNumber)));
        // The dimension over pins is computed before the diameter is shown, so if it stops the
        // calculation Text17 keeps its previous diameter.
        Text18->setText(threeDecimals(valueOrFault(geometry::singleGearOverPins(in, g, dp))));
        Text17->setText(kernel::numText(dp));
        // Chordal thickness and height come from the sizes computed at the start and do not depend
        // on k or dp.
        Text19->setText(threeDecimals(g.sc));
        Text20->setText(threeDecimals(g.hc));
    });
}
