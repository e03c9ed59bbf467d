/*
 * General tolerance window: a fixed layout with the size field, a letter list of H, h and JS, a
 * grade list of IT12 to IT18, and a usage note shown in Text5 when the window loads. The calculate
 * button passes these texts to calculateDeviation as the GeneralTolerance window, which needs no
 * shaft or hole choice. It writes the three result boxes only when showDeviationBoxes lets it.
 * Unlike the shaft and hole window, nothing here changes captions or lists after loading.
 */
#include "fits/forms/vykjxbc.h"

#include "fits/deviation.h"
#include "fits/forms/deviation_boxes.h"
#include "platform/design.h"
#include "platform/dialogs.h"

using namespace platform;

// Built on the first call and kept from then on; only Form_Load shows it.
const QString& vykjxbc::note() {
    static const QString text = QStringLiteral("说明:                  1、一般孔用H；轴用h；长度用JS（或js）。必要时可不分孔、轴或长度均采用JS（或js）。一般常采用IT14级。          2、基本尺寸小干1mm时，H14至H18、h14至h18和JS14（或js14）至JS18（或js18）均不采用。");
    return text;
}

// Built once and shared by every window of this class. The tab order runs size, grade, letter,
// note, the three result boxes, then the two buttons, so the grade list comes before the letter
// list.
const FormSpec& vykjxbc::spec() const {
    static const FormSpec design = [] {
        FormSpec s = fixedWindow(QStringLiteral("求未注公差尺寸的极限偏差（GB1804-79）"), 9480, 5160);
        s.font = FontSpec{.points = 10.5, .bold = true};
        s.controls = {
            {.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("输入数据"),
             .left = 120, .top = 120, .width = 9240, .height = 2760},
            {.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("请输入尺寸(<=500mm):"),
             .left = 240, .top = 480, .width = 2400, .height = 300, .container = "Frame1"},
            {.kind = ControlKind::TextBox, .name = "Text1",
             .left = 2760, .top = 420, .width = 1800, .height = 375, .container = "Frame1", .tabIndex = 0},
            {.kind = ControlKind::Label, .name = "Label2", .caption = QStringLiteral("基本偏差系列："),
             .left = 240, .top = 1080, .width = 2400, .height = 300, .container = "Frame1"},
            {.kind = ControlKind::Combo, .name = "Combo3",
             .left = 2760, .top = 1020, .width = 1800, .height = 375, .container = "Frame1",
             .items = {"H", "h", QStringLiteral("JS(或js)")}, .tabIndex = 2},
            {.kind = ControlKind::Label, .name = "Label3", .caption = QStringLiteral("公差等级:"),
             .left = 240, .top = 1680, .width = 2400, .height = 300, .container = "Frame1"},
            {.kind = ControlKind::Combo, .name = "Combo1", .caption = QStringLiteral("IT12"),
             .left = 2760, .top = 1620, .width = 1800, .height = 375, .container = "Frame1",
             .items = {"IT12", "IT13", "IT14", "IT15", "IT16", "IT17", "IT18"}, .tabIndex = 1},
            {.kind = ControlKind::TextBox, .name = "Text5",
             .left = 4800, .top = 360, .width = 4200, .height = 2160, .container = "Frame1",
             .multiLine = true, .vScroll = true, .tabIndex = 3},
            {.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("计算结果"),
             .left = 120, .top = 3000, .width = 9240, .height = 1320},
            {.kind = ControlKind::Label, .name = "Label4", .caption = QStringLiteral("尺寸的基本偏差:"),
             .left = 240, .top = 540, .width = 2040, .height = 300, .container = "Frame2"},
            {.kind = ControlKind::TextBox, .name = "Text2",
             .left = 2400, .top = 480, .width = 2400, .height = 375, .container = "Frame2", .tabIndex = 4},
            {.kind = ControlKind::TextBox, .name = "Text3",
             .left = 5280, .top = 300, .width = 2400, .height = 375, .container = "Frame2", .tabIndex = 5},
            {.kind = ControlKind::TextBox, .name = "Text4",
             .left = 5280, .top = 780, .width = 2400, .height = 375, .container = "Frame2", .tabIndex = 6},
            {.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("开始计算"),
             .left = 2400, .top = 4500, .width = 1800, .height = 495, .tabIndex = 7},
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 5160, .top = 4500, .width = 1800, .height = 495, .tabIndex = 8},
        };
        return s;
    }();
    return design;
}

// Binds the controls named in spec and wires only the two buttons.
void vykjxbc::bindControls() {
    BIND_CONTROLS(Frame1, Frame2, Label1, Label2, Label3, Label4, Text1, Combo3, Combo1, Text5, Text2, Text3,
                  Text4, Command1, Command2);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
}

// Fills the note box once; nothing in this window rewrites it afterwards.
void vykjxbc::Form_Load() { Text5->setPlainText(note()); }

// kind is never set and stays None; in this window that is not a stop, since ChooseShaftOrHole
// applies to the shaft and hole window only.
void vykjxbc::Command1_Click() {
    fits::DeviationInput in;
    in.window = fits::DeviationWindow::GeneralTolerance;
    in.letterListText = Combo3->currentText();
    in.sizeText = Text1->text();
    in.gradeListText = Combo1->currentText();

    // On a stop the result boxes keep their earlier contents; the incomplete-data warning alone
    // does not block the writes.
    const fits::DeviationResult r = fits::calculateDeviation(in);
    if (!fits::showDeviationBoxes(r)) return;
    Text2->setText(r.designation);
    Text3->setText(r.upperText);
    Text4->setText(r.lowerText);
}

// Closes the window through the Form's Unload.
void vykjxbc::Command2_Click() { Unload(); }
