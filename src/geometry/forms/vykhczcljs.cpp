#include "geometry/forms/vykhczcljs.h"

#include "geometry/bevel.h"
#include "geometry/forms/measurement_boxes.h"
#include "kernel/fault.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"

#include <cmath>

using namespace platform;

namespace {

const FontSpec kBold{.points = 10.5, .bold = true};

// Layout in twips.
constexpr int kRowTop = 420;
constexpr int kRowPitch = 480;
constexpr int kBoxHeight = 360;
constexpr int kLabelDrop = 60;  // a label's top below its box's top

// Input rows: label, caption, field.
struct InputRow {
    const char* label;
    const char* caption;
    const char* field;
};
const InputRow kInputRows[] = {
    {"Label1", "小齿轮齿数：", "Text1"},
    {"Label2", "大齿轮齿数：", "Text16"},
    {"Label3", "大端端面模数：", "Text2"},
    {"Label4", "平均压力角：", "Text3"},
    {"Label5", "轴交角：", "Combo1"},
    {"Label6", "螺旋角：", "Combo2"},
};
constexpr int kInLabelLeft = 120, kInLabelWidth = 2160;
constexpr int kInBoxLeft = 2340, kInBoxWidth = 1740;

// Result rows from top to bottom: label, caption, pinion box, wheel box (none:
// the pinion box holds the one value of the pair and spans both columns).
struct OutputRow {
    const char* label;
    const char* caption;
    const char* pinion;
    const char* wheel;
};
const OutputRow kOutputRows[] = {
    {"Label9", "分度圆直径：", "Text7", "Text8"},
    {"Label10", "节锥角：", "Text9", "Text10"},
    {"Label11", "外锥距：", "Text11", nullptr},
    {"Label12", "齿顶高：", "Text12", "Text13"},
    {"Label13", "全齿高：", "Text6", nullptr},
    {"Label14", "工作齿高：", "Text5", nullptr},
    {"Label15", "分锥顶点至轮冠距离：", "Text14", "Text15"},
    {"Label16", "齿侧间隙：", "Text17", nullptr},
};
constexpr int kOutHeadTop = 360;
constexpr int kOutRowTop = 780;
constexpr int kOutLabelLeft = 120, kOutLabelWidth = 2640;
constexpr int kPinionLeft = 2820, kWheelLeft = 4500, kColumnWidth = 1560;

}  // namespace

const FormSpec& vykhczcljs::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("弧齿锥齿轮计算");
        s.clientWidth = 10920;
        s.clientHeight = 4980;
        s.border = Border::FixedSingle;
        s.maxButton = false;
        s.font = kBold;

        const auto label = [](const char* name, const char* caption, int left, int top, int width,
                              const char* frame, Align align) {
            return ControlSpec{.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption),
                               .left = left, .top = top + kLabelDrop, .width = width,
                               .height = kBoxHeight - 60, .container = frame, .align = align};
        };
        const auto box = [](const char* name, int left, int top, int width, const char* frame, int tab) {
            return ControlSpec{.kind = ControlKind::TextBox, .name = name, .left = left, .top = top,
                               .width = width, .height = kBoxHeight, .container = frame, .tabIndex = tab};
        };

        // Input frame on the left.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1",
                              .caption = QStringLiteral("输入参数"),
                              .left = 120, .top = 120, .width = 4320, .height = 3420});
        int tab = 0;
        for (int i = 0; i < 6; ++i) {
            const InputRow& r = kInputRows[i];
            const int top = kRowTop + i * kRowPitch;
            s.controls.push_back(label(r.label, r.caption, kInLabelLeft, top, kInLabelWidth, "Frame1", Align::Right));
            ControlSpec field = box(r.field, kInBoxLeft, top, kInBoxWidth, "Frame1", tab++);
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
        s.controls.push_back(label("Label7", "小齿轮", kPinionLeft, kOutHeadTop, kColumnWidth, "Frame2",
                                   Align::Center));
        s.controls.push_back(label("Label8", "大齿轮", kWheelLeft, kOutHeadTop, kColumnWidth, "Frame2",
                                   Align::Center));
        for (int i = 0; i < 8; ++i) {
            const OutputRow& r = kOutputRows[i];
            const int top = kOutRowTop + i * kRowPitch;
            s.controls.push_back(
                label(r.label, r.caption, kOutLabelLeft, top, kOutLabelWidth, "Frame2", Align::Right));
            if (r.wheel) {
                s.controls.push_back(box(r.pinion, kPinionLeft, top, kColumnWidth, "Frame2", tab++));
                s.controls.push_back(box(r.wheel, kWheelLeft, top, kColumnWidth, "Frame2", tab++));
            } else {
                s.controls.push_back(
                    box(r.pinion, kPinionLeft, top, kWheelLeft + kColumnWidth - kPinionLeft, "Frame2", tab++));
            }
        }
        return s;
    }();
    return design;
}

void vykhczcljs::bindControls() {
    bind(Frame1, "Frame1");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
    bind(Text1, "Text1");
    bind(Text16, "Text16");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Combo1, "Combo1");
    bind(Combo2, "Combo2");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Frame2, "Frame2");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    bind(Text6, "Text6");
    bind(Text5, "Text5");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    bind(Text17, "Text17");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void vykhczcljs::Command1_Click() {
    runCalculation([&] {
        namespace bevel = geometry::bevel;
        const double z1 = geometry::boxNumber(Text1);
        const double z2 = geometry::boxNumber(Text16);
        const double m = geometry::boxNumber(Text2);
        // The pressure angle enters no size; an angle text there asks for the
        // pitch angles as angle texts too.
        const bool angleTexts = Text3->text().contains(QLatin1Char('d'), Qt::CaseSensitive);

        // Each step computes its values before it writes any of them, so a step
        // that cannot be computed leaves all its boxes as they were.
        const bevel::PairSizes s = bevel::pairSizes(z1, z2, m);
        Text5->setText(geometry::roundedText(s.workingDepth, 3));
        Text6->setText(geometry::roundedText(s.toothDepth, 2));

        const QString d1 = geometry::roundedText(s.d1, 3), d2 = geometry::roundedText(s.d2, 3);
        Text7->setText(d1);
        Text8->setText(d2);

        const QString delta1 = angleTexts ? kernel::DWS(kernel::finiteOrFault(s.delta1)) : geometry::roundedText(s.delta1, 3);
        const QString delta2 = angleTexts ? kernel::DWS(kernel::finiteOrFault(s.delta2)) : geometry::roundedText(s.delta2, 3);
        Text9->setText(delta1);
        Text10->setText(delta2);

        Text11->setText(geometry::roundedText(s.coneDistance, 2));

        const QString ha1 = geometry::roundedText(s.ha1, 2), ha2 = geometry::roundedText(s.ha2, 2);
        Text12->setText(ha1);
        Text13->setText(ha2);

        const QString crown1 = geometry::roundedText(s.crown1, 3), crown2 = geometry::roundedText(s.crown2, 3);
        Text14->setText(crown1);
        Text15->setText(crown2);

        Text17->setText(bevel::backlashText(m));
    });
}

void vykhczcljs::Command2_Click() { Unload(); }
