#include "geometry/forms/Formxzk.h"

#include "gearpair/forms/measurement_prompts.h"
#include "geometry/formxzk_sizes.h"
#include "geometry/forms/measurement_boxes.h"
#include "geometry/module2_angle_input.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/dialogs.h"

using namespace platform;
namespace xzk = geometry::formxzk;

namespace {

struct Row {
    const char* label;
    const char* box;
    const char* caption;
};
// Inputs: the left column, then the right column.
const Row kInputRows[] = {
    {"Label2", "Text1", "齿数："},     {"Label3", "Text2", "法向模数："},
    {"Label4", "Text3", "法向压力角："}, {"Label5", "Text4", "螺旋角："},
    {"Label6", "Text5", "公法线长："},   {"Label7", "Text6", "跨齿数："},
    {"Label8", "Text7", "上偏差："},     {"Label9", "Text8", "下偏差："},
};
// Results: the left column, then the right column.
const Row kResultRows[] = {
    {"Label11", "Text9", "分度园齿厚："},  {"Label12", "Text10", "齿厚上偏差："},
    {"Label13", "Text11", "齿厚下偏差："}, {"Label14", "Text12", "变位系数："},
    {"Label19", "Text17", "接触园直径："}, {"Label15", "Text13", "跨棒距："},
    {"Label16", "Text14", "跨棒上偏差："}, {"Label17", "Text15", "跨棒下偏差："},
    {"Label18", "Text16", "量棒直径："},   {"Label20", "Text18", "固定弦齿厚"},
};

// Layout in twips.
constexpr int kRowPitch = 420;
constexpr int kBoxHeight = 300;
constexpr int kLabelDrop = 45;
constexpr int kLabelWidth = 1200;
constexpr int kColumn1 = 30;
constexpr int kColumn2 = 2580;
constexpr int kBoxWidth = 1260;
constexpr int kInputTop = 330;
constexpr int kButtonTop = 2070;
constexpr int kResultTop = 2850;

float heldSingle(double v) { return static_cast<float>(kernel::finiteOrFault(xzk::toSingle(v))); }

}  // namespace

const FormSpec& Formxzk::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("已知公法线长求齿厚，跨棒距");
        s.clientWidth = 5145;
        s.clientHeight = 4965;
        s.border = Border::FixedSingle;
        s.maxButton = false;

        const auto label = [](const char* name, const char* caption, int left, int top) {
            return ControlSpec{.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption),
                               .left = left, .top = top + kLabelDrop, .width = kLabelWidth,
                               .height = kBoxHeight - 45, .align = Align::Right};
        };
        const auto box = [](const char* name, int left, int top, int tab) {
            return ControlSpec{.kind = ControlKind::TextBox, .name = name, .left = left + kLabelWidth + 30,
                               .top = top, .width = kBoxWidth, .height = kBoxHeight, .tabIndex = tab};
        };
        const auto rows = [&](const Row* table, int count, int firstTop, int leftCount, int firstTab) {
            for (int i = 0; i < count; ++i) {
                const int left = i < leftCount ? kColumn1 : kColumn2;
                const int top = firstTop + (i < leftCount ? i : i - leftCount) * kRowPitch;
                s.controls.push_back(label(table[i].label, table[i].caption, left, top));
                s.controls.push_back(box(table[i].box, left, top, firstTab + i));
            }
        };

        s.controls.push_back({.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("提供参数"),
                              .left = 180, .top = 60, .width = 1500, .height = 255});
        rows(kInputRows, 8, kInputTop, 4, 0);
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1",
                              .caption = QStringLiteral("开始计算"),
                              .left = 720, .top = kButtonTop, .width = 1440, .height = 375, .tabIndex = 8});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 2985, .top = kButtonTop, .width = 1440, .height = 375, .tabIndex = 9});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label10", .caption = QStringLiteral("计算结果"),
                              .left = 180, .top = kResultTop - 300, .width = 1500, .height = 255});
        rows(kResultRows, 10, kResultTop, 5, 10);
        return s;
    }();
    return design;
}

void Formxzk::bindControls() {
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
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
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    bind(Label19, "Label19");
    bind(Label20, "Label20");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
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
    bind(Text16, "Text16");
    bind(Text17, "Text17");
    bind(Text18, "Text18");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void Formxzk::Command1_Click() {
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
    in.z = kernel::valueOrFault(kernel::wholeNumber16(Text1->text()));
    in.mn = heldSingle(geometry::boxNumber(Text2));
    in.wk = heldSingle(geometry::boxNumber(Text5));
    in.k = kernel::valueOrFault(kernel::wholeNumber16(Text6->text()));
    in.alphaNDegrees = heldSingle(kernel::valueOrFault(geometry::module2AngleDegrees(Text3->text())));
    in.betaDegrees = kernel::valueOrFault(geometry::module2AngleDegrees(Text4->text()));
    if (geometry::isRightAngleHelix(in.betaDegrees)) throw kernel::CalculationFault{};

    const xzk::NominalSizes s = xzk::nominalSizes(in);
    Text12->setText(geometry::roundedText(s.x, 4));
    Text9->setText(geometry::roundedText(s.sn, 3));
    Text18->setText(geometry::roundedText(s.sc, 3));

    const auto answer = gearpair::askPinDiameter(kernel::numText(xzk::proposedPinDiameter(in.mn)),
                                                 gearpair::AnswerReading::Strict);
    if (!answer) endCalculation();  // cancelled, or no number (already warned)
    const float dp = heldSingle(*answer);
    Text16->setText(kernel::numTextSingle(dp));

    // The nominal pin angle comes first: the contact circle needs it.
    const double target = kernel::finiteOrFault(kernel::valueOrFault(xzk::pinCentreTarget(in, s, dp)));
    const double alphaM = kernel::valueOrFault(xzk::pinAngle(target));
    const float d = heldSingle(xzk::referenceDiameter(in.z, in.mn, s.beta));
    Text17->setText(geometry::roundedText(xzk::pinContactDiameter(d, s.alphaT, s.beta, alphaM, dp), 3));

    // Deviation passes: the inputs read again in double precision, the number of
    // teeth and the span number not rounded.
    xzk::PassInputs pass;
    pass.z = geometry::boxNumber(Text1);
    pass.mn = geometry::boxNumber(Text2);
    pass.k = geometry::boxNumber(Text6);
    pass.alphaNDegrees = kernel::valueOrFault(geometry::module2AngleDegrees(Text3->text()));
    pass.betaDegrees = kernel::valueOrFault(geometry::module2AngleDegrees(Text4->text()));
    const double wk = geometry::boxNumber(Text5);

    pass.wk = kernel::finiteOrFault(wk + geometry::boxNumber(Text7));
    const xzk::DeviatedSizes upper = xzk::deviatedSizes(pass, dp);
    Text10->setText(geometry::roundedText(upper.sn - s.sn, 3));

    pass.wk = kernel::finiteOrFault(wk + geometry::boxNumber(Text8));
    const xzk::DeviatedSizes lower = xzk::deviatedSizes(pass, dp);
    Text11->setText(geometry::roundedText(lower.sn - s.sn, 3));

    // The pin angles of both deviated teeth are solved before any dimension over
    // pins is shown: where one does not settle, no dimension over pins appears.
    const double alphaMUpper = kernel::valueOrFault(xzk::pinAngle(kernel::finiteOrFault(upper.target)));
    const double alphaMLower = kernel::valueOrFault(xzk::pinAngle(kernel::finiteOrFault(lower.target)));

    const float m = heldSingle(xzk::overPinsDimension(d, s.alphaT, alphaM, dp, in.z));
    Text13->setText(geometry::roundedText(m, 3));
    Text14->setText(geometry::roundedText(xzk::deviatedOverPinsDimension(d, upper.alphaT, alphaMUpper, dp, in.z) - m, 3));
    Text15->setText(geometry::roundedText(xzk::deviatedOverPinsDimension(d, lower.alphaT, alphaMLower, dp, in.z) - m, 3));
}
