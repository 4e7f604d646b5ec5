// Host resources that one plugin holds at a time (the camera, the planes) are counted per script:
// a script holds one or not at all, however often it asks, and the host's is given back only when
// no script holds it any more.
#pragma once

#include "ScriptorionClass.h"

template <class Row>
bool SC_ScriptHolds(const SC_RowFamily<Row>& family, PyObject* script) {
    const _SC_ScriptEntry* entry = SCTestTable ? SCTestTable->FindEntry(script) : nullptr;
    return entry && !(entry->*family.list).empty();
}

template <class Row>
bool SC_AnyScriptHolds(const SC_RowFamily<Row>& family) {
    return SCTestTable && SCTestTable->AnyRowWhere(family, [](const Row&) { return true; });
}
