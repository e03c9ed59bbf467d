#include "kernel/forms/vykinva.h"

using namespace platform;

const FormSpec& vykinva::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("渐开线inva、a互算查询");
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

void vykinva::bindControls() {
    bind(Command2, "Command2");
    onClick(Command2, [this] { Command2_Click(); });
}

void vykinva::Command2_Click() { Unload(); }
