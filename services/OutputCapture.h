// What scripts find on sys.stdout, sys.stderr and sys.stdin, made anew at every start of the scripts.
//
// The catchers behave as Python's own text files do (encoding, errors, newline handling,
// line_buffering, mode, isatty(), reconfigure(), a binary buffer writing through the same path,
// fileno()), and write what they are given at once: standard output to the output file, standard
// error to the log file, both to the print console. Standard input is an empty stream, so input()
// raises EOFError instead of blocking the simulator.
//
// One interpreter serves every script, so one script's "sys.stdout = something" would otherwise be
// every script's. A replacement is the business of the script that made it: assigning sys.stdout or
// sys.stderr from a script's code (found by the Python frames that led to the assignment, through
// helpers, contextlib.redirect_stdout or the script's own threads) makes it that script's stream
// only, while every other script and its threads go on writing to the catchers. Nothing of this is on
// the callback path: the sys module notices the assignment itself, and only while some script has a
// replacement does a write look at who is writing. Every start puts the catchers back.
#pragma once

#include <Python.h>

// Installs the catchers, with module the console utilities module whose PrintStdout and PrintStderr
// they write through.
void SC_InstallOutputCapture(PyObject* module);
