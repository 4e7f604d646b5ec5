/*
 * Keeps one table row for each host handle or callback token a script holds, so that what the
 * script leaves behind can be given back to the host. Rows are added and removed through the
 * shared SCTestTable, under a key that is either the handle or the token cast to a pointer.
 * Without a table, adding reports failure and the other calls do nothing. At the end,
 * SC_ReleaseWorldLeftovers empties the script's rows family by family and passes the collected
 * handles to the host.
 */
#include "WorldOwnership.h"

#include <vector>

#include "XPLMInstance.h"
#include "XPLMMap.h"
#include "XPLMScenery.h"
#include "XPLMSound.h"

namespace {

// Given to SetRow so that no two rows count as the same, even with equal callable and refCon.
const auto kNeverSame = [](const _WorldRow&, const _WorldRow&) { return false; };

void* TokenKey(intptr_t token) { return reinterpret_cast<void*>(token); }

// The handles of the script's rows of the family; the rows go.
std::vector<void*> TakeHandles(const SC_RowFamily<_WorldRow>& family, PyObject* script) {
    std::vector<void*> handles;
    const _SC_ScriptEntry* entry = SCTestTable ? SCTestTable->FindEntry(script) : nullptr;
    if (!entry) return handles;
    // The handles are copied out first, because removing the rows ends the list being read here;
    // null handles are copied too.
    for (const _WorldRow& row : entry->*family.list) handles.push_back(row.handle);
    if (!handles.empty()) SCTestTable->RemoveAllRows(family, script);
    return handles;
}

}  // namespace

bool SC_OwnWorldHandle(const SC_RowFamily<_WorldRow>& family, PyObject* script, void* handle, int count) {
    if (!SCTestTable) return false;
    _WorldRow row = SC_MakeWorldRow(nullptr, 0, handle);
    row.handle = handle;
    row.count = count;
    SCTestTable->SetRow(family, script, std::move(row), kNeverSame);
    return true;
}

bool SC_DisownWorldHandle(const SC_RowFamily<_WorldRow>& family, PyObject* script, void* handle) {
    return handle && SCTestTable && SCTestTable->RemoveRowWithKey(family, script, handle);
}

const _WorldRow* SC_WorldRowOf(const SC_RowFamily<_WorldRow>& family, const void* key) {
    const _WorldRow* row = nullptr;
    if (!key || !SCTestTable || !SCTestTable->LookupRow(family, key, &row)) return nullptr;
    return row;
}

intptr_t SC_AddTokenRow(const SC_RowFamily<_WorldRow>& family, PyObject* script, PyObject* callable, intptr_t refCon) {
    if (!SCTestTable) return 0;
    const intptr_t token = SC_Tokens().Take(family.id, nullptr);
    _WorldRow row = SC_MakeWorldRow(callable, refCon, TokenKey(token));
    // The token is stored as well as used for the key; 0 stays free to mean no row, which
    // SC_DropTokenRow ignores.
    row.token = token;
    SCTestTable->SetRow(family, script, std::move(row), kNeverSame);
    return token;
}

void SC_DropTokenRow(const SC_RowFamily<_WorldRow>& family, PyObject* script, intptr_t token) {
    if (SCTestTable && token) SCTestTable->RemoveRowWithKey(family, script, TokenKey(token));
}

void SC_ReleaseWorldLeftovers(PyObject* script) {
    if (!SCTestTable || !SCTestTable->FindEntry(script)) return;
    // No callable of the script is called for what goes now: the callback rows go first.
    for (const auto* family : {&SC_MapWillBeDeletedFamily, &SC_MapPrepCacheFamily, &SC_MapDrawFamily,
                               &SC_MapIconFamily, &SC_MapLabelFamily, &SC_MapCreatedFamily,
                               &SC_ObjectLoadedFamily, &SC_LibraryEnumeratorFamily})
        SCTestTable->RemoveAllRows(*family, script);
    // A sound's row keeps its samples: the host stops reading them when it is stopped.
    for (void* channel : TakeHandles(SC_SoundFamily, script))
        if (channel) XPLMStopAudio(static_cast<FMOD_CHANNEL*>(channel));
    for (void* layer : TakeHandles(SC_MapLayerFamily, script))
        if (layer) XPLMDestroyMapLayer(layer);
    // Instances go before objects, since an instance draws a loaded object and must not outlive
    // it.
    for (void* instance : TakeHandles(SC_InstanceFamily, script)) XPLMDestroyInstance(instance);
    for (void* object : TakeHandles(SC_ObjectFamily, script)) XPLMUnloadObject(object);
}
