#include "WidgetTrampolines.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "CallPath.h"
#include "WidgetMessageRecords.h"
#include "XPWidgets.h"

namespace {

// The slots taken on each widget (the next free one), for the life of the host's widget: a chain
// outlives the scripts that added to it (a stop, a reload).
std::unordered_map<XPWidgetID, int>& TakenSlots() {
    static auto* taken = new std::unordered_map<XPWidgetID, int>();  // never destroyed at exit
    return *taken;
}

// The attachment being made (SC_AttachWidgetCallback): whether the new trampoline heard of it.
struct Attaching {
    XPWidgetID widget = nullptr;
    int slot = -1;
    bool told = false;
};
Attaching gAttaching;

// No row, or a disabled owner: 0; a failed call, or a result that is not an int: 1.
constexpr SC_KindValues<int> kWidgetKind{1, 0, 0, "Cannot find method UserWidgetCallback\n",
                                         SC_CostKind::Widget, "widget callback"};

// Widgets by id and slot: the row of the trampoline's own place in the widget's chain.
auto FindByWidget(XPWidgetID widget, int slot) {
    return [widget, slot](int*) SC_ALWAYS_INLINE { return &SCTestTable->FindWidgetCall(widget, slot); };
}

// The host tells every function of a widget it destroys, once each. After that the slot's rows lead
// nowhere, and the host may hand the id to a later widget: they go, so that widget never reaches the
// old callables; once the widget has no row left its slots are free again. A destroy message a script
// sends itself destroys nothing.
void ForgetDestroyedWidget(XPWidgetMessage message, XPWidgetID widget, int slot, intptr_t param1, intptr_t param2) {
    if (message != xpMsg_Destroy || SC_IsScriptSentWidgetMessage(message, param1, param2)) return;
    SC_EnterVoid([&] {
        SCTestTable->RemoveWidgetSlotRows(widget, slot);
        if (!SCTestTable->GetScriptIdFromWidgetId(widget)) TakenSlots().erase(widget);
    });
}

int CallUserWidget(int slot, XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    if (message == xpMsg_Create && param1 == 1 && widget == gAttaching.widget && slot == gAttaching.slot)
        gAttaching.told = true;
    // The record a host message carries is declared while the callable runs, so it may decode it.
    bool declared = false;
    const int answer = SC_CallScript(
        kWidgetKind, FindByWidget(widget, slot),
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
    if (message == xpMsg_Destroy) ForgetDestroyedWidget(message, widget, slot, param1, param2);
    return answer;
}

// The trampolines of the added callables' slots, 1 to kSC_WidgetSlots - 1 (SC_WidgetCallback is slot 1).
template <int Slot>
int AddedWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserWidget(Slot, inMessage, inWidget, inParam1, inParam2);
}
template <int... Slots>
constexpr auto AddedTrampolines(std::integer_sequence<int, Slots...>) {
    return std::array<XPWidgetFunc_t, sizeof...(Slots)>{&AddedWidgetCallback<Slots + 2>...};
}
constexpr auto kLaterSlots = AddedTrampolines(std::make_integer_sequence<int, kSC_WidgetSlots - 2>());

XPWidgetFunc_t TrampolineOfSlot(int slot) {
    if (slot == 1) return SC_WidgetCallback;
    return slot >= 2 && slot < kSC_WidgetSlots ? kLaterSlots[static_cast<size_t>(slot - 2)] : nullptr;
}

}  // namespace

int CallUserWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserWidget(1, inMessage, inWidget, inParam1, inParam2);
}

int CallUserCustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                                 intptr_t inParam2) {
    return CallUserWidget(0, inMessage, inWidget, inParam1, inParam2);
}

int SC_TakeAddedWidgetSlot(XPWidgetID widget) {
    int& next = TakenSlots()[widget];
    if (next == 0) next = 1;
    return next < kSC_WidgetSlots ? next++ : 0;
}

void SC_ForgetWidgetSlots(XPWidgetID widget) { TakenSlots().erase(widget); }

bool SC_AttachWidgetCallback(XPWidgetID widget, int slot) {
    XPWidgetFunc_t trampoline = TrampolineOfSlot(slot);
    if (!trampoline) return false;
    const Attaching outer = gAttaching;
    gAttaching = {widget, slot, false};
    XPAddWidgetCallback(widget, trampoline);
    const bool told = gAttaching.told;
    gAttaching = outer;
    return told;
}

int SC_WidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserWidgetCallback(inMessage, inWidget, inParam1, inParam2);
}

int SC_CustomWidgetCallback(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1, intptr_t inParam2) {
    return CallUserCustomWidgetCallback(inMessage, inWidget, inParam1, inParam2);
}
