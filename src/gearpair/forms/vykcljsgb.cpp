/*
 * Lays out and runs the GB/T 10095-2001 window for an external gear pair. spec builds the control
 * layout once from row tables, bindControls attaches the named controls and the click handlers,
 * and pairBoxes gives the shared gearpair steps the boxes they write. A calculation reads the
 * inputs, then writes the geometry, the measurement sizes, the thickness and over-pins deviations,
 * the active profile and the accuracy boxes, in that order and per gear column. The span number
 * options only switch the colour of the span number boxes, and every box keeps its result until
 * the next calculation writes it again.
 */
#include "gearpair/forms/vykcljsgb.h"

#include "gearpair/backlash.h"
#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/forms/pair_steps.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;
using gearpair::GearKind;
using kernel::finiteOrFault;

namespace {

// Result row sizes: a pitch of 270 with boxes 255 high leaves 15 between rows. Gear 1's column
// ends at 2400 + 1335 = 3735, which is 105 short of gear 2's column at 3840. Gear 2's column ends
// at 5175, inside the 5295-wide results frame.
constexpr int kRowPitch = 270;
constexpr int kBoxHeight = 255;
constexpr int kGear1Left = 2400;
constexpr int kGear2Left = 3840;
constexpr int kColumnWidth = 1335;
// Row captions start here, so their width in resultRow is 2400 - 360 - 30 = 2010, ending 30 before
// the first box column.
constexpr int kRowLabelLeft = 360;

constexpr std::uint32_t kSectionCaptionColour = 0x00C0FFFFu;  // light yellow
constexpr std::uint32_t kLineColour = 0x00FF0000u;            // blue

// Rows of the results frame; box2 null for a box that holds one value for the pair.

const TwoBoxRow kGeometryRows[] = {
    {"Label46", "最小侧隙jbnmin：", "Text7", nullptr},
    {"Label11", "分度圆直径d：", "Text10", "Text11"},
    {"Label12", "变位系数Xn：", "Text12", "Text13"},
    {"Label13", "齿顶高ha：", "Text14", "Text15"},
    {"Label14", "齿根高hf：", "Text16", "Text17"},
    {"Label15", "全齿高h：", "Text18", nullptr},
    {"Label16", "齿顶圆直径da：", "Text20", "Text21"},
    {"Label17", "齿根圆直径df：", "Text22", "Text23"},
    {"Label18", "基圆直径db：", "Text24", "Text25"},
    {"Label19", "基圆螺旋角Bb：", "Text26", nullptr},
    {"Label20", "渐开线起始圆直径：", "Text28", "Text29"},
    {"Label21", "起始角：", "Text30", "Text31"},
    {"Label22", "端面重合度ea：", "Text32", nullptr},
    {"Label23", "轴面重合度eb：", "Text34", nullptr},
    {"Label24", "重合度e：", "Text36", nullptr},
    {"Label25", "滑动率n：", "Text38", "Text39"},
};
// Even-numbered boxes form gear 1's column and odd-numbered boxes gear 2's. calculate writes by
// that pairing, e.g. Text50/Text52 for gear 1's Wk deviations and Text51/Text53 for gear 2's.
const TwoBoxRow kMeasurementRows[] = {
    {"Label26", "分度圆弧齿厚Sn：", "Text40", "Text41"},
    {"Label27", "上偏差：", "Text42", "Text43"},
    {"Label28", "下偏差：", "Text44", "Text45"},
    {"Label29", "跨齿数k：", "Text46", "Text47"},
    {"Label30", "公法线长Wk：", "Text48", "Text49"},
    {"Label31", "上偏差：", "Text50", "Text51"},
    {"Label32", "下偏差：", "Text52", "Text53"},
    {"Label33", "量棒直径dp：", "Text54", nullptr},
    {"Label34", "跨棒距Mk：", "Text56", "Text57"},
    {"Label35", "上偏差：", "Text58", "Text59"},
    {"Label36", "下偏差：", "Text60", "Text61"},
};
// Only writeAccuracy fills these boxes, with gear 1 in the first named box of a row and gear 2 in
// the second.
const TwoBoxRow kAccuracyRows[] = {
    {"Label39", "精度等级：", "Text9", nullptr},
    {"Label40", "齿距累积总公差Fp：", "Text27", "Text33"},
    {"Label47", "单个齿距累积总公差±fpt：", "Text35", "Text37"},  // small caption
    {"Label42", "齿廓总公差Fα：", "Text55", "Text62"},
    // The total helix tolerance has no calculation: its boxes stay empty.
    {"Label43", "螺旋线总公差Fβ：", "Text63", "Text64"},
    {"Label41", "齿圈径向跳动公差Fr：", "Text19", "Text65"},
};

// If each row sits one pitch below the last, the sixteen geometry rows end at 465 + 15 × 270 + 255
// = 4770, just above Line1 at 4800. The eleven measurement rows end at 4875 + 10 × 270 + 255 =
// 7830, above Line2 at 7920. The six accuracy rows end at 7995 + 5 × 270 + 255 = 9600, inside the
// 9735-high frame.
constexpr int kGeometryTop = 465;
constexpr int kLine1Top = 4800;
constexpr int kMeasurementTop = 4875;
constexpr int kLine2Top = 7920;
constexpr int kAccuracyTop = 7995;

}  // namespace

const FormSpec& vykcljsgb::spec() const {
    // Built on the first call and returned by reference after that. The tab counter numbers
    // controls in push order: Option1 gets 0, Option2 1, the ten inputs 2 to 11 and Option4 to
    // Command2 12 to 15. The result rows receive the counter by pointer.
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("齿轮副计算（GB/10095.1-2001 idt ISO 1328:1997）"), 9135, 9825);

        int tab = 0;
        // Input frame.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("提供数据"),
                              .left = 360, .top = 120, .width = 3135, .height = 5055});
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("齿轮选择"),
                              .left = 120, .top = 240, .width = 2895, .height = 615, .container = "Frame1"});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("外齿轮"),
                              .left = 240, .top = 270, .width = 1095, .height = 255, .container = "Frame2",
                              .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("内齿轮"),
                              .left = 1560, .top = 270, .width = 1095, .height = 255, .container = "Frame2",
                              .tabIndex = tab++});
        struct InputRow {
            const char* label;
            const char* caption;
            const char* control;
            bool combo;
            const char* start;
            QStringList items;
        };
        // Combo rows open with a list item already shown: addendum 1, clearance 0.25 and grade 8
        // out of the list 4 to 11.
        const InputRow inputs[] = {
            {"Label1", "齿数Z1：", "Text1", false, "", {}},
            {"Label44", "齿数Z2：", "Text2", false, "", {}},
            {"Label2", "法向模数mn:", "Text3", false, "", {}},
            {"Label3", "齿形角an：", "Text4", false, "", {}},
            {"Label4", "螺旋角β：", "Text5", false, "", {}},
            {"Label5", "齿顶高系数han：", "Combo4", true, "1", {"1", "0.8"}},
            {"Label6", "径向间隙系数can：", "Combo5", true, "0.25", {"0.25", "0.5"}},
            {"Label7", "最小中心距ai：", "Text8", false, "", {}},
            {"Label8", "齿轮精度等级：", "Combo1", true, "8", {"4", "5", "6", "7", "8", "9", "10", "11"}},
            {"Label45", "齿宽B：", "Text6", false, "", {}},
        };
        const RowLayout inputRow{.labelLeft = 60, .labelWidth = 1680, .boxLeft = 1800, .boxWidth = 1215,
                                 .boxHeight = 300, .labelDrop = 30, .frame = "Frame1", .labelHeight = 255};
        // Rows start at 1020 and step 390, so the tenth input sits at 1020 + 9 × 390 = 4530. Its
        // 300-high box ends at 4830, inside Frame1's height of 5055.
        int top = 1020;
        for (const InputRow& r : inputs) {
            s.controls.push_back(rowLabel(inputRow, r.label, r.caption, top));
            ControlSpec field = rowBox(inputRow, r.control, top, tab++);
            // A combo row keeps the position and size that rowBox gives a text box; only its kind,
            // start text and items change.
            if (r.combo) field.kind = ControlKind::Combo;
            field.caption = QString::fromUtf8(r.start);
            field.items = r.items;
            s.controls.push_back(field);
            top += 390;
        }

        // Span number options, buttons and picture.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame3", .caption = QStringLiteral("跨齿数"),
                              .left = 960, .top = 5400, .width = 1695, .height = 975});
        // Option4 starts checked, which matches the colour that calculate gives the span number
        // boxes.
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option4", .caption = QStringLiteral("计算跨齿数"),
                              .left = 180, .top = 300, .width = 1395, .height = 255, .container = "Frame3",
                              .checked = true, .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Option, .name = "Option5", .caption = QStringLiteral("自选跨齿数"),
                              .left = 180, .top = 600, .width = 1395, .height = 255, .container = "Frame3",
                              .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
                              .left = 960, .top = 6600, .width = 1695, .height = 615, .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
                              .left = 960, .top = 7440, .width = 1695, .height = 615, .tabIndex = tab++});
        s.controls.push_back({.kind = ControlKind::Image, .name = "Image1", .left = 1320, .top = 8280, .width = 1245,
                              .height = 1125, .picture = QStringLiteral(":/pictures/logo.png")});

        // Results frame.
        s.controls.push_back({.kind = ControlKind::Frame, .name = "Frame4", .caption = QStringLiteral("计算结果"),
                              .left = 3720, .top = 0, .width = 5295, .height = 9735});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label9", .caption = QStringLiteral("齿轮1"),
                              .left = kGear1Left, .top = 210, .width = kColumnWidth, .height = 240,
                              .container = "Frame4", .align = Align::Center});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label10", .caption = QStringLiteral("齿轮2"),
                              .left = kGear2Left, .top = 210, .width = kColumnWidth, .height = 240,
                              .container = "Frame4", .align = Align::Center});
        const RowLayout resultRow{.labelLeft = kRowLabelLeft, .labelWidth = kGear1Left - kRowLabelLeft - 30,
                                  .boxLeft = kGear1Left, .boxWidth = kColumnWidth, .boxHeight = kBoxHeight,
                                  .labelDrop = 30, .frame = "Frame4"};
        addTwoBoxRows(s.controls, kGeometryRows, resultRow, kGear2Left, kGeometryTop, kRowPitch, &tab);
        addTwoBoxRows(s.controls, kMeasurementRows, resultRow, kGear2Left, kMeasurementTop, kRowPitch, &tab);
        addTwoBoxRows(s.controls, kAccuracyRows, resultRow, kGear2Left, kAccuracyTop, kRowPitch, &tab);
        // Runs after the rows are added, so controlNamed finds the specs that addTwoBoxRows
        // created.
        controlNamed(s.controls, "Label47").font = FontSpec{.points = 7.5};
        controlNamed(s.controls, "Text46").foreColor = 0x80000006u;

        // Section lines and the vertical captions of the two lower sections.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Line1", .left = 0, .top = kLine1Top,
                              .width = 5295, .height = 15, .container = "Frame4", .backColor = kLineColour});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Line2", .left = 0, .top = kLine2Top,
                              .width = 5295, .height = 15, .container = "Frame4", .backColor = kLineColour});
        const FontSpec captionFont{.points = 10.5};
        // The vertical captions fill their sections. Label37 is 7920 - 4875 - 60 = 2985 high,
        // ending 60 above Line2. Label38 is 9735 - 7995 - 120 = 1620 high, ending 120 short of the
        // frame's bottom.
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label37",
                              .caption = QStringLiteral("齿          厚        测        量"), .left = 60,
                              .top = kMeasurementTop, .width = 270, .height = kLine2Top - kMeasurementTop - 60,
                              .container = "Frame4", .font = captionFont, .backColor = kSectionCaptionColour,
                              .align = Align::Center});
        s.controls.push_back({.kind = ControlKind::Label, .name = "Label38", .caption = QStringLiteral("齿 轮 精 度"),
                              .left = 60, .top = kAccuracyTop, .width = 270, .height = 9735 - kAccuracyTop - 120,
                              .container = "Frame4", .font = captionFont, .backColor = kSectionCaptionColour,
                              .align = Align::Center});
        return s;
    }();
    return design;
}

void vykcljsgb::bindControls() {
    // The two lists cover the input side and the results frame. Only the buttons and the span
    // number options get click handlers, so the choice between Option1 and Option2 is read only
    // when a calculation runs.
    BIND_CONTROLS(Frame1, Frame2, Option1, Option2, Label1, Label44, Label2, Label3, Label4, Label5, Label6,
                  Label7, Label8, Label45, Text1, Text2, Text3, Text4, Text5, Combo4, Combo5, Text8, Combo1,
                  Text6, Frame3, Option4, Option5, Command1, Command2, Image1);
    BIND_CONTROLS(Frame4, Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17,
                  Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27,
                  Label28, Label29, Label30, Label31, Label32, Label33, Label34, Label35, Label36, Label37,
                  Label38, Label39, Label40, Label41, Label42, Label43, Label46, Label47, Line1, Line2, Text7,
                  Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19,
                  Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30,
                  Text31, Text32, Text33, Text34, Text35, Text36, Text37, Text38, Text39, Text40, Text41,
                  Text42, Text43, Text44, Text45, Text46, Text47, Text48, Text49, Text50, Text51, Text52,
                  Text53, Text54, Text55, Text56, Text57, Text58, Text59, Text60, Text61, Text62, Text63,
                  Text64, Text65);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option4, [this] { Option4_Click(); });
    onClick(Option5, [this] { Option5_Click(); });
}

void vykcljsgb::Command2_Click() { Unload(); }

// Each span number option clears the other and recolours the span number boxes. calculate reads
// only Option5 to choose between typed and computed span numbers.
void vykcljsgb::Option4_Click() {
    Option5->setChecked(false);
    gearpair::paintSpanBoxes(pairBoxes(), gearpair::kComputedSpanColour);
}

void vykcljsgb::Option5_Click() {
    Option4->setChecked(false);
    gearpair::paintSpanBoxes(pairBoxes(), gearpair::kTypedSpanColour);
}

void vykcljsgb::Command1_Click() {
    // Each click recomputes every result from the current inputs, by way of runCalculation.
    runCalculation([this] { calculate(); });
}

// Maps each quantity the shared steps write to its box, with gear 1 in the left column and gear 2
// in the right, as in kGeometryRows and kMeasurementRows. Quantities that hold one value for the
// pair, such as h, betaB, epsAlpha and dp, go to the left box of their row.
gearpair::PairBoxes vykcljsgb::pairBoxes() const {
    gearpair::PairBoxes b;
    b.d1 = Text10;
    b.d2 = Text11;
    b.db1 = Text24;
    b.db2 = Text25;
    b.betaB = Text26;
    b.x1 = Text12;
    b.x2 = Text13;
    b.ha1 = Text14;
    b.ha2 = Text15;
    b.hf1 = Text16;
    b.hf2 = Text17;
    b.h = Text18;
    b.da1 = Text20;
    b.da2 = Text21;
    b.df1 = Text22;
    b.df2 = Text23;
    b.epsAlpha = Text32;
    b.epsBeta = Text34;
    b.epsGamma = Text36;
    b.eta1 = Text38;
    b.eta2 = Text39;
    b.k1 = Text46;
    b.k2 = Text47;
    b.wk1 = Text48;
    b.wk2 = Text49;
    b.sn1 = Text40;
    b.sn2 = Text41;
    b.dp = Text54;
    b.m1 = Text56;
    b.m2 = Text57;
    b.dNf1 = Text28;
    b.dNf2 = Text29;
    b.roll1 = Text30;
    b.roll2 = Text31;
    return b;
}

// The pair in one pass, each box written as soon as its value is known. A
// value that cannot be computed stops the calculation; the boxes already
// written keep their texts.
void vykcljsgb::calculate() {
    const gearpair::PairBoxes boxes = pairBoxes();
    // The span number boxes return to the window colour at every calculation,
    // whichever span number option is set.
    gearpair::paintSpanBoxes(boxes, gearpair::kComputedSpanColour);

    // Passed in the order z1, z2, mn, αn, β, han, cn, a and face width b.
    const gearpair::PairData p = gearpair::readPairData({Text1->text(), Text2->text(), Text3->text(),
                                                          Text4->text(), Text5->text(), Combo4->currentText(),
                                                          Combo5->currentText(), Text8->text(), Text6->text()});
    // The grade is the last two characters of the list text, compared as a number.
    const std::optional<double> grade = kernel::strictNumber(Combo1->currentText().right(2));
    // An empty or non-numeric grade is reported as incomplete data. At this point no box has been
    // written apart from the span number colours.
    if (!grade) {
        warnIncompleteData();
        endCalculation();
    }
    // br depends only on the grade and is shared by both gears' thickness deviations.
    const double br = gearpair::radialFeedTolerance(*grade);

    // With the internal option set, the reference diameters are passed as 0. Every tolerance text
    // is then looked up at diameter zero, and the geometry and measurement boxes keep what an
    // earlier calculation wrote.
    if (!Option1->isChecked()) {
        // No external pair chosen: only the designation and the accuracy
        // boxes, looked up with no reference diameters.
        writeAccuracy(0.0, 0.0, p.mn, *grade);
        return;
    }

    // The minimum backlash, from the centre distance and the normal module, sets the upper tooth
    // thickness deviation below.
    const double jbnmin = gearpair::minimumBacklash(p.a, p.mn);
    gearpair::writeRounded(Text7, jbnmin);

    // Geometry runs first because its reference diameters and transverse angle feed the
    // measurement step, the runout tolerances and the over-pins deviations.
    const gearpair::ExternalPair pair = gearpair::runExternalGeometry(p, boxes);
    // The measurement result supplies the involutes invM1 and invM2, which are reused below to
    // recover each gear's pin-centre angle.
    const gearpair::PairMeasurement m = gearpair::runExternalMeasurement(p, pair, boxes, Option5->isChecked());
    const double d1 = pair.basics.d1;
    const double d2 = pair.basics.d2;

    // Tooth thickness and base tangent length deviations from the backlash and
    // the radial runout of each gear.
    const double fr1 = gearpair::radialRunoutMm(d1, p.mn, *grade);
    const double fr2 = gearpair::radialRunoutMm(d2, p.mn, *grade);
    // One upper thickness deviation serves both gears, so Text42 and Text43 always show the same
    // value.
    const double esns = gearpair::upperThicknessDeviation(jbnmin, p.alphaN, GearKind::External);
    gearpair::writeRounded(Text42, esns);
    gearpair::writeRounded(Text43, esns);
    // The lower thickness deviations and the base tangent length deviations differ between the
    // gears only through fr1 and fr2.
    const gearpair::ThicknessDeviations t1 =
        gearpair::thicknessDeviations(esns, p.alphaN, fr1, br, GearKind::External);
    gearpair::writeRounded(Text44, t1.esni);
    const gearpair::ThicknessDeviations t2 =
        gearpair::thicknessDeviations(esns, p.alphaN, fr2, br, GearKind::External);
    gearpair::writeRounded(Text45, t2.esni);
    gearpair::writeRounded(Text50, t1.ebns);
    gearpair::writeRounded(Text52, t1.ebni);
    gearpair::writeRounded(Text51, t2.ebns);
    gearpair::writeRounded(Text53, t2.ebni);

    // Over-pins deviations: the pin-centre angle again, in double precision.
    const double alphaT = pair.basics.alphaT;
    // Gear 1's upper and lower over-pins deviations use t1's esns and esni with its own pin angle
    // and z1. Gear 2's are written afterwards with t2, its own pin angle and z2.
    const double alphaM1 = kernel::valueOrFault(gearpair::invamtPinAngle(m.invM1));
    gearpair::writeRounded(Text58, gearpair::overPinsDeviation(t1.esns, alphaT, p.beta, alphaM1, p.z1,
                                                               GearKind::External));
    gearpair::writeRounded(Text60, gearpair::overPinsDeviation(t1.esni, alphaT, p.beta, alphaM1, p.z1,
                                                               GearKind::External));
    const double alphaM2 = kernel::valueOrFault(gearpair::invamtPinAngle(m.invM2));
    gearpair::writeRounded(Text59, gearpair::overPinsDeviation(t2.esns, alphaT, p.beta, alphaM2, p.z2,
                                                               GearKind::External));
    gearpair::writeRounded(Text61, gearpair::overPinsDeviation(t2.esni, alphaT, p.beta, alphaM2, p.z2,
                                                               GearKind::External));

    // The active profile follows the measurement sizes, and the accuracy boxes are written last
    // with the real reference diameters.
    gearpair::runActiveProfile(gearpair::externalActiveProfileData(p, pair), boxes);
    writeAccuracy(d1, d2, p.mn, *grade);
}

// Grade designation, then Fp, ±fpt, Fα and Fr of gear 1 and gear 2.
void vykcljsgb::writeAccuracy(double d1, double d2, double mn, double grade) {
    // Each tolerance is looked up by that gear's own diameter with the shared mn and grade. d1 =
    // d2 = 0 gives the zero-diameter lookup used when no external pair is chosen.
    Text9->setText(gearpair::pairGradeDesignation(grade));
    Text27->setText(gearpair::cumulativePitchText(d1, mn, grade));
    Text33->setText(gearpair::cumulativePitchText(d2, mn, grade));
    Text35->setText(gearpair::singlePitchText(d1, mn, grade));
    Text37->setText(gearpair::singlePitchText(d2, mn, grade));
    Text55->setText(gearpair::totalProfileText(d1, mn, grade));
    Text62->setText(gearpair::totalProfileText(d2, mn, grade));
    Text19->setText(gearpair::radialRunoutText(d1, mn, grade));
    Text65->setText(gearpair::radialRunoutText(d2, mn, grade));
}
