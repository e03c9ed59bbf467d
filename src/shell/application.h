#pragma once

namespace shell {
// Starts the program: the main window and nothing else. Returns the exit code.
int runApplication(int argc, char** argv);
}
