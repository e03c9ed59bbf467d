// Every window class of the program, for the tests and the picture tool that
// walk all windows.
#pragma once

#include "platform/form.h"

#include <functional>
#include <vector>

namespace shell {

struct FormEntry {
    const char* name;
    std::function<platform::Form&()> instance;  // the default instance, created on first use
};

const std::vector<FormEntry>& allForms();

}  // namespace shell
