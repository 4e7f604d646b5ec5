// The lists the registry's named operations are made from: one row per family, and each operation
// name (Set...Callback, GetScriptIdFrom...Callback, Remove...Callback, GetNumberOf...ScriptUsers)
// one thin entry point over the family templates of RowFamily.h, declared in ScriptorionClass.h and
// defined in the family's registrations file from the same row. A new family adds one row here.
#pragma once

// The callback families the host is handed a token for: X(Name, Shape, handleField). Their shape
// says how a row is recorded and removed:
//   Callable  Set(script, callback, refCon); bool Remove(script, callback)
//   Handle    Set(script, handle, callback, refCon), the handle kept in handleField; void Remove(script, handle)
//   Single    Set(script, callback, refCon); void Remove(script), every row of the script (the host keeps one)
#define SC_CALLBACK_FAMILIES(X)              \
    X(FlightLoop, Callable, -)               \
    X(Draw, Callable, -)                     \
    X(KeySniffer, Callable, -)               \
    X(HotKey, Handle, hotKeyId)              \
    X(SharedData, Callable, -)               \
    X(Menu, Handle, menuId)                  \
    X(CameraControl, Single, -)              \
    X(PlanesAvailable, Single, -)

// The data accessor families, in the host's order of kinds: X(Name, Side), the block being
// _DataAccessor<Side>Callbacks.
#define SC_ACCESSOR_FAMILIES(X) \
    X(GetDatai, Get) X(SetDatai, Set) X(GetDataf, Get) X(SetDataf, Set) X(GetDatad, Get) X(SetDatad, Set) \
    X(GetDatavi, Get) X(SetDatavi, Set) X(GetDatavf, Get) X(SetDatavf, Set) X(GetDatab, Get) X(SetDatab, Set)

// The families whose usage counter the bindings read: X(Name, counter).
#define SC_COUNTED_FAMILIES(X)                                                                         \
    X(CameraControl, cameraControlScriptUsers) X(Draw, drawScriptUsers)                                \
    X(DrawWindow, drawWindowScriptUsers) X(FlightLoop, flightLoopScriptUsers) X(HotKey, hotKeyScriptUsers) \
    X(KeySniffer, keySnifferScriptUsers) X(Menu, menuScriptUsers)                                      \
    X(PlanesAvailable, planesAvailableScriptUsers) X(SharedData, sharedDataScriptUsers)               \
    X(Widget, widgetScriptUsers)

// ---- the declarations (inside SC_ScriptTable) ----
#define SC_DECLARE_SET_Callable(Name, field) void Set##Name##Callback(PyObject* script, PyObject* callback, intptr_t refCon);
#define SC_DECLARE_SET_Single(Name, field) SC_DECLARE_SET_Callable(Name, field)
#define SC_DECLARE_SET_Handle(Name, field) \
    void Set##Name##Callback(PyObject* script, void* handle, PyObject* callback, intptr_t refCon);
#define SC_DECLARE_REMOVE_Callable(Name) bool Remove##Name##Callback(PyObject* script, PyObject* callback);
#define SC_DECLARE_REMOVE_Handle(Name) void Remove##Name##Callback(PyObject* script, void* handle);
#define SC_DECLARE_REMOVE_Single(Name) void Remove##Name##Callback(PyObject* script);
#define SC_DECLARE_CALLBACK_FAMILY(Name, Shape, field)                                          \
    SC_DECLARE_SET_##Shape(Name, field)                                                         \
    PyObject* GetScriptIdFrom##Name##Callback(PyObject* callback, intptr_t* refConOut) const; \
    SC_DECLARE_REMOVE_##Shape(Name)

#define SC_DECLARE_ACCESSOR_FAMILY(Name, Side)                                                          \
    void Set##Name##Callback(PyObject* script, PyObject* callback, intptr_t refCon, void* dataRef,       \
                             _DataAccessor##Side##Callbacks* block);                                    \
    PyObject* GetScriptIdFrom##Name##Callback(PyObject* callback, intptr_t* refConOut) const;         \
    void Remove##Name##Callback(PyObject* script, void* dataRef);

#define SC_DECLARE_COUNTER(Name, counter) \
    int GetNumberOf##Name##ScriptUsers() const { return counters_.counter; }
