#include "WidgetTrampolines.h"

#include "CallPath.h"
#include "WidgetMessageRecords.h"

namespace {

// No row, or a disabled owner: 0; a failed call, or a result that is not an int: 1.
constexpr SC_KindValues<int> kWidgetKind{1, 0, 0, "Cannot find method UserWidgetCallback\n",
                                         SC_CostKind::Widget, "widget callback"};

// Widgets by id: the last record holding a row for the widget owns it, and its first row for the
// widget gives the callable.
auto FindByWidget(XPWidgetID widget) {
    return [widget](int*) SC_ALWAYS_INLINE { return &SCTestTable->FindWidgetCall(widget); };
}

// The host tells every callback of a widget it destroys, once. After that the widget's rows lead
// nowhere, and the host may hand its id to a later widget: they go, so that widget never reaches
// the old callables. A destroy message a script sends itself destroys nothing.
void ForgetDestroyedWidget(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    if (message != xpMsg_Destroy || SC_IsScriptSentWidgetMessage(message, param1, param2)) return;
    SC_EnterVoid([&] { SCTestTable->RemoveAllWidgetCallbacks(widget); });
}

int CallUserWidget(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    // The record a host message carries is declared while the callable runs, so it may decode it.
    bool declared = false;
    const int answer = SC_CallScript(
        kWidgetKind, FindByWidget(widget),
        [&](const SC_CallRecord& target, PyObject** args) {
            args[0] = SC_BoxInt(message);
            // The widget id at full width: the row's int, boxed when it was recorded, else a new one.
            args[1] = target.boxedValue ? SC_Boxed(target.boxedValue) : SC_HandleToPython(widget);
            args[2] = PyLong_FromSsize_t(param1);
            args[3] = PyLong_FromSsize_t(param2);
            declared = SC_DeclareDeliveredWidgetRecord(message, param1, param2);
            return size_t{4};
        },
        [&](PyObject* result, int* value) {
            if (declared) SC_EndDeliveredWidgetRecord();
            int converted = 0;
            if (result && SC_ResultToInt(result, &converted)) *value = converted;
        });
    if (message == xpMsg_Destroy) ForgetDestroyedWidget(message, widget, param1, param2);
    return answer;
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
