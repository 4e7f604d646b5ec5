// multiprocessing from a script. A child started with the spawn or forkserver method is a fresh
// python3 that imports the module of the function it runs, which is a script's module and imports
// the plugin's modules, which exist only inside the simulator. Such a child finds stand-ins for
// them on its module search path: each holds its module's integer constants, and each of its
// functions raises RuntimeError saying that it can only be called inside the simulator. The
// stand-ins are written to a temporary folder when the first such child is about to start, and
// removed at the plugin's stop. A child made with fork is a copy of the whole simulator process and
// needs none.
#pragma once

// Prepares multiprocessing's preparation of spawned children (at once when it is already imported,
// otherwise when it is imported), once for the interpreter's life; every start may call it.
void SC_PrepareChildProcesses();
