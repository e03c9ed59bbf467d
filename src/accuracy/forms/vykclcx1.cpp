#include "accuracy/forms/vykclcx1.h"

#include "accuracy/centre_distance.h"
#include "accuracy/gb10095_88.h"
#include "accuracy/reference_diameter.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;
namespace gb = accuracy::gb10095_88;

namespace {

// Output rows: the first six in the left column, the rest in the right.
const LabelledBox kOutputRows[] = {
    {"Label5", "齿向公差Fβ：", "Text4"},
    {"Label6", "齿形公差Ff：", "Text5"},
    {"Label7", "齿圈径跳公差Fr：", "Text6"},
    {"Label8", "齿距极限偏差±fpt：", "Text7"},
    {"Label9", "公法线长度变动公差Fw：", "Text8"},
    {"Label10", "径向综合公差Fi''：", "Text9"},
    {"Label11", "一齿径向综合公差fi''：", "Text10"},
    {"Label12", "基节极限偏差±fpb：", "Text11"},
    {"Label13", "中心距极限偏差±fa：", "Text12"},
    {"Label14", "接触斑点(按长度不小于)：", "Text13"},
    {"Label15", "齿坯齿轮基准面径向跳动公差：", "Text14"},
    {"Label16", "齿坯齿轮端面径向跳动公差：", "Text15"},
};

// Layout in twips.
constexpr int kRowPitch = 480;
constexpr int kBoxHeight = 360;

// A row of one column: label from labelLeft, box from boxLeft.
RowLayout column(int labelLeft, int labelWidth, int boxLeft, int boxWidth, const char* frame) {
    return {.labelLeft = labelLeft, .labelWidth = labelWidth, .boxLeft = boxLeft, .boxWidth = boxWidth,
            .boxHeight = kBoxHeight, .labelDrop = 60, .frame = frame};
}
// Output columns: the box 60 right of its label.
RowLayout outputColumn(int labelLeft) { return column(labelLeft, 3240, labelLeft + 3240 + 60, 1320, "Frame2"); }

}  // namespace

const FormSpec& vykclcx1::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）"), 9600, 6240);
        s.font = FontSpec{.points = 10.5, .bold = true};

        // Input frame: two rows of two fields.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1",
                              .caption = QStringLiteral("输入参数"),
                              .left = 120, .top = 60, .width = 9360, .height = 1380});
        const RowLayout left = column(120, 1560, 1740, 2160, "Frame1");
        const RowLayout right = column(4680, 1920, 6660, 2160, "Frame1");
        addRow(s.controls, left, {"Label1", "齿数z：", "Text1"}, 360, 0);
        addRow(s.controls, right, {"Label2", "模数mn：", "Text2"}, 360, 1);
        addRow(s.controls, left, {"Label3", "螺旋角b：", "Text3"}, 840, 2);
        s.controls.push_back(rowLabel(right, "Label4", "精度等级：", 840));
        s.controls.push_back({.kind = ControlKind::Combo, .name = "Combo1", .left = 6660, .top = 840,
                              .width = 2160, .height = kBoxHeight, .container = "Frame1",
                              .items = {"5", "6", "7", "8", "9", "10"}, .tabIndex = 3});

        // Buttons between the frames: Command3, Command2, Command1 in a row,
        // Command4 below Command3.
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command3",
                              .caption = QStringLiteral("齿向公差Fβ查询"),
                              .left = 480, .top = 1560, .width = 2400, .height = 435, .tabIndex = 5});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 3600, .top = 1560, .width = 2400, .height = 435, .tabIndex = 7});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("查询其它"),
                              .left = 6720, .top = 1560, .width = 2400, .height = 435, .tabIndex = 4});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command4",
                              .caption = QStringLiteral("中心距极限偏差±fa"),
                              .left = 480, .top = 2100, .width = 2400, .height = 435, .tabIndex = 6});

        // Output frame: two columns of six rows.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2",
                              .caption = QStringLiteral("输出结果"),
                              .left = 120, .top = 2640, .width = 9360, .height = 3480});
        int tab = 8;
        addTwoColumns(s.controls, kOutputRows, 6, outputColumn(60), outputColumn(4560), 360, kRowPitch, &tab);
        return s;
    }();
    return design;
}

void vykclcx1::bindControls() {
    BIND_CONTROLS(Frame1, Label1, Label2, Label3, Label4, Text1, Text2, Text3, Combo1, Command1, Command2,
                  Command3, Command4, Frame2, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
                  Label12, Label13, Label14, Label15, Label16, Text4, Text5, Text6, Text7, Text8, Text9,
                  Text10, Text11, Text12, Text13, Text14, Text15);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
}

// Every table keyed by the reference diameter.
void vykclcx1::Command1_Click() {
    const double z = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    // A diameter that is not finite lies in no row, like any d outside 0 ... 1600.
    const double d = accuracy::referenceDiameter(z, mn, kernel::angleInputDegrees(Text3->text()));
    const double grade = kernel::readNumber(Combo1->currentText());

    const auto byModule = gb::diameterModuleLookup(d, mn, grade);
    const auto byDiameter = gb::diameterLookup(d, grade);
    const auto pattern = gb::contactPattern(grade);
    if (!byModule || !byDiameter || !pattern) return;  // no column for this grade

    Text11->setText(kernel::plusMinusMicrometreText(byModule->fpb));
    Text6->setText(kernel::micrometreText(byModule->Fr));
    Text8->setText(kernel::micrometreText(byDiameter->Fw));
    Text5->setText(kernel::micrometreText(byModule->Ff));
    Text7->setText(kernel::plusMinusMicrometreText(byModule->fpt));
    // fi'' cells that the program does not hold show the empty text.
    Text10->setText(byModule->fi2 ? kernel::micrometreText(*byModule->fi2) : QString());
    Text9->setText(kernel::micrometreText(byModule->Fi2));
    Text13->setText(*pattern);
    Text14->setText(kernel::micrometreText(byDiameter->blankRunout));
    Text15->setText(Text14->text());
}

void vykclcx1::Command2_Click() { Unload(); }

// Tooth alignment tolerance from the effective face width asked for.
void vykclcx1::Command3_Click() {
    const double grade = kernel::readNumber(Combo1->currentText());
    const auto b = askNumber(QStringLiteral("请输入齿轮的有效齿宽："), QStringLiteral("有效齿宽"),
                             QStringLiteral("30"));
    if (!b) return;  // cancelled, or not a number (already warned)
    if (const auto fbeta = gb::faceWidthLookup(*b, grade)) Text4->setText(kernel::micrometreText(*fbeta));
}

// Centre distance limit deviation ±fa of the centre distance asked for; the
// reference diameter of the gear is proposed.
void vykclcx1::Command4_Click() {
    const double z = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double betaDegrees = kernel::readNumber(Text3->text());  // no angle texts here
    const double grade = kernel::readNumber(Combo1->currentText());

    const double d = accuracy::referenceDiameter(z, mn, betaDegrees);
    // A diameter beyond the range of numbers has no text to propose.
    const QString proposed = accuracy::centreDistanceDefaultText(d).value_or(QString());
    const auto a = askNumber(QStringLiteral("请输入齿轮副的中心距："), QStringLiteral("齿轮副的中心距"), proposed);
    if (!a) return;  // cancelled, or not a number (already warned)
    Text12->setText(kernel::plusMinusMicrometreText(accuracy::centreDistanceDeviationUm(*a, grade)));
}
