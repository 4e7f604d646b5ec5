// The control API of SimHost.h, over the simulated world.
#include "SimHost.h"

#include "DataStore.h"
#include "Frames.h"
#include "HostLog.h"
#include "Plugins.h"
#include "Root.h"

namespace simhost {

// Gives callers one surface for the host's root, log, plugins, frame clock and single-value data
// items, while the state itself stays behind the sim functions each call goes to. Scripted events
// use it too, logging their failures and messaging plugins through it.
bool SetRoot(const std::string& dir, std::string* error) { return sim::SetRoot(dir, error); }
std::string Root() { return sim::Root(); }
std::string LogPath() { return sim::LogPath(); }
std::string ReadLog() { return sim::ReadLog(); }
void HostLog(const std::string& text) { sim::HostLog(text); }
void SetLogEcho(bool echo) { sim::SetLogEcho(echo); }
XPLMPluginID LoadPlugin(const std::string& path, std::string* error) { return sim::LoadPlugin(path, error); }
XPLMPluginID LoadPluginEntries(const PluginEntries& entries, const std::string& path) {
    return sim::LoadPluginEntries(entries, path);
}
void UnloadPlugin(XPLMPluginID id) { sim::UnloadPlugin(id); }
void UnloadAllPlugins() { sim::UnloadAllPlugins(); }
// The pointer is passed on as sim returns it, so the caller does not own it and must not delete
// it.
const PluginInfo* FindPlugin(XPLMPluginID id) { return sim::FindPlugin(id); }
// Returned by value, so the events verb "message" can loop over this list and send to each id
// while the plugins it calls run.
std::vector<PluginInfo> Plugins() { return sim::Plugins(); }
void SendMessage(XPLMPluginID to, XPLMPluginID from, int message, void* param) {
    sim::SendMessage(to, from, message, param);
}
void SetFramesPerSecond(double fps) { sim::SetFramesPerSecond(fps); }
double FramesPerSecond() { return sim::FramesPerSecond(); }
void SetRealTime(bool realTime) { sim::SetRealTime(realTime); }
bool RealTime() { return sim::RealTime(); }
void StepFrame() { sim::StepFrame(); }
void StepFrames(int count) { sim::StepFrames(count); }
int FrameCount() { return sim::FrameCount(); }
double ElapsedSeconds() { return sim::ElapsedSeconds(); }
// Int and float items are reached here, while doubles, arrays, bytes and text forms go through
// DataControl.cpp.
bool DataExists(const std::string& name) { return sim::DataExists(name); }
bool GetInt(const std::string& name, int* value) { return sim::GetInt(name, value); }
bool SetInt(const std::string& name, int value) { return sim::SetInt(name, value); }
bool GetFloat(const std::string& name, float* value) { return sim::GetFloat(name, value); }
bool SetFloat(const std::string& name, float value) { return sim::SetFloat(name, value); }
int ShareCount(const std::string& name) { return sim::ShareCount(name); }

}  // namespace simhost
