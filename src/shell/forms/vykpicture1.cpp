/*
 * Declares the picture window: a fixed dialog kept out of the taskbar, with no minimise or
 * maximise box. Its single image control is bound by name. That control is larger than the client
 * area (10800 x 8100 against 10200 x 8010), so the image is cut off at the right and bottom edges.
 */
#include "shell/forms/vykpicture1.h"

using namespace platform;

const FormSpec& vykpicture1::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("Love");
        s.icon = QStringLiteral(":/pictures/icon_picture.png");
        s.clientWidth = 10200;
        s.clientHeight = 8010;
        s.border = Border::FixedDialog;
        s.minButton = false;
        s.maxButton = false;
        s.showInTaskbar = false;
        s.picture = QStringLiteral(":/pictures/picture.png");
        // The picture is in pixels: the window must not scale around it.
        s.scaleLayout = false;
        s.controls = {
            {.kind = ControlKind::Image, .name = "Image1", .left = 0, .top = 0, .width = 10800,
             .height = 8100, .picture = QStringLiteral(":/pictures/picture.png")},
        };
        return s;
    }();
    return design;
}

void vykpicture1::bindControls() { bind(Image1, "Image1"); }
