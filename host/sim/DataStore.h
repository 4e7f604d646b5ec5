// Internal to the substitute host: the store of named data items.
//
// An item has a name, the types it offers (xplmType_* bits), a writable flag, an owner plugin, a value
// storage with one slot per type, and optional accessor callbacks (for items a plugin publishes with
// its own getters and setters). Shared items also list their sharers. An item's entry and handle live
// until Reset: when an item goes away (its last sharer left) the entry is only marked dead, so a handle
// a plugin kept reads 0 meanwhile and works again if the item comes back, as the simulator's do.
#pragma once

#include <string>
#include <vector>

#include "XPLMDataAccess.h"
#include "XPLMDefs.h"

namespace simhost {

struct DataSharer {
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    XPLMDataChanged_f callback = nullptr;
    void* refcon = nullptr;
};

// Getter and setter callbacks of a published item (reads and writes go to these instead of the
// storage), called with the item's read or write reference value inside the owner's PluginCall.
struct DataAccessors {
    XPLMGetDatai_f getInt = nullptr;
    XPLMSetDatai_f setInt = nullptr;
    XPLMGetDataf_f getFloat = nullptr;
    XPLMSetDataf_f setFloat = nullptr;
    XPLMGetDatad_f getDouble = nullptr;
    XPLMSetDatad_f setDouble = nullptr;
    XPLMGetDatavi_f getInts = nullptr;
    XPLMSetDatavi_f setInts = nullptr;
    XPLMGetDatavf_f getFloats = nullptr;
    XPLMSetDatavf_f setFloats = nullptr;
    XPLMGetDatab_f getBytes = nullptr;
    XPLMSetDatab_f setBytes = nullptr;
    void* readRefcon = nullptr;
    void* writeRefcon = nullptr;
};

struct DataValue {
    int i = 0;
    float f = 0.0f;
    double d = 0.0;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<unsigned char> bytes;
};

struct DataItem {
    std::string name;
    XPLMDataRef handle = nullptr;
    bool live = false;
    XPLMDataTypeID types = xplmType_Unknown;
    bool writable = false;
    std::string units;  // of the simulator's own items, as their table gives them
    XPLMPluginID owner = XPLM_PLUGIN_XPLANE;
    DataValue value;
    bool hasAccessors = false;
    DataAccessors accessors;
    bool shared = false;  // made by XPLMShareData
    std::vector<DataSharer> sharers;

    bool Offers(XPLMDataTypeID type) const { return live && (types & type) != 0; }
};

// The live item with this name, or nullptr.
DataItem* FindItem(const std::string& name);
// The live item a handle stands for, or nullptr (unknown handle or dead item).
DataItem* ItemFromHandle(XPLMDataRef handle);
// The entry for a name, made (dead, with its handle) when there is none. Subsystems that define items
// fill it in and set live.
DataItem& ItemEntry(const std::string& name);

// Reads give 0 for a type the item does not offer; a published item is read through its accessor
// (0 when it has none for the type). Array and byte reads with a null buffer answer the item's size;
// otherwise they copy at most max values from offset and answer how many they copied.
// An item's int, float and double share one value: a write in one type is read back in the others.
// Writes store the value (when the type is offered) and call every sharer's data-changed callback, or
// go to the published item's accessor. Writability is checked by the SDK functions, not here: the
// simulator writes its own read-only items. Arrays of shared items grow to hold what is written;
// the simulator's own arrays keep their size and ignore values past their end.
int ReadInt(const DataItem& item);
float ReadFloat(const DataItem& item);
double ReadDouble(const DataItem& item);
int ReadInts(const DataItem& item, int* out, int offset, int max);
int ReadFloats(const DataItem& item, float* out, int offset, int max);
int ReadBytes(const DataItem& item, void* out, int offset, int max);
bool WriteInt(DataItem& item, int value);
bool WriteFloat(DataItem& item, float value);
bool WriteDouble(DataItem& item, double value);
bool WriteInts(DataItem& item, const int* values, int offset, int count);
bool WriteFloats(DataItem& item, const float* values, int offset, int count);
bool WriteBytes(DataItem& item, const void* values, int offset, int count);

// A published item owned by the calling plugin; null when the name is taken by a live item, empty,
// or no known type is given.
XPLMDataRef PublishItem(const char* name, XPLMDataTypeID types, bool writable, const DataAccessors& accessors);
// Removes a published item (handles of other items are ignored).
void UnpublishItem(XPLMDataRef handle);

int ShareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon);
int UnshareItem(const char* name, XPLMDataTypeID type, XPLMDataChanged_f callback, void* refcon);

// Every entry ever made, live or not, in the order made (an entry keeps its index until Reset).
const std::vector<DataItem*>& ListedItems();

// Removes everything a plugin left in the store (its sharers and its published items; shared items
// left without a sharer go away), so no callback into an unloaded library remains.
void ForgetPluginData(XPLMPluginID plugin);

// The simulator's own items that follow simulated time (a frame stage): the running time, the flight
// time while not paused, the frame period; and the positions, whose world and local forms follow each
// other through the host's projection (the user's latitude, longitude and elevation from local_x/y/z
// when those were written, the other way round when the world position was; y_agl above the terrain
// model's ground, or the sea; each multiplayer plane's lat/lon/el from its x/y/z).
void UpdateSimulatorItems(double elapsedSeconds, double framesPerSecond);

// Back to the built-in items only.
void ResetDataStore();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool DataExists(const std::string& name);
bool GetInt(const std::string& name, int* value);
bool SetInt(const std::string& name, int value);
bool GetFloat(const std::string& name, float* value);
bool SetFloat(const std::string& name, float value);
int ShareCount(const std::string& name);
}  // namespace sim

}  // namespace simhost
