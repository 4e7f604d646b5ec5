// The twelve reader and writer families of published data items, over the row-family template, in
// the host's order of accessor kinds (get int, set int, get float, ..., set data): a family's side
// is told by its id (see SC_FamilyId).
#pragma once

#include "ScriptorionClass.h"

using SC_AccessorFamily = SC_RowFamily<SC_DataAccessorRow>;

// Ties each accessor family's id to the member of a script's entry that holds its rows, and lists
// the families in one table for code that walks them all. The rows share one type, so the compiler
// cannot tell one family from another; only the id and the member pointer do. Get and set ids must
// alternate without gaps from kSC_GetDataiFamily on, because SC_IsGetSide works out the side from
// the id alone.
constexpr int kSC_FirstAccessorFamily = kSC_GetDataiFamily;
constexpr int kSC_AccessorFamilyCount = kSC_AccessorFamiliesEnd - kSC_GetDataiFamily;
// Six kinds (i, f, d, vi, vf, b) with two sides each make twelve. An id added without its partner
// stops the build here, but a wrong order of ids does not.
static_assert(kSC_AccessorFamilyCount == 2 * kSC_AccessorKinds, "a get and a set family per accessor kind");

// Being inline, each family is one object across the whole program, so its address in
// kSC_AccessorFamilies is the same in every source file.
inline const SC_AccessorFamily SC_GetDataiFamily{kSC_GetDataiFamily, &_SC_ScriptEntry::getDataiCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
// The id and the member pointer have to name the same kind and side: a mismatched pair would still
// compile, as these members share a type.
inline const SC_AccessorFamily SC_SetDataiFamily{kSC_SetDataiFamily, &_SC_ScriptEntry::setDataiCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatafFamily{kSC_GetDatafFamily, &_SC_ScriptEntry::getDatafCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatafFamily{kSC_SetDatafFamily, &_SC_ScriptEntry::setDatafCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatadFamily{kSC_GetDatadFamily, &_SC_ScriptEntry::getDatadCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatadFamily{kSC_SetDatadFamily, &_SC_ScriptEntry::setDatadCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDataviFamily{kSC_GetDataviFamily, &_SC_ScriptEntry::getDataviCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDataviFamily{kSC_SetDataviFamily, &_SC_ScriptEntry::setDataviCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatavfFamily{kSC_GetDatavfFamily, &_SC_ScriptEntry::getDatavfCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatavfFamily{kSC_SetDatavfFamily, &_SC_ScriptEntry::setDatavfCallbacks, nullptr,
                                                  &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_GetDatabFamily{kSC_GetDatabFamily, &_SC_ScriptEntry::getDatabCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};
inline const SC_AccessorFamily SC_SetDatabFamily{kSC_SetDatabFamily, &_SC_ScriptEntry::setDatabCallbacks, nullptr,
                                                 &SC_CallbackKey<SC_DataAccessorRow>};

// In the host's order, which is also the order registrations record and remove their rows in.
inline const SC_AccessorFamily* const kSC_AccessorFamilies[kSC_AccessorFamilyCount] = {
    &SC_GetDataiFamily,  &SC_SetDataiFamily,  &SC_GetDatafFamily,  &SC_SetDatafFamily,
    &SC_GetDatadFamily,  &SC_SetDatadFamily,  &SC_GetDataviFamily, &SC_SetDataviFamily,
    &SC_GetDatavfFamily, &SC_SetDatavfFamily, &SC_GetDatabFamily,  &SC_SetDatabFamily};

// Works from the id's distance to the first accessor family: SC_GetDatafFamily is at 2, and 2 % 2
// is 0, so it is a get side; SC_SetDatafFamily is at 3, which leaves 1, so it is a set side.
inline bool SC_IsGetSide(const SC_AccessorFamily& family) {
    return (family.id - kSC_FirstAccessorFamily) % 2 == 0;
}
