// XPLMDataAccess: finding, reading, writing, publishing and sharing data items.
#include "DataStore.h"
#include "HostSdk.h"
#include "XPLMDataAccess.h"

using simhost::DataItem;
using simhost::ItemFromHandle;

namespace {

// A write a plugin makes: only to a live item that is writable.
DataItem* WritableItem(XPLMDataRef ref) {
    // The handle is looked up again on every write, so an item that has gone away since the last
    // call gives null instead of a stale pointer.
    DataItem* item = ItemFromHandle(ref);
    return (item != nullptr && item->writable) ? item : nullptr;
}

}  // namespace

HOST_SDK_API XPLMDataRef XPLMFindDataRef(const char* inDataRefName) {
    HOST_ENTRY();
    // A null name is answered here and never reaches the store.
    if (inDataRefName == nullptr) return nullptr;
    DataItem* item = simhost::FindItem(inDataRefName);
    // The plugin gets the item's handle, not its address, so later calls have to go back through
    // ItemFromHandle().
    return item != nullptr ? item->handle : nullptr;
}

// A handle stays good while its item lives; an item whose publisher or last sharer went is not good
// (its handle works again if the item comes back).
HOST_SDK_API int XPLMIsDataRefGood(XPLMDataRef inDataRef) { HOST_ENTRY(); return ItemFromHandle(inDataRef) != nullptr ? 1 : 0; }

HOST_SDK_API int XPLMCanWriteDataRef(XPLMDataRef inDataRef) {
    HOST_ENTRY();
    // The same test as WritableItem(), so the answer is 1 exactly when the set entries would pass
    // a value on to the store.
    DataItem* item = ItemFromHandle(inDataRef);
    return (item != nullptr && item->writable) ? 1 : 0;
}

HOST_SDK_API XPLMDataTypeID XPLMGetDataRefTypes(XPLMDataRef inDataRef) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    // The types are a bit mask, as one item can offer several at once; an item that is gone
    // reports xplmType_Unknown.
    return item != nullptr ? item->types : xplmType_Unknown;
}

// A handle with no live item reads as 0, which looks the same as a real value of 0;
// XPLMIsDataRefGood tells the two apart. The float and double reads work the same way.
HOST_SDK_API int XPLMGetDatai(XPLMDataRef inDataRef) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadInt(*item) : 0;
}

HOST_SDK_API void XPLMSetDatai(XPLMDataRef inDataRef, int inValue) {
    HOST_ENTRY();
    // A write to an item that is gone or read-only is dropped without a word to the caller, since
    // the entry returns nothing. All the set entries share this rule.
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteInt(*item, inValue);
}

HOST_SDK_API float XPLMGetDataf(XPLMDataRef inDataRef) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    // The item's types are not compared with the type asked for here; what a float read of another
    // type gives is decided in ReadFloat().
    return item != nullptr ? simhost::ReadFloat(*item) : 0.0f;
}

HOST_SDK_API void XPLMSetDataf(XPLMDataRef inDataRef, float inValue) {
    HOST_ENTRY();
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteFloat(*item, inValue);
}

HOST_SDK_API double XPLMGetDatad(XPLMDataRef inDataRef) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadDouble(*item) : 0.0;
}

HOST_SDK_API void XPLMSetDatad(XPLMDataRef inDataRef, double inValue) {
    HOST_ENTRY();
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteDouble(*item, inValue);
}

// The buffer, offset and limit go to the store untested. With no live item the result is 0 and
// outValues is left untouched, so a caller has to go by the count returned and not by what is in
// its buffer.
HOST_SDK_API int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadInts(*item, outValues, inOffset, inMax) : 0;
}

HOST_SDK_API void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inOffset, int inCount) {
    HOST_ENTRY();
    // WritableItem() settles only whether the item may be written; the range from inOffset over
    // inCount elements is passed on as given.
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteInts(*item, inValues, inOffset, inCount);
}

HOST_SDK_API int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadFloats(*item, outValues, inOffset, inMax) : 0;
}

HOST_SDK_API void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inOffset, int inCount) {
    HOST_ENTRY();
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteFloats(*item, inValues, inOffset, inCount);
}

// Offset and limit are in bytes here, while the int and float array entries count elements.
HOST_SDK_API int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes) {
    HOST_ENTRY();
    DataItem* item = ItemFromHandle(inDataRef);
    return item != nullptr ? simhost::ReadBytes(*item, outValue, inOffset, inMaxBytes) : 0;
}

HOST_SDK_API void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength) {
    HOST_ENTRY();
    if (DataItem* item = WritableItem(inDataRef)) simhost::WriteBytes(*item, inValue, inOffset, inLength);
}

// Publishes a data item whose values come from the plugin's own callbacks. The long parameter list
// is gathered into one DataAccessors structure, and the handle of the published item is returned.
HOST_SDK_API XPLMDataRef XPLMRegisterDataAccessor(
    const char* inDataName, XPLMDataTypeID inDataType, int inIsWritable, XPLMGetDatai_f inReadInt,
    XPLMSetDatai_f inWriteInt, XPLMGetDataf_f inReadFloat, XPLMSetDataf_f inWriteFloat, XPLMGetDatad_f inReadDouble,
    XPLMSetDatad_f inWriteDouble, XPLMGetDatavi_f inReadIntArray, XPLMSetDatavi_f inWriteIntArray,
    XPLMGetDatavf_f inReadFloatArray, XPLMSetDatavf_f inWriteFloatArray, XPLMGetDatab_f inReadData,
    XPLMSetDatab_f inWriteData, void* inReadRefcon, void* inWriteRefcon) {
    HOST_ENTRY();
    // The parameters alternate read and write for each type. The callbacks differ in signature, so
    // a mixed-up pair does not compile.
    simhost::DataAccessors accessors;
    accessors.getInt = inReadInt;
    accessors.setInt = inWriteInt;
    accessors.getFloat = inReadFloat;
    accessors.setFloat = inWriteFloat;
    accessors.getDouble = inReadDouble;
    accessors.setDouble = inWriteDouble;
    accessors.getInts = inReadIntArray;
    accessors.setInts = inWriteIntArray;
    accessors.getFloats = inReadFloatArray;
    accessors.setFloats = inWriteFloatArray;
    accessors.getBytes = inReadData;
    accessors.setBytes = inWriteData;
    // Both refcons are plain void pointers, so swapping these two lines would compile and hand
    // each callback the other's data.
    accessors.readRefcon = inReadRefcon;
    accessors.writeRefcon = inWriteRefcon;
    // Any nonzero inIsWritable counts as writable, so 2 works like 1.
    return simhost::PublishItem(inDataName, inDataType, inIsWritable != 0, accessors);
}

HOST_SDK_API void XPLMUnregisterDataAccessor(XPLMDataRef inDataRef) { HOST_ENTRY(); simhost::UnpublishItem(inDataRef); }

HOST_SDK_API int XPLMShareData(const char* inDataName, XPLMDataTypeID inDataType,
                               XPLMDataChanged_f inNotificationFunc, void* inNotificationRefcon) {
    HOST_ENTRY();
    return simhost::ShareItem(inDataName, inDataType, inNotificationFunc, inNotificationRefcon);
}

// Takes the same name, type, callback and refcon as XPLMShareData, which together tell one sharer
// of an item from another.
HOST_SDK_API int XPLMUnshareData(const char* inDataName, XPLMDataTypeID inDataType,
                                 XPLMDataChanged_f inNotificationFunc, void* inNotificationRefcon) {
    HOST_ENTRY();
    return simhost::UnshareItem(inDataName, inDataType, inNotificationFunc, inNotificationRefcon);
}
