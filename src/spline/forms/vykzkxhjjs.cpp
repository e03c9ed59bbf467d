/*
 * Lays out and runs the spline calculation window. spec() builds the whole design once: an input
 * frame of option buttons, labelled boxes and combos, and a result frame. The result frame's
 * caption-and-box rows are generated from four band tables, with separator lines and a column
 * divider. bindControls() wires the named controls to the handlers. Command1 runs calculate(),
 * which reads and checks the inputs into a Reading. calculateInternal or calculateExternal then
 * computes through the spline functions and writes the result boxes one after another, stopping at
 * the first value that cannot be shown.
 */
#include "spline/forms/vykzkxhjjs.h"

#include "kernel/numtext.h"
#include "gearpair/forms/measurement_prompts.h"
#include "kernel/fault.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"
#include "spline/pins.h"

#include <cmath>
#include <deque>

using namespace platform;
using spline::Geometry;

namespace {

// ---- Layout (twips) ------------------------------------------------------------

// One row of the result frame: caption and box of the internal column, then of
// the external column. A row without a box in a column has a null box name.
struct ResultRow {
    // Captions are UTF-8 literals, turned into QString when the row is laid out.
    const char* internalCaption;
    const char* internalBox;
    const char* externalCaption;
    const char* externalBox;
};
// The four bands, each ended by a separator line (the last by the frame).
const ResultRow kBand1[] = {
    {"分度圆直径：", "Text5", "分度圆直径：", "Text56"},
    {"基圆直径：", "Text30", "基圆直径：", "Text57"},
    {"齿根圆弧最小曲率半径：", "Text11", "齿根圆弧最小曲率半径：", "Text58"},
    {"渐开线终止圆直径：", "Text6", "渐开线起始圆直径：", "Text14"},
    {"内花键大径：", "Text3", "外花键大径：", "Text22"},
    {"上偏差：", "Text31", "上偏差：", "Text35"},
    {"下偏差：", "Text32", "下偏差：", "Text36"},
    {"内花键小径:", "Text20", "外花键小径:", "Text23"},
    {"上偏差：", "Text33", "上偏差：", "Text37"},
    {"下偏差：", "Text34", "下偏差：", "Text38"},
};
// The last three rows have null internal entries. They appear only in the external column, but y
// still advances for them, so the internal column is left blank there.
const ResultRow kBand2[] = {
    {"量棒直径：", "Text12", "量棒直径：", "Text50"},
    {"棒间距：", "Text54", "跨棒距：", "Text55"},
    {"上偏差：", "Text21", "上偏差：", "Text51"},
    {"下偏差：", "Text13", "下偏差：", "Text52"},
    {nullptr, nullptr, "跨齿数：", "Text49"},
    {nullptr, nullptr, "公法线平均长度最大值：", "Text48"},
    {nullptr, nullptr, "公法线平均长度最小值：", "Text47"},
};
// This band sits under the two per-column captions of its separator instead of under the column
// headings.
const ResultRow kBand3[] = {
    {"基本齿槽宽：", "Text39", "基本齿厚：", "Text40"},
    {"作用齿槽宽最大值：", "Text7", "作用齿厚最大值：", "Text18"},
    {"实际齿槽宽最大值：", "Text8", "实际齿厚最大值：", "Text16"},
    {"实际齿槽宽最小值：", "Text9", "实际齿厚最小值：", "Text17"},
    {"作用齿槽宽最小值：", "Text10", "作用齿厚最小值：", "Text15"},
};
// Text2 is the one row that takes the narrower caption. Text53 is the one box drawn bold.
const ResultRow kBand4[] = {
    {"精度等级：", "Text2", "精度等级：", "Text53"},
    {"齿距累积公差Fp：", "Text24", "齿距累积公差Fp：", "Text27"},
    {"齿形公差Ff：", "Text25", "齿形公差Ff：", "Text28"},
    {"齿向公差Fβ：", "Text26", "齿向公差Fβ：", "Text29"},
    {"加工公差T：", "Text43", "加工公差T：", "Text46"},
    {"综合公差：", "Text42", "综合公差：", "Text44"},
    {"综合公差λ：", "Text41", "综合公差λ：", "Text45"},
};

// The row pitch equals the box height, so boxes of adjacent rows touch with no gap.
constexpr int kRowPitch = 240;
constexpr int kBoxHeight = 240;
// This is the height one separator takes. Its line sits at y + 30 and its caption at y + 75.
constexpr int kSeparator = 300;         // a band's separator line with its caption
// The first row begins 240 below the column headings, which sit at 240.
constexpr int kFirstRow = 480;
// Each column is kCaptionWidth + 60 + kBoxWidth = 3390 wide. The external column starts 3450 after
// the internal one, leaving a 60 gap whose middle, 3480, carries the divider.
constexpr int kColumnLeft[2] = {60, 3510};  // internal, external
constexpr int kCaptionWidth = 2070;
constexpr int kBoxWidth = 1260;
// With this width the Text2 and Text53 boxes grow to 3390 - 990 - 60 = 2340.
constexpr int kDesignationCaptionWidth = 990;  // the designation row gives its box the room
// Separators and full-width captions span this width less 60 on each side.
constexpr int kResultFrameWidth = 6990;

// Names of generated captions and lines ("Label50", "Line1"); kept for the life
// of the program because the design tables hold pointers to them.
const char* generatedName(const char* prefix, int number) {
    // A deque keeps existing elements in place on push_back, so earlier pointers stay valid. Names
    // are never removed, and each call adds a new one.
    static std::deque<QByteArray> names;
    names.push_back(prefix + QByteArray::number(number));
    return names.back().constData();
}

}  // namespace

const FormSpec& vykzkxhjjs::spec() const {
    // The lambda runs once, on the first call, and the result is shared by every instance.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("花键计算(GB/T 3478.1-1995)"), 10365, 8580);
        s.font = FontSpec{.points = 9};
        // This font is shared by the two command buttons below.
        const FontSpec buttonFont{.face = FontFace::Li, .points = 14.25, .bold = true};

        // ---- Input frame ----
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供参数"),
                              .left = 120, .top = 60, .width = 3000, .height = 5460});
        // Frame2 and the option buttons nest through .container, which names a frame declared
        // earlier in the list.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("花键选择"),
                              .left = 120, .top = 300, .width = 2760, .height = 660, .container = "Frame1"});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("内花键"),
                              .left = 240, .top = 270, .width = 1080, .height = 300, .container = "Frame2",
                              .tabIndex = 0});
        // The external spline is selected at start.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("外花键"),
                              .left = 1440, .top = 270, .width = 1080, .height = 300, .container = "Frame2",
                              .checked = true, .tabIndex = 1});

        // One labelled input: the label's name and caption, then the control's kind, name, initial
        // text and list items.
        struct InputRow {
            const char* label;
            const char* caption;
            ControlKind kind;
            const char* name;
            QString text;
            QStringList items;
        };
        // Eight rows, taking tab indexes 2 to 9 after the two options.
        const InputRow inputs[] = {
            {"Label1", "齿数：", ControlKind::TextBox, "Text1", {}, {}},
            {"Label2", "模数：", ControlKind::Combo, "Combo5", {},
             {"0.25", "0.5", "0.75", "1.0", "1.25", "1.5", "1.75", "2.0", "2.5", "3.0", "4.0", "5.0", "6"}},
            {"Label3", "压力角：", ControlKind::Combo, "Combo2", {},
             {QStringLiteral("30（平齿根）"), QStringLiteral("30（圆齿）"), "37.5", "45"}},
            {"Label4", "花健长度:", ControlKind::TextBox, "Text19", QStringLiteral("30"), {}},
            {"Label5", "变位系数：", ControlKind::TextBox, "Text4", QStringLiteral("0"), {}},
            {"Label6", "精度等级:", ControlKind::Combo, "Combo1", QStringLiteral("7"), {"4", "5", "6", "7"}},
            {"Label7", "花键公差等级：", ControlKind::Combo, "Combo3", QStringLiteral("IT12"),
             {"IT10", "IT11", "IT12"}},
            {"Label46", "外花键基本偏差：", ControlKind::Combo, "Combo4", {}, {"d", "e", "f", "h", "js", "k"}},
        };
        // Option3, Command1 and Command2 continue the count after the rows, with 10, 11 and 12.
        int tab = 2;
        // Rows are 540 apart, from Text1 at 1140 down to Combo4 at 1140 + 7 * 540 = 4920.
        int top = 1140;
        for (const InputRow& r : inputs) {
            // The label is lowered by 45 so the 240-high text sits about midway beside the
            // 315-high box.
            s.controls.push_back({.kind = ControlKind::Label, .name = r.label, .caption = QString::fromUtf8(r.caption),
                                  .left = 60, .top = top + 45, .width = 1560, .height = 240,
                                  .container = "Frame1", .align = Align::Right});
            s.controls.push_back({.kind = r.kind, .name = r.name, .caption = r.text, .left = 1680, .top = top,
                                  .width = 1200, .height = 315, .container = "Frame1", .items = r.items,
                                  .tabIndex = tab++});
            top += 540;
        }

        // Option3 has no container. It lies below Frame1, which ends at 60 + 5460 = 5520.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option3", .caption = QStringLiteral("自选量棒直径"),
                              .left = 480, .top = 5700, .width = 2160, .height = 300, .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
                              .left = 360, .top = 6300, .width = 2400, .height = 660, .font = buttonFont,
                              .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 360, .top = 7260, .width = 2400, .height = 660, .font = buttonFont,
                              .tabIndex = tab++});

        // ---- Result frame ----
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .caption = QStringLiteral("计算结果"),
                              .left = 3240, .top = 60, .width = kResultFrameWidth, .height = 8460});
        // Works out to 2070 + 60 + 1260 = 3390, the width of one result column.
        const int columnWidth = kCaptionWidth + 60 + kBoxWidth;
        // A centred caption 225 high inside Frame3. Used for column headings and separator
        // captions.
        const auto heading = [](const char* name, const QString& caption, int left, int top, int width) {
            return ControlSpec{.kind = ControlKind::Label, .name = name, .caption = caption, .left = left,
                               .top = top, .width = width, .height = 225, .container = "Frame3",
                               .align = Align::Center};
        };
        s.controls.push_back(heading("Label47", QStringLiteral("内花键"), kColumnLeft[0], 240, columnWidth));
        s.controls.push_back(heading("Label48", QStringLiteral("外花键"), kColumnLeft[1], 240, columnWidth));

        // One counter is shared by row captions and separator captions, so the numbers follow
        // layout order.
        int number = 50;  // generated caption names: Label50 ...
        int y = kFirstRow;
        // Lays out a band from the current y, one row per kRowPitch, and leaves y just below the
        // band's last row.
        const auto rows = [&](const ResultRow* band, int count) {
            for (int i = 0; i < count; ++i, y += kRowPitch) {
                const ResultRow& r = band[i];
                // The narrow caption is chosen per row, so it applies to both columns of the Text2
                // row.
                const bool designation = QByteArray(r.internalBox ? r.internalBox : "") == "Text2";
                const int captionWidth = designation ? kDesignationCaptionWidth : kCaptionWidth;
                const int boxWidth = columnWidth - captionWidth - 60;
                for (int column = 0; column < 2; ++column) {
                    const char* caption = column == 0 ? r.internalCaption : r.externalCaption;
                    const char* box = column == 0 ? r.internalBox : r.externalBox;
                    // A null box means no control in this column, and its caption is skipped with
                    // it.
                    if (!box) continue;
                    const int left = kColumnLeft[column];
                    // The 225-high caption is lowered by 15 inside the 240-high row.
                    s.controls.push_back({.kind = ControlKind::Label, .name = generatedName("Label", number++),
                                          .caption = QString::fromUtf8(caption), .left = left, .top = y + 15,
                                          .width = captionWidth, .height = 225, .container = "Frame3",
                                          .align = Align::Right});
                    ControlSpec b{.kind = ControlKind::TextBox, .name = box, .left = left + captionWidth + 60,
                                  .top = y, .width = boxWidth, .height = kBoxHeight, .container = "Frame3"};
                    if (QByteArray(box) == "Text53") b.font = FontSpec{.points = 9, .bold = true};
                    s.controls.push_back(b);
                }
            }
        };
        // A separator: a line across the frame and the band's caption below it.
        int line = 1;
        // An empty external caption gives one heading across the whole frame; otherwise there is
        // one heading over each column.
        const auto separator = [&](const QString& internalCaption, const QString& externalCaption) {
            s.controls.push_back({.kind = ControlKind::Label, .name = generatedName("Line", line++), .left = 60,
                                  .top = y + 30, .width = kResultFrameWidth - 120, .height = 15,
                                  .container = "Frame3", .backColor = 0x80000010u});
            if (externalCaption.isEmpty()) {
                s.controls.push_back(heading(generatedName("Label", number++), internalCaption, 60, y + 75,
                                             kResultFrameWidth - 120));
            } else {
                s.controls.push_back(heading(generatedName("Label", number++), internalCaption, kColumnLeft[0], y + 75,
                                             columnWidth));
                s.controls.push_back(heading(generatedName("Label", number++), externalCaption, kColumnLeft[1], y + 75,
                                             columnWidth));
            }
            // The next band starts below the separator's caption.
            y += kSeparator;
        };
        // The line between the two columns, one piece per band, so that it
        // does not cross the captions that span both columns.
        int vertical = 4;
        // Draws from `from` down to the current y. It must follow a band's rows and precede the
        // next separator, which moves y.
        const auto columnLine = [&](int from) {
            s.controls.push_back({.kind = ControlKind::Label, .name = generatedName("Line", vertical++),
                                  .left = kColumnLeft[1] - 30, .top = from, .width = 15, .height = y - from,
                                  .container = "Frame3", .backColor = 0x80000010u});
        };
        // 480 - 240 = 240, so the first divider also runs between the two column headings.
        int bandTop = y - 240;  // the column headings
        rows(kBand1, std::size(kBand1));
        columnLine(bandTop);
        separator(QStringLiteral("齿  厚  测  量"), {});
        // Starting below the full-width caption keeps the divider off it.
        bandTop = y;
        rows(kBand2, std::size(kBand2));
        columnLine(bandTop);
        // Here the divider starts at the separator's line, 30 below y. It runs between the two
        // per-column captions that follow.
        bandTop = y + 30;
        separator(QStringLiteral("分度圆齿槽宽"), QStringLiteral("分度圆弧齿厚"));
        rows(kBand3, std::size(kBand3));
        columnLine(bandTop);
        separator(QStringLiteral("齿  轮  精  度"), {});
        bandTop = y;
        // The last band ends at y = 480 + 29 * 240 + 3 * 300 = 8340, inside Frame3's height of
        // 8460.
        rows(kBand4, std::size(kBand4));
        columnLine(bandTop);
        return s;
    }();
    return design;
}

void vykzkxhjjs::bindControls() {
    // The names here are the control names given in spec(); the result boxes are bound in the
    // second call.
    BIND_CONTROLS(Frame1, Frame2, Option1, Option2, Text1, Combo5, Combo2, Text19, Text4, Combo1, Combo3,
                  Label46, Combo4, Option3, Command1, Command2, Frame3);
    BIND_CONTROLS(Text5, Text56, Text30, Text57, Text11, Text58, Text6, Text14, Text3, Text22, Text31, Text35,
                  Text32, Text36, Text20, Text23, Text33, Text37, Text34, Text38, Text12, Text50, Text54,
                  Text55, Text21, Text51, Text13, Text52, Text49, Text48, Text47, Text39, Text40, Text7,
                  Text18, Text8, Text16, Text9, Text17, Text10, Text15, Text2, Text53, Text24, Text27, Text25,
                  Text28, Text26, Text29, Text43, Text46, Text42, Text44, Text41, Text45);

    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    // Option1 and Option2 show or hide the deviation letter's label and combo.
    onClick(Option1, [this] { Option1_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Option3, [this] { Option3_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
}

void vykzkxhjjs::Command2_Click() { Unload(); }

// The deviation letter belongs to the external spline only.
void vykzkxhjjs::Option1_Click() {
    Label46->setVisible(false);
    Combo4->setVisible(false);
}

void vykzkxhjjs::Option2_Click() {
    Label46->setVisible(true);
    Combo4->setVisible(true);
}

// The calculation reads the option when it runs.
void vykzkxhjjs::Option3_Click() {}

void vykzkxhjjs::Combo1_Change() {}

namespace {

// Writes a result rounded to 3 decimals. A value that is not finite stops the
// calculation with the fault report; the boxes written so far keep their texts.
void show3(QLineEdit* box, double value) {
    // The value is rounded to 3 decimals before formatting, so 34.64102 shows as 34.641.
    box->setText(kernel::numText(kernel::roundDecimals(kernel::finiteOrFault(value), 3)));
}

// Fp, Ff and Fbeta (micrometres) as the accuracy boxes show them.
void showAccuracy(QLineEdit* box, double micrometres) {
    show3(box, spline::accuracyToleranceShown(micrometres));
}

}  // namespace

void vykzkxhjjs::Command1_Click() {
    // calculate() runs inside runCalculation, which is where the stops raised by show3 and
    // measuringPin end this run.
    runCalculation([this] { calculate(); });
}

void vykzkxhjjs::calculate() {
    // Both options are read. With neither checked the user is asked to choose, and nothing is
    // computed.
    const bool internal = Option1->isChecked();
    const bool external = Option2->isChecked();
    if (!internal && !external) {
        beepAndMessage(QStringLiteral("请选择内、外花健"), QStringLiteral("请注意"), Icon::Question);
        return;
    }

    Reading in;
    in.ownPin = Option3->isChecked();
    in.z = kernel::readNumber(Text1->text());
    in.m = kernel::readNumber(Combo5->currentText());
    in.x = kernel::readNumber(Text4->text());
    in.g = kernel::readNumber(Text19->text());
    in.grade = kernel::readNumber(Combo1->currentText());
    // The pressure angle variant is chosen by the length of the combo text, not by its value.
    const std::optional<spline::Variant> variant = spline::variantForTextLength(Combo2->currentText().size());
    in.diameterGrade = spline::diameterGradeNumber(Combo3->currentText());
    // For an internal spline the letter stays empty and is not checked below.
    const QString letter = external ? Combo4->currentText() : QString();

    // Without a pressure angle, a deviation letter of an external spline or a
    // positive number of teeth and module nothing can be dimensioned.
    if (!variant || (external && letter.isEmpty()) || !(in.z > 0) || !(in.m > 0)) {
        warnIncompleteData();
        return;
    }
    in.variant = *variant;
    // Only the first character's code is kept, so "js" is passed on as 'j'.
    if (external) in.letterCode = letter.at(0).unicode();

    // Option1 is taken first if both report checked. Each branch fills only its own column.
    if (internal)
        calculateInternal(in);
    else
        calculateExternal(in);
}

// Boxes are filled in this order, so a stop midway leaves the earlier boxes filled. The budget's
// lambda and total tolerance drive every limit below.
void vykzkxhjjs::calculateInternal(const Reading& in) {
    const Geometry geo = spline::geometry(in.variant, in.z, in.m);
    show3(Text5, geo.D);
    show3(Text30, geo.Db);
    show3(Text3, geo.Dei);
    // An empty budget stops the calculation here, after D, Db and Dei are already shown.
    const spline::Budget budget = kernel::valueOrFault(spline::toleranceBudget(geo, in.m, in.x, in.g, in.grade));
    show3(Text42, budget.totalTolerance);
    show3(Text41, budget.lambda);
    show3(Text43, budget.machiningTolerance);

    // Either tolerance may be missing. This column then shows an empty box, while the external
    // column uses 0.
    const spline::DiameterTolerances tol = spline::lookupDiameterTolerances(geo.Dei, in.m, in.diameterGrade);
    show3(Text11, geo.rhoF);

    // Diameter limits: the tolerances lie above the basic diameters.
    Text31->setText(kernel::numTextOrEmpty(tol.gradeTolerance));
    Text33->setText(kernel::numTextOrEmpty(tol.moduleTolerance));
    Text32->setText(QStringLiteral("0"));
    Text34->setText(QStringLiteral("0"));
    show3(Text6, spline::internalFormDiameter(geo, in.m));
    // A form diameter that cannot be computed stops the calculation here.
    show3(Text20, kernel::valueOrFault(spline::internalMinorDiameter(geo, in.m)));

    // Space width limits.
    const double E = budget.basicWidth;
    const spline::SpaceWidthLimits limits = spline::spaceWidthLimits(E, budget.lambda, budget.totalTolerance);
    show3(Text39, E);
    show3(Text10, limits.EVmin);
    show3(Text9, limits.Emin);
    showAccuracy(Text24, budget.Fp);
    showAccuracy(Text25, budget.Ff);
    showAccuracy(Text26, budget.Fbeta);
    show3(Text8, limits.Emax);
    show3(Text7, limits.EVmax);

    // Dimension between pins: the smallest, at Emin, with the difference to Emax above it.
    const double pin = measuringPin(in, spline::Kind::Internal, geo, limits.Emax, 0.0, Text12);
    const spline::PinDimensions between = kernel::valueOrFault(
        spline::pinDimensions(spline::Kind::Internal, geo, in.z, pin, limits.Emax, limits.Emin));
    show3(Text54, between.second);
    Text13->setText(QStringLiteral("0"));
    // For example, first = 36.120 and second = 36.050 give 36.050 with upper deviation 0.070 and
    // lower 0.
    show3(Text21, between.first - between.second);

    // With Combo1 at "7", this reads "7H  " followed by the standard's name.
    Text2->setText(spline::internalDesignation(Combo1->currentText()));
}

// Mirrors calculateInternal for the external column. It adds the fundamental deviation, the
// diameter shift, the span number and the base tangent lengths.
void vykzkxhjjs::calculateExternal(const Reading& in) {
    const Geometry geo = spline::geometry(in.variant, in.z, in.m);
    show3(Text56, geo.D);
    show3(Text57, geo.Db);
    show3(Text22, geo.Dee);
    const spline::Budget budget = kernel::valueOrFault(spline::toleranceBudget(geo, in.m, in.x, in.g, in.grade));
    show3(Text44, budget.totalTolerance);
    show3(Text45, budget.lambda);
    show3(Text46, budget.machiningTolerance);

    const spline::DiameterTolerances tol = spline::lookupDiameterTolerances(geo.Dei, in.m, in.diameterGrade);
    show3(Text58, geo.rhoF);

    // Tooth thickness limits from the fundamental deviation of the letter.
    const double S = budget.basicWidth;
    show3(Text40, S);
    // es may be empty; the shift, the thickness limits and the form diameter then use 0.
    const std::optional<double> es = spline::fundamentalDeviation(in.letterCode, geo.D, budget.totalTolerance);
    // The tooth thickness deviation moves the diameters radially by es / tan(alpha).
    const double shift = es ? *es / std::tan(geo.alpha) : 0.0;
    // es moves all four limits together, while lambda and the total tolerance set their spacing.
    const spline::ThicknessLimits limits =
        spline::thicknessLimits(S, es.value_or(0.0), budget.lambda, budget.totalTolerance);
    show3(Text15, limits.SVmin);
    show3(Text16, limits.Smax);
    show3(Text17, limits.Smin);
    show3(Text18, limits.SVmax);
    showAccuracy(Text27, budget.Fp);
    showAccuracy(Text28, budget.Ff);
    showAccuracy(Text29, budget.Fbeta);

    // Diameter limits: below the basic diameters by the shift, one tolerance further down.
    show3(Text14, kernel::valueOrFault(spline::formDiameter(geo, es.value_or(0.0))));
    show3(Text23, geo.Die);
    // Both diameters take the shift as their upper deviation. The lower deviation is one tolerance
    // further down: a shift of -0.035 with a tolerance of 0.1 gives -0.135.
    show3(Text35, shift);
    show3(Text37, shift);
    show3(Text36, shift - tol.moduleTolerance.value_or(0.0));
    show3(Text38, shift - tol.gradeTolerance.value_or(0.0));

    // Dimension over pins: the largest, at Smax, with the difference to Smin below it.
    const double pin = measuringPin(in, spline::Kind::External, geo, limits.Smin, shift, Text50);
    const spline::PinDimensions over = kernel::valueOrFault(
        spline::pinDimensions(spline::Kind::External, geo, in.z, pin, limits.Smin, limits.Smax));
    // The lower deviation is first - second and the upper is 0, so second is the largest dimension
    // over pins.
    show3(Text52, over.first - over.second);
    show3(Text55, over.second);
    Text51->setText(QStringLiteral("0"));

    // Span number and mean base tangent lengths at the actual thickness limits.
    const double k = kernel::finiteOrFault(spline::spanNumber(in.z, geo.alphaDegrees));
    const spline::BaseTangentLengths w = spline::meanBaseTangentLengths(k, in.m, geo, limits.Smin, limits.Smax);
    show3(Text47, w.Wmin);
    show3(Text48, w.Wmax);
    // k is shown as computed, without the 3-decimal rounding of show3.
    Text49->setText(kernel::numText(k));
    // For example, Combo1 "7" with letter "js" gives "7js " followed by the standard's name.
    Text53->setText(spline::externalDesignation(Combo1->currentText(), Combo4->currentText()));
}

// Picks the pin in a fixed order: the user's own diameter, then the table value, then a computed
// proposal the user confirms. It shows the pin in pinBox and returns it.
double vykzkxhjjs::measuringPin(const Reading& in, spline::Kind kind, const Geometry& geo, double limitWidth,
                                double diameterShift, QLineEdit* pinBox) {
    std::optional<double> pin;
    if (in.ownPin) {
        pin = gearpair::askOwnPinDiameter(QString());
    } else if (const auto fromTable = spline::tablePinDiameter(kind, geo.alphaDegrees, in.m, in.z)) {
        pin = fromTable;
    } else {
        // The proposal needs the limit width and the shift. A proposal that cannot be computed
        // stops the calculation before the user is asked.
        const double proposed = kernel::valueOrFault(
            spline::proposedPinDiameter(kind, geo, in.m, in.z, limitWidth, diameterShift));
        pin = gearpair::askPinDiameter(kernel::numText(proposed), gearpair::AnswerReading::Strict, true);
    }
    // Cancel, or an answer that is no number (already warned about).
    if (!pin) endCalculation();
    show3(pinBox, *pin);
    return *pin;
}
