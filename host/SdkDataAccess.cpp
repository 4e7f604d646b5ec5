// XPLMDataAccess: finding, reading, writing and sharing data items.
#include "DataStore.h"
#include "HostSdk.h"
#include "XPLMDataAccess.h"

using simhost::DataItem;
using simhost::ItemFromHandle;

// A null or unknown name gives a null handle. The other functions turn a handle back into its item
// through ItemFromHandle.
HOST_SDK_API XPLMDataRef XPLMFindDataRef(const char* inDataRefName) {
    if (inDataRefName == nullptr) return nullptr;
    DataItem* item = simhost::FindItem(inDataRefName);
    return item != nullptr ? item->handle : nullptr;
}

// A handle that leads to no item reads as 0, which a caller cannot tell from a stored 0.
HOST_SDK_API int XPLMGetDatai(XPLMDataRef inDataRef) {
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadInt(*item) : 0;
}

// Writes to a read-only item, or through a handle without an item, are dropped without a report,
// since the function returns nothing.
HOST_SDK_API void XPLMSetDatai(XPLMDataRef inDataRef, int inValue) {
    DataItem* item = ItemFromHandle(inDataRef);
    if (item != nullptr && item->writable) simhost::WriteInt(*item, inValue);
}

HOST_SDK_API float XPLMGetDataf(XPLMDataRef inDataRef) {
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadFloat(*item) : 0.0f;
}

// Follows the same rule as XPLMSetDatai: writable is checked here, before WriteFloat is called.
HOST_SDK_API void XPLMSetDataf(XPLMDataRef inDataRef, float inValue) {
    DataItem* item = ItemFromHandle(inDataRef);
    if (item != nullptr && item->writable) simhost::WriteFloat(*item, inValue);
}

// Arguments go through unchecked, null name included, and the result of ShareItem is returned as
// it is.
HOST_SDK_API int XPLMShareData(const char* inDataName, XPLMDataTypeID inDataType,
                               XPLMDataChanged_f inNotificationFunc, void* inNotificationRefcon) {
    return simhost::ShareItem(inDataName, inDataType, inNotificationFunc, inNotificationRefcon);
}

HOST_SDK_API int XPLMUnshareData(const char* inDataName, XPLMDataTypeID inDataType,
                                 XPLMDataChanged_f inNotificationFunc, void* inNotificationRefcon) {
    return simhost::UnshareItem(inDataName, inDataType, inNotificationFunc, inNotificationRefcon);
}
