// The twelve reader and writer families of published data items, over the row-family template.
// Ids 30-41 in the host's order of accessor kinds (get int, set int, get float, ..., set data), so a
// family's side is told by its id: get families are the even ones.
#pragma once

#include "ScriptorionClass.h"

using SC_AccessorFamily = SC_RowFamily<SC_DataAccessorRow>;

constexpr int kSC_FirstAccessorFamily = 30;

inline const SC_AccessorFamily SC_GetDataiFamily{30, &_SC_ScriptEntry::getDataiCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDataiFamily{31, &_SC_ScriptEntry::setDataiCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatafFamily{32, &_SC_ScriptEntry::getDatafCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatafFamily{33, &_SC_ScriptEntry::setDatafCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatadFamily{34, &_SC_ScriptEntry::getDatadCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatadFamily{35, &_SC_ScriptEntry::setDatadCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDataviFamily{36, &_SC_ScriptEntry::getDataviCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDataviFamily{37, &_SC_ScriptEntry::setDataviCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatavfFamily{38, &_SC_ScriptEntry::getDatavfCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatavfFamily{39, &_SC_ScriptEntry::setDatavfCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatabFamily{40, &_SC_ScriptEntry::getDatabCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatabFamily{41, &_SC_ScriptEntry::setDatabCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};

// In the host's order, which is also the order registrations record and remove their rows in.
inline const SC_AccessorFamily* const kSC_AccessorFamilies[12] = {
    &SC_GetDataiFamily,  &SC_SetDataiFamily,  &SC_GetDatafFamily,  &SC_SetDatafFamily,
    &SC_GetDatadFamily,  &SC_SetDatadFamily,  &SC_GetDataviFamily, &SC_SetDataviFamily,
    &SC_GetDatavfFamily, &SC_SetDatavfFamily, &SC_GetDatabFamily,  &SC_SetDatabFamily};

inline bool SC_IsGetSide(const SC_AccessorFamily& family) {
    return (family.id - kSC_FirstAccessorFamily) % 2 == 0;
}
