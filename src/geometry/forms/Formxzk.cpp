/*
 * Lays out the window that derives profile shift, tooth thickness and dimension over pins from a
 * measured base tangent length, and runs that calculation. calculate first reads the nominal
 * inputs into held values, which are 16-bit whole numbers and single-precision floats, and shows
 * x, sn and the constant chord. It then asks the user for a pin diameter, offering a proposed
 * value. Next it solves the nominal pin angle and runs two deviated passes from double-precision
 * rereads of the boxes. Both deviated pin angles are solved before any dimension over pins is
 * written.
 */
#include "geometry/forms/Formxzk.h"

#include "gearpair/forms/measurement_prompts.h"
#include "geometry/formxzk_sizes.h"
#include "geometry/forms/measurement_boxes.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;
namespace xzk = geometry::formxzk;

namespace {

// Inputs: the left column, then the right column.
const LabelledBox kInputRows[] = {
    {"Label2", "齿数：", "Text1"},     {"Label3", "法向模数：", "Text2"},
    {"Label4", "法向压力角：", "Text3"}, {"Label5", "螺旋角：", "Text4"},
    {"Label6", "公法线长：", "Text5"},   {"Label7", "跨齿数：", "Text6"},
    {"Label8", "上偏差：", "Text7"},     {"Label9", "下偏差：", "Text8"},
};
// Results: the left column, then the right column.
const LabelledBox kResultRows[] = {
    {"Label11", "分度园齿厚：", "Text9"},  {"Label12", "齿厚上偏差：", "Text10"},
    {"Label13", "齿厚下偏差：", "Text11"}, {"Label14", "变位系数：", "Text12"},
    {"Label19", "接触园直径：", "Text17"}, {"Label15", "跨棒距：", "Text13"},
    {"Label16", "跨棒上偏差：", "Text14"}, {"Label17", "跨棒下偏差：", "Text15"},
    {"Label18", "量棒直径：", "Text16"},   {"Label20", "固定弦齿厚", "Text18"},
};

// Layout in twips.
constexpr int kRowPitch = 420;
constexpr int kInputTop = 330;
constexpr int kButtonTop = 2070;
// The results caption label is placed 300 twips above this top.
constexpr int kResultTop = 2850;

// A row of the column whose labels start at `left`.
RowLayout column(int left) {
    // Both columns share a label width of 1200 and a box width of 1260, with the box 30 twips
    // after the label. A column at 30 therefore puts its boxes at 1260, and a column at 2580 puts
    // them at 3810.
    return {.labelLeft = left, .labelWidth = 1200, .boxLeft = left + 1200 + 30, .boxWidth = 1260,
            .boxHeight = 300, .labelDrop = 45};
}
const RowLayout kColumn1 = column(30);
const RowLayout kColumn2 = column(2580);

// Narrows a value to single precision through toSingle and faults when the narrowed value is not
// finite.
float heldSingle(double v) { return static_cast<float>(kernel::finiteOrFault(xzk::toSingle(v))); }

}  // namespace

const FormSpec& Formxzk::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("已知公法线长求齿厚，跨棒距"), 5145, 4965);

        s.controls.push_back({.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("提供参数"),
                              .left = 180, .top = 60, .width = 1500, .height = 255});
        int tab = 0;
        // 8 inputs at 4 per column: z, mn, pressure angle and helix angle on the left; Wk, k and
        // the two deviations on the right.
        addTwoColumns(s.controls, kInputRows, 4, kColumn1, kColumn2, kInputTop, kRowPitch, &tab);
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("开始计算"),
                              .left = 720, .top = kButtonTop, .width = 1440, .height = 375, .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 2985, .top = kButtonTop, .width = 1440, .height = 375, .tabIndex = 9});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label10", .caption = QStringLiteral("计算结果"),
                              .left = 180, .top = kResultTop - 300, .width = 1500, .height = 255});
        tab = 10;
        // 10 results at 5 per column: sn, its two deviations, x and the contact diameter on the
        // left; M, its two deviations, the pin diameter and the constant chord on the right.
        addTwoColumns(s.controls, kResultRows, 5, kColumn1, kColumn2, kResultTop, kRowPitch, &tab);
        return s;
    }();
    return design;
}

void Formxzk::bindControls() {
    BIND_CONTROLS(Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
                  Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Text1,
                  Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                  Text14, Text15, Text16, Text17, Text18, Command1, Command2);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void Formxzk::Command1_Click() {
    // The pin diameter has no input box here; it is asked for during the calculation, so only
    // these eight boxes must hold text.
    for (const QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8}) {
        if (box->text().isEmpty()) {
            warnIncompleteData();
            return;
        }
    }
    runCalculation([this] { calculate(); });
}

void Formxzk::Command2_Click() { Unload(); }

void Formxzk::calculate() {
    // The nominal inputs, held as 16-bit whole numbers and floats.
    xzk::HeldInputs in;
    // z and k are read as 16-bit whole numbers, and a text that does not give one faults.
    in.z = kernel::valueOrFault(kernel::wholeNumber16(Text1->text()));
    in.mn = heldSingle(geometry::boxNumber(Text2));
    in.wk = heldSingle(geometry::boxNumber(Text5));
    in.k = kernel::valueOrFault(kernel::wholeNumber16(Text6->text()));
    in.alphaNDegrees = heldSingle(geometry::boxGearAngleDegrees(Text3, Module2::AngleTextToDegrees));
    // The helix angle is the one held input not narrowed through heldSingle.
    in.betaDegrees = geometry::boxGearAngleDegrees(Text4, Module2::AngleTextToDegrees);

    const xzk::NominalSizes s = xzk::nominalSizes(in);
    Text12->setText(geometry::roundedText(s.x, 4));
    Text9->setText(geometry::roundedText(s.sn, 3));
    Text18->setText(geometry::roundedText(s.sc, 3));

    // The proposal is derived from the held single-precision module, and the user may answer a
    // different diameter.
    const auto answer = gearpair::askPinDiameter(kernel::numText(xzk::proposedPinDiameter(in.mn)),
                                                 gearpair::AnswerReading::Strict);
    if (!answer) endCalculation();  // cancelled, or no number (already warned)
    // The answered diameter is narrowed like the other held inputs, and its single-precision form
    // is what is shown and used.
    const float dp = heldSingle(*answer);
    Text16->setText(kernel::numTextSingle(dp));

    // The nominal pin angle comes first: the contact circle needs it.
    const double target = kernel::finiteOrFault(kernel::valueOrFault(xzk::pinCentreTarget(in, s, dp)));
    const double alphaM = kernel::valueOrFault(xzk::pinAngle(target));
    // Uses the held z and mn with the helix angle from nominalSizes, and is itself held in single
    // precision for the contact diameter and M.
    const float d = heldSingle(xzk::referenceDiameter(in.z, in.mn, s.beta));
    Text17->setText(geometry::roundedText(xzk::pinContactDiameter(d, s.alphaT, s.beta, alphaM, dp), 3));

    // Deviation passes: the inputs read again in double precision, the number of
    // teeth and the span number not rounded.
    xzk::PassInputs pass;
    pass.z = geometry::boxNumber(Text1);
    pass.mn = geometry::boxNumber(Text2);
    pass.k = geometry::boxNumber(Text6);
    pass.alphaNDegrees = geometry::boxAngleDegrees(Text3, Module2::AngleTextToDegrees);
    pass.betaDegrees = geometry::boxAngleDegrees(Text4, Module2::AngleTextToDegrees);
    const double wk = geometry::boxNumber(Text5);

    // Both passes share the same pass inputs and change only wk. For example, Wk 32.5 with an
    // upper deviation of -0.06 gives 32.44.
    pass.wk = kernel::finiteOrFault(wk + geometry::boxNumber(Text7));
    const xzk::DeviatedSizes upper = xzk::deviatedSizes(pass, dp);
    // The deviation is measured against the nominal sn from the held pass, not against a
    // double-precision nominal.
    Text10->setText(geometry::roundedText(upper.sn - s.sn, 3));

    pass.wk = kernel::finiteOrFault(wk + geometry::boxNumber(Text8));
    const xzk::DeviatedSizes lower = xzk::deviatedSizes(pass, dp);
    Text11->setText(geometry::roundedText(lower.sn - s.sn, 3));

    // The pin angles of both deviated teeth are solved before any dimension over
    // pins is shown: where one does not settle, no dimension over pins appears.
    const double alphaMUpper = kernel::valueOrFault(xzk::pinAngle(kernel::finiteOrFault(upper.target)));
    const double alphaMLower = kernel::valueOrFault(xzk::pinAngle(kernel::finiteOrFault(lower.target)));

    // The nominal M is held in single precision. Each deviated M uses its pass's transverse angle
    // and pin angle with the nominal d, and is shown as its difference from that held M.
    const float m = heldSingle(xzk::overPinsDimension(d, s.alphaT, alphaM, dp, in.z));
    Text13->setText(geometry::roundedText(m, 3));
    Text14->setText(geometry::roundedText(xzk::deviatedOverPinsDimension(d, upper.alphaT, alphaMUpper, dp, in.z) - m, 3));
    Text15->setText(geometry::roundedText(xzk::deviatedOverPinsDimension(d, lower.alphaT, alphaMLower, dp, in.z) - m, 3));
}
