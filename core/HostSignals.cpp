/*
 * Changes the process-wide SIGPIPE and SIGINT dispositions only where the host left them at
 * default. A flag carries the SIGPIPE change through to its undoing. SIGINT is saved before
 * Python's import and written back after it.
 */
#include "HostSignals.h"

#include <Python.h>
#include <signal.h>

#include "ErrorPrinter.h"

namespace {

bool brokenPipesIgnoredByUs = false;

bool AtDefault(int signalNumber, struct sigaction* now) {
    // With SA_SIGINFO set the handler is in sa_sigaction, so sa_handler can't be compared.
    return sigaction(signalNumber, nullptr, now) == 0 && !(now->sa_flags & SA_SIGINFO) && now->sa_handler == SIG_DFL;
}

}  // namespace

void SC_IgnoreBrokenPipes() {
    struct sigaction now {};
    if (!AtDefault(SIGPIPE, &now)) return;
    now.sa_handler = SIG_IGN;
    brokenPipesIgnoredByUs = sigaction(SIGPIPE, &now, nullptr) == 0;
}

void SC_RestoreBrokenPipes() {
    if (!brokenPipesIgnoredByUs) return;
    // Cleared first, so a repeated call does nothing until SIGPIPE is ignored again.
    brokenPipesIgnoredByUs = false;
    struct sigaction now {};
    if (sigaction(SIGPIPE, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_IGN) return;
    now.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &now, nullptr);
}

void SC_KeepHostInterrupt() {
    struct sigaction host {};
    const bool hostDefault = AtDefault(SIGINT, &host);
    PyObject* module = PyImport_ImportModule("_signal");
    if (module && hostDefault) {
        // Through the module, so that signal.getsignal(SIGINT) says what SIGINT does: the default.
        PyObject* atDefault = PyObject_GetAttrString(module, "SIG_DFL");
        PyObject* done = atDefault ? PyObject_CallMethod(module, "signal", "iO", SIGINT, atDefault) : nullptr;
        Py_XDECREF(done);
        Py_XDECREF(atDefault);
        // Writes the saved struct back whole, so the host's flags and mask return too.
        sigaction(SIGINT, &host, nullptr);
    }
    Py_XDECREF(module);
    SC_PrintPythonError();
}
