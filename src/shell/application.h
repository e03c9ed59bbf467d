#pragma once

namespace shell {
// Starts the program: the main window and nothing else. Returns the exit code.
int runApplication(int argc, char** argv);

// What the running application needs before its first window: the Chinese texts
// of the boxes' own buttons, the default font, the window icon and the rule that
// the program ends with its last loaded window. Needs a QApplication; the
// program and the picture gallery both call it so that both look the same.
void prepareApplication();
}
