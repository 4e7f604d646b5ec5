// The plain walk the registry's row index stands in for, kept as the reference its randomised tests
// compare against: every record in table order, the first row with the key in each, the last such
// record wins.
#pragma once

#include "ScriptorionClass.h"

template <class Row>
PyObject* SC_WalkLookup(const SC_ScriptTable& table, const SC_RowFamily<Row>& family, const void* key,
                        const Row** rowOut = nullptr) {
    PyObject* result = nullptr;
    for (const _SC_ScriptEntry& entry : table.Records()) {
        for (const Row& row : entry.*family.list) {
            if (family.lookupKey(row) != key) continue;
            result = entry.scriptId.get();
            if (rowOut) *rowOut = &row;
            break;
        }
    }
    return result;
}
