#include "shell/application.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "shell/Formzlgc.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace shell {

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(platform::applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_window.png")));
    // The program ends when its last loaded window is unloaded, whatever kind of
    // window that is (tool windows included), not when Qt thinks so.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setLastWindowClosedHandler([] { QCoreApplication::quit(); });
    platform::show<Formzlgc>();
    // Start-up measurement: leave as soon as the main window has been shown.
    if (qEnvironmentVariableIsSet("GEARCALC_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

}  // namespace shell
