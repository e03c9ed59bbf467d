/*
 * Builds and runs the window for a gear pair, either two external gears or an external pinion in
 * an internal gear, from geometry through tooth thickness measurement to GB10095-88 accuracy
 * values. spec() lays out an input frame, hidden shaper cutter rows, a span number frame, buttons
 * and a results frame of two-box rows in three sections; bindControls() ties the widgets and click
 * handlers to it. Command1_Click fills one Calculation and passes it through the geometry step,
 * toleranceStep, deviationStep, the active profile and, for an internal pair,
 * internalGearDeviationStep. The steps also read back numbers that earlier steps wrote into boxes,
 * so their order matters.
 */
#include "gearpair/forms/vykcljs.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/internal_pair.h"
#include "gearpair/measurement.h"
#include "gearpair/measurement_deviations.h"
#include "gearpair/tolerances88.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;
using namespace gearpair;
using kernel::finiteOrFault;
using kernel::numText;
using kernel::valueOrFault;

namespace {

constexpr std::uint32_t kOptionColour = 0x00FFFFC0;    // light cyan
constexpr std::uint32_t kRunoutOptionColour = 0x00C0C0FF;  // light red
constexpr std::uint32_t kSectionColour = 0x0080FFFF;   // light yellow
constexpr std::uint32_t kLineColour = 0x00FF0000;      // blue

// Rows of the results frame: label, gear 1 box, gear 2 box (null: one box for the pair).
const TwoBoxRow kGeometryRows[] = {
    {"Label10", "分度圆直径d：", "Text10", "Text11"},
    {"Label11", "变位系数Xn：", "Text12", "Text13"},
    {"Label12", "齿顶高ha：", "Text14", "Text15"},
    {"Label13", "齿根高hf：", "Text16", "Text17"},
    {"Label14", "全齿高h：", "Text18", nullptr},
    {"Label15", "齿顶圆直径da：", "Text20", "Text21"},
    {"Label16", "齿根圆直径df：", "Text22", "Text23"},
    {"Label17", "基圆直径db：", "Text24", "Text25"},
    {"Label49", "基圆螺旋角Bb：", "Text61", nullptr},
    {"Label50", "渐开线起始圆直径：", "Text63", "Text64"},
    {"Label51", "起始角：", "Text65", "Text66"},
    {"Label47", "端面重合度ea：", "Text7", nullptr},
    {"Label48", "轴面重合度eb：", "Text62", nullptr},
    {"Label20", "重合度e：", "Text26", nullptr},
    {"Label21", "滑动率n：", "Text27", "Text28"},
};
// The shared pin diameter row has one box because both gears are measured with the same pin. Each
// measure is followed by its upper and lower deviation rows: toleranceStep fills the ones under
// Sn, and deviationStep or internalGearDeviationStep fill the ones under Wk and Mk.
const TwoBoxRow kThicknessRows[] = {
    {"Label24", "分度圆弧齿厚Sn：", "Text33", "Text34"},
    {"Label30", "上偏差：", "Text9", "Text36"},
    {"Label31", "下偏差：", "Text19", "Text40"},
    {"Label22", "跨齿数k：", "Text29", "Text30"},
    {"Label23", "公法线长Wk：", "Text31", "Text32"},
    {"Label40", "上偏差：", "Text52", "Text53"},
    {"Label41", "下偏差：", "Text54", "Text55"},
    {"Label25", "量棒直径dp：", "Text35", nullptr},
    {"Label26", "跨棒距Mk：", "Text37", "Text38"},
    {"Label42", "上偏差：", "Text56", "Text57"},
    {"Label43", "下偏差：", "Text58", "Text59"},
};
// Text41 receives the grade designation from toleranceStep. The other rows take each gear's
// tolerances as micrometre text.
const TwoBoxRow kAccuracyRows[] = {
    {"Label32", "精度等级：", "Text41", nullptr},
    {"Label33", "基节极限偏差fpb：", "Text42", "Text43"},
    {"Label34", "齿圈径向跳动公差Fr：", "Text44", "Text45"},
    {"Label36", "公法线变动量Fw：", "Text46", "Text47"},
    {"Label35", "齿形公差 Ff：", "Text48", "Text49"},
    {"Label37", "齿向公差Fβ：", "Text50", "Text51"},
};

// Input rows: label, control, caption, list items, start text.
struct InputRow {
    // The initialisers below fill the fields in the order declared: label name, label caption,
    // control name, control kind, list items, then the start text that becomes the control's
    // caption.
    const char* label;
    const char* caption;
    const char* control;
    ControlKind kind;
    QStringList items;
    const char* start;
};

// These letters are offered in both tooth thickness deviation combos. With no start text, nothing
// is chosen until the user picks one.
const QStringList kCodes = {"C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "R", "S"};

// Layout in twips.
constexpr int kInputTop = 840;
// Twelve input rows step down from kInputTop. The last starts at 840 + 11·345 = 4635 and ends at
// 4920, just above the cutter rows at kCutterTop.
constexpr int kInputPitch = 345;
constexpr int kInputHeight = 285;
constexpr int kInputLabelWidth = 1680;
constexpr int kInputBoxLeft = 1800;
constexpr int kInputBoxWidth = 975;
// Three cutter rows sit at 4980, 5430 and 5880. Their boxes are dropped 60, so the last box ends
// at 5880 + 60 + 285 = 6225, inside Frame1's height of 6375.
constexpr int kCutterTop = 4980;
constexpr int kCutterPitch = 450;
// A pitch 5 twips larger than the row height leaves a thin gap between stacked result boxes.
constexpr int kRowPitch = 260;
constexpr int kRowHeight = 255;
// Gear 1 boxes end at 1560 + 1140 = 2700, leaving 60 before the gear 2 column. The accuracy
// columns keep the same 60 gap: 2040 + 900 = 2940 against 3000.
constexpr int kGear1Left = 1560, kGear2Left = 2760, kGearWidth = 1140;
constexpr int kAccuracy1Left = 2040, kAccuracy2Left = 3000, kAccuracyWidth = 900;
// The blue lines part the sections of result rows; each stands in the gap
// between the last box of one section and the first box of the next.
constexpr int kLine1 = 4365, kLine2 = 7320;
// Fifteen geometry rows from 440 end at 440 + 14·260 + 255 = 4335, below Line1 at 4365. Eleven
// thickness rows from 4410 end at 7265, below Line2 at 7320. Six accuracy rows from 7410 end at
// 8965, inside the 9015 frame.
constexpr int kThicknessTop = 4410, kAccuracyTop = 7410;

// This font applies only to the labels of the result rows.
const platform::FontSpec kSmall{.points = 7.5};

}  // namespace

// The layout is built on the first call and held in a function-local static. Every later call,
// from any instance, returns that same object.
const FormSpec& vykcljs::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮副计算（GB10095-88）"), 7035, 9030);

        // ---- Input frame ----
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供参数"),
                              .left = 0, .top = 0, .width = 2895, .height = 6375});
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame4", .caption = QStringLiteral("齿轮选择"),
                              .left = 120, .top = 240, .width = 2655, .height = 540, .container = "Frame1"});
        // The external gear starts checked. The cutter boxes start hidden through their own
        // visible flag, not through Option1_Click.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("外齿轮"),
                              .left = 120, .top = 220, .width = 1140, .height = 255, .container = "Frame4",
                              .backColor = kOptionColour, .checked = true});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("内齿轮"),
                              .left = 1380, .top = 220, .width = 1140, .height = 255, .container = "Frame4",
                              .backColor = kOptionColour});
        // Only the addendum and clearance combos get start texts. The grade and both deviation
        // combos start empty, so the user must choose them before a calculation.
        const InputRow rows[] = {
            {"Label1", "齿数z1：", "Text1", ControlKind::TextBox, {}, ""},
            {"Label2", "齿数z2：", "Text2", ControlKind::TextBox, {}, ""},
            {"Label3", "模数mn：", "Text3", ControlKind::TextBox, {}, ""},
            {"Label4", "压力角an：", "Text4", ControlKind::TextBox, {}, ""},
            {"Label5", "螺旋角b：", "Text5", ControlKind::TextBox, {}, ""},
            {"Label6", "齿顶高系数han：", "Combo4", ControlKind::Combo, {"1", "0.8"}, "1"},
            {"Label7", "径向间隙系数can：", "Combo5", ControlKind::Combo, {"0.25", "0.5"}, "0.25"},
            {"Label8", "中心距a：", "Text8", ControlKind::TextBox, {}, ""},
            {"Label27", "齿宽B：", "Text39", ControlKind::TextBox, {}, ""},
            {"Label9", "精度等级：", "Combo1", ControlKind::Combo, {"5", "6", "7", "8", "9", "10"}, ""},
            {"Label28", "齿厚上偏差：", "Combo2", ControlKind::Combo, kCodes, ""},
            {"Label29", "齿厚下偏差：", "Combo3", ControlKind::Combo, kCodes, ""},
        };
        // Labels sit 30 twips lower than their boxes so that the caption lines up with the box
        // text.
        const RowLayout inputs{.labelLeft = 60, .labelWidth = kInputLabelWidth, .boxLeft = kInputBoxLeft,
                               .boxWidth = kInputBoxWidth, .boxHeight = kInputHeight, .labelDrop = 30,
                               .frame = "Frame1"};
        int top = kInputTop;
        // Each row adds its label and then its control, one kInputPitch lower than the row before.
        for (const InputRow& r : rows) {
            s.controls.push_back(rowLabel(inputs, r.label, r.caption, top));
            ControlSpec field = rowBox(inputs, r.control, top);
            field.kind = r.kind;
            field.caption = QString::fromUtf8(r.start);
            field.items = r.items;
            s.controls.push_back(field);
            top += kInputPitch;
        }
        // The shaper cutter of an internal gear: hidden until "内齿轮" is chosen;
        // the labels are there from the start but have no caption yet.
        const InputRow cutter[] = {
            {"Label44", "", "Text6", ControlKind::TextBox, {}, ""},
            {"Label45", "", "Combo6", ControlKind::Combo, {"0", "0.5", "1"}, "0"},
            {"Label46", "", "Text60", ControlKind::TextBox, {}, ""},
        };
        top = kCutterTop;
        for (const InputRow& r : cutter) {
            // The cutter labels are built without rowLabel and without captions. They are visible
            // but empty until Option2_Click writes their texts, and Option1_Click hides them
            // again.
            s.controls.push_back({.kind = ControlKind::Label, .name = r.label, .left = 60, .top = top,
                                  .width = kInputLabelWidth, .height = 405, .container = "Frame1"});
            // Each cutter box is dropped 60 under its taller label and starts hidden.
            s.controls.push_back({.kind = r.kind, .name = r.control, .caption = QString::fromUtf8(r.start),
                                  .left = kInputBoxLeft, .top = top + 60, .width = kInputBoxWidth,
                                  .height = kInputHeight, .container = "Frame1", .items = r.items,
                                  .visible = false});
            top += kCutterPitch;
        }

        // ---- Span number frame, runout option, buttons ----
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .caption = QStringLiteral("跨齿数"),
                              .left = 0, .top = 6360, .width = 1455, .height = 855});
        // Option4 and Option5 share Frame3. Their click handlers also uncheck each other
        // explicitly and repaint the span boxes.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option4", .caption = QStringLiteral("计算跨齿数"),
                              .left = 60, .top = 240, .width = 1335, .height = 255, .container = "Frame3",
                              .backColor = kOptionColour, .checked = true});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option5", .caption = QStringLiteral("自选跨齿数"),
                              .left = 60, .top = 540, .width = 1335, .height = 255, .container = "Frame3",
                              .backColor = kOptionColour});
        // Option3 stands outside Frame3. Its checked state picks which branch deviationStep takes.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option3",
                              .caption = QStringLiteral("考虑径跳公差Fr求公法线和跨棒距"),
                              .left = 1440, .top = 6480, .width = 1455, .height = 735,
                              .backColor = kRunoutOptionColour, .multiLine = true});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
                              .left = 720, .top = 7560, .width = 1335, .height = 375});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 720, .top = 8160, .width = 1335, .height = 375});

        // ---- Results frame ----
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("计算结果"),
                              .left = 3000, .top = 0, .width = 3975, .height = 9015});
        // These column headings are renamed to mark the external and internal gear when Option2 is
        // clicked, and restored by Option1.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label18", .caption = QStringLiteral("齿轮1"),
                              .left = kGear1Left, .top = 200, .width = kGearWidth, .height = 225,
                              .container = "Frame2", .align = Align::Center});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label19", .caption = QStringLiteral("齿轮2"),
                              .left = kGear2Left, .top = 200, .width = kGearWidth, .height = 225,
                              .container = "Frame2", .align = Align::Center});
        // Result rows: the label ends 15 left of the gear 1 box.
        const auto results = [](int labelLeft, int left1, int width) {
            // The label width is derived so that the label ends 15 twips before the gear 1 box.
            // For example, results(345, 1560, 1140) gives 1560 − 15 − 345 = 1200, and results(60,
            // 1560, 1140) gives 1485.
            return RowLayout{.labelLeft = labelLeft, .labelWidth = left1 - 15 - labelLeft, .boxLeft = left1,
                             .boxWidth = width, .boxHeight = kRowHeight, .labelDrop = 25, .frame = "Frame2",
                             .labelFont = kSmall};
        };
        // Geometry labels start at 60, while the later sections start at 345. This leaves room for
        // the 300-wide section caption that begins at 30.
        addTwoBoxRows(s.controls, kGeometryRows, results(60, kGear1Left, kGearWidth), kGear2Left, 440, kRowPitch);
        // Each separator is a 15-twip-high label whose back colour draws the line.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Line1", .left = 30, .top = kLine1,
                              .width = 3915, .height = 15, .container = "Frame2", .backColor = kLineColour});
        // The caption fills the band between the two lines, 60 twips clear of each: 7320 − 4365 −
        // 120 = 2835 high.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label39",
                              .caption = QStringLiteral(" 齿     厚     测     量"), .left = 30, .top = kLine1 + 60,
                              .width = 300, .height = kLine2 - kLine1 - 120, .container = "Frame2",
                              .backColor = kSectionColour, .align = Align::Center});
        addTwoBoxRows(s.controls, kThicknessRows, results(345, kGear1Left, kGearWidth), kGear2Left, kThicknessTop,
                      kRowPitch);
        s.controls.push_back({.kind = ControlKind::Label, .name = "Line2", .left = 30, .top = kLine2,
                              .width = 3915, .height = 15, .container = "Frame2", .backColor = kLineColour});
        // This caption runs from 60 below Line2 to 60 above the frame's bottom: 9015 − 7320 − 120
        // = 1575 high.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label38",
                              .caption = QStringLiteral("齿   轮   精   度"), .left = 30, .top = kLine2 + 60,
                              .width = 300, .height = 9015 - kLine2 - 120, .container = "Frame2",
                              .backColor = kSectionColour, .align = Align::Center});
        addTwoBoxRows(s.controls, kAccuracyRows, results(345, kAccuracy1Left, kAccuracyWidth), kAccuracy2Left,
                      kAccuracyTop, kRowPitch);
        return s;
    }();
    return design;
}

// The names given to BIND_CONTROLS must match the control names in spec(), because the pointer
// members are looked up by those names.
void vykcljs::bindControls() {
    BIND_CONTROLS(Frame1, Frame2, Frame3, Frame4, Option1, Option2, Option3, Option4, Option5, Combo1, Combo2,
                  Combo3, Combo4, Combo5, Combo6, Command1, Command2);
    BIND_CONTROLS(Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
                  Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21,
                  Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31,
                  Label32, Label33, Label34, Label35, Label36, Label37, Label38, Label39, Label40, Label41,
                  Label42, Label43, Label44, Label45, Label46, Label47, Label48, Label49, Label50, Label51);
    BIND_CONTROLS(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
                  Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22, Text23,
                  Text24, Text25, Text26, Text27, Text28, Text29, Text30, Text31, Text32, Text33, Text34,
                  Text35, Text36, Text37, Text38, Text39, Text40, Text41, Text42, Text43, Text44, Text45,
                  Text46, Text47, Text48, Text49, Text50, Text51, Text52, Text53, Text54, Text55, Text56,
                  Text57, Text58, Text59, Text60, Text61, Text62, Text63, Text64, Text65, Text66);

    // Each click handler runs the matching member function with this form as its target.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option1, [this] { Option1_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
    onClick(Option4, [this] { Option4_Click(); });
    onClick(Option5, [this] { Option5_Click(); });
}

// Maps result boxes to the roles the shared pair routines write into or paint. It is rebuilt on
// every call from the bound pointers.
gearpair::PairBoxes vykcljs::pairBoxes() const {
    PairBoxes b;
    b.d1 = Text10, b.d2 = Text11, b.db1 = Text24, b.db2 = Text25, b.betaB = Text61;
    b.x1 = Text12, b.x2 = Text13, b.ha1 = Text14, b.ha2 = Text15, b.hf1 = Text16, b.hf2 = Text17;
    b.h = Text18, b.da1 = Text20, b.da2 = Text21, b.df1 = Text22, b.df2 = Text23;
    b.epsAlpha = Text7, b.epsBeta = Text62, b.epsGamma = Text26, b.eta1 = Text27, b.eta2 = Text28;
    b.k1 = Text29, b.k2 = Text30, b.wk1 = Text31, b.wk2 = Text32, b.sn1 = Text33, b.sn2 = Text34;
    b.dp = Text35, b.m1 = Text37, b.m2 = Text38;
    b.dNf1 = Text63, b.dNf2 = Text64, b.roll1 = Text65, b.roll2 = Text66;
    return b;
}

// OK closes the window without running a calculation.
void vykcljs::Command2_Click() { Unload(); }

// Going back to the external pair hides the three cutter rows, clears the helix angle box and
// shows the runout option again.
void vykcljs::Option1_Click() {
    Label18->setText(QStringLiteral("齿轮1"));
    Label19->setText(QStringLiteral("齿轮2"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Label45, Label46, Text6, Combo6, Text60})
        w->setVisible(false);
    Text5->setText(QString());
    Option3->setVisible(true);
}

// For an internal pair, the helix angle text is set to 0 and the runout option is hidden.
void vykcljs::Option2_Click() {
    Label44->setText(QStringLiteral("内齿轮插齿刀齿数："));
    Label45->setText(QStringLiteral("内齿轮插齿刀的变位系数："));
    Label46->setText(QStringLiteral("内齿轮插齿刀的齿顶高系数："));
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, Label45, Label46}) w->setVisible(true);
    Label18->setText(QStringLiteral("齿轮1(外)"));
    Label19->setText(QStringLiteral("齿轮2(内)"));
    for (QWidget* w : std::initializer_list<QWidget*>{Text6, Combo6, Text60}) w->setVisible(true);
    Text5->setText(QStringLiteral("0"));
    Option3->setVisible(false);
}

// The calculation reads the option's state; clicking it changes nothing else.
void vykcljs::Option3_Click() {}

// Both span number handlers only recolour the span boxes. Whether a span is typed or computed is
// read from Option5 when the calculation runs.
void vykcljs::Option4_Click() {
    Option5->setChecked(false);
    paintSpanBoxes(pairBoxes(), kComputedSpanColour);
}

void vykcljs::Option5_Click() {
    Option4->setChecked(false);
    paintSpanBoxes(pairBoxes(), kTypedSpanColour);
}

// ---- The calculation ----------------------------------------------------------

// Working values of one click, handed from step to step.
struct vykcljs::Calculation {
    // Holds the inputs parsed from the input boxes and combos, which every step reads.
    PairData p;
    bool internal = false;
    QString gradeText, upperCode, lowerCode;
    // These angles and involutes come from whichever branch ran, and deviationStep and
    // internalGearDeviationStep reuse them.
    double alphaT = 0, invAlphaN = 0, invAlphaT = 0;
    double d1 = 0, d2 = 0;
    // For an internal pair, zv2, k2 and wk2 stay 0. Gear 2 is left out of deviationStep in that
    // case, so they are never read.
    double zv1 = 0, zv2 = 0, k1 = 0, k2 = 0, wk1 = 0, wk2 = 0, sn1 = 0, sn2 = 0, dp = 0;
    double m2 = 0;                // internal gear: dimension between pins, unrounded
    double x2 = 0;                // internal gear
    // Filled by either branch, then handed to runActiveProfile.
    ActiveProfileData activeProfile;
};

// The whole calculation runs inside runCalculation as a single callable.
void vykcljs::Command1_Click() {
    runCalculation([this] {
        const PairBoxes boxes = pairBoxes();
        // The span boxes are repainted in the computed colour at the start of every run, whichever
        // span option is checked.
        paintSpanBoxes(boxes, kComputedSpanColour);
        Calculation c;
        // The field order read here is z1, z2, mn, αn, β, han, can, a, then the face width B.
        c.p = readPairData({Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                            Combo4->currentText(), Combo5->currentText(), Text8->text(), Text39->text()});
        // Only the last two characters of each combo's text are kept for the tolerance step.
        c.gradeText = lastTwo(Combo1->currentText());
        c.upperCode = lastTwo(Combo2->currentText());
        c.lowerCode = lastTwo(Combo3->currentText());

        if (Option1->isChecked()) {
            // The external branch takes its geometry and measurement from the shared routines and
            // copies into c what the later steps need.
            const ExternalPair pair = runExternalGeometry(c.p, boxes);
            const PairMeasurement m = runExternalMeasurement(c.p, pair, boxes, Option5->isChecked());
            c.alphaT = pair.basics.alphaT;
            c.invAlphaN = pair.basics.invAlphaN;
            c.invAlphaT = pair.basics.invAlphaT;
            c.d1 = pair.basics.d1;
            c.d2 = pair.basics.d2;
            c.zv1 = m.zv1, c.zv2 = m.zv2, c.k1 = m.k1, c.k2 = m.k2, c.wk1 = m.wk1, c.wk2 = m.wk2;
            c.sn1 = m.sn1, c.sn2 = m.sn2, c.dp = m.dp;
            c.activeProfile = externalActiveProfileData(c.p, pair);
        } else if (Option2->isChecked()) {
            c.internal = true;
            internalPairStep(c);
        }
        // toleranceStep must run before deviationStep, because it writes the tooth thickness
        // deviation and Fr boxes that deviationStep reads back.
        toleranceStep(c);
        deviationStep(c);
        runActiveProfile(c.activeProfile, boxes);
        // This step runs after deviationStep, which for an internal pair leaves gear 2's over-pins
        // deviation boxes to it.
        if (c.internal) internalGearDeviationStep(c);
    });
}

namespace {
// The number a result box shows, read back as the inputs are read.
double shown(const QLineEdit* box) { return valueOrFault(kernel::readNumberChecked(box->text())); }
}  // namespace

// The internal pair: the pinion (gear 1) in the internal gear (gear 2) cut by a shaper cutter.
void vykcljs::internalPairStep(Calculation& c) {
    const PairData& p = c.p;
    // An information message opens every internal calculation before any input is checked.
    beepAndMessage(QStringLiteral("齿轮2内齿轮"), QStringLiteral("请注意"), Icon::Information);
    ShaperCutter cutter;
    // The cutter teeth come from Text6, the cutter shift from Combo6 and the cutter addendum from
    // Text60.
    cutter.z0 = shown(Text6);
    cutter.x0 = valueOrFault(kernel::readNumberChecked(Combo6->currentText()));
    cutter.ha0 = shown(Text60);
    // More pinion teeth than internal teeth only raises a notice, and the calculation goes on.
    if (p.z1 > p.z2)
        beepAndMessage(QStringLiteral("齿轮2内齿数小于齿轮1齿数，设计不合理"), QStringLiteral("请注意"),
                       Icon::Information);

    InternalBasics b = internalReferenceCircles(p);
    c.alphaT = b.alphaT, c.invAlphaN = b.invAlphaN, c.invAlphaT = b.invAlphaT, c.d1 = b.d1, c.d2 = b.d2;
    writeRounded(Text10, b.d1);
    writeRounded(Text11, b.d2);
    writeRounded(Text24, b.db1);
    writeRounded(Text25, b.db2);
    writeAngle(Text61, b.betaBDegrees, p.angleTexts);
    internalWorkingAngle(p, b);

    // The pinion shift is asked of the user, who is shown the pair's shift sum. The internal
    // gear's shift d.x2 is derived from it.
    const double x1 = askProfileShift(b.sumX);
    InternalDiameters d = internalDiametersBeforeCutterMesh(p, b, cutter, x1);
    c.x2 = d.x2;
    writeNumber(Text12, d.x1);
    writeRounded(Text13, d.x2, 3);
    // This is the angle whose involute equals d.invAlphaW02Target, found by solvePinAngle from
    // startAngle(60). completeInternalDiameters needs it before any dedendum or tip diameter is
    // known.
    const double alphaW02 =
        valueOrFault(solvePinAngle(finiteOrFault(d.invAlphaW02Target), startAngle(60), Precision::Single));
    completeInternalDiameters(p, b, cutter, alphaW02, d);
    writeRounded(Text16, d.hf1);
    writeRounded(Text17, d.hf2);
    writeRounded(Text22, d.df1);
    writeRounded(Text23, d.df2);
    writeRounded(Text20, d.da1);
    writeRounded(Text21, d.da2);
    // Tooth depth and addenda from the rounded diameters and dedenda the boxes show.
    writeNumber(Text18, (shown(Text23) - shown(Text21)) / 2.0);
    writeRounded(Text14, shown(Text18) - shown(Text16));
    writeRounded(Text15, shown(Text18) - shown(Text17));

    // The tip pressure angles of both gears and of the cutter come before the contact
    // ratios are shown: a tip circle inside its base circle stops here.
    const InternalChecks k = internalContactRatios(p, b, cutter, d);
    writeRounded(Text7, k.epsAlpha);
    writeRounded(Text62, k.epsBeta);
    writeRounded(Text26, k.epsGamma);
    if (const int failed = failedInternalCheck(p, b, cutter, d, k, alphaW02)) {
        beepAndMessage(internalCheckMessage(failed), QStringLiteral("警告"), Icon::Critical);
        endCalculation();
    }

    // The pinion and the internal gear use different tooth thickness formulas, each with its own
    // shift.
    c.sn1 = normalToothThickness(p.mn, p.alphaN, d.x1);
    writeRounded(Text33, c.sn1);
    c.sn2 = internalToothThickness(p.mn, p.alphaN, d.x2);
    writeRounded(Text34, c.sn2);

    c.zv1 = virtualTeeth(p.z1, b.invAlphaT, b.invAlphaN);
    // A typed span is read from Text29 before the box is checked for emptiness. The notice is the
    // only response to an empty box here.
    if (Option5->isChecked()) {
        const QString typed = Text29->text();
        c.k1 = shown(Text29);
        if (typed.isEmpty()) userSpanNumberNotice(QStringLiteral("请输入齿轮1的自选跨齿数"));
    } else {
        // The computed span is rawSpanNumber rounded to the nearest whole number through
        // SpanRounding::Nearest.
        c.k1 = roundSpanNumber(finiteOrFault(rawSpanNumber(finiteOrFault(c.zv1), p.alphaN, d.x1)),
                               SpanRounding::Nearest);
    }
    writeNumber(Text29, c.k1);
    // The internal gear's span number and base tangent length are marked not given, so only the
    // pinion gets a Wk.
    writeNotGiven(Text30);
    c.wk1 = baseTangentLength(p.mn, p.alphaN, b.invAlphaN, c.zv1, c.k1, d.x1);
    writeRounded(Text31, c.wk1);
    writeNotGiven(Text32);

    // The pin prompt is offered 1.68·mn as its start text, for example 3.36 for mn = 2. The answer
    // is read by its leading number.
    c.dp = finiteOrFault(valueOrFault(askPinDiameter(numText(finiteOrFault(1.68 * p.mn)),
                                                     AnswerReading::LeadingNumber)));
    // For the pinion, the over-pins dimension comes from the involute of the pin centre angle,
    // solved from startAngle(60), and is only written rounded.
    const double invM1 = pinCentreInvolute(p.z1, p.mn, p.alphaN, b.invAlphaT, d.x1, c.dp);
    const double alphaM1 = valueOrFault(solvePinAngle(invM1, startAngle(60), Precision::Single));
    writeRounded(Text37, overPinsDimension(b.d1, b.alphaT, alphaM1, c.dp, p.z1));
    const double invM2 = betweenPinsCentreInvolute(p.z2, p.mn, p.alphaN, b.invAlphaT, d.x2, c.dp);
    const double alphaM2 = valueOrFault(solvePinAngle(invM2, startAngle(60), Precision::Single));
    // The between-pins dimension is kept unrounded in c.m2, because internalGearDeviationStep
    // subtracts it from the deviated dimensions.
    c.m2 = finiteOrFault(betweenPinsDimension(b.d2, b.alphaT, alphaM2, c.dp, p.z2));
    writeRounded(Text38, c.m2);
    writeNumber(Text35, c.dp);

    // The start of active profile of an internal pair uses the pair's own working angle.
    c.activeProfile.kind = PairKind::Internal;
    // The active profile of the internal pair is driven by the working angle carried in b,
    // together with both tip and base circles.
    c.activeProfile.alphaWt = b.alphaWt;
    c.activeProfile.a = p.a;
    c.activeProfile.da1 = d.da1;
    c.activeProfile.db1 = b.db1;
    c.activeProfile.da2 = d.da2;
    c.activeProfile.db2 = b.db2;
}

// GB 10095-88 tolerances of each gear with its tooth thickness deviations, then the designation.
void vykcljs::toleranceStep(Calculation& c) {
    // Without a readable grade, the step warns and calls endCalculation before any tolerance is
    // looked up.
    const std::optional<double> grade = kernel::strictNumber(c.gradeText);
    if (!grade) {
        warnIncompleteData();
        endCalculation();
    }
    const double b = c.p.b;
    struct GearBoxes {
        double d;
        QLineEdit *fpb, *fr, *fw, *ff, *fbeta, *upper, *lower;
    };
    // Each entry ties a gear's reference diameter to its tolerance boxes and its tooth thickness
    // deviation boxes.
    const GearBoxes gears[] = {{c.d1, Text42, Text44, Text46, Text48, Text50, Text9, Text19},
                               {c.d2, Text43, Text45, Text47, Text49, Text51, Text36, Text40}};
    for (const GearBoxes& g : gears) {
        // When gearTolerances88 returns nothing for a gear, that gear's boxes are left untouched
        // and keep whatever text they held before.
        const auto tol = gearTolerances88(g.d, c.p.mn, b, *grade);
        if (!tol) continue;
        g.fpb->setText(kernel::micrometreText(tol->fpb));
        g.fr->setText(kernel::micrometreText(tol->Fr));
        g.fw->setText(kernel::micrometreText(tol->Fw));
        g.ff->setText(kernel::micrometreText(tol->Ff));
        g.fbeta->setText(kernel::micrometreText(tol->Fbeta));
        // A deviation box is written only when the letter code yields text for the given fpt;
        // otherwise its previous text stays.
        if (const auto t = thicknessDeviationText(c.upperCode, tol->fpt)) g.upper->setText(*t);
        if (const auto t = thicknessDeviationText(c.lowerCode, tol->fpt)) g.lower->setText(*t);
    }
    // The designation is written even when neither gear got tolerances.
    Text41->setText(gradeDesignation88(*grade, c.upperCode, c.lowerCode));
}

// Base tangent length and over-pins deviations from the tooth thickness deviations the
// boxes show. An internal gear 2 gets its own deviations afterwards.
void vykcljs::deviationStep(Calculation& c) {
    const PairData& p = c.p;
    // esU and esL are the tooth thickness deviation boxes, fr is the runout box, w and m are the
    // Wk and M boxes, and eb and ey take the results.
    struct Gear {
        DeviationGear g;
        double sn, wk;
        QLineEdit *esU, *esL, *fr, *w, *m, *ebU, *ebL, *eyU, *eyL;
    };
    // Every gear shares the pair's module, angles and pin diameter; only z, zv and k differ per
    // gear.
    const auto gear = [&](double z, double zv, double k) {
        DeviationGear g;
        g.z = z, g.mn = p.mn, g.alphaN = p.alphaN, g.alphaT = c.alphaT, g.invAlphaN = c.invAlphaN;
        g.invAlphaT = c.invAlphaT, g.beta = p.beta, g.zv = zv, g.k = k, g.dp = c.dp;
        return g;
    };
    // Gear 1 is always handled. Gear 2 is added only for an external pair, since the internal gear
    // is handled afterwards by internalGearDeviationStep.
    std::vector<Gear> gears = {
        {gear(p.z1, c.zv1, c.k1), c.sn1, c.wk1, Text9, Text19, Text44, Text31, Text37, Text52, Text54, Text56, Text58}};
    if (!c.internal)
        gears.push_back({gear(p.z2, c.zv2, c.k2), c.sn2, c.wk2, Text36, Text40, Text45, Text32, Text38, Text53,
                         Text55, Text57, Text59});
    // Gives the over-pins dimension of a gear at profile shift x.
    const auto mOf = [](const Gear& g, double x) { return valueOrFault(overPinsOfShift(g.g, finiteOrFault(x))); };

    // Every box text is read by the number reading rule: an empty or stale text reads as it stands.
    if (!Option3->isChecked()) {
        // Each limit through the profile shift that gives the deviated tooth thickness.
        std::vector<std::pair<double, double>> shifts;
        // Each limit is turned into a profile shift. For example, sn = 3.1416 and Esns = −0.05 ask
        // for the shift that gives a 3.0916 thick tooth.
        for (const Gear& g : gears) {
            const double xu = shiftFromToothThickness(shown(g.esU) + g.sn, p.mn, p.alphaN);
            const double xl = shiftFromToothThickness(shown(g.esL) + g.sn, p.mn, p.alphaN);
            shifts.push_back({xu, xl});
        }
        for (std::size_t i = 0; i < gears.size(); ++i) {
            const Gear& g = gears[i];
            // Each Eb limit is the base tangent length at that shift minus the unrounded nominal
            // Wk kept in c.
            writeRounded(g.ebU, baseTangentLengthOfShift(g.g, finiteOrFault(shifts[i].first)) - g.wk);
            writeRounded(g.ebL, baseTangentLengthOfShift(g.g, finiteOrFault(shifts[i].second)) - g.wk);
        }
        for (std::size_t i = 0; i < gears.size(); ++i) {
            const Gear& g = gears[i];
            // The over-pins limits subtract the rounded M the box shows, not an unrounded value.
            const double mt = shown(g.m);
            writeRounded(g.eyU, mOf(g, shifts[i].first) - mt);
            writeRounded(g.eyL, mOf(g, shifts[i].second) - mt);
        }
    } else {
        // Base tangent length deviations less an allowance for the radial runout; the
        // over-pins deviations through the profile shift that gives each deviated length.
        std::vector<Deviations> eb;
        for (const Gear& g : gears) {
            // In this branch, the Eb limits come from runoutAllowance using the shown Esns, Esni
            // and Fr together with αn.
            const Deviations d = runoutAllowance(shown(g.esU), shown(g.esL), shown(g.fr), p.alphaN);
            writeRounded(g.ebU, d.upper);
            writeRounded(g.ebL, d.lower);
            eb.push_back(d);
        }
        for (std::size_t i = 0; i < gears.size(); ++i) {
            const Gear& g = gears[i];
            const double w = shown(g.w);
            const double mt = shown(g.m);
            // The shift is found from the shown Wk plus the Eb limit, and the M limit is measured
            // from that shift.
            const double xu = shiftFromBaseTangentLength(eb[i].upper + w, p.mn, p.alphaN, g.g.z, c.invAlphaT, g.g.k);
            writeRounded(g.eyU, mOf(g, xu) - mt);
            const double xl = shiftFromBaseTangentLength(eb[i].lower + w, p.mn, p.alphaN, g.g.z, c.invAlphaT, g.g.k);
            writeRounded(g.eyL, mOf(g, xl) - mt);
        }
    }
}

// Between-pins deviations of the internal gear from its tooth thickness deviations.
// A thinner tooth widens the space, the pins sit deeper and the dimension grows:
// the boxes show the change with its sign reversed.
void vykcljs::internalGearDeviationStep(Calculation& c) {
    const PairData& p = c.p;
    const double esU = shown(Text36);
    const double esL = shown(Text40);
    // Each internal gear thickness limit, sn2 + Es, is turned back into a shift of the internal
    // gear.
    const double xu = finiteOrFault(shiftFromInternalToothThickness(c.sn2 + esU, p.mn, p.alphaN));
    const double xl = finiteOrFault(shiftFromInternalToothThickness(c.sn2 + esL, p.mn, p.alphaN));
    // The internal gear has no Wk of its own, so its base tangent deviation boxes are marked not
    // given.
    writeNotGiven(Text53);
    writeNotGiven(Text55);
    // Repeats the between-pins calculation of internalPairStep at a changed shift, with the same
    // pin and start angle.
    const auto between = [&](double x) {
        const double invM = betweenPinsCentreInvolute(p.z2, p.mn, p.alphaN, c.invAlphaT, x, c.dp);
        const double alphaM = valueOrFault(solvePinAngle(invM, startAngle(60), Precision::Single));
        return betweenPinsDimension(c.d2, c.alphaT, alphaM, c.dp, p.z2);
    };
    // The change is rounded to three decimals before its sign is flipped. For example, 0.0734
    // becomes −0.073.
    const auto reversed = [](double v) { return -kernel::roundDecimals(finiteOrFault(v), 3); };
    writeNumber(Text57, reversed(between(xu) - c.m2));
    writeNumber(Text59, reversed(between(xl) - c.m2));
}
