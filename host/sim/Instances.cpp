// Instances: each keeps a reference of its own to its object, so the plugin may unload its object
// right after making the instance; the object goes with the last instance and the last plugin reference.
#include "Instances.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Handles.h"
#include "Objects.h"
#include "PluginErrors.h"
#include "Plugins.h"
#include "WorldView.h"

namespace simhost {
namespace {

// One instance as the host keeps it. It lives on the heap behind a unique_ptr, so its address
// stays the same while the list grows and the handle table can point straight at it.
struct Instance {
    InstanceState state;
    XPLMObjectRef object = nullptr;
};

// The list owns the instances and the handle table only points at them, so an entry has to leave
// both together.
struct InstanceTable {
    std::vector<std::unique_ptr<Instance>> live;  // in the order made
    HandleTable<Instance> handles;
};

InstanceTable& Table() {
    static InstanceTable table;
    return table;
}

// Undoes CreateInstance: the handle goes first, then the hold on the object, and the memory last,
// because both earlier steps still read the instance. The pointer is dangling once this returns.
void Drop(Instance* instance) {
    InstanceTable& table = Table();
    table.handles.Remove(instance->state.handle);
    ReleaseObjectForInstance(instance->object);
    for (auto it = table.live.begin(); it != table.live.end(); ++it)
        if (it->get() == instance) {
            // The erase invalidates the iterator, so the loop must end here.
            table.live.erase(it);
            return;
        }
}

// The caller's own instance, or null after reporting the plugin's error.
Instance* Own(XPLMInstanceRef handle, const char* function) {
    Instance* instance = Table().handles.Find(handle);
    // A live handle made by another plugin is refused like an unknown one, so a plugin can neither
    // move nor destroy another's instance.
    if (instance == nullptr || instance->state.plugin != CurrentPlugin()) {
        ReportPluginError(std::string(function) + ": the handle is no instance the plugin made");
        return nullptr;
    }
    return instance;
}

// Positions are given from flight loops and interface callbacks; the simulator reads them while it draws.
bool Placeable(Instance* instance, const char* function, int structSize, int expected, const void* position,
               const float* data) {
    // Own has already reported this error; a second report would only repeat it.
    if (instance == nullptr) return false;
    const std::string name(function);
    if (WorldDrawing()) {
        ReportPluginError(name + ": called from a drawing callback; the position is not changed");
        return false;
    }
    // Tested before the size, since callers pass size 0 for a null position and would otherwise
    // get a misleading size error.
    if (position == nullptr) {
        ReportPluginError(name + ": no position given");
        return false;
    }
    if (structSize != expected) {
        ReportPluginError(name + ": structSize " + std::to_string(structSize) + " is not " + std::to_string(expected));
        return false;
    }
    // Null data is fine for an instance without items, because Place then copies nothing.
    if (data == nullptr && !instance->state.items.empty()) {
        ReportPluginError(name + ": no values given for the instance's " + std::to_string(instance->state.items.size()) +
                          " data items");
        return false;
    }
    return true;
}

// Runs only after Placeable agreed, so a refused call leaves the old position and values whole.
// With two items it reads data[0] and data[1]; the caller's array must be at least that long.
void Place(Instance& instance, double x, double y, double z, double pitch, double heading, double roll,
           const float* data) {
    InstanceState& state = instance.state;
    state.x = x, state.y = y, state.z = z, state.pitch = pitch, state.heading = heading, state.roll = roll;
    state.placed = true;
    for (std::size_t i = 0; i < state.values.size(); ++i) state.values[i] = data[i];
}

}  // namespace

// Copies in creation order, including instances not yet placed; later changes do not show in them.
std::vector<InstanceState> LiveInstances() {
    std::vector<InstanceState> all;
    for (const auto& instance : Table().live) all.push_back(instance->state);
    return all;
}

void ForgetPluginInstances(XPLMPluginID plugin) {
    // Collected first, because Drop erases from the very list being walked.
    std::vector<Instance*> gone;
    for (const auto& instance : Table().live)
        if (instance->state.plugin == plugin) gone.push_back(instance.get());
    for (Instance* instance : gone) Drop(instance);
}

void ResetInstances() {
    InstanceTable& table = Table();
    table.live.clear();
    table.handles.Clear();
}

XPLMInstanceRef CreateInstance(XPLMObjectRef object, const char** items) {
    if (items == nullptr) {
        ReportPluginError("XPLMCreateInstance: no data item list (pass a list holding only a null entry for none)");
        return nullptr;
    }
    std::string path;
    // Takes the hold that Drop later gives back. The item list is checked before this, so that
    // failure has no hold to undo.
    if (!HoldObjectForInstance(object, &path)) {
        ReportPluginError("XPLMCreateInstance: the handle is no loaded object");
        return nullptr;
    }
    auto instance = std::make_unique<Instance>();
    instance->object = object;
    InstanceState& state = instance->state;
    state.plugin = CurrentPlugin();
    state.object = path;
    // The list ends at its null entry: {"a", "b", nullptr} gives two items, and so two values
    // starting at 0.
    for (const char** item = items; *item != nullptr; ++item) state.items.emplace_back(*item);
    state.values.assign(state.items.size(), 0.0f);
    InstanceTable& table = Table();
    state.handle = table.handles.Add(instance.get());
    table.live.push_back(std::move(instance));
    // Still valid after the move: state refers to the instance itself, which only changed owner.
    return state.handle;
}

void DestroyInstance(XPLMInstanceRef handle) {
    if (Instance* instance = Own(handle, "XPLMDestroyInstance")) Drop(instance);
}

void SetInstancePosition(XPLMInstanceRef handle, const XPLMDrawInfo_t* position, const float* data) {
    Instance* instance = Own(handle, "XPLMInstanceSetPosition");
    // The size is read before Placeable runs, hence the null check here.
    const int size = position != nullptr ? position->structSize : 0;
    if (!Placeable(instance, "XPLMInstanceSetPosition", size, sizeof(XPLMDrawInfo_t), position, data)) return;
    Place(*instance, position->x, position->y, position->z, position->pitch, position->heading, position->roll, data);
}

void SetInstancePositionDouble(XPLMInstanceRef handle, const XPLMDrawInfoDouble_t* position, const float* data) {
    Instance* instance = Own(handle, "XPLMInstanceSetPositionDouble");
    const int size = position != nullptr ? position->structSize : 0;
    if (!Placeable(instance, "XPLMInstanceSetPositionDouble", size, sizeof(XPLMDrawInfoDouble_t), position, data))
        return;
    // Place takes doubles, so this position keeps its full precision, while the other entry's
    // fields are converted to the same type.
    Place(*instance, position->x, position->y, position->z, position->pitch, position->heading, position->roll, data);
}

// The host never moves the origin of its local coordinates, so the flag changes nothing but is kept.
void SetInstanceAutoShift(XPLMInstanceRef handle) {
    if (Instance* instance = Own(handle, "XPLMInstanceSetAutoShift")) instance->state.autoShift = true;
}

}  // namespace simhost
