/*
 * Supplies the real back ends for starting programs and printing a window, and sends startProgram
 * and printWindow through whichever back end is installed. A null pointer set through
 * setProgramLauncher or setWindowPrinter means the real one is used, and that real one is built on
 * first use. Either failure beeps, shows a "请注意" box and returns, so the caller goes on.
 */
#include "platform/outside.h"

#include "platform/dialogs.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QWidget>

namespace platform {

namespace {

class ProcessLauncher final : public ProgramLauncher {
public:
    double start(const QString& path) override {
        qint64 pid = 0;
        // The program starts with no arguments and no working directory. A failed start is
        // reported as task id 0, the value startProgram checks.
        if (!QProcess::startDetached(path, {}, QString(), &pid)) return 0;
        return static_cast<double>(pid);
    }
};

class DefaultPrinter final : public WindowPrinter {
public:
    bool print(QWidget* window) override {
        if (!window) return false;
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        QPrinter printer(info, QPrinter::HighResolution);
        const QPixmap image = window->grab();
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        const QRect page = painter.viewport();
        QSize size = image.size();
        // The grabbed image is fitted to the page and keeps its proportions: an 800×600 image on a
        // 4800×6800 viewport becomes 4800×3600 at the page's top-left.
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(page.topLeft(), size), image);
        return painter.end();
    }
};

ProgramLauncher* g_launcher = nullptr;
WindowPrinter* g_printer = nullptr;

ProgramLauncher& launcher() {
    static ProcessLauncher real;
    return g_launcher ? *g_launcher : real;
}

WindowPrinter& printer() {
    static DefaultPrinter real;
    return g_printer ? *g_printer : real;
}

}  // namespace

void setProgramLauncher(ProgramLauncher* l) { g_launcher = l; }
void setWindowPrinter(WindowPrinter* p) { g_printer = p; }

double startProgram(const QString& path) {
    const double taskId = launcher().start(path);
    // A task id of 0 is the only failure signal from the launcher.
    if (taskId == 0)
        beepAndMessage(QStringLiteral("无法启动程序：") + path, QStringLiteral("请注意"), Icon::Exclamation);
    return taskId;
}

void printWindow(QWidget* window) {
    if (!printer().print(window))
        beepAndMessage(QStringLiteral("无法打印：没有可用的打印机，或打印失败。"), QStringLiteral("请注意"),
                       Icon::Exclamation);
}

}  // namespace platform
