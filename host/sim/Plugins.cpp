// Loading plugins and calling their entry points in the simulator's order, honouring their answers.
#include "Plugins.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Avionics.h"
#include "Camera.h"
#include "Commands.h"
#include "DataStore.h"
#include "Display.h"
#include "Features.h"
#include "FlightLoops.h"
#include "HostLog.h"
#include "Menus.h"
#include "Objects.h"
#include "Paths.h"
#include "Planes.h"
#include "PluginErrors.h"
#include "PluginRecords.h"
#include "Root.h"
#include "SimulatorThread.h"
#include "Widgets.h"
#include "World.h"

namespace simhost {
namespace {

constexpr std::size_t kInfoBufferSize = 256;

struct LoadedPlugin {
    PluginInfo info;
    PluginEntries entries;
    void* library = nullptr;  // dlopen handle; nullptr for entry points linked into the program
    bool record = false;      // a host-side directory entry without code: its calls are logged only
    bool fromLibrary = false; // opened from info.path, so a reload opens it again
    bool enabling = false;    // its XPluginEnable is running; an enable from inside it is not another call
};

struct PluginState {
    std::map<XPLMPluginID, std::unique_ptr<LoadedPlugin>> plugins;
    XPLMPluginID nextId = 1;  // 0 is the simulator itself
    XPLMPluginID current = XPLM_PLUGIN_XPLANE;
    std::vector<std::uint64_t> calls;  // the numbers of the calls running, innermost last
    std::uint64_t lastCall = 0;
    bool reloadRequested = false;
    int reloads = 0;
};

PluginState& State() {
    static PluginState state;
    return state;
}

std::string Describe(const PluginInfo& info) {
    return info.path + " (" + info.signature + ") " + info.name;
}

std::string BufferText(char* buffer) {
    buffer[kInfoBufferSize - 1] = '\0';
    return std::string(buffer, strnlen(buffer, kInfoBufferSize));
}

void ForgetRegistrations(XPLMPluginID plugin);

// XPluginStart with three 256-byte buffers; the plugin's answers become its directory entry. A plugin
// that refuses to start keeps nothing it registered meanwhile (its menus, callbacks, items).
void CallStart(LoadedPlugin& p) {
    if (p.record) {
        p.info.started = true;
        return;
    }
    char name[kInfoBufferSize] = {};
    char signature[kInfoBufferSize] = {};
    char description[kInfoBufferSize] = {};
    int started;
    {
        PluginCall call(p.info.id);
        started = p.entries.start(name, signature, description);
    }
    p.info.name = BufferText(name);
    p.info.signature = BufferText(signature);
    p.info.description = BufferText(description);
    if (started == 0) {
        ForgetRegistrations(p.info.id);
        sim::HostLog("Start refused: " + Describe(p.info) + ": XPluginStart returned 0; the plugin stays stopped");
        return;
    }
    p.info.started = true;
    sim::HostLog("Loaded: " + Describe(p.info) + ": " + p.info.description);
}

// XPluginEnable of a started plugin that is not enabled; true when it is enabled afterwards.
bool CallEnable(LoadedPlugin& p) {
    if (!p.info.started) return false;
    if (p.info.enabled) return true;
    if (p.record) {
        p.info.enabled = true;
        return true;
    }
    // Asked again from inside its own XPluginEnable: it is not enabled yet, and is not called twice.
    if (p.enabling) return false;
    int enabled;
    {
        PluginCall call(p.info.id);
        p.enabling = true;
        enabled = p.entries.enable();
        p.enabling = false;
    }
    if (enabled == 0) {
        sim::HostLog("Enable refused: " + Describe(p.info) + ": XPluginEnable returned 0; the plugin stays disabled");
        return false;
    }
    p.info.enabled = true;
    return true;
}

LoadedPlugin* Find(XPLMPluginID id) {
    auto it = State().plugins.find(id);
    return it == State().plugins.end() ? nullptr : it->second.get();
}

XPLMPluginID Start(std::unique_ptr<LoadedPlugin> plugin) {
    NoteSimulatorThread();  // the thread that loads plugins is the simulator's
    PluginState& state = State();
    XPLMPluginID id = state.nextId++;
    plugin->info.id = id;
    state.plugins[id] = std::move(plugin);
    // The entry points may unload plugins themselves; look the plugin up again after each.
    if (LoadedPlugin* p = Find(id)) CallStart(*p);
    if (LoadedPlugin* p = Find(id)) CallEnable(*p);
    return id;
}

bool HasAllEntries(const PluginEntries& e) {
    return e.start && e.stop && e.enable && e.disable && e.receiveMessage;
}

void Disable(LoadedPlugin& p) {
    if (!p.info.enabled) return;
    p.info.enabled = false;
    if (p.record) return;
    PluginCall call(p.info.id);
    p.entries.disable();
}

void Stop(LoadedPlugin& p) {
    if (!p.info.started) return;
    p.info.started = false;
    if (p.record) return;
    PluginCall call(p.info.id);
    p.entries.stop();
}

// Drops everything the plugin registered with the host, so nothing of it is called again.
void ForgetRegistrations(XPLMPluginID plugin) {
    ForgetPluginData(plugin);
    ForgetPluginWidgets(plugin);
    ForgetPluginAvionics(plugin);
    ForgetPluginWindows(plugin);
    ForgetPluginDrawing(plugin);
    ForgetPluginInput(plugin);
    ForgetPluginFlightLoops(plugin);
    ForgetPluginCommands(plugin);
    ForgetPluginFeatures(plugin);
    ForgetPluginCamera(plugin);
    ForgetPluginMenus(plugin);
    ForgetPluginPlanes(plugin);
    // The instances hold references on objects: they go first.
    ForgetPluginWorld(plugin);
    ForgetPluginObjects(plugin);
    ForgetPluginErrorCallback(plugin);
}

// Drops what the plugin left registered (its code may be unmapped next) and closes its library.
// Records have nothing to close and leave no line.
void CloseLibrary(LoadedPlugin& p) {
    if (p.record) return;
    ForgetRegistrations(p.info.id);
    if (p.library != nullptr) dlclose(p.library);
    p.library = nullptr;
    sim::HostLog("Unloaded: " + Describe(p.info));
}

void Close(std::unique_ptr<LoadedPlugin> p) { CloseLibrary(*p); }

// dlopen(RTLD_NOW | RTLD_LOCAL) and the five entry points; "" on success, else what went wrong.
std::string OpenLibrary(const std::string& absolute, LoadedPlugin& plugin) {
    dlerror();
    void* library = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        return "cannot open plugin " + absolute + ": " + (why ? why : "unknown error");
    }
    struct Entry {
        const char* name;
        void** slot;
    };
    PluginEntries e;
    const Entry wanted[] = {
        {"XPluginStart", reinterpret_cast<void**>(&e.start)},
        {"XPluginStop", reinterpret_cast<void**>(&e.stop)},
        {"XPluginEnable", reinterpret_cast<void**>(&e.enable)},
        {"XPluginDisable", reinterpret_cast<void**>(&e.disable)},
        {"XPluginReceiveMessage", reinterpret_cast<void**>(&e.receiveMessage)},
    };
    for (const Entry& entry : wanted) {
        *entry.slot = dlsym(library, entry.name);
        if (*entry.slot == nullptr) {
            dlclose(library);
            return "plugin " + absolute + " lacks the entry point " + entry.name;
        }
    }
    plugin.library = library;
    plugin.entries = e;
    return std::string();
}

std::vector<XPLMPluginID> Ids() {
    std::vector<XPLMPluginID> ids;
    for (const auto& entry : State().plugins) ids.push_back(entry.first);
    return ids;
}

}  // namespace

XPLMPluginID CurrentPlugin() { return State().current; }

PluginCall::PluginCall(XPLMPluginID plugin) : saved_(State().current) {
    State().current = plugin;
    State().calls.push_back(++State().lastCall);
}
PluginCall::~PluginCall() {
    State().current = saved_;
    State().calls.pop_back();
}

std::uint64_t CurrentPluginCall() { return State().calls.empty() ? 0 : State().calls.back(); }

bool PluginCallRunning(std::uint64_t call) {
    const std::vector<std::uint64_t>& calls = State().calls;
    return call != 0 && std::find(calls.begin(), calls.end(), call) != calls.end();
}

XPLMPluginID sim::LoadPlugin(const std::string& path, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error != nullptr) *error = message;
        sim::HostLog("Load failed: " + message);
        return XPLM_NO_PLUGIN_ID;
    };
    if (path.empty()) return fail("no plugin path given");
    if (path.find('\0') != std::string::npos) return fail("the plugin path contains a NUL byte");
    // An absolute path also keeps dlopen from searching the library path for a bare file name.
    std::string absolute = MakeAbsolute(path);
    if (absolute.empty()) return fail("cannot make the plugin path absolute: " + path);

    auto plugin = std::make_unique<LoadedPlugin>();
    plugin->info.path = absolute;
    plugin->fromLibrary = true;
    std::string why = OpenLibrary(absolute, *plugin);
    if (!why.empty()) return fail(why);
    return Start(std::move(plugin));
}

XPLMPluginID sim::LoadPluginEntries(const PluginEntries& entries, const std::string& path) {
    if (!HasAllEntries(entries)) {
        sim::HostLog("Load failed: plugin " + path + " lacks an entry point");
        return XPLM_NO_PLUGIN_ID;
    }
    auto plugin = std::make_unique<LoadedPlugin>();
    plugin->entries = entries;
    plugin->info.path = path;
    return Start(std::move(plugin));
}

void sim::UnloadPlugin(XPLMPluginID id) {
    PluginState& state = State();
    auto it = state.plugins.find(id);
    if (it == state.plugins.end()) return;
    Disable(*it->second);
    Stop(*it->second);
    // The entry points may have unloaded plugins themselves; look the plugin up again.
    it = state.plugins.find(id);
    if (it == state.plugins.end()) return;
    std::unique_ptr<LoadedPlugin> plugin = std::move(it->second);
    state.plugins.erase(it);
    Close(std::move(plugin));
}

void sim::UnloadAllPlugins() {
    // As the simulator shuts down: every plugin is disabled, then every plugin is stopped, newest first.
    PluginState& state = State();
    std::vector<XPLMPluginID> ids;
    for (auto it = state.plugins.rbegin(); it != state.plugins.rend(); ++it) ids.push_back(it->first);
    for (XPLMPluginID id : ids) {
        auto it = state.plugins.find(id);
        if (it != state.plugins.end()) Disable(*it->second);
    }
    for (XPLMPluginID id : ids) {
        auto it = state.plugins.find(id);
        if (it != state.plugins.end()) Stop(*it->second);
    }
    for (XPLMPluginID id : ids) sim::UnloadPlugin(id);
}

const PluginInfo* sim::FindPlugin(XPLMPluginID id) {
    auto it = State().plugins.find(id);
    return it == State().plugins.end() ? nullptr : &it->second->info;
}

std::vector<PluginInfo> sim::Plugins() {
    std::vector<PluginInfo> list;
    for (const auto& entry : State().plugins) list.push_back(entry.second->info);
    return list;
}

void sim::SendMessage(XPLMPluginID to, XPLMPluginID from, int message, void* param) {
    LoadedPlugin* p = Find(to);
    if (p == nullptr || !p->info.enabled) return;
    if (p->record) {
        sim::HostLog("Message to " + p->info.name + " from " + std::to_string(from) + ": " + std::to_string(message) +
                " " + std::to_string(reinterpret_cast<std::intptr_t>(param)));
        return;
    }
    XPluginReceiveMessage_f receive = p->entries.receiveMessage;
    PluginCall call(to);
    receive(from, message, param);
}

XPLMPluginID sim::AddRecordPlugin(const std::string& path, const std::string& name, const std::string& signature,
                             const std::string& description) {
    auto plugin = std::make_unique<LoadedPlugin>();
    plugin->record = true;
    plugin->info.path = path;
    plugin->info.name = name;
    plugin->info.signature = signature;
    plugin->info.description = description;
    return Start(std::move(plugin));
}

void sim::AddFixturePlugins() {
    const std::string plugins = sim::Root() + "Resources/plugins/";
    sim::AddRecordPlugin(plugins + "SimhostMap/64/lin.xpl", "Simhost Map", "simhost.fixture.map",
                    "Moving map fixture of the substitute host");
    sim::AddRecordPlugin(plugins + "SimhostRadio/64/lin.xpl", "Simhost Radio", "simhost.fixture.radio",
                    "Radio panel fixture of the substitute host");
}

bool sim::EnablePlugin(XPLMPluginID id) {
    if (id == XPLM_PLUGIN_XPLANE) return true;
    LoadedPlugin* p = Find(id);
    if (p == nullptr) return false;
    bool was = p->info.enabled;
    bool enabled = CallEnable(*p);
    if (enabled && !was) sim::HostLog("Enabled: " + Describe(p->info));
    return enabled;
}

void sim::DisablePlugin(XPLMPluginID id) {
    LoadedPlugin* p = Find(id);
    if (p == nullptr || !p->info.enabled) return;
    Disable(*p);
    sim::HostLog("Disabled: " + Describe(p->info));
}

void sim::RequestPluginReload() { State().reloadRequested = true; }

bool sim::PluginReloadRequested() { return State().reloadRequested; }

int sim::PluginReloadCount() { return State().reloads; }

// As the simulator reloads its plugins: every plugin is disabled and stopped (newest first) and its
// library closed; then every library is opened again, every plugin started and enabled (oldest first).
// Plugins keep their ids. A library that no longer opens leaves the directory, with a line in the log.
void sim::ReloadPlugins() {
    PluginState& state = State();
    state.reloadRequested = false;
    ++state.reloads;
    sim::HostLog("Reloading all plugins");
    std::vector<XPLMPluginID> ids = Ids();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (LoadedPlugin* p = Find(*it)) Disable(*p);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (LoadedPlugin* p = Find(*it)) Stop(*p);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        if (LoadedPlugin* p = Find(*it)) CloseLibrary(*p);
    for (XPLMPluginID id : Ids()) {
        LoadedPlugin* p = Find(id);
        if (p == nullptr || !p->fromLibrary) continue;
        std::string why = OpenLibrary(p->info.path, *p);
        if (!why.empty()) {
            sim::HostLog("Load failed: " + why);
            State().plugins.erase(id);
        }
    }
    ids = Ids();
    for (XPLMPluginID id : ids)
        if (LoadedPlugin* p = Find(id)) CallStart(*p);
    for (XPLMPluginID id : ids)
        if (LoadedPlugin* p = Find(id)) CallEnable(*p);
}

void RunDeferredPluginWork() {
    if (State().reloadRequested) sim::ReloadPlugins();
}

void ResetPlugins() {
    PluginState& state = State();
    state.plugins.clear();
    state.nextId = 1;
    state.current = XPLM_PLUGIN_XPLANE;
    state.reloadRequested = false;
    state.reloads = 0;
}

}  // namespace simhost
