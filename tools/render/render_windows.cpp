// Renders windows to PNG pictures, headless, to look at them:
//   QT_QPA_PLATFORM=offscreen render_windows [folder] [picture names...]
// Without names every window of the program is rendered, and beside them three
// pictures of what Qt draws with the application's default font:
//   Formzlgc_menu  the main window with its menu "齿轮计算" dropped down,
//   MessageBox     the incomplete-data warning,
//   InputBox       the fine pitch prompt of the thread window with its series.
// The folder defaults to "screens" in the current directory.
#include "platform/dialogs.h"
#include "platform/form.h"
#include "shell/Formzlgc.h"
#include "shell/application.h"
#include "shell/formcatalog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace {

bool savePicture(const QPixmap& picture, const QString& path) {
    if (picture.isNull() || !picture.save(path)) return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The main window with one header's menu dropped down, drawn where it opens.
bool renderDroppedMenu(const QString& path, const char* header) {
    platform::Form& form = platform::instance<Formzlgc>();
    form.Show();
    QApplication::processEvents();
    bool saved = false;
    QWidget* window = form.window();
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    QAction* action = form.menuItem(QString::fromLatin1(header));
    if (bar && action && action->menu()) {
        QMenu* menu = action->menu();
        const QPoint at = bar->mapTo(window, bar->actionGeometry(action).bottomLeft());
        menu->popup(bar->mapToGlobal(bar->actionGeometry(action).bottomLeft()));
        QApplication::processEvents();
        const QPixmap below = window->grab();
        const QPixmap dropped = menu->grab();
        QPixmap picture(below.size().expandedTo(QSize(at.x() + dropped.width(), at.y() + dropped.height())));
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, below);
        painter.drawPixmap(at, dropped);
        painter.end();
        menu->hide();
        saved = savePicture(picture, path);
    }
    platform::release(&form);
    platform::flushDeferredDeletes();
    return saved;
}

// Runs a modal box and saves its picture as soon as it is shown, then closes it.
bool renderModalBox(const QString& path, const std::function<void()>& showBox) {
    bool saved = false;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            if (++tries > 500) poll.stop();
            return;
        }
        poll.stop();
        saved = savePicture(box->grab(), path);
        box->reject();
    });
    poll.start();
    showBox();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::prepareApplication();
    platform::setLastWindowClosedHandler(nullptr);
    const QStringList args = app.arguments().mid(1);
    const QString folder = args.isEmpty() ? QStringLiteral("screens") : args.first();
    const QStringList wanted = args.mid(1);
    const auto isWanted = [&](const QString& name) { return wanted.isEmpty() || wanted.contains(name); };
    const auto pathOf = [&](const QString& name) { return folder + QLatin1Char('/') + name + QStringLiteral(".png"); };
    QDir().mkpath(folder);
    int written = 0;
    for (const shell::FormEntry& entry : shell::allForms()) {
        const QString name = QString::fromLatin1(entry.name);
        if (!isWanted(name)) continue;
        platform::Form& form = entry.instance();
        form.Show();
        QApplication::processEvents();
        if (!form.window()) continue;
        if (savePicture(form.window()->grab(), pathOf(name))) ++written;
        platform::release(&form);
        platform::flushDeferredDeletes();
    }
    if (isWanted(QStringLiteral("Formzlgc_menu")) && renderDroppedMenu(pathOf(QStringLiteral("Formzlgc_menu")), "vykcljs"))
        ++written;
    if (isWanted(QStringLiteral("MessageBox")) && renderModalBox(pathOf(QStringLiteral("MessageBox")), [] {
            platform::dialogs().messageBox(QStringLiteral("数据不全"), QStringLiteral("警告！"),
                                           platform::Icon::Exclamation);
        }))
        ++written;
    if (isWanted(QStringLiteral("InputBox")) && renderModalBox(pathOf(QStringLiteral("InputBox")), [] {
            platform::dialogs().inputBox(QStringLiteral("请输入细牙螺距："), QStringLiteral("输入细牙螺距"),
                                         QStringLiteral("1.5,1.25,1,(0.75),0.5"), 4000);
        }))
        ++written;
    return written > 0 ? 0 : 1;
}
