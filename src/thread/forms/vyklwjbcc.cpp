/*
 * Builds and runs the window that looks up basic metric thread dimensions. spec() describes the
 * controls once, and bindControls() connects the two buttons and the option button to their
 * handlers. Command1_Click reads the diameter from the combo box and passes it to coarseQuery or
 * fineQuery, depending on the option button. Both queries look up the table row for exactly that
 * diameter and change nothing when there is none. coarseQuery fills the five boxes from the coarse
 * table, while fineQuery first asks for a pitch and computes D2, D1 and the tap drill from it.
 * Option1_Click relabels the result frame for fine values.
 */
#include "thread/forms/vyklwjbcc.h"

#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/dialogs.h"
#include "thread/metric.h"

using namespace platform;

namespace {
// Labels, buttons and the option button; frames, the list and the boxes keep
// the window's 宋体 9 pt.
const FontSpec kCaptionFont{.points = 10.5, .bold = true};
}  // namespace

const FormSpec& vyklwjbcc::spec() const {
    // The lambda runs only on the first call, and every later call returns the same FormSpec, so
    // the combo items are read from diameterList() just once.
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("普通螺纹基本尺寸查询");
        s.clientWidth = 5640;
        s.clientHeight = 3540;
        QStringList diameters;
        // The items are the list texts in table order, so the chosen text begins with the number
        // that nominalDiameter reads back: "14 (第二系列)" gives 14.
        for (const thread::ListItem& item : thread::diameterList()) diameters << QString::fromUtf8(item.text);
        // The tab order puts the five result boxes first (0 to 4), then 查询 and OK (5, 6), then the
        // diameter list and the option button (7, 8).
        s.controls = {
            {.kind = ControlKind::Frame, .name = "Frame1", .caption = QStringLiteral("输入基本参数"),
             .left = 240, .top = 120, .width = 5055, .height = 855},
            {.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("螺纹公称直径D："),
             .left = 120, .top = 360, .width = 1935, .height = 255, .container = "Frame1", .font = kCaptionFont},
            {.kind = ControlKind::Combo, .name = "Combo1",
             .left = 1920, .top = 360, .width = 1575, .height = 300, .container = "Frame1",
             .items = diameters, .tabIndex = 7},
            {.kind = ControlKind::Option, .name = "Option1", .caption = QStringLiteral("细牙查询"),
             .left = 3600, .top = 360, .width = 1215, .height = 255, .container = "Frame1", .font = kCaptionFont,
             .backColor = 0x00C0C0FFu, .foreColor = 0x00000000u, .tabIndex = 8},
            {.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("查询"),
             .left = 840, .top = 1200, .width = 1575, .height = 375, .font = kCaptionFont, .tabIndex = 5},
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 3120, .top = 1200, .width = 1575, .height = 375, .font = kCaptionFont, .tabIndex = 6},
            {.kind = ControlKind::Frame, .name = "Frame2", .caption = QStringLiteral("输出结果"),
             .left = 120, .top = 1800, .width = 5295, .height = 1575},
            {.kind = ControlKind::Label, .name = "Label2", .caption = QStringLiteral("粗牙："),
             .left = 240, .top = 360, .width = 735, .height = 255, .container = "Frame2", .font = kCaptionFont},
            {.kind = ControlKind::TextBox, .name = "Text2",
             .left = 840, .top = 360, .width = 1695, .height = 270, .container = "Frame2", .tabIndex = 0},
            {.kind = ControlKind::Label, .name = "Label3", .caption = QStringLiteral("细牙："),
             .left = 240, .top = 720, .width = 735, .height = 255, .container = "Frame2", .font = kCaptionFont},
            {.kind = ControlKind::TextBox, .name = "Text3",
             .left = 840, .top = 720, .width = 1695, .height = 270, .container = "Frame2", .tabIndex = 1},
            {.kind = ControlKind::Label, .name = "Label4", .caption = QStringLiteral("粗牙中径："),
             .left = 2640, .top = 720, .width = 1215, .height = 255, .container = "Frame2", .font = kCaptionFont},
            {.kind = ControlKind::TextBox, .name = "Text4",
             .left = 3720, .top = 720, .width = 1455, .height = 270, .container = "Frame2", .tabIndex = 2},
            {.kind = ControlKind::Label, .name = "Label5", .caption = QStringLiteral("粗牙小径："),
             .left = 2640, .top = 1080, .width = 1215, .height = 255, .container = "Frame2", .font = kCaptionFont},
            {.kind = ControlKind::TextBox, .name = "Text5",
             .left = 3720, .top = 1080, .width = 1455, .height = 270, .container = "Frame2", .tabIndex = 3},
            {.kind = ControlKind::Label, .name = "Label6", .caption = QStringLiteral("钻径："),
             .left = 240, .top = 1080, .width = 735, .height = 255, .container = "Frame2", .font = kCaptionFont},
            {.kind = ControlKind::TextBox, .name = "Text6",
             .left = 840, .top = 1080, .width = 1695, .height = 270, .container = "Frame2", .tabIndex = 4},
        };
        return s;
    }();
    return design;
}

void vyklwjbcc::bindControls() {
    // The names listed here are the .name fields given in spec().
    BIND_CONTROLS(Frame1, Frame2, Label1, Label2, Label3, Label4, Label5, Label6, Combo1, Option1, Text2,
                  Text3, Text4, Text5, Text6, Command1, Command2);
    // Only the two buttons and the option button have handlers, so changing the diameter in the
    // list shows nothing until 查询 is pressed.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Option1, [this] { Option1_Click(); });
}

void vyklwjbcc::Command1_Click() {
    // Reads only the first three characters of the list text, so the series mark after the number
    // is never parsed.
    const double d = thread::nominalDiameter(Combo1->currentText());
    // No diameter is 0; after the warning neither table has a row for it.
    if (d == 0) warnIncompleteData();
    // Nothing in this window clears the option button, so once fine mode is on, every later query
    // is a fine one.
    if (Option1->isChecked())
        fineQuery(d);
    else
        coarseQuery(d);
}

void vyklwjbcc::coarseQuery(double d) {
    // The lookup needs an exact match on d, so a diameter that is not one of the 28 list values
    // leaves every box as it was.
    const thread::CoarseRow* row = thread::coarseRow(d);
    if (!row) return;
    Text2->setText(QString::fromUtf8(row->pitchText));
    Text3->setText(QString::fromUtf8(row->fineSeries));
    // D2 and D1 use the coarse pitch of the row. For M10 with P 1.5 they are 9.02575 and 8.37625
    // before numText formats them.
    Text4->setText(kernel::numText(thread::pitchDiameter(d, row->pitch)));
    Text5->setText(kernel::numText(thread::minorDiameter(d, row->pitch)));
    // The tap drill is taken from the table and is not computed, because some rows differ from D -
    // P.
    Text6->setText(kernel::numText(row->tapDrill));
}

void vyklwjbcc::fineQuery(double d) {
    const thread::FineRow* row = thread::fineRow(d);
    // Without a row there is nothing to offer, so no prompt is shown.
    if (!row) return;
    // The offered series is no number: the answer is checked before any box
    // changes, so that Cancel or a series leaves every box as it was.
    const std::optional<NumberAnswer> answer =
        askNumberWithText(QStringLiteral("请输入细牙螺距："), QStringLiteral("输入细牙螺距"),
                          thread::offeredPitchText(*row), 4000);
    if (!answer) return;
    // Only the numeric value enters the formulas; the typed text itself goes into Text3.
    const double pitch = answer->value;
    // This path never writes Text2, so hiding it keeps the pitch from an earlier coarse query out
    // of view.
    Text2->setVisible(false);
    // Shows the pitch as the user typed it, not reformatted.
    Text3->setText(answer->text);
    // A pitch near the end of the number range takes the minor diameter beyond it.
    runCalculation([&] {
        // For M12 with pitch 1.5: D2 = 12 - 0.6495 × 1.5 = 11.02575.
        Text4->setText(kernel::numText(kernel::finiteOrFault(thread::pitchDiameter(d, pitch))));
        Text5->setText(kernel::numText(kernel::finiteOrFault(thread::minorDiameter(d, pitch))));
        // For M12, FineDrill::DiameterLessPitch gives 12 - 1.5 = 10.5.
        Text6->setText(kernel::numText(kernel::finiteOrFault(thread::fineTapDrill(*row, pitch))));
    });
}

void vyklwjbcc::Option1_Click() {
    // Hides the coarse pitch row and renames D2 and D1 as fine values. Nothing in this window
    // restores them, which matches the one-way fine mode.
    Label2->setVisible(false);
    Text2->setVisible(false);
    Label4->setText(QStringLiteral("细牙中径："));
    Label5->setText(QStringLiteral("细牙小径："));
}

// Closes the window; no values are kept.
void vyklwjbcc::Command2_Click() { Unload(); }
