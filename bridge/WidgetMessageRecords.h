// Which host records a widget callable may read right now.
//
// Some widget messages carry the address of a record in a parameter (the mouse state of a mouse
// message, the key state of a key press, the geometry change of a reshape). A script decodes it
// with the XPWidgetDefs functions, which take the address as a plain int: anything could be passed.
// So the decoders read only a record the host itself handed to a callable in a message that is
// still being delivered, and only as the kind of record that message carries. The widget
// trampolines declare those records for the length of the call; a message a script sends itself
// (XPSendMessageToWidget) declares none, whatever its parameters say.
#pragma once

#include <cstdint>

#include "XPWidgetDefs.h"

enum class SC_WidgetRecordKind { None, MouseState, KeyState, GeometryChange };

// The record a message carries, and where: the kind (None for messages without one) and the address.
struct SC_WidgetRecord {
    SC_WidgetRecordKind kind = SC_WidgetRecordKind::None;
    intptr_t address = 0;
};
SC_WidgetRecord SC_RecordOfMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2);

// Held by a trampoline around the call of a callable: the message's record, unless the message is
// one a script is sending itself.
class SC_DeliveredWidgetRecord {
public:
    SC_DeliveredWidgetRecord(XPWidgetMessage message, intptr_t param1, intptr_t param2);
    ~SC_DeliveredWidgetRecord();
    SC_DeliveredWidgetRecord(const SC_DeliveredWidgetRecord&) = delete;
    SC_DeliveredWidgetRecord& operator=(const SC_DeliveredWidgetRecord&) = delete;

private:
    bool declared_ = false;
};

// Held by XPSendMessageToWidget around the host call: the host delivers this message on the
// script's behalf, so its parameters name no record of the host's.
class SC_ScriptSentWidgetMessage {
public:
    SC_ScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2);
    ~SC_ScriptSentWidgetMessage();
    SC_ScriptSentWidgetMessage(const SC_ScriptSentWidgetMessage&) = delete;
    SC_ScriptSentWidgetMessage& operator=(const SC_ScriptSentWidgetMessage&) = delete;
};

// True while a script is sending this very message (the host is delivering it for the script).
bool SC_IsScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2);

// True while a record of this kind at this address is being delivered by the host.
bool SC_IsDeliveredWidgetRecord(intptr_t address, SC_WidgetRecordKind kind);
