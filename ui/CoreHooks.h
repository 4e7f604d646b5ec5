// How the control panel starts and stops the scripts: core sits above ui, so ui cannot call
// StartPython and StopPython; core hands it these two hooks when the plugin starts instead.
#pragma once

struct SC_CoreHooks { void (*startPython)(int mode); void (*stopPython)(int mode); };
void SC_InstallCoreHooks(const SC_CoreHooks& hooks);   // core, at plugin start
void SC_CoreStartPython(int mode);                     // do nothing until hooks are installed
void SC_CoreStopPython(int mode);
