#include "accuracy/forms/vykclcx1.h"

using namespace platform;

const FormSpec& vykclcx1::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）");
        s.clientWidth = 4800;
        s.clientHeight = 1800;
        s.border = Border::FixedSingle;
        s.maxButton = false;
        s.controls = {
            {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"),
             .left = 1800, .top = 1080, .width = 1215, .height = 495,
             .font = FontSpec{.points = 10.5, .bold = true}},
        };
        return s;
    }();
    return design;
}

void vykclcx1::bindControls() {
    bind(Command2, "Command2");
    onClick(Command2, [this] { Command2_Click(); });
}

void vykclcx1::Command2_Click() { Unload(); }
