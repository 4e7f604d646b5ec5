/*
 * Passes start and stop requests to the last installed pair of function pointers; a null one is
 * skipped.
 */
#include "CoreHooks.h"

namespace {
SC_CoreHooks installedHooks{nullptr, nullptr};
}  // namespace

void SC_InstallCoreHooks(const SC_CoreHooks& hooks) { installedHooks = hooks; }

void SC_CoreStartPython(int mode) {
    if (installedHooks.startPython) installedHooks.startPython(mode);
}

void SC_CoreStopPython(int mode) {
    if (installedHooks.stopPython) installedHooks.stopPython(mode);
}
