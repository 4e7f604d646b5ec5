/*
 * Keeps the substitute host's data items by name, gives out handles to them and tells an item's
 * sharers when it is written. All of it rests on one StoreState, in which ItemEntry creates
 * entries while FindItem and ItemFromHandle return only live ones. A shared item comes alive with
 * its first sharer and goes dead with its last. Its entry and handle remain, so sharing the name
 * again revives the same handle. WriteInt and WriteFloat store the value first and then notify, so
 * a callback reads the new value.
 */
#include "DataStore.h"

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

struct StoreState {
    // The map owns the items through pointers, so the bare addresses in the handle table stay
    // valid while entries are added.
    std::map<std::string, std::unique_ptr<DataItem>> items;
    HandleTable<DataItem> handles;
    int notifyDepth = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

bool SameSharer(const DataSharer& a, XPLMDataChanged_f callback, void* refcon) {
    return a.callback == callback && a.refcon == refcon;
}

// Resets the item in place instead of erasing it, which keeps references and map iterators held by
// callers valid. Name and handle are copied out first because the assignment overwrites them.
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
    // If a callback keeps writing its own item, sixteen notifications nest and the seventeenth is
    // logged and skipped. The value of that last write is stored all the same.
    if (state.notifyDepth >= kMaxNotifyDepth) {
        HostLog("Data item " + item.name + ": data-changed callbacks nested too deep; not notified");
        return;
    }
    ++state.notifyDepth;
    // A callback may share or unshare; walk a copy and skip sharers that have left meanwhile.
    const std::vector<DataSharer> snapshot = item.sharers;
    for (const DataSharer& sharer : snapshot) {
        // A sharer without a callback still counts as a sharer and keeps the item alive.
        if (sharer.callback == nullptr) continue;
        bool present = false;
        for (const DataSharer& s : item.sharers)
            present = present || (s.plugin == sharer.plugin && SameSharer(s, sharer.callback, sharer.refcon));
        // An earlier callback in this walk may have removed this sharer or the item's last one, so
        // both are checked just before the call.
        if (!item.live || !present) continue;
        PluginCall call(sharer.plugin);
        sharer.callback(sharer.refcon);
    }
    --state.notifyDepth;
}

// Leaves the shared flag unset, which makes ShareItem refuse the built-in names.
void Seed(const std::string& name, XPLMDataTypeID type, bool writable) {
    DataItem& item = ItemEntry(name);
    item.types = type;
    item.writable = writable;
    item.owner = XPLM_PLUGIN_XPLANE;
    item.live = true;
}

void SeedBuiltInItems() {
    Seed("sim/time/paused", xplmType_Int, false);
    Seed("sim/time/total_running_time_sec", xplmType_Float, false);
    Seed("sim/operation/misc/frame_rate_period", xplmType_Float, false);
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

// May return an entry that is not live, either new or left by MakeDead; the caller fills it in and
// sets live.
DataItem& ItemEntry(const std::string& name) {
    StoreState& state = State();
    auto it = state.items.find(name);
    if (it != state.items.end()) return *it->second;
    auto item = std::make_unique<DataItem>();
    item->name = name;
    item->handle = state.handles.Add(item.get());
    DataItem& ref = *item;
    state.items[name] = std::move(item);
    return ref;
}

// A type the item does not offer reads as 0, so the result alone cannot tell a missing type from a
// stored zero.
int ReadInt(const DataItem& item) { return item.Offers(xplmType_Int) ? item.value.i : 0; }

float ReadFloat(const DataItem& item) { return item.Offers(xplmType_Float) ? item.value.f : 0.0f; }

bool WriteInt(DataItem& item, int value) {
    if (!item.Offers(xplmType_Int)) return false;
    item.value.i = value;
    NotifySharers(item);
    return true;
}

bool WriteFloat(DataItem& item, float value) {
    if (!item.Offers(xplmType_Float)) return false;
    item.value.f = value;
    NotifySharers(item);
    return true;
}

int ShareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon) {
    EnsureSeeded();
    if (name == nullptr || name[0] == '\0') return 0;
    // Several known types may be combined, but a single bit outside the known set refuses the
    // share.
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
    // The same callback and refcon shared twice are recorded twice: they are called twice for a
    // write and need two unshares.
    item.sharers.push_back(DataSharer{CurrentPlugin(), callback, refcon});
    return 1;
}

int UnshareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon) {
    if (name == nullptr) return 0;
    DataItem* item = FindItem(name);
    if (item == nullptr || !item->shared || item->types != type) return 0;
    for (auto it = item->sharers.begin(); it != item->sharers.end(); ++it) {
        if (!SameSharer(*it, callback, refcon)) continue;
        // Only the first match goes, so one call undoes one share. Returning straight away also
        // avoids using the iterator that erase has invalidated.
        item->sharers.erase(it);
        if (item->sharers.empty()) MakeDead(*item);
        return 1;
    }
    return 0;
}

// Drops every share the plugin still holds, whatever its callback. Items left without sharers go
// dead but stay in the map, so the loop over it can go on.
void ForgetPluginData(XPLMPluginID plugin) {
    for (auto& entry : State().items) {
        DataItem& item = *entry.second;
        if (!item.shared) continue;
        std::vector<DataSharer>& sharers = item.sharers;
        for (auto it = sharers.begin(); it != sharers.end();)
            it = (it->plugin == plugin) ? sharers.erase(it) : it + 1;
        if (sharers.empty()) MakeDead(item);
    }
}

// These items are seeded as not writable, but WriteFloat checks only the type, so the host can
// still update them. At 50 frames per second the period becomes 0.02.
void UpdateSimulatorItems(double elapsedSeconds, double framesPerSecond) {
    if (DataItem* item = FindItem("sim/time/total_running_time_sec"))
        WriteFloat(*item, static_cast<float>(elapsedSeconds));
    if (DataItem* item = FindItem("sim/operation/misc/frame_rate_period"))
        WriteFloat(*item, static_cast<float>(1.0 / framesPerSecond));
}

void ResetDataStore() {
    // Uses up the one-time seeding now; otherwise the first lookup after a reset could seed a
    // second time.
    EnsureSeeded();
    StoreState& state = State();
    state.items.clear();
    // The handles hold bare pointers to the items just freed, so they must be cleared along with
    // them.
    state.handles.Clear();
    state.notifyDepth = 0;
    SeedBuiltInItems();
}

// ---- control API -----------------------------------------------------------------------------

bool DataExists(const std::string& name) { return FindItem(name) != nullptr; }

// On failure the value is set to 0, and a null pointer merely asks whether the item offers an int.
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
