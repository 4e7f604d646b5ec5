#include "WidgetTrampolines.h"

#include "CallScript.h"
#include "EntryGuard.h"
#include "LogFiles.h"
#include "WidgetMessageRecords.h"

namespace {

constexpr int kNotFound = 0;
constexpr int kDefault = 1;

int CallUserWidget(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    return SC_Enter(kNotFound, [&] {
        const _WidgetCallbackTable* row = nullptr;
        const _SC_ScriptEntry* owner = SCTestTable->FindWidgetTarget(widget, &row);
        if (!owner || !owner->enabled) return kNotFound;
        PyObject* callable = row->callback.get();
        if (!callable) {
            SC_PrintPythonError();
            SC_WriteToLog("Cannot find method UserWidgetCallback\n");
            return kDefault;
        }
        SC_CallHold hold(callable, owner->scriptId);
        PyObject* args[] = {SC_BoxInt(message),
                            row->boxedWidget ? SC_Boxed(row->boxedWidget.get()) : SC_HandleToPython(widget),
                            PyLong_FromSsize_t(param1), PyLong_FromSsize_t(param2)};
        // From here on the row may go: the callable can destroy its own widget.
        row = nullptr;
        owner = nullptr;
        SC_DeliveredWidgetRecord delivered(message, param1, param2);
        PyObject* result = SC_CallScriptCallable(callable, args, 4);
        int answer = kDefault;
        if (result) {
            int value = 0;
            if (SC_ResultToInt(result, &value)) answer = value;  // one that does not convert is printed
            Py_DECREF(result);
        }
        return answer;
    });
}

}  // namespace

int CallUserWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserWidget(inMessage, inWidget, inParam1, inParam2);
}

int CallUserCustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                 intptr_t inParam2) {
    return CallUserWidget(inMessage, inWidget, inParam1, inParam2);
}

int SC_WidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserWidgetCallback(inMessage, inWidget, inParam1, inParam2);
}

int SC_CustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserCustomWidgetCallback(inMessage, inWidget, inParam1, inParam2);
}
