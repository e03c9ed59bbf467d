/*
 * Runs a click handler's body, turning kernel::CalculationFault into the fault box and swallowing
 * CalculationEnd; any other exception passes on to the caller.
 */
#include "platform/calculation.h"

#include "kernel/fault.h"
#include "platform/dialogs.h"

namespace platform {

void runCalculation(const std::function<void()>& body) {
    try {
        body();
    } catch (const kernel::CalculationFault&) {
        reportCalculationFault();
    } catch (const CalculationEnd&) {
    }
}

}  // namespace platform
