/*
 * Lays out and runs the backlash and tooth thickness window for a single external or internal
 * gear. spec builds the fixed control layout once and keeps it in a static. bindControls wires the
 * two buttons and the standard pin option. calculate runs inside runCalculation: it reads the
 * inputs and derives the measuring circle, backlash, span number, pin and dimension over pins from
 * the gearpair functions. It writes each rounded result as it goes. The gear kind comes from two
 * options and may be absent, in which case the kind-dependent values stay 0.
 */
#include "gearpair/forms/vykGB10095.h"

#include "gearpair/backlash.h"
#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/forms/pair_steps.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"

#include <cmath>
#include <optional>

using namespace platform;
using gearpair::GearKind;
using gearpair::writeNotGiven;
using gearpair::writeRounded;
using kernel::finiteOrFault;

namespace {

// Height shared by every labelled row's box and by both combo boxes.
constexpr int kRowHeight = 270;

// A row whose label runs from 15 to 15 short of its box.
RowLayout row(int boxLeft, int boxWidth, const char* frame) {
    // Example: a box at 1320 gets a label 1290 wide starting at 15, so the label ends at 1305, 15
    // short of the box.
    return {.labelLeft = 15, .labelWidth = boxLeft - 30, .boxLeft = boxLeft, .boxWidth = boxWidth,
            .boxHeight = kRowHeight, .labelDrop = 30, .frame = frame};
}

// A helix or pressure angle of 90 degrees stops the calculation before any box is written.
double radians(const QString& angleText) {
    // Degrees from the angle text become radians with the short pi, so every trigonometric call in
    // calculate works in kShortPi radians.
    return kernel::valueOrFault(kernel::gearAngleInputDegreesChecked(angleText)) * kernel::kShortPi / 180.0;
}

}  // namespace

const FormSpec& vykGB10095::spec() const {
    // The immediately run lambda builds the layout once; every later call returns the same object.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮侧隙和齿厚公差（GB/10095-2002 idt ISO 1328:1997）"), 7125, 6000);

        // Input frame.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供数据"),
                              .left = 120, .top = 240, .width = 2775, .height = 3975});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("外齿轮"),
                              .left = 240, .top = 360, .width = 1095, .height = 255, .container = "Frame1",
                              .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("内齿轮"),
                              .left = 1680, .top = 360, .width = 975, .height = 255, .container = "Frame1",
                              .tabIndex = 9});
        const RowLayout wide = row(1320, 1095, "Frame1");
        const RowLayout narrow = row(1440, 975, "Frame1");
        // The last argument is the tab index: the minimum centre distance row gets 0, ahead of the
        // number of teeth at 1.
        addRow(s.controls, wide, {"Label7", "齿数Z：", "Text6"}, 840, 1);
        addRow(s.controls, wide, {"Label2", "法向模数mn:", "Text2"}, 1200, 2);
        addRow(s.controls, wide, {"Label5", "齿形角an：", "Text5"}, 1560, 3);
        addRow(s.controls, wide, {"Label8", "螺旋角β：", "Text7"}, 1920, 4);
        addRow(s.controls, narrow, {"Label12", "径向变位系数x：", "Text11"}, 2280, 5);
        addRow(s.controls, narrow, {"Label1", "最小中心距ai：", "Text1"}, 2640, 0);
        s.controls.push_back(rowLabel(wide, "Label6", "齿轮精度等级：", 3000));
        // The grades offered are 4 to 12, the range radialRunoutMm covers; calculate reads the
        // chosen text as a number.
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo1", .left = 1320, .top = 3000,
                              .width = 1095, .height = kRowHeight, .container = "Frame1",
                              .items = {"4", "5", "6", "7", "8", "9", "10", "11", "12"}, .tabIndex = 6});
        s.controls.push_back(rowLabel(wide, "Label17", "标准量棒直径：", 3360));
        // Standard pin diameters; this row is shown only after Option3 is clicked and read only
        // while Option3 is checked.
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo2", .left = 1320, .top = 3360,
                              .width = 1095, .height = kRowHeight, .container = "Frame1",
                              .items = {"2",   "2.25", "2.5", "2.75", "3",  "3.25", "3.5", "3.75",
                                        "4",   "4.25", "4.5", "5",    "5.25", "5.5", "6",  "6.5",
                                        "7",   "7.5",  "8",   "9",    "10", "10.5", "11", "12",
                                        "14",  "15",   "16",  "18",   "20", "22",   "25"},
                              .tabIndex = 7});

        // On the window below the input frame.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option3", .caption = QStringLiteral("自选标准量"),
                              .left = 600, .top = 4440, .width = 1335, .height = 255,
                              .backColor = 0x00C0C0FFu, .tabIndex = 10});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
                              .left = 600, .top = 4920, .width = 1335, .height = 375, .tabIndex = 11});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 600, .top = 5400, .width = 1335, .height = 375, .tabIndex = 12});

        // Results frame.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("输出结果"),
                              .left = 3240, .top = 240, .width = 3735, .height = 5175});
        struct Row {
            LabelledBox row;
            int top;
        };
        const Row rows[] = {
            {{"Label3", "最小侧隙jbnmin：", "Text3"}, 240},   {{"Label13", "分度圆弧齿厚：", "Text12"}, 840},
            {{"Label4", "上偏差Esns：", "Text4"}, 1200},       {{"Label9", "下偏差Esni：", "Text8"}, 1560},
            {{"Label18", "跨齿数k：", "Text16"}, 2040},        {{"Label14", "公法线长Wk：", "Text13"}, 2400},
            {{"Label10", "上偏差Ebns：", "Text9"}, 2760},      {{"Label11", "下偏差Ebni：", "Text10"}, 3120},
            {{"Label15", "圆棒直径Dm：", "Text14"}, 3720},     {{"Label16", "跨棒距Md：", "Text15"}, 4080},
            {{"Label19", "上偏差Eyns：", "Text17"}, 4440},     {{"Label20", "下偏差Eyni：", "Text18"}, 4800},
        };
        const RowLayout result = row(2280, 1215, "Frame2");
        // The twelve result rows take tab indices 13 to 24 in the order listed above.
        int tab = 13;
        for (const Row& r : rows) {
            addRow(s.controls, result, r.row, r.top, tab++);
        }
        return s;
    }();
    return design;
}

void vykGB10095::bindControls() {
    BIND_CONTROLS(Frame1, Option1, Option2, Label7, Label2, Label5, Label8, Label12, Label1, Label6, Label17,
                  Text6, Text2, Text5, Text7, Text11, Text1, Combo1, Combo2, Option3, Command1, Command2,
                  Frame2, Label3, Label13, Label4, Label9, Label18, Label14, Label10, Label11, Label15,
                  Label16, Label19, Label20, Text3, Text12, Text4, Text8, Text16, Text13, Text9, Text10,
                  Text14, Text15, Text17, Text18);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
}

void vykGB10095::Form_Load() {
    // The standard pin row starts hidden; Option3 reveals it, and nothing in this window hides it
    // again.
    Label17->setVisible(false);
    Combo2->setVisible(false);
}

void vykGB10095::Option3_Click() {
    Label17->setVisible(true);
    Combo2->setVisible(true);
}

void vykGB10095::Command1_Click() {
    // Inside runCalculation, a fault or endCalculation in calculate stops only this run, and boxes
    // already written keep their texts.
    runCalculation([this] { calculate(); });
}

void vykGB10095::Command2_Click() { Unload(); }

// One gear, written box by box as each value is known, every value rounded to 3
// decimals. Values that cannot be computed stop the calculation; the boxes
// already written keep their texts.
void vykGB10095::calculate() {
    // Inputs.
    const double ai = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double grade = kernel::readNumber(Combo1->currentText());
    const double x = kernel::readNumber(Text11->text());
    const double z = kernel::readNumber(Text6->text());
    // Both angles are read before any box is written, so a 90-degree helix or pressure angle stops
    // the calculation with every result box untouched.
    const double alphaN = radians(Text5->text());
    const double beta = radians(Text7->text());

    // Neither option checked leaves kind empty; if both were checked, Internal would win because
    // Option2 is tested second.
    std::optional<GearKind> kind;
    if (Option1->isChecked()) kind = GearKind::External;
    if (Option2->isChecked()) kind = GearKind::Internal;

    // Geometry and the measuring circle d + 2 x mn.
    const double alphaT = finiteOrFault(std::atan(std::tan(alphaN) / std::cos(beta)));
    // Reference diameter z mn / cos beta; for example z = 30, mn = 2, beta = 0 gives d = 60.
    const double d = finiteOrFault(z * (mn / std::cos(beta)));
    gearpair::MeasuringCircle circle = gearpair::measuringCircle(d, x, mn, alphaT);
    finiteOrFault(circle.dy);
    finiteOrFault(circle.alphaY);

    // Worked: ai = 100, mn = 2 gives (2/3)(0.06 + 0.05 + 0.06) = 0.11333, shown as 0.113.
    const double jbnmin = gearpair::minimumBacklash(ai, mn);
    writeRounded(Text3, jbnmin);
    // Grade 8 gives 1.26 * 0.087 = 0.10962; grades 10, 11 and 12 give 0.
    const double br = gearpair::radialFeedTolerance(grade);

    // Tooth on the measuring circle and the upper tooth thickness deviation;
    // with no gear kind chosen these stay 0.
    const double invAlphaT = gearpair::involute(alphaT);
    gearpair::IdealPin pin;
    double esns = 0.0;
    // Without a kind, pin keeps its zeros, so the tooth thickness box later shows 0 and Esns shows
    // 0.
    if (kind) {
        pin = gearpair::toothOnMeasuringCircle(circle, z, mn, x, alphaN, beta, d, invAlphaT,
                                               gearpair::involute(circle.alphaY), *kind);
        finiteOrFault(pin.sn);
        finiteOrFault(pin.psiY);
        esns = finiteOrFault(gearpair::upperThicknessDeviation(jbnmin, alphaN, *kind));
    }
    writeRounded(Text4, esns);

    // Span number and base tangent length, the same for both gear kinds.
    const double db = d * std::cos(alphaT);
    const double betaB = finiteOrFault(std::atan(std::tan(beta) * std::cos(alphaT)));
    // This window always computes the span number from the measuring circle; it offers no typed
    // span number.
    const double k = finiteOrFault(
        gearpair::spanNumberOnMeasuringCircle(db, circle.alphaY, betaB, mn, alphaN, z, invAlphaT, x));
    const double wk = finiteOrFault(gearpair::baseTangentLengthTransverse(mn, alphaN, k, z, invAlphaT, x));

    // Measuring pin and the dimension over (between) pins.
    double dp = 0.0;
    double m = 0.0;
    double alphaM = 0.0;
    if (kind) {
        // dp0 is computed even when a standard pin is chosen, so a failing ideal pin stops the
        // calculation on both paths.
        const double dp0 = finiteOrFault(gearpair::idealPinDiameter(pin, betaB, *kind));
        if (Option3->isChecked()) {
            dp = finiteOrFault(kernel::readNumber(Combo2->currentText()));
        } else {
            // The own pin prompt proposes dp0 rounded to 3 decimals and reads strictly; Cancel or
            // a non-number ends the calculation at the next line.
            const std::optional<double> answer =
                gearpair::askOwnPinDiameter(gearpair::pinDiameterDefault(dp0));
            if (!answer) endCalculation();  // cancelled, or no number (already warned)
            dp = *answer;
        }
        const double invAlphaM = finiteOrFault(
            gearpair::pinCentreInvoluteOfKind(z, mn, alphaN, invAlphaT, x, dp, *kind));
        // Inverting the pin centre involute may find no angle; valueOrFault then stops the
        // calculation before any of the pin boxes below are written.
        alphaM = kernel::valueOrFault(gearpair::invamtPinAngle(invAlphaM));
        m = finiteOrFault(gearpair::pinDimension(z, mn, alphaT, beta, alphaM, dp, *kind));
    }
    // These five boxes are written only after the pin step, so an ended pin prompt leaves them and
    // everything below unwritten, while jbnmin and Esns stay shown.
    writeRounded(Text12, pin.sn);
    writeRounded(Text16, k);
    writeRounded(Text13, wk);
    writeRounded(Text14, dp);
    writeRounded(Text15, m);

    // Deviations from the backlash and the runout.
    const double fr = gearpair::radialRunoutMm(d, mn, grade);
    const gearpair::ThicknessDeviations t =
        gearpair::thicknessDeviations(esns, alphaN, fr, br, kind.value_or(GearKind::External));
    writeRounded(Text8, t.esni);

    double eyns = 0.0;
    double eyni = 0.0;
    // With no kind chosen, Text9 and Text10 are not written at all and keep any earlier text.
    if (kind == GearKind::External) {
        writeRounded(Text9, t.ebns);
        writeRounded(Text10, t.ebni);
    } else if (kind == GearKind::Internal) {
        writeNotGiven(Text9);
        writeNotGiven(Text10);
    }
    // Both over-pins deviations use the alphaM from the pin step; without a kind they stay 0 and
    // the boxes show 0.
    if (kind) {
        eyns = finiteOrFault(gearpair::overPinsDeviation(t.esns, alphaT, beta, alphaM, z, *kind));
        eyni = finiteOrFault(gearpair::overPinsDeviation(t.esni, alphaT, beta, alphaM, z, *kind));
    }
    writeRounded(Text17, eyns);
    writeRounded(Text18, eyni);
}
