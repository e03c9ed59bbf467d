#include "accuracy/forms/vykclcx1.h"

#include "accuracy/centre_distance.h"
#include "accuracy/gb10095_88.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "platform/dialogs.h"

#include <cmath>

using namespace platform;
namespace gb = accuracy::gb10095_88;

namespace {

// Output rows: label, box; the first six in the left column, the rest in the right.
struct OutputRow {
    const char* label;
    const char* box;
    const char* caption;
};
const OutputRow kOutputRows[] = {
    {"Label5", "Text4", "齿向公差Fβ："},
    {"Label6", "Text5", "齿形公差Ff："},
    {"Label7", "Text6", "齿圈径跳公差Fr："},
    {"Label8", "Text7", "齿距极限偏差±fpt："},
    {"Label9", "Text8", "公法线长度变动公差Fw："},
    {"Label10", "Text9", "径向综合公差Fi''："},
    {"Label11", "Text10", "一齿径向综合公差fi''："},
    {"Label12", "Text11", "基节极限偏差±fpb："},
    {"Label13", "Text12", "中心距极限偏差±fa："},
    {"Label14", "Text13", "接触斑点(按长度不小于)："},
    {"Label15", "Text14", "齿坯齿轮基准面径向跳动公差："},
    {"Label16", "Text15", "齿坯齿轮端面径向跳动公差："},
};

// Layout in twips.
constexpr int kRowPitch = 480;
constexpr int kBoxHeight = 360;
constexpr int kLabelDrop = 60;  // a label's top below its box's top
constexpr int kOutLabelWidth = 3240;
constexpr int kOutBoxWidth = 1320;
constexpr int kOutColumn2 = 4800;

}  // namespace

const FormSpec& vykclcx1::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）");
        s.clientWidth = 9600;
        s.clientHeight = 6240;
        s.border = Border::FixedSingle;
        s.maxButton = false;
        s.font = FontSpec{.points = 10.5, .bold = true};

        const auto label = [](const char* name, const char* caption, int left, int top, int width,
                              const char* frame) {
            return ControlSpec{.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption),
                               .left = left, .top = top + kLabelDrop, .width = width, .height = kBoxHeight - 60,
                               .container = frame, .align = Align::Right};
        };
        const auto box = [](const char* name, int left, int top, int width, const char* frame, int tab) {
            return ControlSpec{.kind = ControlKind::TextBox, .name = name, .left = left, .top = top,
                               .width = width, .height = kBoxHeight, .container = frame, .tabIndex = tab};
        };

        // Input frame: two rows of two fields.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1",
                              .caption = QStringLiteral("输入参数"),
                              .left = 120, .top = 60, .width = 9360, .height = 1380});
        s.controls.push_back(label("Label1", "齿数z：", 120, 360, 1560, "Frame1"));
        s.controls.push_back(box("Text1", 1740, 360, 2160, "Frame1", 0));
        s.controls.push_back(label("Label2", "模数mn：", 4680, 360, 1920, "Frame1"));
        s.controls.push_back(box("Text2", 6660, 360, 2160, "Frame1", 1));
        s.controls.push_back(label("Label3", "螺旋角b：", 120, 840, 1560, "Frame1"));
        s.controls.push_back(box("Text3", 1740, 840, 2160, "Frame1", 2));
        s.controls.push_back(label("Label4", "精度等级：", 4680, 840, 1920, "Frame1"));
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
        for (int i = 0; i < 12; ++i) {
            const OutputRow& r = kOutputRows[i];
            const int left = i < 6 ? 60 : kOutColumn2 - 240;
            const int top = 360 + (i % 6) * kRowPitch;
            s.controls.push_back(label(r.label, r.caption, left, top, kOutLabelWidth, "Frame2"));
            s.controls.push_back(box(r.box, left + kOutLabelWidth + 60, top, kOutBoxWidth, "Frame2", tab++));
        }
        return s;
    }();
    return design;
}

void vykclcx1::bindControls() {
    bind(Frame1, "Frame1");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Combo1, "Combo1");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Command3, "Command3");
    bind(Command4, "Command4");
    bind(Frame2, "Frame2");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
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
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Text6, "Text6");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
}

// Every table keyed by the reference diameter d = z * mn / cos(beta).
void vykclcx1::Command1_Click() {
    const double z = kernel::readNumber(Text1->text());
    const double mn = kernel::readNumber(Text2->text());
    const double beta = (kernel::angleInputDegrees(Text3->text()) * kernel::kShortPi) / 180;
    // A diameter that is not finite lies in no row, like any d outside 0 ... 1600.
    const double d = z * (mn / std::cos(beta));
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

    const double d = accuracy::proposedCentreDistance(z, mn, betaDegrees);
    // A diameter beyond the range of numbers has no text to propose.
    const QString proposed = accuracy::centreDistanceDefaultText(d).value_or(QString());
    const auto a = askNumber(QStringLiteral("请输入齿轮副的中心距："), QStringLiteral("齿轮副的中心距"), proposed);
    if (!a) return;  // cancelled, or not a number (already warned)
    Text12->setText(kernel::plusMinusMicrometreText(accuracy::centreDistanceDeviationUm(*a, grade)));
}
