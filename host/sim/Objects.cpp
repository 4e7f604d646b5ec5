// Objects: loaded from OBJ files under the simulator root, shared by path with a count of references
// per plugin, drawn as recorded.
#include "Objects.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Handles.h"
#include "HostLog.h"
#include "ObjectRecords.h"
#include "PluginErrors.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "Root.h"

namespace simhost {
namespace {

// Lives as long as Total() is above zero. With one plugin holding two references, another one and
// a single instance, Total() is 2 + 1 + 1 = 4, and four releases are needed before the object
// goes.
struct LoadedObject {
    std::string path;
    XPLMObjectRef handle = nullptr;
    std::map<XPLMPluginID, int> references;
    int instances = 0;  // the references instances of it hold

    int Total() const {
        int total = instances;
        for (const auto& entry : references) total += entry.second;
        return total;
    }
};

// The plugin is noted when the load is asked for, because the load runs later from the frame
// stage, outside the plugin's call.
struct PendingLoad {
    std::string path;
    XPLMObjectLoaded_f callback = nullptr;
    void* refcon = nullptr;
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
};

// byPath owns the objects and handles refers to the same ones, so both must change together: an
// object erased from byPath alone would leave its handle leading to freed memory.
struct ObjectState {
    std::map<std::string, std::unique_ptr<LoadedObject>> byPath;
    HandleTable<LoadedObject> handles;
    std::vector<PendingLoad> pending;
    std::vector<DrawnObjects> drawn;
};

ObjectState& State() {
    static ObjectState state;
    return state;
}

// No separator is put between root and path, so the root has to end in one.
std::string FullPath(const std::string& path) { return !path.empty() && path[0] == '/' ? path : sim::Root() + path; }

// "" when the file is an OBJ file, else why not.
std::string CheckObjectFile(const std::string& full) {
    struct stat info;
    if (stat(full.c_str(), &info) != 0) return "no such file";
    // A folder also passes stat(), so the kind is tested before opening.
    if (!S_ISREG(info.st_mode)) return "not a file";
    std::ifstream in(full, std::ios::binary);
    std::string origin, version, kind;
    // Just the first three lines are looked at, and a file with fewer is refused.
    if (!std::getline(in, origin) || !std::getline(in, version) || !std::getline(in, kind)) return "not an OBJ file";
    auto trim = [](std::string text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
        return text;
    };
    // getline leaves the '\r' of CRLF files on each line, which would fail the comparisons below.
    origin = trim(origin);
    kind = trim(kind);
    version = trim(version);
    // The empty test is needed because find_first_not_of also answers npos for an empty string.
    // "800" passes, "8.00" does not.
    const bool numeric = !version.empty() && version.find_first_not_of("0123456789") == std::string::npos;
    if ((origin != "I" && origin != "A") || !numeric || kind != "OBJ") return "not an OBJ file";
    return std::string();
}

// Objects are keyed by the path as given, so a second load of the same string skips the file
// check, answers the same handle and just adds a reference. A failed load stores nothing, so the
// next attempt checks the file again.
XPLMObjectRef Load(const std::string& path, XPLMPluginID plugin) {
    ObjectState& state = State();
    auto it = state.byPath.find(path);
    if (it == state.byPath.end()) {
        const std::string why = CheckObjectFile(FullPath(path));
        if (!why.empty()) {
            sim::HostLog("Object not loaded: " + path + ": " + why);
            return nullptr;
        }
        auto object = std::make_unique<LoadedObject>();
        object->path = path;
        // The handle is made from the raw pointer before ownership moves into the map; moving the
        // unique_ptr leaves the object at its address.
        object->handle = state.handles.Add(object.get());
        it = state.byPath.emplace(path, std::move(object)).first;
    }
    ++it->second->references[plugin];
    return it->second->handle;
}

// The caller's reference dangles afterwards, so this must be the last use of the object.
void Drop(LoadedObject& object) {
    State().handles.Remove(object.handle);
    State().byPath.erase(object.path);  // frees the object
}

}  // namespace

void RunObjectFrame() {
    ObjectState& state = State();
    state.drawn.clear();
    // Loads asked for during this frame's callbacks wait for the next frame.
    const std::vector<PendingLoad> due = std::move(state.pending);
    state.pending.clear();
    for (const PendingLoad& load : due) {
        // The load is done and its reference counted even without a callback; a callback gets
        // nullptr when the load failed.
        XPLMObjectRef object = Load(load.path, load.plugin);
        if (load.callback == nullptr) continue;
        PluginCall call(load.plugin);
        load.callback(object, load.refcon);
    }
}

void ForgetPluginObjects(XPLMPluginID plugin) {
    ObjectState& state = State();
    std::vector<PendingLoad>& pending = state.pending;
    for (auto it = pending.begin(); it != pending.end();) it = it->plugin == plugin ? pending.erase(it) : it + 1;
    // Collected first and dropped after the walk, since Drop erases from byPath and would
    // invalidate the iterator in use.
    std::vector<LoadedObject*> unused;
    for (auto& entry : state.byPath) {
        // References held by instances are not the plugin's and stay, so an object with instances
        // outlives the plugin's own references.
        entry.second->references.erase(plugin);
        if (entry.second->Total() == 0) unused.push_back(entry.second.get());
    }
    for (LoadedObject* object : unused) Drop(*object);
}

void ResetObjects() {
    ObjectState& state = State();
    state.byPath.clear();
    state.handles.Clear();
    state.pending.clear();
    state.drawn.clear();
}

std::vector<DrawnObjects> sim::ObjectsDrawn() { return State().drawn; }

int sim::LoadedObjectCount() { return static_cast<int>(State().byPath.size()); }

int sim::ObjectReferences(XPLMObjectRef object) {
    const LoadedObject* loaded = State().handles.Find(object);
    return loaded != nullptr ? loaded->Total() : 0;
}

// ---- what the SDK functions do (host/sdk/SdkObjects.cpp holds their entries) -----------------

bool HoldObjectForInstance(XPLMObjectRef object, std::string* path) {
    // On failure neither the count nor *path is touched.
    LoadedObject* loaded = State().handles.Find(object);
    if (loaded == nullptr) return false;
    ++loaded->instances;
    *path = loaded->path;
    return true;
}

void ReleaseObjectForInstance(XPLMObjectRef object) {
    LoadedObject* loaded = State().handles.Find(object);
    // A release without a matching hold is ignored, which keeps the count from going negative.
    if (loaded == nullptr || loaded->instances == 0) return;
    --loaded->instances;
    if (loaded->Total() == 0) Drop(*loaded);
}

XPLMObjectRef LoadObject(const char* path) {
    if (path == nullptr || path[0] == '\0') {
        sim::HostLog("Object not loaded: no path given");
        return nullptr;
    }
    return Load(path, CurrentPlugin());
}

void LoadObjectAsync(const char* path, XPLMObjectLoaded_f callback, void* refcon) {
    if (path == nullptr || path[0] == '\0') {
        sim::HostLog("Object not loaded: no path given");
        return;
    }
    // The path is copied into the request, and the file is not looked at until RunObjectFrame, so
    // a bad path shows up there and not here.
    State().pending.push_back(PendingLoad{path, callback, refcon, CurrentPlugin()});
}

void UnloadObject(XPLMObjectRef object) {
    LoadedObject* loaded = State().handles.Find(object);
    // Looked up with count(), because operator[] would insert an entry with zero references for a
    // plugin that holds none.
    if (loaded == nullptr || loaded->references.count(CurrentPlugin()) == 0) {
        ReportPluginError("XPLMUnloadObject: the handle is no object the plugin holds");
        return;
    }
    // The entry goes at zero, so that having an entry keeps meaning that the plugin holds a
    // reference. Loading twice takes two unloads.
    if (--loaded->references[CurrentPlugin()] == 0) loaded->references.erase(CurrentPlugin());
    if (loaded->Total() == 0) Drop(*loaded);
}

void DrawObjects(XPLMObjectRef object, int count, const XPLMDrawInfo_t* locations, int lighting, int earthRelative) {
    const LoadedObject* loaded = State().handles.Find(object);
    if (loaded == nullptr) {
        ReportPluginError("XPLMDrawObjects: the handle is no object");
        return;
    }
    DrawnObjects drawn;
    drawn.path = loaded->path;
    // A null list or a count below one still records the draw, with no locations.
    if (locations != nullptr && count > 0) drawn.locations.assign(locations, locations + count);
    drawn.lighting = lighting;
    drawn.earthRelative = earthRelative;
    drawn.plugin = CurrentPlugin();
    State().drawn.push_back(std::move(drawn));
}

// Answers at most one match, the file itself, and hands the enumerator the path as passed in, not
// the full one.
int LookupObjects(const char* path, XPLMLibraryEnumerator_f enumerator, void* ref) {
    if (path == nullptr || !CheckObjectFile(FullPath(path)).empty()) return 0;
    if (enumerator != nullptr) enumerator(path, ref);
    return 1;
}

}  // namespace simhost
