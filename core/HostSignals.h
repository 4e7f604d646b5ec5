// The signals the plugin and the host share: the host's SIGINT stays the host's, and a broken pipe is
// a Python error instead of the end of the host.
#pragma once

// Standalone Python ignores SIGPIPE so that writing to a closed socket or pipe raises BrokenPipeError;
// the embedded interpreter is made without that step. While the plugin runs, SIGPIPE is ignored when
// the host left it at its default; a handler of the host's own is left alone.
void SC_IgnoreBrokenPipes();
// At the plugin's stop: SIGPIPE back at its default, when the start above changed it and nobody has
// changed it since.
void SC_RestoreBrokenPipes();

// Python's signal module takes SIGINT for itself when it is first imported and finds SIGINT at its
// default. Imported here once, right after the interpreter is made, with the host's SIGINT put back at
// once: a script's later "import signal" (asyncio imports it) finds it loaded and takes nothing.
void SC_KeepHostInterrupt();
