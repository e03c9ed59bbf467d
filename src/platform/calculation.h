// Running one calculate click: the handler's body runs inside runCalculation,
// which turns the two ways a calculation can stop early into what the user sees.
//   - kernel::CalculationFault: beep, "输入数据有误，无法计算" (reportCalculationFault).
//   - CalculationEnd: nothing more is shown (the step that ended it has already
//     shown its own box, or the user cancelled a prompt).
// In both cases the boxes written so far keep their new texts.
#pragma once

#include <functional>

namespace platform {

struct CalculationEnd {};

// Ends the calculation quietly from anywhere inside runCalculation.
[[noreturn]] inline void endCalculation() { throw CalculationEnd{}; }

void runCalculation(const std::function<void()>& body);

}  // namespace platform
