/*
 * Shaft and hole deviation window: its fixed layout, the two tolerance zone lists for the
 * information box, and the handlers of its option buttons and push buttons. The options swap the
 * size caption, the result label, which letter list is visible and which zone list Text5 shows.
 * The calculate button reads the size, the letter list of the chosen option and the grade list
 * into a DeviationInput and passes it to calculateDeviation. It lets showDeviationBoxes show any
 * warning or stop, and only then writes the designation and the two deviations into the result
 * boxes.
 */
#include "fits/forms/vykckjbbc.h"

#include "fits/deviation.h"
#include "fits/forms/deviation_boxes.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

namespace {

// Background colours: kLightRed for both option buttons, kLightBlue for the information box Text5.
constexpr std::uint32_t kLightRed = 0x00C0C0FF;   // RGB 255, 192, 192
constexpr std::uint32_t kLightBlue = 0x00FFC0C0;  // RGB 192, 192, 255

// Both frames use kFrameFont and both buttons kButtonFont; every other control keeps the 12-point
// window font set in spec.
const FontSpec kFrameFont{.points = 10.5, .bold = true};
const FontSpec kButtonFont{.points = 12, .bold = true};

// Shared by spec and the handlers, so each option click and each calculation sets Label1 back to
// one of these exact texts.
const QString kShaftSizeCaption = QStringLiteral("轴的直径(D<=500):");
const QString kHoleSizeCaption = QStringLiteral("孔的直径(D<=500):");

}  // namespace

// Built on the first call and kept from then on; Form_Load and Option1_Click show it in Text5.
const QString& vykckjbbc::shaftZoneList() {
    static const QString text = QStringLiteral("轴类公差带(*常用，#优先)：a10,a11*,------------------b10,b11*,b12*,-------------c8,c9*,c10*,c11#,c12,------d7,d8*,d9#,d10*,d11,-------e6,e7*,e8*,e9*,------------t5*,f6*,f7#,f8#,f9*,-------g5*,g6#,g7*,---------------h4,h5*,h6#,h7#,h8*,h9#,h10*h11#,h12*,h13--------------jj,j6,j7,------------------js5*,js6*,js7*,js8,js9,js10,k5*,k6#,k7*,--------------m5*m6*,m7*,----------------n5*,n6#,n7*,---------------p5*,p6#,p7*,---------------r5*,r6*,r7*,---------------s5*,s6#,s7*----------------t5*,t6*,t7*----------------u5,u6#,u7*,u8--------------V6*------------------------X6*------------------------Z6*------------------------");
    return text;
}

// Shown in Text5 by Option2_Click only.
const QString& vykckjbbc::holeZoneList() {
    static const QString text = QStringLiteral("孔类公差带(*常用，#优先)：A11*,----------------------B11*,B12*,-----------------C10,C11#,C12,--------------D7,D8*,D9#,D10*,D11,-------E8*,E9*,E10,---------------F6*,F7*,F8#,F9*,-----------G5,G6*,G7#,----------------H5,H6*,H7#,H8#,H9#,H10*,---H11#,H12*,H13--------------J6,J7,J8,------------------JS5,JS6*,JS7*,JS8*,JS9,JS10K6*,K7#,K8*,---------------M6*,M7*,M8*,---------------N6*,N7#,N8*,---------------P6*,P7#,P8,P9,-------------R6*,R7*,R8,----------------S6*,S7#,-------------------T6*,T7*--------------------U7#,-----------------------");
    return text;
}

// The lambda runs once, so every window of this class shares one layout and a change here changes
// all of them.
const FormSpec& vykckjbbc::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("求轴、孔的基本偏差（GB1801-79）"), 9720, 5580);
        s.font = FontSpec{.points = 12};
        // The handlers rely on Option1 meaning shaft, Combo2 holding the shaft letters and Combo3
        // the hole letters; bindControls must list these same control names.
        s.controls = {
            {.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("求轴、孔的基本偏差"),
             .left = 120, .top = 120, .width = 5520, .height = 3240, .font = kFrameFont},
            {.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("轴"),
             .left = 360, .top = 420, .width = 1080, .height = 375, .container = "Frame1",
             .backColor = kLightRed},
            {.kind = ControlKind::Option, .name = "Option2", .caption = QStringLiteral("孔"),
             .left = 1800, .top = 420, .width = 1080, .height = 375, .container = "Frame1",
             .backColor = kLightRed},
            {.kind = ControlKind::Label, .name = "Label1", .caption = kShaftSizeCaption,
             .left = 240, .top = 1020, .width = 2520, .height = 300, .container = "Frame1"},
            {.kind = ControlKind::TextBox, .name = "Text1",
             .left = 2880, .top = 960, .width = 2400, .height = 390, .container = "Frame1"},
            {.kind = ControlKind::Label, .name = "Label3", .caption = QStringLiteral("基本偏差系列："),
             .left = 240, .top = 1620, .width = 2520, .height = 300, .container = "Frame1"},
            // The hole list lies under the shaft list in the same place.
            {.kind = ControlKind::Combo, .name = "Combo3",
             .left = 2880, .top = 1560, .width = 2400, .height = 390, .container = "Frame1",
             .items = {"A", "B", "C", "CD", "D", "E", "EF", "F", "FG", "G", "H", "JS", "J", "K",
                       "M", "N", "P", "R", "S", "T", "U"}},
            {.kind = ControlKind::Combo, .name = "Combo2",
             .left = 2880, .top = 1560, .width = 2400, .height = 390, .container = "Frame1",
             .items = {"a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h", "js", "j", "k",
                       "m", "n", "p", "r", "s", "t", "u", "v", "x", "y", "z", "za", "zb", "zc"}},
            {.kind = ControlKind::Label, .name = "Label2", .caption = QStringLiteral("公差等级:"),
             .left = 240, .top = 2220, .width = 2520, .height = 300, .container = "Frame1"},
            {.kind = ControlKind::Combo, .name = "Combo1",
             .left = 2880, .top = 2160, .width = 2400, .height = 390, .container = "Frame1",
             .items = {"IT01", "IT0", "IT1", "IT2", "IT3", "IT4", "IT5", "IT6", "IT7", "IT8", "IT9",
                       "IT10", "IT11", "IT12", "IT13", "IT14", "IT15", "IT16", "IT17", "IT18"}},
            {.kind = ControlKind::TextBox, .name = "Text5",
             .left = 5760, .top = 240, .width = 3840, .height = 3120, .backColor = kLightBlue,
             .multiLine = true, .vScroll = true},
            {.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("计算结果"),
             .left = 120, .top = 3480, .width = 9480, .height = 1320, .font = kFrameFont},
            {.kind = ControlKind::Label, .name = "Label4", .caption = QStringLiteral("轴的基本偏差为："),
             .left = 240, .top = 540, .width = 2280, .height = 300, .container = "Frame2"},
            {.kind = ControlKind::TextBox, .name = "Text2",
             .left = 2640, .top = 480, .width = 2640, .height = 390, .container = "Frame2"},
            {.kind = ControlKind::TextBox, .name = "Text3",
             .left = 5760, .top = 300, .width = 3480, .height = 390, .container = "Frame2"},
            {.kind = ControlKind::TextBox, .name = "Text4",
             .left = 5760, .top = 780, .width = 3480, .height = 390, .container = "Frame2"},
            {.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
             .left = 2400, .top = 4920, .width = 1800, .height = 495, .font = kButtonFont},
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 5520, .top = 4920, .width = 1800, .height = 495, .font = kButtonFont},
        };
        return s;
    }();
    return design;
}

// Binds the members to the controls named in spec, then wires the four click handlers; the letter
// and grade lists get no handlers, as they are read only when calculating.
void vykckjbbc::bindControls() {
    BIND_CONTROLS(Frame1, Frame2, Option1, Option2, Label1, Label2, Label3, Label4, Text1, Combo1, Combo2,
                  Combo3, Text5, Text2, Text3, Text4, Command1, Command2);
    onClick(Option1, [this] { Option1_Click(); });
    onClick(Option2, [this] { Option2_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

void vykckjbbc::Form_Load() {
    // The shaft zone list matches Combo2, which is the list brought on top.
    Text5->setPlainText(shaftZoneList());
    // Until shaft or hole is chosen both lists show, the shaft list on top.
    Combo2->raise();
}

// Switches the window to shaft mode. The checked state of Option1 is what Command1_Click reads
// later, not the visible list.
void vykckjbbc::Option1_Click() {
    Label1->setText(kShaftSizeCaption);
    Label4->setText(QStringLiteral("轴的基本偏差为:"));
    Combo2->setVisible(true);
    Combo3->setVisible(false);
    Text5->setPlainText(shaftZoneList());
}

// Mirror of Option1_Click for holes; the hidden shaft list keeps its current text for a later
// switch back.
void vykckjbbc::Option2_Click() {
    Label1->setText(kHoleSizeCaption);
    Label4->setText(QStringLiteral("孔的基本偏差为:"));
    Combo3->setVisible(true);
    Combo2->setVisible(false);
    Text5->setPlainText(holeZoneList());
}

// A stop returns before the writes below, so Text2, Text3 and Text4 keep whatever the previous
// successful calculation put there. Label4 is not set here; it keeps the text of the last option
// click.
void vykckjbbc::Command1_Click() {
    fits::DeviationInput in;
    in.window = fits::DeviationWindow::ShaftHole;
    // The chosen option decides again which list shows and which one is read.
    if (Option2->isChecked()) {
        Label1->setText(kHoleSizeCaption);
        Combo3->setVisible(true);
        Combo2->setVisible(false);
        in.kind = fits::ZoneKind::Hole;
        in.letterListText = Combo3->currentText();
    } else if (Option1->isChecked()) {
        Label1->setText(kShaftSizeCaption);
        Combo2->setVisible(true);
        Combo3->setVisible(false);
        in.kind = fits::ZoneKind::Shaft;
        in.letterListText = Combo2->currentText();
    }
    // With neither option checked, kind stays None and the letter text stays empty;
    // calculateDeviation answers that with the ChooseShaftOrHole stop.
    in.sizeText = Text1->text();
    in.gradeListText = Combo1->currentText();

    const fits::DeviationResult r = fits::calculateDeviation(in);
    if (!fits::showDeviationBoxes(r)) return;
    // Only the formatted texts are written; the numeric upperDeviation and lowerDeviation of the
    // result are not used by this window.
    Text2->setText(r.designation);
    Text3->setText(r.upperText);
    Text4->setText(r.lowerText);
}

// Closes the window through the Form's Unload.
void vykckjbbc::Command2_Click() { Unload(); }
