/*
 * Defines the calculation centre: a fixed grid of buttons, each opening one calculation window.
 * button() turns a column, a row and a tab number into a ControlSpec, so a button's position comes
 * from its row and its tab order from its number, not from its place in the list. The four buttons
 * whose size, font or row differ are built first, patched, then put into the list. spec() caches
 * the design in a static on the first call. bindControls() first binds the button pointers by
 * name, then connects their clicks. Command19 reuses the main window's calculator path.
 */
#include "shell/Formzljszx.h"

#include "accuracy/forms/vykISO.h"
#include "accuracy/forms/vykclcx1.h"
#include "fits/forms/vykckjbbc.h"
#include "fits/forms/vykjxbc.h"
#include "gearpair/forms/vykcljs.h"
#include "gearpair/forms/vykcljsgb.h"
#include "geometry/forms/Formkxz.h"
#include "geometry/forms/Formxzk.h"
#include "geometry/forms/Formzxk.h"
#include "geometry/forms/vykclch.h"
#include "geometry/forms/vykhczcljs.h"
#include "kernel/forms/vykinva.h"
#include "kernel/forms/vykjdchd.h"
#include "platform/outside.h"
#include "shell/Formzlgc.h"
#include "spline/forms/vykzkxhjjs.h"
#include "thread/forms/vyklwjbcc.h"

using namespace platform;

namespace {
// Two columns of buttons and a bottom row; the tab order follows the numbers.
constexpr int kLeft = 240, kRight = 3600, kTop = 240, kPitch = 600, kWidth = 3015, kHeight = 495;
// The bottom row's top. These buttons are built with row 0 and then get this value, so the row
// passed for them does not matter.
constexpr int kBottom = 5100;

// The top is kTop + row * kPitch. Row 3 gives 240 + 1800 = 2040 twips, and the height of 495
// leaves a 105-twip gap to the next row. Row 7, the lowest grid row, ends at 4440 + 495 = 4935,
// which is 165 twips above kBottom.
ControlSpec button(const char* name, const char* caption, int left, int row, int tab,
                   int width = kWidth) {
    return ControlSpec{.kind = ControlKind::Button, .name = name, .caption = QString::fromUtf8(caption),
                       .left = left, .top = kTop + row * kPitch, .width = width, .height = kHeight,
                       .tabIndex = tab};
}
}  // namespace

const FormSpec& Formzljszx::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("齿轮计算中心");
        // In pixels this is 459 x 381. The bottom row ends at 5100 + 495 = 5595, inside the
        // 5715-twip height.
        s.clientWidth = 6885;
        s.clientHeight = 5715;
        s.border = Border::Sizable;
        s.icon = QStringLiteral(":/pictures/icon_centre.png");
        // The form-wide font, 10.5 pt bold. Only c13 and c5 set their own fonts.
        s.font = FontSpec{.points = 10.5, .bold = true};
        // This is the widest grid button, at 3135 twips, and it is set in 9 pt so that its long
        // caption fits. The leading spaces belong to the caption.
        ControlSpec c13 = button("Command13", "    齿轮各项误差的数值表查询(GB/10095-2001 idt ISO 1328:1997)",
                                 kLeft, 6, 13, 3135);
        c13.font = FontSpec{.points = 9};
        // Bottom row, left to right: c16 spans 240–3375, c19 spans 3600–4815 and c5 spans
        // 5040–6615, all inside the 6885-twip width.
        ControlSpec c16 = button("Command16", "齿轮测绘", kLeft, 0, 16, 3135);
        c16.top = kBottom;
        ControlSpec c19 = button("Command19", "计算器", kRight, 0, 19, 1215);
        c19.top = kBottom;
        ControlSpec c5 = button("Command5", "退出按钮", 5040, 0, 5, 1575);
        c5.top = kBottom;
        c5.font = FontSpec{.face = FontFace::Li, .points = 14.25, .bold = true, .italic = true};
        // The list order is neither the tab order nor the screen order. Each button's row argument
        // and tab argument decide those, so reordering this list changes neither.
        s.controls = {
            button("Command4", "齿轮副计算（GB 10095-88）", kLeft, 0, 4),
            button("Command14", "齿轮副计算(GB10095-2001)", kLeft, 1, 14),
            button("Command1", "已知公法线求齿厚、跨棒距", kLeft, 2, 1),
            button("Command3", "已知跨棒距求公法线、齿厚", kLeft, 3, 3),
            button("Command2", "已知齿厚求公法线、跨棒距", kLeft, 4, 2),
            button("Command9", "齿轮各项误差的数值表查询       （GB 10095-88） ", kLeft, 5, 9),
            c13,
            button("Command7", "求轴、孔的基本偏差", kRight, 0, 7),
            button("Command8", "未注公差的极限偏差查询", kRight, 1, 8),
            button("Command10", "inva 、a 互算查询", kRight, 2, 10),
            button("Command11", "角度转换、及三角函数", kRight, 3, 11),
            button("Command12", "普通螺纹基本尺寸查询", kRight, 4, 12),
            button("Command18", "弧齿锥齿轮副计算", kRight, 5, 18),
            button("Command17", "里主、里被计算", kRight, 6, 17),
            button("Command6", "渐开线花键计算", kRight, 7, 6),
            c16, c19, c5,
        };
        return s;
    }();
    return design;
}

// These names must match the name strings in spec(). There is no Command15 in either place.
void Formzljszx::bindControls() {
    BIND_CONTROLS(Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9,
                  Command10, Command11, Command12, Command13, Command14, Command16, Command17, Command18,
                  Command19);
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(Command9, [this] { Command9_Click(); });
    onClick(Command10, [this] { Command10_Click(); });
    onClick(Command11, [this] { Command11_Click(); });
    onClick(Command12, [this] { Command12_Click(); });
    onClick(Command13, [this] { Command13_Click(); });
    onClick(Command14, [this] { Command14_Click(); });
    onClick(Command16, [this] { Command16_Click(); });
    onClick(Command18, [this] { Command18_Click(); });
    onClick(Command19, [this] { Command19_Click(); });
    // Command17 "里主、里被计算" has no handler.
}

void Formzljszx::Command1_Click() { show<Formxzk>(); }
void Formzljszx::Command2_Click() { show<Formzxk>(); }
void Formzljszx::Command3_Click() { show<Formkxz>(); }
// Command4 opens the GB 10095-88 pair window vykcljs, and Command14 opens the 2001 one, vykcljsgb.
void Formzljszx::Command4_Click() { show<vykcljs>(); }
// Unloads the centre only, not the main window.
void Formzljszx::Command5_Click() { Unload(); }
void Formzljszx::Command6_Click() { show<vykzkxhjjs>(); }
void Formzljszx::Command7_Click() { show<vykckjbbc>(); }
void Formzljszx::Command8_Click() { show<vykjxbc>(); }
void Formzljszx::Command9_Click() { show<vykclcx1>(); }
void Formzljszx::Command10_Click() { show<vykinva>(); }
void Formzljszx::Command11_Click() { show<vykjdchd>(); }
void Formzljszx::Command12_Click() { show<vyklwjbcc>(); }
void Formzljszx::Command13_Click() { show<vykISO>(); }
void Formzljszx::Command14_Click() { show<vykcljsgb>(); }
void Formzljszx::Command16_Click() { show<vykclch>(); }
void Formzljszx::Command18_Click() { show<vykhczcljs>(); }
// This launches the same program as the main menu's 计算器 item, but it leaves Formzlgc::TaskID
// unchanged.
void Formzljszx::Command19_Click() {
    // The task id is kept only while the handler runs.
    const double taskId = startProgram(Formzlgc::kCalculatorPath);
    (void)taskId;
}
