// The main window's menu tree and the calculation centre.
#include "form_test.h"
#include "platform/form.h"
#include "platform/vbunits.h"
#include "shell/Formzljszx.h"
#include "shell/Formzlgc.h"
#include "shell/formcatalog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

using namespace platform;
using namespace testing_support;

namespace {

// Fixture built on WindowTest for the main window, so each test begins with Formzlgc shown and
// reachable through main; choose and loadedWindows give the menu-driven tests a single way to act
// and to read what opened.
class Shell : public WindowTest<Formzlgc> {
protected:
    void choose(const char* item) {
        // Items are looked up by object name, not caption; an unknown name fails the assertion,
        // which returns from choose before anything is triggered.
        QAction* action = main->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        // trigger emits the action's signal synchronously, so the item's handler has run and its
        // window or program has started before choose returns.
        action->trigger();
    }
    // Class names of the windows that are loaded, the main window aside.
    static QStringList loadedWindows() {
        // Only loaded forms count: an unloaded form whose instance survives is still in
        // liveInstances but stays out of the list.
        QStringList out;
        for (Form* f : liveInstances())
            if (f->isLoaded()) out << QString::fromLatin1(f->metaObject()->className());
        // Removing the main window's name lets tests compare against just the windows an item
        // opened, whether or not the main window is still loaded.
        out.removeAll(QStringLiteral("Formzlgc"));
        // Sorting makes comparisons independent of creation order, so an expected list with two or
        // more names must also be sorted, as CentreButtons does.
        out.sort();
        return out;
    }
    // Starts as the fixture's window; tests that release every form show the main window again and
    // must reassign this, since the old pointer no longer names it.
    Formzlgc* main = w;  // the window the fixture shows; tests that release it show it again
};

}  // namespace

TEST_F(Shell, MainWindowDesign) {
    QWidget* w = main->window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("☆禾木坊9.5版☆☆计算、测绘、校核☆☆"));
    EXPECT_EQ(main->client()->size(), QSize(692, 454));
    // The client area, below the menu bar, has its corner at the design position.
    EXPECT_EQ(main->client()->mapToGlobal(QPoint(0, 0)), QPoint(129, 157));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The picture is read from the form's spec at its own size, 730 by 457, which is larger than
    // the 692 by 454 client area.
    EXPECT_EQ(QPixmap(main->spec().picture).size(), QSize(730, 457));
    EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(Shell, MenuTree) {
    // The bar from left to right, and each header's items in menu order.
    QMenuBar* bar = main->window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList barItems;
    // Each entry joins object name and caption as "name=text", so one list comparison checks
    // names, captions and bar order together.
    for (QAction* a : bar->actions()) barItems << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(barItems, (QStringList{"WJ=文件", "BJ=编辑", "ST=视图", "vykcljs=齿轮计算", "ZKXHJJS=渐开线花键计算",
                                     "CLCH=齿轮测绘", "QT=其它", "BZ=帮助"}));
    // Returns an empty list when no QMenu has that object name, so a missing header fails the
    // comparison instead of dereferencing null.
    const auto items = [&](const char* header) {
        QStringList out;
        auto* menu = main->window()->findChild<QMenu*>(QString::fromLatin1(header));
        if (!menu) return out;
        for (QAction* a : menu->actions()) out << a->objectName() + QLatin1Char('=') + a->text();
        return out;
    };
    // The game submenu yx is the last entry under WJ, and its own items are listed by its own
    // name.
    EXPECT_EQ(items("WJ"), (QStringList{"DK=打开", "DY=打印", "YL=月历", "KB=关闭", "jsb=记事本", "yx=游戏"}));
    EXPECT_EQ(items("yx"), (QStringList{"llk=连连看", "TXQQ=腾讯QQ", "vykwzq=汀禾五子棋", "SL=扫雷", "vykolsfk=俄罗斯方块"}));
    EXPECT_EQ(items("BJ"), (QStringList{"FZ=复制", "ZT=粘帖"}));
    EXPECT_EQ(items("ST"), (QStringList{"FD=放大", "SX=缩小", "DF=动画", "LLTX=靓女图像",
                                        "TVHYXT=太阳系行星、卫星、慧星运行图"}));
    EXPECT_EQ(items("vykcljs"),
              (QStringList{"GB10095=齿轮副计算(GB/T 10095-2001)", "CLFJS88=齿轮副计算(GB/T 10095-88)",
                           "WCK=已知公法线求齿厚、跨棒距", "KCW=已知跨棒距求公法线、齿厚", "CWK=已知齿厚求公法线、跨棒距",
                           "CLCSCX=齿轮各项误差的数值表查询(GB 10095)", "ISSO=齿轮各项误差的数值表查询(ISO 1328)",
                           "ljlbjs=里主、里被计算", "cljhjs=齿轮几何计算", "zcljs=锥齿轮几何计算"}));
    EXPECT_EQ(items("CLCH"), (QStringList{"ZKXCLCHCS=渐开线齿轮测绘（测试版）"}));
    EXPECT_EQ(items("QT"), (QStringList{"CKJBBC=求轴、孔的基本偏差", "HZGCJX=未注公差的极限偏差查询", "inva=inva 、a 互算查询",
                                        "DWS=角度转换、及三角函数", "QXGS=切削估算", "PTLWCX=普通螺纹基本尺寸查询",
                                        "jsq=计算器"}));
    EXPECT_EQ(items("BZ"), (QStringList{"VYKCLGC=关于Vyk禾木坊"}));
}

TEST_F(Shell, ShowItemsOpenTheirWindows) {
    const std::pair<const char*, const char*> cases[] = {
        {"DK", "Formzljszx"},   {"YL", "Form1"},        {"vykwzq", "frmmain"},   {"LLTX", "vykpicture1"},
        {"GB10095", "vykcljsgb"}, {"WCK", "Formxzk"},   {"KCW", "Formkxz"},      {"CWK", "Formzxk"},
        {"CLCSCX", "vykclcx1"}, {"ISSO", "vykISO"},     {"cljhjs", "vykjs"},     {"zcljs", "vykhczcljs"},
        {"ZKXHJJS", "vykzkxhjjs"}, {"ZKXCLCHCS", "vykclch"}, {"CKJBBC", "vykckjbbc"}, {"HZGCJX", "vykjxbc"},
        {"inva", "vykinva"},    {"DWS", "vykjdchd"},    {"PTLWCX", "vyklwjbcc"}, {"VYKCLGC", "frmSplash"},
    };
    // Each case must load exactly one window; releasing everything afterwards keeps one case's
    // window from showing up in the next case's list.
    for (const auto& [item, window] : cases) {
        choose(item);
        EXPECT_EQ(loadedWindows(), QStringList{QString::fromLatin1(window)}) << item;
        releaseAll();
        show<Formzlgc>();
        // The main window comes back as the form that existing returns after releaseAll, so main
        // is refreshed before the next choose uses it.
        main = existing<Formzlgc>();
    }
    EXPECT_TRUE(dialogs.transcript.empty());
}

// Each of these items must leave no trace at all: no window, no dialog, no started program and no
// print.
TEST_F(Shell, NineItemsDoNothing) {
    for (const char* item : {"vykolsfk", "FZ", "ZT", "FD", "SX", "DF", "TVHYXT", "CLFJS88", "ljlbjs"}) {
        choose(item);
        EXPECT_TRUE(loadedWindows().isEmpty()) << item;
    }
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(printer.printed, 0);
}

TEST_F(Shell, OutsidePrograms) {
    const std::pair<const char*, const char*> cases[] = {
        {"jsb", "C:\\WINNT\\system32\\notepad.exe"},
        {"llk", "C:\\Program Files\\连连看３精装版\\Kawai.EXE"},
        {"TXQQ", "C:\\Program Files\\Tencent\\qq\\QQ.exe"},
        {"SL", "C:\\WINNT\\system32\\winmine.exe"},
        {"jsq", "C:\\WINNT\\system32\\calc.exe"},
    };
    // TaskID follows the count of started programs: after the first start it is 1001, after the
    // fifth 1005; it is stored as float, so the expectation is converted.
    for (const auto& [item, path] : cases) {
        choose(item);
        EXPECT_EQ(launcher.started.back(), QString::fromUtf8(path)) << item;
        EXPECT_EQ(main->TaskID, static_cast<float>(1000 + launcher.started.size()));
    }
    choose("QXGS");
    // Only the drive prefix of this program's path is checked.
    EXPECT_TRUE(launcher.started.back().startsWith(QStringLiteral("D:\\")));
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Shell, CalculatorTwiceKeepsTheSecondTaskId) {
    choose("jsq");
    choose("jsq");
    EXPECT_EQ(launcher.started.size(), 2u);
    // The second start overwrites the id: two starts give 1002, not the first start's 1001.
    EXPECT_EQ(main->TaskID, 1002.0f);
}

TEST_F(Shell, AFailedStartIsReportedAndTheProgramGoesOn) {
    // The fake launcher now reports failure for every start until reset.
    launcher.succeed = false;
    choose("jsb");
    // The transcript must hold a beep followed by the message box with its title and exclamation
    // icon, in that order and nothing else.
    const std::vector<Box> expected = {
        beep(), message(QStringLiteral("无法启动程序：C:\\WINNT\\system32\\notepad.exe"), QStringLiteral("请注意"),
                        Icon::Exclamation)};
    EXPECT_EQ(dialogs.transcript, expected);
    // After the failure the main window stays loaded and its next menu item still opens its
    // window.
    EXPECT_TRUE(main->isLoaded());
    choose("DK");
    EXPECT_TRUE(existing<Formzljszx>()->isLoaded());
}

TEST_F(Shell, PrintingTheMainWindow) {
    choose("DY");
    // printer.printed counts the prints, so one choice gives 1 and no dialog.
    EXPECT_EQ(printer.printed, 1);
    EXPECT_TRUE(dialogs.transcript.empty());
    printer.succeed = false;
    choose("DY");
    // Only one message box is expected for the failed print; its title and icon are checked, not
    // its text.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("请注意"));
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Exclamation);
    EXPECT_TRUE(main->isLoaded());
}

TEST_F(Shell, SplineItemSitsOnTheBarAndActsOnOneClick) {
    QMenuBar* bar = main->window()->findChild<QMenuBar*>();
    QAction* item = main->menuItem(QStringLiteral("ZKXHJJS"));
    ASSERT_NE(item, nullptr);
    // This item is a plain bar action without a submenu, yet triggering it opens its window
    // directly.
    EXPECT_EQ(item->menu(), nullptr);
    EXPECT_TRUE(bar->actions().contains(item));
    item->trigger();
    EXPECT_EQ(loadedWindows(), QStringList{QStringLiteral("vykzkxhjjs")});
}

TEST_F(Shell, CloseLeavesTheCentreWorkingAndTheProgramEndsWithTheLastWindow) {
    choose("DK");
    // Unloading the main window while the centre is open must not count as the last window
    // closing.
    choose("KB");
    EXPECT_FALSE(main->isLoaded());
    EXPECT_EQ(lastWindowClosedCount, 0);
    Formzljszx* centre = existing<Formzljszx>();
    ASSERT_TRUE(centre->isLoaded());
    click(centre->Command10);
    // The centre stays loaded when one of its buttons opens a window beside it.
    EXPECT_EQ(loadedWindows(), (QStringList{"Formzljszx", "vykinva"}));
    click(centre->Command5);  // 退出按钮 closes only the centre
    EXPECT_EQ(loadedWindows(), QStringList{QStringLiteral("vykinva")});
    EXPECT_EQ(lastWindowClosedCount, 0);
    existing<Formzljszx>();
    for (Form* f : liveInstances())
        if (f->isLoaded()) f->window()->close();
    // Closing every loaded window, in liveInstances order, raises the count to exactly one.
    EXPECT_EQ(lastWindowClosedCount, 1);
}

TEST_F(Shell, CentreButtons) {
    choose("DK");
    Formzljszx* centre = existing<Formzljszx>();
    const std::pair<const char*, const char*> cases[] = {
        {"Command1", "Formxzk"},   {"Command2", "Formzxk"},     {"Command3", "Formkxz"},
        {"Command4", "vykcljs"},   {"Command6", "vykzkxhjjs"},  {"Command7", "vykckjbbc"},
        {"Command8", "vykjxbc"},   {"Command9", "vykclcx1"},    {"Command10", "vykinva"},
        {"Command11", "vykjdchd"}, {"Command12", "vyklwjbcc"},  {"Command13", "vykISO"},
        {"Command14", "vykcljsgb"}, {"Command16", "vykclch"},   {"Command18", "vykhczcljs"},
    };
    for (const auto& [button, window] : cases) {
        click(centre->control(QString::fromLatin1(button)));
        // Built and sorted like loadedWindows, since the centre's name may fall either side of the
        // opened window's name.
        QStringList expected{QStringLiteral("Formzljszx"), QString::fromLatin1(window)};
        expected.sort();
        EXPECT_EQ(loadedWindows(), expected) << button;
        // Unloading every other window except the centre and main leaves the centre alone for the
        // next case.
        for (Form* f : liveInstances())
            if (f != centre && f != main && f->isLoaded()) f->Unload();
    }
    // Command17 opens nothing; Command19 starts only the calculator, since the whole launcher list
    // is compared.
    click(centre->Command17);  // 里主、里被计算: nothing
    EXPECT_EQ(loadedWindows(), QStringList{QStringLiteral("Formzljszx")});
    click(centre->Command19);
    EXPECT_EQ(launcher.started, (std::vector<QString>{QStringLiteral("C:\\WINNT\\system32\\calc.exe")}));
    EXPECT_TRUE(dialogs.transcript.empty());
}

// Every calculation window's "OK" unloads it and keeps its instance; the centre's
// button then shows it again in its design state, with new controls.
TEST_F(Shell, OkUnloadsACalculationWindowAndTheCentreShowsItAfresh) {
    choose("DK");
    Formzljszx* centre = existing<Formzljszx>();
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command6", "Command7",
                               "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
                               "Command14", "Command16", "Command18"}) {
        click(centre->control(QString::fromLatin1(button)));
        Form* window = nullptr;
        // Picks a loaded form other than the centre and the main window; the Unload at the end of
        // each pass leaves at most one such form.
        for (Form* f : liveInstances())
            if (f != centre && f != main && f->isLoaded()) window = f;
        ASSERT_NE(window, nullptr) << button;
        // QPointer clears itself when the widget is destroyed, so it can show whether the OK
        // button outlived the unload.
        QPointer<QWidget> ok = window->control(QStringLiteral("Command2"));
        ASSERT_FALSE(ok.isNull()) << button;
        EXPECT_EQ(textOf(ok), QStringLiteral("OK")) << button;
        click(ok);
        EXPECT_FALSE(window->isLoaded()) << button;
        // Widgets removed with deleteLater are destroyed only when deferred deletes are processed,
        // so the pointer is checked after this.
        flushDeferredDeletes();
        EXPECT_TRUE(ok.isNull()) << button;  // its controls are gone
        const std::vector<Form*> live = liveInstances();
        // The form object itself stays among the live instances after OK, so the centre's next
        // click reuses it.
        EXPECT_NE(std::find(live.begin(), live.end(), window), live.end()) << button;  // the instance stays
        click(centre->control(QString::fromLatin1(button)));
        EXPECT_TRUE(window->isLoaded()) << button;
        // Reloading recreates the controls: Command2 is found again after the first one was
        // destroyed.
        EXPECT_NE(window->control(QStringLiteral("Command2")), nullptr) << button;
        window->Unload();
    }
    // The single gear window, which only the menu opens, follows the same rule.
    choose("cljhjs");
    // The last live instance is taken as the gear window this choice just loaded.
    Form* gear = liveInstances().back();
    click(gear->control(QStringLiteral("Command2")));
    EXPECT_FALSE(gear->isLoaded());
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Shell, CentreDesign) {
    choose("DK");
    Formzljszx* centre = existing<Formzljszx>();
    EXPECT_EQ(centre->window()->windowTitle(), QStringLiteral("齿轮计算中心"));
    EXPECT_EQ(centre->Command9->text(), QStringLiteral("齿轮各项误差的数值表查询       （GB 10095-88） "));
    EXPECT_EQ(centre->Command13->text(),
              QStringLiteral("    齿轮各项误差的数值表查询(GB/10095-2001 idt ISO 1328:1997)"));
    EXPECT_FALSE(centre->Command13->font().bold());
    EXPECT_TRUE(centre->Command5->font().italic());
    // Tab order follows the numbers in the names.
    QWidget* w = centre->Command1;
    QStringList order;
    // Eighteen steps, one per button; Command15 is absent from the form.
    for (int i = 0; i < 18; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (!qobject_cast<QPushButton*>(w)) w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                  "Command7", "Command8", "Command9", "Command10", "Command11", "Command12",
                                  "Command13", "Command14", "Command16", "Command17", "Command18", "Command19"}));
}

// Two columns and a bottom row; each column's buttons share their left edge and
// stand top to bottom in the listed order. Widths and fonts per button.
TEST_F(Shell, CentreColumnsSizesAndFonts) {
    choose("DK");
    Formzljszx* centre = existing<Formzljszx>();
    // The client size is given in twips and converted with the same layoutPixels rule the buttons'
    // widths use.
    EXPECT_EQ(centre->client()->size(), QSize(layoutPixels(6885), layoutPixels(5715)));
    // Maps names to controls; a missing name yields null, which the column loop asserts against.
    const auto column = [&](std::initializer_list<const char*> names) {
        std::vector<QWidget*> out;
        for (const char* n : names) out.push_back(centre->control(QString::fromLatin1(n)));
        return out;
    };
    const std::vector<QWidget*> left = column({"Command4", "Command14", "Command1", "Command3", "Command2",
                                               "Command9", "Command13"});
    const std::vector<QWidget*> right = column({"Command7", "Command8", "Command10", "Command11", "Command12",
                                                "Command18", "Command17", "Command6"});
    const std::vector<QWidget*> bottom = column({"Command16", "Command19", "Command5"});
    for (const auto* col : {&left, &right}) {
        for (size_t i = 0; i < col->size(); ++i) {
            ASSERT_NE((*col)[i], nullptr);
            EXPECT_EQ((*col)[i]->x(), (*col)[0]->x()) << (*col)[i]->objectName().toStdString();
            if (i > 0) {
                // geometry().bottom() is y + height - 1, so a button starting on the next pixel
                // row passes: the buttons may touch but not overlap.
                EXPECT_GE((*col)[i]->y(), (*col)[i - 1]->geometry().bottom());
            }
        }
    }
    // The right column starts at or past the left column's right edge.
    EXPECT_GE(right[0]->x(), left[0]->x() + left[0]->width());
    // The bottom row lies below both columns: 齿轮测绘 on the left, 计算器 and 退出按钮 on the right.
    for (QWidget* b : bottom) {
        EXPECT_GT(b->y(), left.back()->geometry().bottom());
        EXPECT_GT(b->y(), right.back()->geometry().bottom());
        // Each bottom button must fit inside the client height.
        EXPECT_LE(b->geometry().bottom(), centre->client()->height());
    }
    // The bottom row aligns 齿轮测绘 with the left column; the other two sit at or beyond the right
    // column's left edge, 退出按钮 right of 计算器.
    EXPECT_EQ(bottom[0]->x(), left[0]->x());
    EXPECT_GE(bottom[1]->x(), right[0]->x());
    EXPECT_GT(bottom[2]->x(), bottom[1]->geometry().right());

    // Width is kept in twips and converted by layoutPixels; every button's height is 495 twips.
    struct Look {
        const char* name;
        int widthTwips;
        double points;
        bool bold, italic;
    };
    const Look looks[] = {
        {"Command1", 3015, 10.5, true, false},  {"Command2", 3015, 10.5, true, false},
        {"Command3", 3015, 10.5, true, false},  {"Command4", 3015, 10.5, true, false},
        {"Command5", 1575, 14.25, true, true},  {"Command6", 3015, 10.5, true, false},
        {"Command7", 3015, 10.5, true, false},  {"Command8", 3015, 10.5, true, false},
        {"Command9", 3015, 10.5, true, false},  {"Command10", 3015, 10.5, true, false},
        {"Command11", 3015, 10.5, true, false}, {"Command12", 3015, 10.5, true, false},
        {"Command13", 3135, 9, false, false},   {"Command14", 3015, 10.5, true, false},
        {"Command16", 3135, 10.5, true, false}, {"Command17", 3015, 10.5, true, false},
        {"Command18", 3015, 10.5, true, false}, {"Command19", 1215, 10.5, true, false},
    };
    // A default FontSpec gives the reference 宋体 font, and the Li face gives the 隶书 one; only their
    // family lists are compared.
    const QFont song = makeFont(FontSpec{});
    const QFont li = makeFont(FontSpec{.face = FontFace::Li});
    for (const Look& l : looks) {
        QWidget* b = centre->control(QString::fromLatin1(l.name));
        ASSERT_NE(b, nullptr) << l.name;
        EXPECT_EQ(b->width(), layoutPixels(l.widthTwips)) << l.name;
        EXPECT_EQ(b->height(), layoutPixels(495)) << l.name;
        EXPECT_EQ(b->font().pointSizeF(), l.points) << l.name;
        EXPECT_EQ(b->font().bold(), l.bold) << l.name;
        EXPECT_EQ(b->font().italic(), l.italic) << l.name;
        // 退出按钮 in the 隶书 face, every other button in 宋体.
        EXPECT_EQ(b->font().families(), (l.italic ? li : song).families()) << l.name;
    }
}

TEST_F(Shell, TheGearPairWindowOfGb10095_88OpensOnlyFromTheCentre) {
    for (QAction* action : main->window()->findChildren<QAction*>()) {
        // Submenu headers are skipped, including the one named vykcljs; KB is skipped because it
        // would unload the main window mid-loop.
        if (action->menu()) continue;
        if (action->objectName() == QLatin1String("KB")) continue;
        action->trigger();
        // Every leaf item is tried, and after each one no loaded form may be of class vykcljs.
        for (Form* f : liveInstances())
            EXPECT_FALSE(f->isLoaded() && QLatin1String(f->metaObject()->className()) == QLatin1String("vykcljs"))
                << action->objectName().toStdString();
    }
    choose("DK");
    // Command4 of the centre is the only path checked to open vykcljs.
    click(existing<Formzljszx>()->Command4);
    EXPECT_TRUE(loadedWindows().contains(QStringLiteral("vykcljs")));
}

TEST_F(Shell, AWindowFromTheMenuAndFromTheCentreIsTheSameWindow) {
    choose("inva");
    // The window just opened from the menu is taken as the last live instance.
    Form* fromMenu = liveInstances().back();
    auto* text = fromMenu->control(QStringLiteral("Command2"));
    ASSERT_NE(text, nullptr);
    choose("DK");
    click(existing<Formzljszx>()->Command10);
    int loaded = 0;
    for (Form* f : liveInstances())
        if (QLatin1String(f->metaObject()->className()) == QLatin1String("vykinva")) {
            ++loaded;
            EXPECT_EQ(f, fromMenu);
            // The same control pointer shows the window was not unloaded and loaded again when the
            // centre asked for it.
            EXPECT_EQ(f->control(QStringLiteral("Command2")), text);  // not loaded again
        }
    // Exactly one vykinva instance exists, so menu and centre share the form.
    EXPECT_EQ(loaded, 1);
}

TEST_F(Shell, SixDifferentIconsOf32By32) {
    const char* names[] = {"icon_main", "icon_centre", "icon_window", "icon_game", "icon_calendar", "icon_picture"};
    std::vector<QImage> icons;
    for (const char* n : names) {
        // A resource that is missing loads as a null image, whose size is 0 by 0 and fails the
        // size check.
        const QImage img(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(n)));
        EXPECT_EQ(img.size(), QSize(32, 32)) << n;
        // Each icon is compared by pixel content against all earlier ones, fifteen comparisons for
        // six icons.
        for (const QImage& other : icons) EXPECT_NE(img, other) << n;
        icons.push_back(img);
    }
}
