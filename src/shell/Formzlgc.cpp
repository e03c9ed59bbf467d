/*
 * Defines the main window's design and what each of its menu items does. spec() builds the
 * window's FormSpec once: size, background picture, icon and a nested menu tree whose item names
 * are the keys that bindControls() later hands to onMenu. Each handler does one of a few things:
 * calls show<T>() for another window class, prints this window, unloads it, or passes one of the
 * fixed program paths to startOutside(). startOutside() is the only writer of TaskID, so the
 * member holds the id returned for the most recent launch from this menu.
 */
#include "shell/Formzlgc.h"

#include "accuracy/forms/vykISO.h"
#include "accuracy/forms/vykclcx1.h"
#include "fits/forms/vykckjbbc.h"
#include "fits/forms/vykjxbc.h"
#include "gearpair/forms/vykcljsgb.h"
#include "geometry/forms/Formkxz.h"
#include "geometry/forms/Formxzk.h"
#include "geometry/forms/Formzxk.h"
#include "geometry/forms/vykclch.h"
#include "geometry/forms/vykhczcljs.h"
#include "geometry/forms/vykjs.h"
#include "kernel/forms/vykinva.h"
#include "kernel/forms/vykjdchd.h"
#include "platform/outside.h"
#include "shell/Formzljszx.h"
#include "shell/forms/Form1.h"
#include "shell/forms/frmSplash.h"
#include "shell/forms/frmmain.h"
#include "shell/forms/vykpicture1.h"
#include "spline/forms/vykzkxhjjs.h"
#include "thread/forms/vyklwjbcc.h"

using namespace platform;

// These paths go to startProgram unchanged. Formzljszx's calculator button also reads
// kCalculatorPath, so editing that constant changes both places.
const QString Formzlgc::kNotepadPath = QStringLiteral("C:\\WINNT\\system32\\notepad.exe");
const QString Formzlgc::kTileGamePath = QStringLiteral("C:\\Program Files\\连连看３精装版\\Kawai.EXE");
const QString Formzlgc::kMessengerPath = QStringLiteral("C:\\Program Files\\Tencent\\qq\\QQ.exe");
const QString Formzlgc::kMinesweeperPath = QStringLiteral("C:\\WINNT\\system32\\winmine.exe");
const QString Formzlgc::kCuttingDataPath = QStringLiteral("D:\\切削估算\\QXGS.exe");
const QString Formzlgc::kCalculatorPath = QStringLiteral("C:\\WINNT\\system32\\calc.exe");

// The immediately invoked lambda fills a function-local static on the first call. Every later call
// returns a reference to that same object, so callers must not expect a fresh copy.
const FormSpec& Formzlgc::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("☆禾木坊9.5版☆☆计算、测绘、校核☆☆");
        // Twips: at 15 per pixel, 10380 x 6810 is a 692 x 454 pixel client area, and 1935, 2355
        // put it 129, 157 pixels from the screen's corner.
        s.clientWidth = 10380;
        s.clientHeight = 6810;
        s.clientLeft = 1935;
        s.clientTop = 2355;
        s.border = Border::Sizable;
        s.minButton = true;
        s.maxButton = false;
        s.picture = QStringLiteral(":/pictures/background.jpg");
        s.icon = QStringLiteral(":/pictures/icon_main.png");
        // The picture is drawn pixel for pixel; the window keeps its exact size.
        s.scaleLayout = false;
        // Builds a leaf entry with an empty item list. Its name must equal the string given to
        // onMenu in bindControls() or the item has no handler. The captions are UTF-8 narrow
        // literals, hence fromUtf8.
        auto item = [](const char* name, const char* caption) {
            return MenuSpec{.name = name, .caption = QString::fromUtf8(caption), .items = {}};
        };
        // Entries with items become drop-downs and the nested "yx" becomes a submenu inside 文件.
        // ZKXHJJS is the one top-level entry built by item() with no items, so it is a leaf on the
        // bar itself.
        s.menu = {
            {.name = "WJ", .caption = QStringLiteral("文件"), .items = {
                item("DK", "打开"), item("DY", "打印"), item("YL", "月历"), item("KB", "关闭"),
                item("jsb", "记事本"),
                {.name = "yx", .caption = QStringLiteral("游戏"), .items = {
                    item("llk", "连连看"), item("TXQQ", "腾讯QQ"), item("vykwzq", "汀禾五子棋"),
                    item("SL", "扫雷"), item("vykolsfk", "俄罗斯方块")}},
            }},
            {.name = "BJ", .caption = QStringLiteral("编辑"), .items = {item("FZ", "复制"), item("ZT", "粘帖")}},
            {.name = "ST", .caption = QStringLiteral("视图"), .items = {
                item("FD", "放大"), item("SX", "缩小"), item("DF", "动画"), item("LLTX", "靓女图像"),
                item("TVHYXT", "太阳系行星、卫星、慧星运行图")}},
            {.name = "vykcljs", .caption = QStringLiteral("齿轮计算"), .items = {
                item("GB10095", "齿轮副计算(GB/T 10095-2001)"),
                item("CLFJS88", "齿轮副计算(GB/T 10095-88)"),
                item("WCK", "已知公法线求齿厚、跨棒距"),
                item("KCW", "已知跨棒距求公法线、齿厚"),
                item("CWK", "已知齿厚求公法线、跨棒距"),
                item("CLCSCX", "齿轮各项误差的数值表查询(GB 10095)"),
                item("ISSO", "齿轮各项误差的数值表查询(ISO 1328)"),
                item("ljlbjs", "里主、里被计算"),
                item("cljhjs", "齿轮几何计算"),
                item("zcljs", "锥齿轮几何计算")}},
            item("ZKXHJJS", "渐开线花键计算"),
            {.name = "CLCH", .caption = QStringLiteral("齿轮测绘"), .items = {
                item("ZKXCLCHCS", "渐开线齿轮测绘（测试版）")}},
            {.name = "QT", .caption = QStringLiteral("其它"), .items = {
                item("CKJBBC", "求轴、孔的基本偏差"),
                item("HZGCJX", "未注公差的极限偏差查询"),
                item("inva", "inva 、a 互算查询"),
                item("DWS", "角度转换、及三角函数"),
                item("QXGS", "切削估算"),
                item("PTLWCX", "普通螺纹基本尺寸查询"),
                item("jsq", "计算器")}},
            {.name = "BZ", .caption = QStringLiteral("帮助"), .items = {item("VYKCLGC", "关于Vyk禾木坊")}},
        };
        return s;
    }();
    return design;
}

// The leaves left out here are vykolsfk, FZ, ZT, FD, SX, DF, TVHYXT, CLFJS88 and ljlbjs.
void Formzlgc::bindControls() {
    // Items without an entry here have no handler: choosing them closes the menu
    // and nothing else happens.
    onMenu("DK", [this] { DK_Click(); });
    onMenu("DY", [this] { DY_Click(); });
    onMenu("YL", [this] { YL_Click(); });
    onMenu("KB", [this] { KB_Click(); });
    onMenu("jsb", [this] { jsb_Click(); });
    onMenu("llk", [this] { llk_Click(); });
    onMenu("TXQQ", [this] { TXQQ_Click(); });
    onMenu("vykwzq", [this] { vykwzq_Click(); });
    onMenu("SL", [this] { SL_Click(); });
    onMenu("LLTX", [this] { LLTX_Click(); });
    onMenu("GB10095", [this] { GB10095_Click(); });
    onMenu("WCK", [this] { WCK_Click(); });
    onMenu("KCW", [this] { KCW_Click(); });
    onMenu("CWK", [this] { CWK_Click(); });
    onMenu("CLCSCX", [this] { CLCSCX_Click(); });
    onMenu("ISSO", [this] { ISSO_Click(); });
    onMenu("cljhjs", [this] { cljhjs_Click(); });
    onMenu("zcljs", [this] { zcljs_Click(); });
    onMenu("ZKXHJJS", [this] { ZKXHJJS_Click(); });
    onMenu("ZKXCLCHCS", [this] { ZKXCLCHCS_Click(); });
    onMenu("CKJBBC", [this] { CKJBBC_Click(); });
    onMenu("HZGCJX", [this] { HZGCJX_Click(); });
    onMenu("inva", [this] { inva_Click(); });
    onMenu("DWS", [this] { DWS_Click(); });
    onMenu("QXGS", [this] { QXGS_Click(); });
    onMenu("PTLWCX", [this] { PTLWCX_Click(); });
    onMenu("jsq", [this] { jsq_Click(); });
    onMenu("VYKCLGC", [this] { VYKCLGC_Click(); });
}

// The id startProgram returns is converted to float and overwrites the previous value, so only the
// latest launch is kept.
void Formzlgc::startOutside(const QString& path) {
    TaskID = static_cast<float>(startProgram(path));
}

// Opens the calculation centre, whose buttons reach most of the same windows as the 齿轮计算 and 其它
// menus.
void Formzlgc::DK_Click() { show<Formzljszx>(); }
// Prints the top-level widget returned by window(), not a single control.
void Formzlgc::DY_Click() { printWindow(window()); }
void Formzlgc::YL_Click() { show<Form1>(); }
// Unloads only this window. Windows already opened from its menu are not touched here.
void Formzlgc::KB_Click() { Unload(); }
void Formzlgc::jsb_Click() { startOutside(kNotepadPath); }
void Formzlgc::llk_Click() { startOutside(kTileGamePath); }
void Formzlgc::TXQQ_Click() { startOutside(kMessengerPath); }
// The 游戏 submenu mixes outside programs with frmmain, a window of this program.
void Formzlgc::vykwzq_Click() { show<frmmain>(); }
void Formzlgc::SL_Click() { startOutside(kMinesweeperPath); }
void Formzlgc::LLTX_Click() { show<vykpicture1>(); }
void Formzlgc::GB10095_Click() { show<vykcljsgb>(); }
// WCK, KCW and CWK open the same windows as Formzljszx's Command1, Command3 and Command2 in that
// order.
void Formzlgc::WCK_Click() { show<Formxzk>(); }
void Formzlgc::KCW_Click() { show<Formkxz>(); }
void Formzlgc::CWK_Click() { show<Formzxk>(); }
void Formzlgc::CLCSCX_Click() { show<vykclcx1>(); }
void Formzlgc::ISSO_Click() { show<vykISO>(); }
// vykjs is reachable only from this menu; the calculation centre has no button for it.
void Formzlgc::cljhjs_Click() { show<vykjs>(); }
// Same window as the calculation centre's Command18.
void Formzlgc::zcljs_Click() { show<vykhczcljs>(); }
void Formzlgc::ZKXHJJS_Click() { show<vykzkxhjjs>(); }
void Formzlgc::ZKXCLCHCS_Click() { show<vykclch>(); }
void Formzlgc::CKJBBC_Click() { show<vykckjbbc>(); }
void Formzlgc::HZGCJX_Click() { show<vykjxbc>(); }
void Formzlgc::inva_Click() { show<vykinva>(); }
void Formzlgc::DWS_Click() { show<vykjdchd>(); }
// QXGS and jsq launch outside programs, although they sit among the built-in query windows of the
// 其它 menu.
void Formzlgc::QXGS_Click() { startOutside(kCuttingDataPath); }
void Formzlgc::PTLWCX_Click() { show<vyklwjbcc>(); }
void Formzlgc::jsq_Click() { startOutside(kCalculatorPath); }
// The 帮助 item shows the About box; frmSplash unloads itself on its button or on a typed key.
void Formzlgc::VYKCLGC_Click() { show<frmSplash>(); }
