// Loading plugins and calling their entry points in the simulator's order, honouring their answers.
#include "Plugins.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <memory>

#include "DataStore.h"
#include "Display.h"
#include "Menus.h"
#include "Paths.h"
#include "Planes.h"
#include "SimHost.h"

namespace simhost {
namespace {

// Size of each text buffer that Start hands to a plugin; BufferText writes at the last index, so
// it must only get arrays of this size.
constexpr std::size_t kInfoBufferSize = 256;

// Destroying this does not close the library: Close, or LoadPlugin when it fails, calls dlclose.
struct LoadedPlugin {
    PluginInfo info;
    PluginEntries entries;
    void* library = nullptr;  // dlopen handle; nullptr for entry points linked into the program
};

struct PluginState {
    // Ids only grow between resets, so walking the map backwards visits the newest plugin first.
    std::map<XPLMPluginID, std::unique_ptr<LoadedPlugin>> plugins;
    XPLMPluginID nextId = 1;  // 0 is the simulator itself
    // The plugin whose code is running, or the simulator when none is; PluginCall changes and
    // restores it.
    XPLMPluginID current = XPLM_PLUGIN_XPLANE;
};

PluginState& State() {
    static PluginState state;
    return state;
}

std::string Describe(const PluginInfo& info) {
    return info.path + " (" + info.signature + ") " + info.name;
}

// Forces an end into the last byte, so a plugin that filled all 256 bytes without a terminator
// yields 255 characters instead of a read past the buffer.
std::string BufferText(char* buffer) {
    buffer[kInfoBufferSize - 1] = '\0';
    return std::string(buffer, strnlen(buffer, kInfoBufferSize));
}

// Puts the plugin in the map before calling it, so lookups made from its own start entry find it.
// A refused start or enable still returns the id: the plugin stays in the map, with its flags
// telling how far it got, until it is unloaded.
XPLMPluginID Start(std::unique_ptr<LoadedPlugin> plugin) {
    PluginState& state = State();
    XPLMPluginID id = state.nextId++;
    plugin->info.id = id;
    LoadedPlugin* p = plugin.get();
    state.plugins[id] = std::move(plugin);

    char name[kInfoBufferSize] = {};
    char signature[kInfoBufferSize] = {};
    char description[kInfoBufferSize] = {};
    int started;
    {
        // The block ends the PluginCall right after the entry point, so the previous plugin is
        // current again for the rest of the function.
        PluginCall call(id);
        started = p->entries.start(name, signature, description);
    }
    // Copied before the answer is checked, so the refusal message can name the plugin too.
    p->info.name = BufferText(name);
    p->info.signature = BufferText(signature);
    p->info.description = BufferText(description);
    if (started == 0) {
        HostLog("Start refused: " + Describe(p->info) + ": XPluginStart returned 0; the plugin stays stopped");
        return id;
    }
    // Set before enabling: a plugin that then refuses to enable is still stopped on unload, but
    // not disabled.
    p->info.started = true;
    HostLog("Loaded: " + Describe(p->info) + ": " + p->info.description);

    int enabled;
    {
        PluginCall call(id);
        enabled = p->entries.enable();
    }
    if (enabled == 0) {
        HostLog("Enable refused: " + Describe(p->info) + ": XPluginEnable returned 0; the plugin stays disabled");
        return id;
    }
    p->info.enabled = true;
    return id;
}

bool HasAllEntries(const PluginEntries& e) {
    return e.start && e.stop && e.enable && e.disable && e.receiveMessage;
}

// Does nothing unless the plugin is enabled, so it can be called twice. The flag is cleared after
// the call, so messages sent to the plugin from within its disable entry still arrive.
void Disable(LoadedPlugin& p) {
    if (!p.info.enabled) return;
    PluginCall call(p.info.id);
    p.entries.disable();
    p.info.enabled = false;
}

void Stop(LoadedPlugin& p) {
    if (!p.info.started) return;
    {
        PluginCall call(p.info.id);
        p.entries.stop();
    }
    p.info.started = false;
}

// Drops what the plugin left registered (its code may be unmapped next), closes it, logs it.
void Close(std::unique_ptr<LoadedPlugin> p) {
    ForgetPluginData(p->info.id);
    ForgetPluginWindows(p->info.id);
    ForgetPluginDrawing(p->info.id);
    ForgetPluginInput(p->info.id);
    ForgetPluginMenus(p->info.id);
    ForgetPluginPlanes(p->info.id);
    // Must come after the Forget calls, which may still deal with pointers into the library's
    // code. The log line below is unaffected, as info holds its own copies of the texts.
    if (p->library != nullptr) dlclose(p->library);
    HostLog("Unloaded: " + Describe(p->info));
}

}  // namespace

XPLMPluginID CurrentPlugin() { return State().current; }

// Saving the previous plugin makes calls nest: when plugin 1 causes a message to plugin 2, current
// goes from 1 to 2 and back to 1.
PluginCall::PluginCall(XPLMPluginID plugin) : saved_(State().current) { State().current = plugin; }
PluginCall::~PluginCall() { State().current = saved_; }

// Returns XPLM_NO_PLUGIN_ID, with the reason in error if given, only when the library cannot be
// loaded or lacks an entry point. A plugin that refuses to start counts as loaded and gets an id.
XPLMPluginID LoadPlugin(const std::string& path, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error != nullptr) *error = message;
        HostLog("Load failed: " + message);
        return XPLM_NO_PLUGIN_ID;
    };
    if (path.empty()) return fail("no plugin path given");
    // dlopen takes a C string and would stop at the NUL, opening another path than the one named.
    if (path.find('\0') != std::string::npos) return fail("the plugin path contains a NUL byte");
    // An absolute path also keeps dlopen from searching the library path for a bare file name.
    std::string absolute = MakeAbsolute(path);
    if (absolute.empty()) return fail("cannot make the plugin path absolute: " + path);

    // Drops any older error, so the text read below belongs to this dlopen.
    dlerror();
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the plugin's symbols from resolving references in libraries loaded after it.
    void* library = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        return fail("cannot open plugin " + absolute + ": " + (why ? why : "unknown error"));
    }
    auto plugin = std::make_unique<LoadedPlugin>();
    plugin->library = library;
    plugin->info.path = absolute;
    struct Entry {
        const char* name;
        void** slot;
    };
    PluginEntries& e = plugin->entries;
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
            // No entry point has run yet, so there are no registrations to drop and closing the
            // library is enough.
            dlclose(library);
            return fail("plugin " + absolute + " lacks the entry point " + entry.name);
        }
    }
    return Start(std::move(plugin));
}

// For entry points linked into the program: path serves only as a label, and library stays null so
// that Close skips dlclose.
XPLMPluginID LoadPluginEntries(const PluginEntries& entries, const std::string& path) {
    if (!HasAllEntries(entries)) {
        HostLog("Load failed: plugin " + path + " lacks an entry point");
        return XPLM_NO_PLUGIN_ID;
    }
    auto plugin = std::make_unique<LoadedPlugin>();
    plugin->entries = entries;
    plugin->info.path = path;
    return Start(std::move(plugin));
}

void UnloadPlugin(XPLMPluginID id) {
    PluginState& state = State();
    auto it = state.plugins.find(id);
    if (it == state.plugins.end()) return;
    Disable(*it->second);
    Stop(*it->second);
    // The entry points may have unloaded plugins themselves; look the plugin up again.
    it = state.plugins.find(id);
    if (it == state.plugins.end()) return;
    // Taken out of the map before Close, so lookups during the cleanup no longer find the plugin.
    std::unique_ptr<LoadedPlugin> plugin = std::move(it->second);
    state.plugins.erase(it);
    Close(std::move(plugin));
}

void UnloadAllPlugins() {
    // As the simulator shuts down: every plugin is disabled, then every plugin is stopped, newest first.
    PluginState& state = State();
    // Ids rather than iterators, because an entry point may unload plugins; each pass looks its id
    // up again and skips those gone.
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
    // Both flags are false by now, so UnloadPlugin calls no entry point a second time and just
    // closes. With plugins 1, 2 and 3, each of the three passes goes 3, 2, 1.
    for (XPLMPluginID id : ids) UnloadPlugin(id);
}

// The pointer leads into the map's entry and is valid only until that plugin is unloaded.
const PluginInfo* FindPlugin(XPLMPluginID id) {
    auto it = State().plugins.find(id);
    return it == State().plugins.end() ? nullptr : &it->second->info;
}

// Returns copies in id order, so a caller can loop over them while plugins load or unload.
std::vector<PluginInfo> Plugins() {
    std::vector<PluginInfo> list;
    for (const auto& entry : State().plugins) list.push_back(entry.second->info);
    return list;
}

// A message to an unknown plugin, or one not enabled, is dropped silently.
void SendMessage(XPLMPluginID to, XPLMPluginID from, int message, void* param) {
    auto it = State().plugins.find(to);
    if (it == State().plugins.end() || !it->second->info.enabled) return;
    XPluginReceiveMessage_f receive = it->second->entries.receiveMessage;
    PluginCall call(to);
    receive(from, message, param);
}

// Calls no entry points and closes no libraries, so UnloadAllPlugins has to run first. Ids start
// from 1 again.
void ResetPlugins() {
    PluginState& state = State();
    state.plugins.clear();
    state.nextId = 1;
    state.current = XPLM_PLUGIN_XPLANE;
}

}  // namespace simhost
