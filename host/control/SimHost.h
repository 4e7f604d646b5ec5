// Control API of the substitute host: what tests, tools and simhost use to stand in for the simulator.
// Everything here runs on the caller's thread, which plays the simulator's one main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PluginRecords.h"
#include "XPLMDefs.h"

namespace simhost {

// ---- simulator root and host log -------------------------------------------------------------
// Sets the simulator root folder (made absolute, links not resolved). Fails when it is no folder.
bool SetRoot(const std::string& dir, std::string* error = nullptr);
// The root as XPLMGetSystemPath reports it: absolute, ending in "/".
std::string Root();
// The host log file ROOT/Log.txt, which XPLMDebugString appends to verbatim.
std::string LogPath();
std::string ReadLog();
// Writes a line to the host log as the host itself (also echoed to stdout when echo is on).
void HostLog(const std::string& text);
void SetLogEcho(bool echo);

// ---- plugins ---------------------------------------------------------------------------------
// dlopen(RTLD_NOW | RTLD_LOCAL) the plugin library, resolve its five entry points, call XPluginStart
// and then XPluginEnable. Returns the plugin id, or XPLM_NO_PLUGIN_ID with *error set when the file
// cannot be opened or an entry point is missing. A plugin whose start answers 0 stays loaded but
// unstarted; one whose enable answers 0 stays disabled (both logged in the host log).
XPLMPluginID LoadPlugin(const std::string& path, std::string* error = nullptr);
// The same lifecycle for entry points linked into the calling program (tests of the plugin core).
XPLMPluginID LoadPluginEntries(const PluginEntries& entries, const std::string& path);
// XPluginDisable (when enabled), XPluginStop (when started), dlclose.
void UnloadPlugin(XPLMPluginID id);
void UnloadAllPlugins();
const PluginInfo* FindPlugin(XPLMPluginID id);
std::vector<PluginInfo> Plugins();
// Sends (from, message, param) to a plugin's XPluginReceiveMessage, when it is enabled.
void SendMessage(XPLMPluginID to, XPLMPluginID from, int message, void* param);

// ---- frames ----------------------------------------------------------------------------------
void SetFramesPerSecond(double fps);
double FramesPerSecond();
// Off (the default), frames follow each other as fast as they run: simulated time only. On, each frame
// starts 1/fps of wall-clock time after the one before (later when frames run slower), so that a
// plugin's own threads get the wall-clock time the frames stand for.
void SetRealTime(bool realTime);
bool RealTime();
// Steps one frame: simulated time advances by 1/fps, then the frame's work runs.
void StepFrame();
void StepFrames(int count);
int FrameCount();
double ElapsedSeconds();

// ---- data items ------------------------------------------------------------------------------
// Reads and writes items by name as another plugin would; false when the item does not exist.
bool DataExists(const std::string& name);
bool GetInt(const std::string& name, int* value);
bool SetInt(const std::string& name, int value);
bool GetFloat(const std::string& name, float* value);
bool SetFloat(const std::string& name, float value);
// Number of plugins/callbacks sharing an item; 0 when it is not shared.
int ShareCount(const std::string& name);

// Resets the whole host to its state at process start (plugins must be unloaded first).
void Reset();

}  // namespace simhost
