// Starting outside programs and printing a window's image.
//
// Both go through replaceable back ends so that tests never start a process or
// print. A failure is reported to the user (a beep and a "请注意" box) and the
// program goes on.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the executable at an absolute path, without arguments. Returns the
    // task id (process id), or 0 when the program could not be started.
    virtual double start(const QString& path) = 0;
};

class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    // Prints the window's image on the default printer, without a dialog.
    // Returns false when no printer is available or printing failed.
    virtual bool print(QWidget* window) = 0;
};

// Replace the back ends (tests); nullptr restores the real ones. The caller keeps ownership.
void setProgramLauncher(ProgramLauncher* launcher);
void setWindowPrinter(WindowPrinter* printer);

// Starts the program; on failure beeps and shows "请注意" with the path. Returns the task id, 0 on failure.
double startProgram(const QString& path);
// Prints the window; on failure beeps and shows "请注意".
void printWindow(QWidget* window);

}  // namespace platform
