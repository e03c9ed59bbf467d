#include "shell/application.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/vbunits.h"
#include "shell/Formzlgc.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace shell {

void prepareApplication() {
    // The boxes' own buttons in Chinese ("确定", "取消"), like the rest of the program.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    // Menus and the standard boxes in the windows' 宋体 9 pt.
    platform::applyDefaultFont();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_window.png")));
    // The program ends when its last loaded window is unloaded, whatever kind of
    // window that is (tool windows included), not when Qt thinks so.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setLastWindowClosedHandler([] { QCoreApplication::quit(); });
}

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication();
    platform::show<Formzlgc>();
    // Start-up measurement: leave as soon as the main window has been shown.
    if (qEnvironmentVariableIsSet("GEARCALC_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

}  // namespace shell
