#include "DataStore.h"

#include <algorithm>
#include <climits>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "Coordinates.h"
#include "DataTable.h"
#include "Handles.h"
#include "HostLog.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "Terrain.h"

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
    std::unordered_map<std::string, std::unique_ptr<DataItem>> items;  // by name: found at any count in one hash
    HandleTable<DataItem> handles;
    std::vector<DataItem*> listed;  // in the order made
    int notifyDepth = 0;
    // Counts every change to the set of entries (one made, all cleared): entries are never removed
    // one by one, so an entry found by name stays that name's entry until this moves.
    std::uint64_t entryChanges = 0;
    // The clocks a frame advances (flight, zulu, local time), kept in double: adding each frame's
    // period to a float item itself rounds every frame (at 61 200 s a float's step is 1/256 s, and the
    // zulu clock ran 6 % slow at 60 fps). What was written last tells a value set since (by a plugin
    // or a test), which the clock then runs on from.
    struct Clock {
        double total = 0.0;
        double written = 0.0;
        bool running = false;
    };
    Clock clocks[3];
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
        sim::HostLog("Data item " + item.name + ": data-changed callbacks nested too deep; not notified");
        return;
    }
    // Sharers without a callback are told nothing: a write with no one to tell copies no list.
    if (std::none_of(item.sharers.begin(), item.sharers.end(), [](const DataSharer& s) { return s.callback != nullptr; }))
        return;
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

// One value for the int, float and double of an item; the int is the value cut toward zero, held to
// the int range (NaN reads as 0).
void StoreScalar(DataValue& value, double number) {
    value.d = number;
    // Past the float range the float is infinite (a plain conversion would be undefined there).
    if (number > FLT_MAX) value.f = INFINITY;
    else if (number < -FLT_MAX) value.f = -INFINITY;
    else value.f = static_cast<float>(number);
    if (std::isnan(number)) value.i = 0;
    else if (number >= static_cast<double>(INT_MAX)) value.i = INT_MAX;
    else if (number <= static_cast<double>(INT_MIN)) value.i = INT_MIN;
    else value.i = static_cast<int>(number);
}

// ---- the positions' world and local forms ------------------------------------------------------

constexpr int kMultiplayerPlanes = 19;

struct Triple {
    double a = 0, b = 0, c = 0;
    bool operator!=(const Triple& o) const { return a != o.a || b != o.b || c != o.c; }
};

struct PositionSync {
    Triple world, local;  // the user's, as the last sync left them
};

PositionSync& Sync() {
    static PositionSync sync;
    return sync;
}

// A number item read and written in the widest type it offers.
double ReadNumber(const DataItem& item) {
    if (item.Offers(xplmType_Double)) return ReadDouble(item);
    if (item.Offers(xplmType_Float)) return ReadFloat(item);
    return ReadInt(item);
}

void WriteNumber(DataItem& item, double value) {
    if (item.Offers(xplmType_Double)) WriteDouble(item, value);
    else if (item.Offers(xplmType_Float)) WriteFloat(item, static_cast<float>(value));
    else if (item.Offers(xplmType_Int) && std::isfinite(value) && std::fabs(value) < INT_MAX) WriteInt(item, static_cast<int>(value));
}

// The items a frame follows, found by name once. A frame reads and writes about 140 of them, and a
// lookup by name for each, every frame, cost the host more than a hundred plugins' callbacks; an entry
// stays put until the set of entries changes, so the names are looked up again only then. Liveness is
// checked at every use, as FindItem checks it.
constexpr int kPlaneItems = 6;  // x, y, z, then lat, lon, el
enum FrameItem : int {
    kRunningTime, kFramePeriod, kPaused, kFlightTime, kZuluTime, kLocalTime,
    kLatitude, kLongitude, kElevation, kLocalX, kLocalY, kLocalZ, kHeightAboveGround,
    kFirstPlane,
    kFrameItemCount = kFirstPlane + kMultiplayerPlanes * kPlaneItems
};

std::vector<std::string> FrameItemNames() {
    std::vector<std::string> names = {
        "sim/time/total_running_time_sec",   "sim/operation/misc/frame_rate_period",
        "sim/time/paused",                   "sim/time/total_flight_time_sec",
        "sim/time/zulu_time_sec",            "sim/time/local_time_sec",
        "sim/flightmodel/position/latitude", "sim/flightmodel/position/longitude",
        "sim/flightmodel/position/elevation", "sim/flightmodel/position/local_x",
        "sim/flightmodel/position/local_y",  "sim/flightmodel/position/local_z",
        "sim/flightmodel/position/y_agl",
    };
    for (int n = 1; n <= kMultiplayerPlanes; ++n) {
        const std::string plane = "sim/multiplayer/position/plane" + std::to_string(n);
        for (const char* part : {"_x", "_y", "_z", "_lat", "_lon", "_el"}) names.push_back(plane + part);
    }
    return names;
}

struct FrameItems {
    std::vector<std::string> names = FrameItemNames();
    std::vector<DataItem*> entries;  // null where the store has no entry of that name
    std::uint64_t foundAt = 0;       // the store's entryChanges when they were found
};

void EnsureSeeded();

// The live item in a frame slot, or nullptr (as FindItem answers for its name).
DataItem* Frame(int slot) {
    EnsureSeeded();
    static FrameItems items;
    const StoreState& state = State();
    if (items.entries.empty() || items.foundAt != state.entryChanges) {
        items.entries.assign(items.names.size(), nullptr);
        for (size_t i = 0; i < items.names.size(); ++i) {
            auto it = state.items.find(items.names[i]);
            if (it != state.items.end()) items.entries[i] = it->second.get();
        }
        items.foundAt = state.entryChanges;
    }
    DataItem* item = items.entries[static_cast<size_t>(slot)];
    return item != nullptr && item->live ? item : nullptr;
}

double ReadSlot(int slot) {
    const DataItem* item = Frame(slot);
    return item != nullptr ? ReadNumber(*item) : 0.0;
}

void WriteSlot(int slot, double value) {
    if (DataItem* item = Frame(slot)) WriteNumber(*item, value);
}

// Three items in consecutive slots.
Triple ReadTriple(int first) { return Triple{ReadSlot(first), ReadSlot(first + 1), ReadSlot(first + 2)}; }

void WriteTriple(int first, const Triple& t) {
    WriteSlot(first, t.a);
    WriteSlot(first + 1, t.b);
    WriteSlot(first + 2, t.c);
}

Triple LocalOf(const Triple& world) {
    Triple local;
    WorldToLocal(world.a, world.b, world.c, &local.a, &local.b, &local.c);
    return local;
}

Triple WorldOf(const Triple& local) {
    Triple world;
    LocalToWorld(local.a, local.b, local.c, &world.a, &world.b, &world.c);
    return world;
}

void SyncUserPosition() {
    PositionSync& sync = Sync();
    const Triple world = ReadTriple(kLatitude);
    const Triple local = ReadTriple(kLocalX);
    if (local != sync.local) {
        sync.local = local;
        sync.world = WorldOf(local);
        WriteTriple(kLatitude, sync.world);
    } else if (world != sync.world) {
        sync.world = world;
        sync.local = LocalOf(world);
        WriteTriple(kLocalX, sync.local);
    }
    // Above the terrain model's ground, or the sea's surface where the ground lies below it.
    const double ground = std::max(0.0, sim::TerrainHeight(sync.local.a, sync.local.c));
    WriteSlot(kHeightAboveGround, sync.local.b - ground);
}

// While the flight clocks run the aircraft flies on: the local position moves by the velocity items
// for the frame's period and the world position follows it; it never sinks into the ground.
void MoveUserAircraft(double period) {
    const char* const names[] = {"sim/flightmodel/position/local_vx", "sim/flightmodel/position/local_vy",
                                 "sim/flightmodel/position/local_vz"};
    double velocity[3];
    for (int i = 0; i < 3; ++i) {
        const DataItem* item = FindItem(names[i]);
        velocity[i] = item != nullptr ? ReadNumber(*item) : 0.0;
        if (!std::isfinite(velocity[i])) velocity[i] = 0.0;
    }
    if (velocity[0] == 0.0 && velocity[1] == 0.0 && velocity[2] == 0.0) return;
    PositionSync& sync = Sync();
    Triple local{sync.local.a + velocity[0] * period, sync.local.b + velocity[1] * period,
                 sync.local.c + velocity[2] * period};
    const double ground = std::max(0.0, sim::TerrainHeight(local.a, local.c));
    local.b = std::max(local.b, ground);
    WriteTriple(kLocalX, local);
    sync.local = ReadTriple(kLocalX);
    WriteTriple(kLatitude, WorldOf(sync.local));
    sync.world = ReadTriple(kLatitude);
    WriteSlot(kHeightAboveGround, sync.local.b - ground);
}

void SyncMultiplayerPositions() {
    for (int n = 0; n < kMultiplayerPlanes; ++n) {
        const int first = kFirstPlane + n * kPlaneItems;
        if (Frame(first) == nullptr) continue;
        const Triple world = WorldOf(ReadTriple(first));
        WriteTriple(first + 3, world);
    }
}

// The local position follows the table's world position from the start.
void StartPositionSync() {
    PositionSync& sync = Sync();
    sync.world = ReadTriple(kLatitude);
    WriteTriple(kLocalX, LocalOf(sync.world));
    sync.local = ReadTriple(kLocalX);
    SyncUserPosition();
    SyncMultiplayerPositions();
}

// The simulator's own items, from the host's table. The table is part of the build, so a fault in it
// is the host's: it is reported on standard error, and the items read so far stay.
void SeedBuiltInItems() {
    std::string error;
    if (!sim::LoadDataTable(BuiltInDataTable(), &error))
        std::fprintf(stderr, "simhost: the built-in data item table: %s\n", error.c_str());
    StartPositionSync();
}

// The built-in items exist from process start. Seeding reads and writes items by name itself, so the
// flag is set before it runs.
void EnsureSeeded() {
    static bool seeded = false;
    if (seeded) return;
    seeded = true;
    SeedBuiltInItems();
}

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
    ++state.entryChanges;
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
    StoreScalar(item.value, value);
    NotifySharers(item);
    return true;
}

bool WriteFloat(DataItem& item, float value) {
    if (!item.Offers(xplmType_Float)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setFloat, value);
    StoreScalar(item.value, value);
    NotifySharers(item);
    return true;
}

bool WriteDouble(DataItem& item, double value) {
    if (!item.Offers(xplmType_Double)) return false;
    if (item.hasAccessors) return Mutator(item, item.accessors.setDouble, value);
    StoreScalar(item.value, value);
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
        sim::HostLog(std::string("Data item ") + name + ": already defined; the new accessors are refused");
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
    const double period = 1.0 / framesPerSecond;
    if (DataItem* item = Frame(kRunningTime)) WriteFloat(*item, static_cast<float>(elapsedSeconds));
    if (DataItem* item = Frame(kFramePeriod)) WriteFloat(*item, static_cast<float>(period));
    const DataItem* paused = Frame(kPaused);
    if (paused == nullptr || ReadInt(*paused) == 0) {
        const int items[] = {kFlightTime, kZuluTime, kLocalTime};
        for (int i = 0; i < 3; ++i) {
            DataItem* item = Frame(items[i]);
            if (item == nullptr) continue;
            StoreState::Clock& clock = State().clocks[i];
            const double now = ReadNumber(*item);
            if (!clock.running || now != clock.written) clock.total = now;
            clock.total += period;
            WriteNumber(*item, clock.total);
            clock.written = ReadNumber(*item);
            clock.running = true;
        }
    }
    SyncUserPosition();
    if (paused == nullptr || ReadInt(*paused) == 0) MoveUserAircraft(period);
    SyncMultiplayerPositions();
}

void ResetDataStore() {
    EnsureSeeded();
    StoreState& state = State();
    state.items.clear();
    ++state.entryChanges;
    state.handles.Clear();
    state.listed.clear();
    state.notifyDepth = 0;
    for (StoreState::Clock& clock : state.clocks) clock = StoreState::Clock();
    SeedBuiltInItems();
}

// ---- control API -----------------------------------------------------------------------------

bool sim::DataExists(const std::string& name) { return FindItem(name) != nullptr; }

bool sim::GetInt(const std::string& name, int* value) {
    DataItem* item = FindItem(name);
    bool ok = item != nullptr && item->Offers(xplmType_Int);
    if (value != nullptr) *value = ok ? ReadInt(*item) : 0;
    return ok;
}

bool sim::SetInt(const std::string& name, int value) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteInt(*item, value);
}

bool sim::GetFloat(const std::string& name, float* value) {
    DataItem* item = FindItem(name);
    bool ok = item != nullptr && item->Offers(xplmType_Float);
    if (value != nullptr) *value = ok ? ReadFloat(*item) : 0.0f;
    return ok;
}

bool sim::SetFloat(const std::string& name, float value) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteFloat(*item, value);
}

int sim::ShareCount(const std::string& name) {
    DataItem* item = FindItem(name);
    return (item != nullptr && item->shared) ? static_cast<int>(item->sharers.size()) : 0;
}

}  // namespace simhost
