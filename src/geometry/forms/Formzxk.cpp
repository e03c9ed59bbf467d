#include "geometry/forms/Formzxk.h"

using namespace platform;

const FormSpec& Formzxk::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("已知齿厚求公法线，跨棒距");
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

void Formzxk::bindControls() {
    bind(Command2, "Command2");
    onClick(Command2, [this] { Command2_Click(); });
}

void Formzxk::Command2_Click() { Unload(); }
