// The widget families over the row-family template. One callback row serves two lookups, so it is
// entered in two indexes: by widget id (the trampolines' question, carrying the counter) and by
// callable (whether a script already attached it). Object rows are found by widget id.
#pragma once

#include "ScriptorionClass.h"

inline const void* SC_WidgetCallbackKeyById(const _WidgetCallbackTable& row) { return row.widgetId; }
inline const void* SC_WidgetCallbackKeyByCallable(const _WidgetCallbackTable& row) { return row.callback.get(); }
inline const void* SC_WidgetObjectKey(const _WidgetObjectTableStruct& row) { return row.widgetId; }

inline const SC_RowFamily<_WidgetCallbackTable> SC_WidgetFamily{
    kSC_WidgetFamily, &_SC_ScriptEntry::widgetCallbacks, &SC_UsageCounters::widgetScriptUsers, SC_WidgetCallbackKeyById};
inline const SC_RowFamily<_WidgetCallbackTable> SC_WidgetByCallableFamily{
    kSC_WidgetByCallableFamily, &_SC_ScriptEntry::widgetCallbacks, nullptr, SC_WidgetCallbackKeyByCallable};
inline const SC_RowFamily<_WidgetObjectTableStruct> SC_WidgetObjectFamily{
    kSC_WidgetObjectFamily, &_SC_ScriptEntry::widgetObjects, nullptr, SC_WidgetObjectKey};
