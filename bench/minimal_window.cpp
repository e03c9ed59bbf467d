// The smallest Qt window program: one empty top-level window. The start-up
// benchmark compares the main program with it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(692, 454);
    window.setWindowTitle(QStringLiteral("minimal"));
    window.show();
    if (qEnvironmentVariableIsSet("GEARCALC_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
