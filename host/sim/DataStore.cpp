#include "DataStore.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <memory>

#include "Handles.h"
#include "Plugins.h"
#include "SimHost.h"

namespace simhost {
namespace {

constexpr XPLMDataTypeID kKnownTypes = xplmType_Int | xplmType_Float | xplmType_Double |
                                       xplmType_FloatArray | xplmType_IntArray | xplmType_Data;
// A data-changed callback that writes its own item would recurse without end; past this depth the
// host stops notifying and says so in its log.
constexpr int kMaxNotifyDepth = 16;
// Shared arrays grow to hold what is written, up to this many values.
constexpr int kMaxGrownItems = 1 << 20;

struct StoreState {
    std::map<std::string, std::unique_ptr<DataItem>> items;
    HandleTable<DataItem> handles;
    std::vector<DataItem*> listed;  // in the order made
    int notifyDepth = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

bool SameSharer(const DataSharer& a, XPLMDataChanged_f callback, void* refcon) {
    return a.callback == callback && a.refcon == refcon;
}

void MakeDead(DataItem& item) {
    XPLMDataRef handle = item.handle;
    std::string name = item.name;
    item = DataItem();
    item.name = name;
    item.handle = handle;
}

void NotifySharers(DataItem& item) {
    if (item.sharers.empty()) return;
    StoreState& state = State();
    if (state.notifyDepth >= kMaxNotifyDepth) {
        HostLog("Data item " + item.name + ": data-changed callbacks nested too deep; not notified");
        return;
    }
    ++state.notifyDepth;
    // A callback may share or unshare; walk a copy and skip sharers that have left meanwhile.
    const std::vector<DataSharer> snapshot = item.sharers;
    for (const DataSharer& sharer : snapshot) {
        if (sharer.callback == nullptr) continue;
        bool present = false;
        for (const DataSharer& s : item.sharers)
            present = present || (s.plugin == sharer.plugin && SameSharer(s, sharer.callback, sharer.refcon));
        if (!item.live || !present) continue;
        PluginCall call(sharer.plugin);
        sharer.callback(sharer.refcon);
    }
    --state.notifyDepth;
}

// A published item's accessor, called with its reference value as the owner's code; missing: fallback.
template <class Result, class Function, class... Args>
Result Accessor(const DataItem& item, Function function, Result fallback, Args... args) {
    if (function == nullptr) return fallback;
    PluginCall call(item.owner);
    return function(item.accessors.readRefcon, args...);
}

template <class Function, class... Args>
bool Mutator(const DataItem& item, Function function, Args... args) {
    if (function == nullptr) return false;
    PluginCall call(item.owner);
    function(item.accessors.writeRefcon, args...);
    return true;
}

// Stored arrays: a null buffer asks for the size; otherwise at most max values from offset.
template <class T>
int CopyOut(const std::vector<T>& values, T* out, int offset, int max) {
    const int size = static_cast<int>(values.size());
    if (out == nullptr) return size;
    if (offset < 0 || offset >= size || max <= 0) return 0;
    const int count = std::min(max, size - offset);
    std::memcpy(out, values.data() + offset, sizeof(T) * static_cast<std::size_t>(count));
    return count;
}

template <class T>
bool CopyIn(std::vector<T>& values, const T* in, int offset, int count, bool growable) {
    if (in == nullptr || offset < 0 || count <= 0) return false;
    if (growable && offset <= kMaxGrownItems - count && offset + count > static_cast<int>(values.size()))
        values.resize(static_cast<std::size_t>(offset + count));
    const int size = static_cast<int>(values.size());
    if (offset >= size) return false;
    const int stored = std::min(count, size - offset);
    std::memcpy(values.data() + offset, in, sizeof(T) * static_cast<std::size_t>(stored));
    return true;
}

DataItem& Seed(const std::string& name, XPLMDataTypeID type, bool writable) {
    DataItem& item = ItemEntry(name);
    item.types = type;
    item.writable = writable;
    item.owner = XPLM_PLUGIN_XPLANE;
    item.live = true;
    return item;
}

void SeedInt(const std::string& name, int value, bool writable = false) {
    Seed(name, xplmType_Int, writable).value.i = value;
}
void SeedFloat(const std::string& name, float value, bool writable = false) {
    Seed(name, xplmType_Float, writable).value.f = value;
}
void SeedDouble(const std::string& name, double value, bool writable = false) {
    Seed(name, xplmType_Double, writable).value.d = value;
}
void SeedFloats(const std::string& name, std::vector<float> values, bool writable = false) {
    Seed(name, xplmType_FloatArray, writable).value.floats = std::move(values);
}
void SeedInts(const std::string& name, std::vector<int> values, bool writable = false) {
    Seed(name, xplmType_IntArray, writable).value.ints = std::move(values);
}
void SeedBytes(const std::string& name, const std::string& text, std::size_t size) {
    std::vector<unsigned char>& bytes = Seed(name, xplmType_Data, false).value.bytes;
    bytes.assign(size, 0);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), size)), bytes.begin());
}

// The interface colours and cockpit light levels that plugins' own widgets read, and a parked-then-
// climbing single-engine aircraft out of Seattle for scripts to read.
void SeedBuiltInItems() {
    SeedInt("sim/time/paused", 0);
    SeedFloat("sim/time/total_running_time_sec", 0.0f);
    SeedFloat("sim/operation/misc/frame_rate_period", 0.0f);

    const struct {
        const char* name;
        float rgb[3];
    } colours[] = {
        {"sim/graphics/colors/menu_dark_rgb", {0.12890625f, 0.16015625f, 0.171875f}},
        {"sim/graphics/colors/menu_bkgnd_rgb", {0.20703125f, 0.25f, 0.265625f}},
        {"sim/graphics/colors/menu_hilite_rgb", {0.25390625f, 0.32421875f, 0.34765625f}},
        {"sim/graphics/colors/menu_lite_rgb", {0.25390625f, 0.32421875f, 0.34765625f}},
        {"sim/graphics/colors/menu_text_rgb", {0.8f, 0.8f, 0.8f}},
        {"sim/graphics/colors/menu_text_disabled_rgb", {0.4f, 0.4f, 0.4f}},
        {"sim/graphics/colors/subtitle_text_rgb", {0.75f, 0.83f, 0.87f}},
        {"sim/graphics/colors/tab_front_rgb", {0.75f, 0.83f, 0.87f}},
        {"sim/graphics/colors/tab_back_rgb", {0.5f, 0.56f, 0.59f}},
        {"sim/graphics/colors/caption_text_rgb", {0.8f, 0.8f, 0.8f}},
        {"sim/graphics/colors/list_text_rgb", {0.95f, 0.95f, 0.95f}},
        {"sim/graphics/colors/glass_text_rgb", {0.75f, 0.83f, 0.87f}},
    };
    for (const auto& colour : colours)
        SeedFloats(colour.name, {colour.rgb[0], colour.rgb[1], colour.rgb[2]});
    SeedFloat("sim/graphics/misc/cockpit_light_level_r", 1.0f);
    SeedFloat("sim/graphics/misc/cockpit_light_level_g", 1.0f);
    SeedFloat("sim/graphics/misc/cockpit_light_level_b", 1.0f);

    SeedDouble("sim/flightmodel/position/latitude", 47.4502);
    SeedDouble("sim/flightmodel/position/longitude", -122.3088);
    SeedDouble("sim/flightmodel/position/elevation", 1524.0);
    SeedFloat("sim/flightmodel/position/theta", 5.0f, true);
    SeedFloat("sim/flightmodel/position/phi", 0.0f, true);
    SeedFloat("sim/flightmodel/position/psi", 163.5f, true);
    SeedFloat("sim/flightmodel/position/indicated_airspeed", 110.0f);
    SeedFloat("sim/flightmodel/position/groundspeed", 61.5f);
    SeedFloat("sim/flightmodel/position/true_airspeed", 64.0f);
    SeedInt("sim/aircraft/engine/acf_num_engines", 1);
    SeedInts("sim/flightmodel/engine/ENGN_running", {1, 0, 0, 0, 0, 0, 0, 0});
    SeedFloats("sim/flightmodel/engine/ENGN_thro", {0.85f, 0, 0, 0, 0, 0, 0, 0}, true);
    SeedBytes("sim/aircraft/view/acf_tailnum", "N172SP", 40);
}

struct Seeder {
    Seeder() { SeedBuiltInItems(); }
};

// The built-in items exist from process start.
void EnsureSeeded() { static Seeder seeder; }

}  // namespace

DataItem* FindItem(const std::string& name) {
    EnsureSeeded();
    auto it = State().items.find(name);
    return (it != State().items.end() && it->second->live) ? it->second.get() : nullptr;
}

DataItem* ItemFromHandle(XPLMDataRef handle) {
    EnsureSeeded();
    DataItem* item = State().handles.Find(handle);
    return (item != nullptr && item->live) ? item : nullptr;
}

DataItem& ItemEntry(const std::string& name) {
    StoreState& state = State();
    auto it = state.items.find(name);
    if (it != state.items.end()) return *it->second;
    auto item = std::make_unique<DataItem>();
    item->name = name;
    item->handle = state.handles.Add(item.get());
    DataItem& ref = *item;
    state.items[name] = std::move(item);
    state.listed.push_back(&ref);
    return ref;
}

const std::vector<DataItem*>& ListedItems() {
    EnsureSeeded();
    return State().listed;
}

int ReadInt(const DataItem& item) {
    if (!item.Offers(xplmType_Int)) return 0;
    if (!item.hasAccessors) return item.value.i;
    return Accessor(item, item.accessors.getInt, 0);
}

float ReadFloat(const DataItem& item) {
    if (!item.Offers(xplmType_Float)) return 0.0f;
    if (!item.hasAccessors) return item.value.f;
    return Accessor(item, item.accessors.getFloat, 0.0f);
}

double ReadDouble(const DataItem& item) {
    if (!item.Offers(xplmType_Double)) return 0.0;
    if (!item.hasAccessors) return item.value.d;
    return Accessor(item, item.accessors.getDouble, 0.0);
}

int ReadInts(const DataItem& item, int* out, int offset, int max) {
    if (!item.Offers(xplmType_IntArray)) return 0;
    if (item.hasAccessors) return Accessor(item, item.accessors.getInts, 0, out, offset, max);
    return CopyOut(item.value.ints, out, offset, max);
}

int ReadFloats(const DataItem& item, float* out, int offset, int max) {
    if (!item.Offers(xplmType_FloatArray)) return 0;
    if (item.hasAccessors) return Accessor(item, item.accessors.getFloats, 0, out, offset, max);
    return CopyOut(item.value.floats, out, offset, max);
}

int ReadBytes(const DataItem& item, void* out, int offset, int max) {
    if (!item.Offers(xplmType_Data)) return 0;
    if (item.hasAccessors) return Accessor(item, item.accessors.getBytes, 0, out, offset, max);
    return CopyOut(item.value.bytes, static_cast<unsigned char*>(out), offset, max);
}

bool WriteInt(DataItem& item, int value) {
    if (!item.Offers(xplmType_Int)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setInt, value);
    item.value.i = value;
    NotifySharers(item);
    return true;
}

bool WriteFloat(DataItem& item, float value) {
    if (!item.Offers(xplmType_Float)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setFloat, value);
    item.value.f = value;
    NotifySharers(item);
    return true;
}

bool WriteDouble(DataItem& item, double value) {
    if (!item.Offers(xplmType_Double)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setDouble, value);
    item.value.d = value;
    NotifySharers(item);
    return true;
}

bool WriteInts(DataItem& item, const int* values, int offset, int count) {
    if (!item.Offers(xplmType_IntArray)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setInts, const_cast<int*>(values), offset, count);
    if (!CopyIn(item.value.ints, values, offset, count, item.shared)) return false;
    NotifySharers(item);
    return true;
}

bool WriteFloats(DataItem& item, const float* values, int offset, int count) {
    if (!item.Offers(xplmType_FloatArray)) return false;
    if (item.hasAccessors)
        return Mutator(item, item.accessors.setFloats, const_cast<float*>(values), offset, count);
    if (!CopyIn(item.value.floats, values, offset, count, item.shared)) return false;
    NotifySharers(item);
    return true;
}

bool WriteBytes(DataItem& item, const void* values, int offset, int count) {
    if (!item.Offers(xplmType_Data)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setBytes, const_cast<void*>(values), offset, count);
    if (!CopyIn(item.value.bytes, static_cast<const unsigned char*>(values), offset, count, item.shared))
        return false;
    NotifySharers(item);
    return true;
}

XPLMDataRef PublishItem(const char* name, XPLMDataTypeID types, bool writable, const DataAccessors& accessors) {
    EnsureSeeded();
    if (name == nullptr || name[0] == '\0' || (types & kKnownTypes) == 0) return nullptr;
    DataItem& item = ItemEntry(name);
    if (item.live) {
        HostLog(std::string("Data item ") + name + ": already defined; the new accessors are refused");
        return nullptr;
    }
    item.types = types & kKnownTypes;
    item.writable = writable;
    item.owner = CurrentPlugin();
    item.hasAccessors = true;
    item.accessors = accessors;
    item.live = true;
    return item.handle;
}

void UnpublishItem(XPLMDataRef handle) {
    DataItem* item = ItemFromHandle(handle);
    if (item != nullptr && item->hasAccessors) MakeDead(*item);
}

int ShareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon) {
    EnsureSeeded();
    if (name == nullptr || name[0] == '\0') return 0;
    if (type == xplmType_Unknown || (type & ~kKnownTypes) != 0) return 0;
    DataItem& item = ItemEntry(name);
    if (!item.live) {
        item.types = type;
        item.writable = true;  // shared items are writable by everyone
        item.owner = CurrentPlugin();
        item.shared = true;
        item.live = true;
    } else if (!item.shared || item.types != type) {
        // A name the simulator or a publishing plugin defines, or shared with another type.
        return 0;
    }
    item.sharers.push_back(DataSharer{CurrentPlugin(), callback, refcon});
    return 1;
}

int UnshareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon) {
    if (name == nullptr) return 0;
    DataItem* item = FindItem(name);
    if (item == nullptr || !item->shared || item->types != type) return 0;
    // A plugin ends its own sharing only, though another may share with the same callback and refcon.
    for (auto it = item->sharers.begin(); it != item->sharers.end(); ++it) {
        if (it->plugin != CurrentPlugin() || !SameSharer(*it, callback, refcon)) continue;
        item->sharers.erase(it);
        if (item->sharers.empty()) MakeDead(*item);
        return 1;
    }
    return 0;
}

void ForgetPluginData(XPLMPluginID plugin) {
    for (auto& entry : State().items) {
        DataItem& item = *entry.second;
        if (item.live && item.hasAccessors && item.owner == plugin) MakeDead(item);
        if (!item.shared) continue;
        std::vector<DataSharer>& sharers = item.sharers;
        for (auto it = sharers.begin(); it != sharers.end();)
            it = (it->plugin == plugin) ? sharers.erase(it) : it + 1;
        if (sharers.empty()) MakeDead(item);
    }
}

void UpdateSimulatorItems(double elapsedSeconds, double framesPerSecond) {
    if (DataItem* item = FindItem("sim/time/total_running_time_sec"))
        WriteFloat(*item, static_cast<float>(elapsedSeconds));
    if (DataItem* item = FindItem("sim/operation/misc/frame_rate_period"))
        WriteFloat(*item, static_cast<float>(1.0 / framesPerSecond));
}

void ResetDataStore() {
    EnsureSeeded();
    StoreState& state = State();
    state.items.clear();
    state.handles.Clear();
    state.listed.clear();
    state.notifyDepth = 0;
    SeedBuiltInItems();
}

// ---- control API -----------------------------------------------------------------------------

bool DataExists(const std::string& name) { return FindItem(name) != nullptr; }

bool GetInt(const std::string& name, int* value) {
    DataItem* item = FindItem(name);
    bool ok = item != nullptr && item->Offers(xplmType_Int);
    if (value != nullptr) *value = ok ? ReadInt(*item) : 0;
    return ok;
}

bool SetInt(const std::string& name, int value) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteInt(*item, value);
}

bool GetFloat(const std::string& name, float* value) {
    DataItem* item = FindItem(name);
    bool ok = item != nullptr && item->Offers(xplmType_Float);
    if (value != nullptr) *value = ok ? ReadFloat(*item) : 0.0f;
    return ok;
}

bool SetFloat(const std::string& name, float value) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteFloat(*item, value);
}

int ShareCount(const std::string& name) {
    DataItem* item = FindItem(name);
    return (item != nullptr && item->shared) ? static_cast<int>(item->sharers.size()) : 0;
}

}  // namespace simhost
