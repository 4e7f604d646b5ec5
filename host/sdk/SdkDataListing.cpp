// XPLMDataAccess's listing of data items: every item the store ever made, by a stable index. An item
// that went away stays listed with no type, not writable, as the simulator keeps orphaned items.
#include <cstddef>

#include "DataStore.h"
#include "HostSdk.h"
#include "XPLMDataAccess.h"

HOST_SDK_API int XPLMCountDataRefs(void) { HOST_ENTRY(); return static_cast<int>(simhost::ListedItems().size()); }

// Places past the last item get null.
HOST_SDK_API void XPLMGetDataRefsByIndex(int offset, int count, XPLMDataRef* outDataRefs) {
    HOST_ENTRY();
    if (!outDataRefs || offset < 0 || count <= 0) return;
    const std::vector<simhost::DataItem*>& items = simhost::ListedItems();
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(offset) + static_cast<std::size_t>(i);
        outDataRefs[i] = at < items.size() ? items[at]->handle : nullptr;
    }
}

// The name stays valid until the host is reset. A structure smaller than the host's is not filled.
HOST_SDK_API void XPLMGetDataRefInfo(XPLMDataRef inDataRef, XPLMDataRefInfo_t* outInfo) {
    HOST_ENTRY();
    if (!outInfo || outInfo->structSize < static_cast<int>(sizeof(XPLMDataRefInfo_t))) return;
    for (const simhost::DataItem* item : simhost::ListedItems()) {
        if (item->handle != inDataRef) continue;
        outInfo->name = item->name.c_str();
        outInfo->type = item->live ? item->types : xplmType_Unknown;
        outInfo->writable = item->live && item->writable ? 1 : 0;
        outInfo->owner = item->owner;
        return;
    }
}
