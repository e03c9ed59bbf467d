// Renders windows to PNG pictures, headless, to look at them:
//   QT_QPA_PLATFORM=offscreen render_windows [folder] [window names...]
// Without names every window of the program is rendered. The folder defaults to
// "screens" in the current directory.
#include "platform/dialogs.h"
#include "platform/form.h"
#include "shell/formcatalog.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_window.png")));
    platform::setLastWindowClosedHandler(nullptr);
    const QStringList args = app.arguments().mid(1);
    const QString folder = args.isEmpty() ? QStringLiteral("screens") : args.first();
    const QStringList wanted = args.mid(1);
    QDir().mkpath(folder);
    int written = 0;
    for (const shell::FormEntry& entry : shell::allForms()) {
        const QString name = QString::fromLatin1(entry.name);
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        platform::Form& form = entry.instance();
        form.Show();
        QApplication::processEvents();
        if (!form.window()) continue;
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (form.window()->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
            ++written;
        }
        platform::release(&form);
        platform::flushDeferredDeletes();
    }
    return written > 0 ? 0 : 1;
}
