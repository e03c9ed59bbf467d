#include "gearpair/forms/vykGB10095.h"

#include "gearpair/backlash.h"
#include "gearpair/forms/measurement_prompts.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"

#include <cmath>
#include <optional>

using namespace platform;
using gearpair::GearKind;
using kernel::finiteOrFault;

namespace {

constexpr int kRowHeight = 270;

// The not-given mark of a box that has no value for an internal gear.
const QString kNotGiven = QStringLiteral(" \\");

// This window's involute: an angle it cannot evaluate gives no value, read as 0.
double involuteOrZero(double a) {
    const double v = std::tan(a) - a;
    return std::isfinite(v) ? v : 0.0;
}

// Every value is shown rounded to 3 decimals.
void show(QLineEdit* box, double v) {
    box->setText(kernel::numText(finiteOrFault(kernel::roundDecimals(finiteOrFault(v), 3))));
}

double radians(const QString& angleText) {
    return finiteOrFault(kernel::angleInputDegrees(angleText) * kernel::kShortPi / 180.0);
}

}  // namespace

const FormSpec& vykGB10095::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("齿轮侧隙和齿厚公差（GB/10095-2002 idt ISO 1328:1997）");
        s.clientWidth = 7125;
        s.clientHeight = 6000;
        s.border = Border::FixedSingle;
        s.maxButton = false;

        const auto label = [](const char* name, const char* caption, int top, int right,
                              const char* frame) {
            return ControlSpec{.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption),
                               .left = 15, .top = top + 30, .width = right - 15 - 15, .height = kRowHeight - 30,
                               .container = frame, .align = Align::Right};
        };
        const auto box = [](const char* name, int left, int top, int width, const char* frame, int tab) {
            return ControlSpec{.kind = ControlKind::TextBox, .name = name, .left = left, .top = top,
                               .width = width, .height = kRowHeight, .container = frame, .tabIndex = tab};
        };

        // Input frame.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供数据"),
                              .left = 120, .top = 240, .width = 2775, .height = 3975});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("外齿轮"),
                              .left = 240, .top = 360, .width = 1095, .height = 255, .container = "Frame1",
                              .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("内齿轮"),
                              .left = 1680, .top = 360, .width = 975, .height = 255, .container = "Frame1",
                              .tabIndex = 9});
        s.controls.push_back(label("Label7", "齿数Z：", 840, 1320, "Frame1"));
        s.controls.push_back(box("Text6", 1320, 840, 1095, "Frame1", 1));
        s.controls.push_back(label("Label2", "法向模数mn:", 1200, 1320, "Frame1"));
        s.controls.push_back(box("Text2", 1320, 1200, 1095, "Frame1", 2));
        s.controls.push_back(label("Label5", "齿形角an：", 1560, 1320, "Frame1"));
        s.controls.push_back(box("Text5", 1320, 1560, 1095, "Frame1", 3));
        s.controls.push_back(label("Label8", "螺旋角β：", 1920, 1320, "Frame1"));
        s.controls.push_back(box("Text7", 1320, 1920, 1095, "Frame1", 4));
        s.controls.push_back(label("Label12", "径向变位系数x：", 2280, 1440, "Frame1"));
        s.controls.push_back(box("Text11", 1440, 2280, 975, "Frame1", 5));
        s.controls.push_back(label("Label1", "最小中心距ai：", 2640, 1440, "Frame1"));
        s.controls.push_back(box("Text1", 1440, 2640, 975, "Frame1", 0));
        s.controls.push_back(label("Label6", "齿轮精度等级：", 3000, 1320, "Frame1"));
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo1", .left = 1320, .top = 3000,
                              .width = 1095, .height = kRowHeight, .container = "Frame1",
                              .items = {"4", "5", "6", "7", "8", "9", "10", "11", "12"}, .tabIndex = 6});
        s.controls.push_back(label("Label17", "标准量棒直径：", 3360, 1320, "Frame1"));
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
            const char* label;
            const char* caption;
            const char* box;
            int top;
        };
        const Row rows[] = {
            {"Label3", "最小侧隙jbnmin：", "Text3", 240},   {"Label13", "分度圆弧齿厚：", "Text12", 840},
            {"Label4", "上偏差Esns：", "Text4", 1200},       {"Label9", "下偏差Esni：", "Text8", 1560},
            {"Label18", "跨齿数k：", "Text16", 2040},        {"Label14", "公法线长Wk：", "Text13", 2400},
            {"Label10", "上偏差Ebns：", "Text9", 2760},      {"Label11", "下偏差Ebni：", "Text10", 3120},
            {"Label15", "圆棒直径Dm：", "Text14", 3720},     {"Label16", "跨棒距Md：", "Text15", 4080},
            {"Label19", "上偏差Eyns：", "Text17", 4440},     {"Label20", "下偏差Eyni：", "Text18", 4800},
        };
        int tab = 13;
        for (const Row& r : rows) {
            s.controls.push_back(label(r.label, r.caption, r.top, 2280, "Frame2"));
            s.controls.push_back(box(r.box, 2280, r.top, 1215, "Frame2", tab++));
        }
        return s;
    }();
    return design;
}

void vykGB10095::bindControls() {
    bind(Frame1, "Frame1");
    bind(Option1, "Option1");
    bind(Option2, "Option2");
    bind(Label7, "Label7");
    bind(Label2, "Label2");
    bind(Label5, "Label5");
    bind(Label8, "Label8");
    bind(Label12, "Label12");
    bind(Label1, "Label1");
    bind(Label6, "Label6");
    bind(Label17, "Label17");
    bind(Text6, "Text6");
    bind(Text2, "Text2");
    bind(Text5, "Text5");
    bind(Text7, "Text7");
    bind(Text11, "Text11");
    bind(Text1, "Text1");
    bind(Combo1, "Combo1");
    bind(Combo2, "Combo2");
    bind(Option3, "Option3");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Frame2, "Frame2");
    bind(Label3, "Label3");
    bind(Label13, "Label13");
    bind(Label4, "Label4");
    bind(Label9, "Label9");
    bind(Label18, "Label18");
    bind(Label14, "Label14");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Label19, "Label19");
    bind(Label20, "Label20");
    bind(Text3, "Text3");
    bind(Text12, "Text12");
    bind(Text4, "Text4");
    bind(Text8, "Text8");
    bind(Text16, "Text16");
    bind(Text13, "Text13");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    bind(Text17, "Text17");
    bind(Text18, "Text18");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
}

void vykGB10095::Form_Load() {
    Label17->setVisible(false);
    Combo2->setVisible(false);
}

void vykGB10095::Option3_Click() {
    Label17->setVisible(true);
    Combo2->setVisible(true);
}

void vykGB10095::Command1_Click() {
    runCalculation([this] { calculate(); });
}

void vykGB10095::Command2_Click() { Unload(); }

// One gear, written box by box as each value is known. Values that cannot be
// computed stop the calculation; the boxes already written keep their texts.
void vykGB10095::calculate() {
    // Inputs.
    const double ai = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double grade = kernel::readNumber(Combo1->currentText());
    const double x = kernel::readNumber(Text11->text());
    const double z = kernel::readNumber(Text6->text());
    const double alphaN = radians(Text5->text());
    const double beta = radians(Text7->text());

    std::optional<GearKind> kind;
    if (Option1->isChecked()) kind = GearKind::External;
    if (Option2->isChecked()) kind = GearKind::Internal;

    // Geometry and the measuring circle d + 2 x mn.
    const double alphaT = finiteOrFault(std::atan(std::tan(alphaN) / std::cos(beta)));
    const double d = finiteOrFault(z * (mn / std::cos(beta)));
    gearpair::MeasuringCircle circle = gearpair::measuringCircle(d, x, mn, alphaT);
    finiteOrFault(circle.dy);
    finiteOrFault(circle.alphaY);

    const double jbnmin = gearpair::minimumBacklash(ai, mn);
    show(Text3, jbnmin);
    const double br = gearpair::radialFeedTolerance(grade);

    // Tooth on the measuring circle and the upper tooth thickness deviation;
    // with no gear kind chosen these stay 0.
    const double invAlphaT = involuteOrZero(alphaT);
    gearpair::IdealPin pin;
    double esns = 0.0;
    if (kind) {
        pin = gearpair::toothOnMeasuringCircle(circle, z, mn, x, alphaN, beta, d, invAlphaT,
                                               involuteOrZero(circle.alphaY), *kind);
        finiteOrFault(pin.sn);
        finiteOrFault(pin.psiY);
        esns = finiteOrFault(gearpair::upperThicknessDeviation(jbnmin, alphaN, *kind));
    }
    show(Text4, esns);

    // Span number and base tangent length, the same for both gear kinds.
    const double db = d * std::cos(alphaT);
    const double betaB = finiteOrFault(std::atan(std::tan(beta) * std::cos(alphaT)));
    const double k = finiteOrFault(
        gearpair::spanNumberOnMeasuringCircle(db, circle.alphaY, betaB, mn, alphaN, z, invAlphaT, x));
    const double wk = finiteOrFault(gearpair::baseTangentLengthTransverse(mn, alphaN, k, z, invAlphaT, x));

    // Measuring pin and the dimension over (between) pins.
    double dp = 0.0;
    double m = 0.0;
    double alphaM = 0.0;
    if (kind) {
        const double dp0 = finiteOrFault(gearpair::idealPinDiameter(pin, betaB, *kind));
        dp = finiteOrFault(kernel::roundDecimals(dp0, 3));
        if (Option3->isChecked()) {
            dp = finiteOrFault(kernel::readNumber(Combo2->currentText()));
        } else {
            const std::optional<double> answer = gearpair::askOwnPinDiameter(kernel::numText(dp));
            if (!answer) endCalculation();  // cancelled, or no number (already warned)
            dp = *answer;
        }
        const double invAlphaM = finiteOrFault(
            gearpair::pinCentreInvoluteOfKind(z, mn, alphaN, invAlphaT, x, dp, *kind));
        alphaM = kernel::valueOrFault(kernel::invamt(invAlphaM, nullptr, 100));
        m = finiteOrFault(gearpair::pinDimension(z, mn, alphaT, beta, alphaM, dp, *kind));
    }
    show(Text12, pin.sn);
    show(Text16, k);
    show(Text13, wk);
    show(Text14, dp);
    show(Text15, m);

    // Deviations from the backlash and the runout.
    const double fr = gearpair::radialRunoutMm(d, mn, grade);
    const gearpair::ThicknessDeviations t =
        gearpair::thicknessDeviations(esns, alphaN, fr, br, kind.value_or(GearKind::External));
    show(Text8, t.esni);

    double eyns = 0.0;
    double eyni = 0.0;
    if (kind == GearKind::External) {
        show(Text9, t.ebns);
        show(Text10, t.ebni);
    } else if (kind == GearKind::Internal) {
        Text9->setText(kNotGiven);
        Text10->setText(kNotGiven);
    }
    if (kind) {
        eyns = finiteOrFault(gearpair::overPinsDeviation(t.esns, alphaT, beta, alphaM, z, *kind));
        eyni = finiteOrFault(gearpair::overPinsDeviation(t.esni, alphaT, beta, alphaM, z, *kind));
    }
    show(Text17, eyns);
    show(Text18, eyni);
}
