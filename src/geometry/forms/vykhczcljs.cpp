/*
 * Lays out the spiral bevel window once, with inputs on the left and pinion and wheel result
 * columns on the right, and fills the results from one call to bevel::pairSizes. The handler reads
 * only the two tooth counts and the module as numbers; the pressure angle box matters only through
 * whether it holds a lower-case d, and neither list is read. Results are written in blocks, each
 * formatted in full before its boxes change, and the backlash text comes from the module alone.
 */
#include "geometry/forms/vykhczcljs.h"

#include "geometry/bevel.h"
#include "geometry/forms/measurement_boxes.h"
#include "platform/calculation.h"
#include "platform/design.h"

using namespace platform;

namespace {

const FontSpec kBold{.points = 10.5, .bold = true};

// Layout in twips.
constexpr int kRowTop = 420;
constexpr int kRowPitch = 480;
constexpr int kBoxHeight = 360;
constexpr int kLabelDrop = 60;  // a label's top below its box's top

// Input rows: label, caption, field; the last two fields are lists.
const LabelledBox kInputRows[] = {
    {"Label1", "小齿轮齿数：", "Text1"},
    {"Label2", "大齿轮齿数：", "Text16"},
    {"Label3", "大端端面模数：", "Text2"},
    {"Label4", "平均压力角：", "Text3"},
    {"Label5", "轴交角：", "Combo1"},
    {"Label6", "螺旋角：", "Combo2"},
};
// Labels span 120 to 2280 and the fields start 60 later at 2340, inside a 4320-wide frame.
const RowLayout kInputLayout{.labelLeft = 120, .labelWidth = 2160, .boxLeft = 2340, .boxWidth = 1740,
                             .boxHeight = kBoxHeight, .labelDrop = kLabelDrop, .frame = "Frame1"};

// Result rows from top to bottom: label, caption, pinion box, wheel box (none:
// the pinion box holds the one value of the pair and spans both columns).
const TwoBoxRow kOutputRows[] = {
    {"Label9", "分度圆直径：", "Text7", "Text8"},
    {"Label10", "节锥角：", "Text9", "Text10"},
    {"Label11", "外锥距：", "Text11", nullptr},
    {"Label12", "齿顶高：", "Text12", "Text13"},
    {"Label13", "全齿高：", "Text6", nullptr},
    {"Label14", "工作齿高：", "Text5", nullptr},
    {"Label15", "分锥顶点至轮冠距离：", "Text14", "Text15"},
    {"Label16", "齿侧间隙：", "Text17", nullptr},
};
// Column headings sit at 360, and result rows start 420 lower at 780 so that the headings clear
// the first row. The wheel column ends at 4500 + 1560 = 6060, within the 6240-wide frame.
constexpr int kOutHeadTop = 360;
constexpr int kOutRowTop = 780;
constexpr int kPinionLeft = 2820, kWheelLeft = 4500, kColumnWidth = 1560;
const RowLayout kOutputLayout{.labelLeft = 120, .labelWidth = 2640, .boxLeft = kPinionLeft,
                              .boxWidth = kColumnWidth, .boxHeight = kBoxHeight, .labelDrop = kLabelDrop,
                              .frame = "Frame2"};

}  // namespace

const FormSpec& vykhczcljs::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("弧齿锥齿轮计算"), 10920, 4980);
        s.font = kBold;

        // Input frame on the left.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1",
                              .caption = QStringLiteral("输入参数"),
                              .left = 120, .top = 120, .width = 4320, .height = 3420});
        int tab = 0;
        // Six rows at tops 420, 900 … 2820; the plain box made by rowBox is turned into a list for
        // rows 4 and 5.
        for (int i = 0; i < 6; ++i) {
            const LabelledBox& r = kInputRows[i];
            const int top = kRowTop + i * kRowPitch;
            s.controls.push_back(rowLabel(kInputLayout, r.label, r.caption, top));
            ControlSpec field = rowBox(kInputLayout, r.box, top, tab++);
            // The shaft angle list offers only 90.
            if (i == 4) {
                field.kind = ControlKind::Combo;
                field.caption = QStringLiteral("90");
                field.items = {"90"};
            } else if (i == 5) {
                field.kind = ControlKind::Combo;
                field.caption = QStringLiteral("35");
                field.items = {"35", "36", "37", "38", "39", "40"};
            }
            s.controls.push_back(field);
        }

        // Buttons below the input frame.
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("开始计算"),
                              .left = 360, .top = 3900, .width = 1680, .height = 495, .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 2520, .top = 3900, .width = 1680, .height = 495, .tabIndex = tab++});

        // Results frame on the right, pinion and wheel columns.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2",
                              .caption = QStringLiteral("输出结果"),
                              .left = 4560, .top = 120, .width = 6240, .height = 4740});
        // Headings are dropped like labels: top 360 + 60 = 420 and height 360 − 60 = 300, centred
        // over each column.
        s.controls.push_back(labelSpec("Label7", "小齿轮", kPinionLeft, kOutHeadTop + kLabelDrop, kColumnWidth,
                                       kBoxHeight - kLabelDrop, "Frame2", Align::Center));
        s.controls.push_back(labelSpec("Label8", "大齿轮", kWheelLeft, kOutHeadTop + kLabelDrop, kColumnWidth,
                                       kBoxHeight - kLabelDrop, "Frame2", Align::Center));
        // The tab counter continues from the buttons into the result boxes.
        addTwoBoxRows(s.controls, kOutputRows, kOutputLayout, kWheelLeft, kOutRowTop, kRowPitch, &tab);
        return s;
    }();
    return design;
}

void vykhczcljs::bindControls() {
    BIND_CONTROLS(Frame1, Label1, Label2, Label3, Label4, Label5, Label6, Text1, Text16, Text2, Text3, Combo1,
                  Combo2, Command1, Command2, Frame2, Label7, Label8, Label9, Label10, Label11, Label12,
                  Label13, Label14, Label15, Label16, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                  Text6, Text5, Text14, Text15, Text17);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void vykhczcljs::Command1_Click() {
    runCalculation([&] {
        namespace bevel = geometry::bevel;
        const double z1 = geometry::boxNumber(Text1);
        const double z2 = geometry::boxNumber(Text16);
        const double m = geometry::boxNumber(Text2);

        // Each step computes its values before it writes any of them, so a step
        // that cannot be computed leaves all its boxes as they were.
        const bevel::PairSizes s = bevel::pairSizes(z1, z2, m);
        // Working depth is shown to 3 decimals and tooth depth to 2, so the two boxes differ in
        // precision.
        Text5->setText(geometry::roundedText(s.workingDepth, 3));
        Text6->setText(geometry::roundedText(s.toothDepth, 2));

        // For example, if d2 is not finite the fault comes here, and Text7 keeps its old text as
        // well.
        const QString d1 = geometry::roundedText(s.d1, 3), d2 = geometry::roundedText(s.d2, 3);
        Text7->setText(d1);
        Text8->setText(d2);

        // The pressure angle enters no size; an angle text there asks for the
        // pitch angles as angle texts too.
        const QString delta1 = geometry::angleOutputText(s.delta1, Text3);
        const QString delta2 = geometry::angleOutputText(s.delta2, Text3);
        Text9->setText(delta1);
        Text10->setText(delta2);

        // Cone distance and addenda are rounded to 2 decimals, crown distances to 3.
        Text11->setText(geometry::roundedText(s.coneDistance, 2));

        const QString ha1 = geometry::roundedText(s.ha1, 2), ha2 = geometry::roundedText(s.ha2, 2);
        Text12->setText(ha1);
        Text13->setText(ha2);

        const QString crown1 = geometry::roundedText(s.crown1, 3), crown2 = geometry::roundedText(s.crown2, 3);
        Text14->setText(crown1);
        Text15->setText(crown2);

        // The recommended backlash range comes from the module alone, as ready text.
        Text17->setText(bevel::backlashText(m));
    });
}

void vykhczcljs::Command2_Click() { Unload(); }
