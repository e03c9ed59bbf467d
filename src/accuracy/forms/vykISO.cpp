#include "accuracy/forms/vykISO.h"

#include "accuracy/iso1328.h"
#include "accuracy/reference_diameter.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "platform/design.h"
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

// The top of a box in the given row.
constexpr int rowTop(int row) { return kRowTop + row * kRowStep; }

// A row of one column: label from labelLeft, box from boxLeft.
RowLayout column(int labelLeft, int labelWidth, int boxLeft, const char* frame) {
    return {.labelLeft = labelLeft, .labelWidth = labelWidth, .boxLeft = boxLeft, .boxWidth = 1860,
            .boxHeight = kBoxHeight, .labelDrop = kLabelDrop, .frame = frame, .labelHeight = kLabelHeight};
}

// Output rows: the left column, the right column's first two rows and, a row
// apart from them, the helix tolerances of Command3.
const LabelledBox kLeftResults[] = {
    {"Label5", "单个齿距偏差±fpt：", "Text3"},
    {"Label6", "齿距累积总公差Fp：", "Text4"},
    {"Label7", "齿廓总公差Fα：", "Text5"},
    {"Label8", "齿廓形状公差ffa：", "Text11"},
    {"Label9", "齿廓倾斜极限偏差±fHa:", "Text12"},
    {"Label10", "径向综合总公差F''i：", "Text6"},
    {"Label11", "一齿径向综合公差f''i：", "Text7"},
    {"Label12", "齿圈径跳公差Fr：", "Text8"},
};
const LabelledBox kRightResults[] = {
    {"Label13", "接触斑点(占齿宽不小于)：", "Text16"},
    {"Label14", "精度等级表示：", "Text15"},
};
const LabelledBox kHelixResults[] = {
    {"Label15", "螺旋线总公差Fβ：", "Text10"},
    {"Label16", "螺旋线形状公差ffβ：", "Text13"},
    {"Label17", "螺旋线倾斜极限偏差±fHβ:", "Text14"},
};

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
        FormSpec s = fixedWindow(QStringLiteral("齿轮中国标准  GB/T 10095-2001 idt ISO 1328:1997"), 9960, 6780);
        s.font = FontSpec{.points = 10.5};
        // Label and box on the left, label and box on the right.
        const RowLayout inLeft = column(120, 2640, 2820, "Frame1");
        const RowLayout inRight = column(4920, 2820, 7800, "Frame1");
        ControlSpec grades = rowBox(inRight, "Combo1", rowTop(1));
        grades.kind = ControlKind::Combo;
        grades.items = {"4", "5", "6", "7", "8", "9", "10", "11", "12"};
        s.controls = {
            place(ControlKind::Frame, "Frame1", QStringLiteral("输入参数"), 120, 120, 9720, 1380),
            rowLabel(inLeft, "Label1", "齿数Z：", rowTop(0)),
            rowBox(inLeft, "Text1", rowTop(0)),
            rowLabel(inRight, "Label2", "法向模数mn：", rowTop(0)),
            rowBox(inRight, "Text2", rowTop(0)),
            rowLabel(inLeft, "Label3", "螺旋角β：", rowTop(1)),
            rowBox(inLeft, "Text9", rowTop(1)),
            rowLabel(inRight, "Label4", "精度等级：：", rowTop(1)),
            grades,

            // The buttons stand in one row between the two frames.
            place(ControlKind::Button, "Command3", QStringLiteral("Fβ、ffβ、±fHβ查询"),
                  1080, 1620, 2520, 495),
            place(ControlKind::Button, "Command1", QStringLiteral("查询其它"), 4200, 1620, 1800, 495),
            place(ControlKind::Button, "Command2", QStringLiteral("OK"), 6600, 1620, 1800, 495),

            place(ControlKind::Frame, "Frame2", QStringLiteral("输出结果"), 120, 2280, 9720, 4380),
        };
        const RowLayout outLeft = column(120, 2640, 2820, "Frame2");
        const RowLayout outRight = column(4920, 2820, 7800, "Frame2");
        addColumn(s.controls, kLeftResults, outLeft, rowTop(0), kRowStep);
        addColumn(s.controls, kRightResults, outRight, rowTop(0), kRowStep);
        addColumn(s.controls, kHelixResults, outRight, rowTop(3), kRowStep);
        return s;
    }();
    return design;
}

void vykISO::bindControls() {
    BIND_CONTROLS(Frame1, Label1, Text1, Label2, Text2, Label3, Text9, Label4, Combo1, Command3, Command1,
                  Command2, Frame2, Label5, Text3, Label6, Text4, Label7, Text5, Label8, Text11, Label9,
                  Text12, Label10, Text6, Label11, Text7, Label12, Text8, Label13, Text16, Label14, Text15,
                  Label15, Text10, Label16, Text13, Label17, Text14);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
}

vykISO::Inputs vykISO::readInputs() const {
    const double z = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double grade = kernel::readNumber(Combo1->currentText());
    // A diameter that is not finite (overflow, 0 · ∞) lies in no row of the
    // tables, which then give the zeros of "no row".
    const double d = accuracy::referenceDiameter(z, mn, kernel::angleInputDegrees(Text9->text()));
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
