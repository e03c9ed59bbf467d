#include "accuracy/forms/vykISO.h"

#include "accuracy/iso1328.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "platform/dialogs.h"

#include <cmath>
#include <optional>

using namespace platform;
using accuracy::IsoHelixQuantity;
using accuracy::IsoQuantity;

namespace {

// Rows of the two frames, in twips.
constexpr int kRowTop = 360;
constexpr int kRowStep = 480;
constexpr int kBoxHeight = 375;
constexpr int kLabelHeight = 300;
constexpr int kLabelDrop = 60;  // a label sits this much lower than its box

ControlSpec place(ControlKind kind, const char* name, const QString& caption, int left, int top,
                  int width, int height, const char* frame = nullptr) {
    ControlSpec c;
    c.kind = kind;
    c.name = name;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.container = frame;
    return c;
}

ControlSpec label(const char* name, const QString& caption, const char* frame, int left, int row,
                  int width) {
    ControlSpec c = place(ControlKind::Label, name, caption, left,
                          kRowTop + row * kRowStep + kLabelDrop, width, kLabelHeight, frame);
    c.align = Align::Right;
    return c;
}

ControlSpec box(const char* name, const char* frame, int left, int row, int width) {
    return place(ControlKind::TextBox, name, QString(), left, kRowTop + row * kRowStep, width,
                 kBoxHeight, frame);
}

ControlSpec combo(const char* name, const char* frame, int left, int row, int width,
                  const QStringList& items) {
    ControlSpec c = place(ControlKind::Combo, name, QString(), left, kRowTop + row * kRowStep,
                          width, kBoxHeight, frame);
    c.items = items;
    return c;
}

// A tolerance box: the micrometre display, or the empty text where the table
// has no column for the grade.
QString plainText(const std::optional<double>& um) {
    return um ? kernel::micrometreText(*um) : QString();
}

// A symmetric limit: "±" and the micrometre display, or "±" alone where the
// table has no column for the grade.
QString plusMinusText(const std::optional<double>& um) {
    return um ? kernel::plusMinusMicrometreText(*um) : QStringLiteral("±");
}

}  // namespace

const FormSpec& vykISO::spec() const {
    static const FormSpec design = [] {
        // Output columns: label and box on the left, label and box on the right.
        constexpr int leftLabel = 120, leftLabelWidth = 2640, leftBox = 2820;
        constexpr int rightLabel = 4920, rightLabelWidth = 2820, rightBox = 7800;
        constexpr int boxWidth = 1860;

        FormSpec s;
        s.caption = QStringLiteral("齿轮中国标准  GB/T 10095-2001 idt ISO 1328:1997");
        s.clientWidth = 9960;
        s.clientHeight = 6780;
        s.border = Border::FixedSingle;
        s.maxButton = false;
        s.font = FontSpec{.points = 10.5};
        s.controls = {
            place(ControlKind::Frame, "Frame1", QStringLiteral("输入参数"), 120, 120, 9720, 1380),
            label("Label1", QStringLiteral("齿数Z："), "Frame1", leftLabel, 0, leftLabelWidth),
            box("Text1", "Frame1", leftBox, 0, boxWidth),
            label("Label2", QStringLiteral("法向模数mn："), "Frame1", rightLabel, 0, rightLabelWidth),
            box("Text2", "Frame1", rightBox, 0, boxWidth),
            label("Label3", QStringLiteral("螺旋角β："), "Frame1", leftLabel, 1, leftLabelWidth),
            box("Text9", "Frame1", leftBox, 1, boxWidth),
            label("Label4", QStringLiteral("精度等级：："), "Frame1", rightLabel, 1, rightLabelWidth),
            combo("Combo1", "Frame1", rightBox, 1, boxWidth,
                  {"4", "5", "6", "7", "8", "9", "10", "11", "12"}),

            // The buttons stand in one row between the two frames.
            place(ControlKind::Button, "Command3", QStringLiteral("Fβ、ffβ、±fHβ查询"),
                  1080, 1620, 2520, 495),
            place(ControlKind::Button, "Command1", QStringLiteral("查询其它"), 4200, 1620, 1800, 495),
            place(ControlKind::Button, "Command2", QStringLiteral("OK"), 6600, 1620, 1800, 495),

            place(ControlKind::Frame, "Frame2", QStringLiteral("输出结果"), 120, 2280, 9720, 4380),
            label("Label5", QStringLiteral("单个齿距偏差±fpt："), "Frame2", leftLabel, 0, leftLabelWidth),
            box("Text3", "Frame2", leftBox, 0, boxWidth),
            label("Label6", QStringLiteral("齿距累积总公差Fp："), "Frame2", leftLabel, 1, leftLabelWidth),
            box("Text4", "Frame2", leftBox, 1, boxWidth),
            label("Label7", QStringLiteral("齿廓总公差Fα："), "Frame2", leftLabel, 2, leftLabelWidth),
            box("Text5", "Frame2", leftBox, 2, boxWidth),
            label("Label8", QStringLiteral("齿廓形状公差ffa："), "Frame2", leftLabel, 3, leftLabelWidth),
            box("Text11", "Frame2", leftBox, 3, boxWidth),
            label("Label9", QStringLiteral("齿廓倾斜极限偏差±fHa:"), "Frame2", leftLabel, 4, leftLabelWidth),
            box("Text12", "Frame2", leftBox, 4, boxWidth),
            label("Label10", QStringLiteral("径向综合总公差F''i："), "Frame2", leftLabel, 5, leftLabelWidth),
            box("Text6", "Frame2", leftBox, 5, boxWidth),
            label("Label11", QStringLiteral("一齿径向综合公差f''i："), "Frame2", leftLabel, 6, leftLabelWidth),
            box("Text7", "Frame2", leftBox, 6, boxWidth),
            label("Label12", QStringLiteral("齿圈径跳公差Fr："), "Frame2", leftLabel, 7, leftLabelWidth),
            box("Text8", "Frame2", leftBox, 7, boxWidth),
            label("Label13", QStringLiteral("接触斑点(占齿宽不小于)："), "Frame2", rightLabel, 0, rightLabelWidth),
            box("Text16", "Frame2", rightBox, 0, boxWidth),
            label("Label14", QStringLiteral("精度等级表示："), "Frame2", rightLabel, 1, rightLabelWidth),
            box("Text15", "Frame2", rightBox, 1, boxWidth),
            // The helix tolerances of Command3, a row apart from the others.
            label("Label15", QStringLiteral("螺旋线总公差Fβ："), "Frame2", rightLabel, 3, rightLabelWidth),
            box("Text10", "Frame2", rightBox, 3, boxWidth),
            label("Label16", QStringLiteral("螺旋线形状公差ffβ："), "Frame2", rightLabel, 4, rightLabelWidth),
            box("Text13", "Frame2", rightBox, 4, boxWidth),
            label("Label17", QStringLiteral("螺旋线倾斜极限偏差±fHβ:"), "Frame2", rightLabel, 5, rightLabelWidth),
            box("Text14", "Frame2", rightBox, 5, boxWidth),
        };
        return s;
    }();
    return design;
}

void vykISO::bindControls() {
    bind(Frame1, "Frame1");
    bind(Label1, "Label1");
    bind(Text1, "Text1");
    bind(Label2, "Label2");
    bind(Text2, "Text2");
    bind(Label3, "Label3");
    bind(Text9, "Text9");
    bind(Label4, "Label4");
    bind(Combo1, "Combo1");
    bind(Command3, "Command3");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Frame2, "Frame2");
    bind(Label5, "Label5");
    bind(Text3, "Text3");
    bind(Label6, "Label6");
    bind(Text4, "Text4");
    bind(Label7, "Label7");
    bind(Text5, "Text5");
    bind(Label8, "Label8");
    bind(Text11, "Text11");
    bind(Label9, "Label9");
    bind(Text12, "Text12");
    bind(Label10, "Label10");
    bind(Text6, "Text6");
    bind(Label11, "Label11");
    bind(Text7, "Text7");
    bind(Label12, "Label12");
    bind(Text8, "Text8");
    bind(Label13, "Label13");
    bind(Text16, "Text16");
    bind(Label14, "Label14");
    bind(Text15, "Text15");
    bind(Label15, "Label15");
    bind(Text10, "Text10");
    bind(Label16, "Label16");
    bind(Text13, "Text13");
    bind(Label17, "Label17");
    bind(Text14, "Text14");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
}

vykISO::Inputs vykISO::readInputs() const {
    const double z = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double grade = kernel::readNumber(Combo1->currentText());
    const double betaDegrees = kernel::angleInputDegrees(Text9->text());
    const double beta = (betaDegrees * kernel::kShortPi) / 180;
    // A diameter that is not finite (overflow, 0 · ∞) lies in no row of the
    // tables, which then give the zeros of "no row".
    const double d = (mn / std::cos(beta)) * z;
    return {d, mn, grade};
}

void vykISO::Command1_Click() {
    const Inputs in = readInputs();
    const double d = in.d, mn = in.mn, grade = in.grade;

    auto tolerance = [&](IsoQuantity q) { return accuracy::isoTolerance(q, d, mn, grade); };
    Text3->setText(plusMinusText(tolerance(IsoQuantity::SinglePitch)));
    Text11->setText(plainText(tolerance(IsoQuantity::ProfileForm)));
    Text12->setText(plusMinusText(tolerance(IsoQuantity::ProfileSlope)));
    Text16->setText(accuracy::isoContactPattern(grade).value_or(QString()));
    Text4->setText(plainText(tolerance(IsoQuantity::TotalCumulativePitch)));
    Text5->setText(plainText(tolerance(IsoQuantity::TotalProfile)));
    Text6->setText(plainText(tolerance(IsoQuantity::TotalRadialComposite)));
    Text7->setText(plainText(tolerance(IsoQuantity::ToothToToothRadialComposite)));
    Text8->setText(plainText(tolerance(IsoQuantity::RadialRunout)));
    // A grade beyond the double range has no designation: the lookup stops with
    // the calculation fault and keeps the boxes written so far.
    if (!std::isfinite(grade)) {
        platform::reportCalculationFault();
        return;
    }
    Text15->setText(accuracy::isoGradeDesignation(grade));
}

void vykISO::Command3_Click() {
    const Inputs in = readInputs();

    const QString prompt = QStringLiteral("请输入齿轮的有效齿宽：");
    const QString title = QStringLiteral("有效齿宽");
    const QString proposed = QStringLiteral("30");
    double b = 0;
    if (accuracy::isoDiameterRow(in.d)) {
        // The face width decides the row: it must be a number as a whole. Cancel
        // ends quietly, anything else shows the incomplete-data warning; either
        // way the three boxes stay as they were.
        const std::optional<double> answer =
            askNumber(prompt, title, proposed, std::nullopt, /*beepFirst=*/true);
        if (!answer)
            return;
        b = *answer;
    } else {
        // No diameter row: the tables give zeros whatever the face width, so the
        // answer is not examined.
        dialogs().beep();
        inputText(prompt, title, proposed);
    }

    const std::optional<double> totalHelix =
        accuracy::isoHelixTolerance(IsoHelixQuantity::TotalHelix, in.d, b, in.grade);
    const std::optional<double> helixForm =
        accuracy::isoHelixTolerance(IsoHelixQuantity::HelixForm, in.d, b, in.grade);
    Text10->setText(plainText(totalHelix));
    Text13->setText(plainText(helixForm));
    // The helix slope limit deviation carries the value of the helix form tolerance.
    Text14->setText(plusMinusText(helixForm));
}

void vykISO::Command2_Click() { Unload(); }
