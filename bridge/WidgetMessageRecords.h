// Which host records a widget callable may read right now.
//
// Some widget messages carry the address of a record in a parameter (the mouse state of a mouse
// message, the key state of a key press, the geometry change of a reshape). A script decodes it
// with the XPWidgetDefs functions, which take the address as a plain int: anything could be passed.
// So the decoders read only a record the host itself handed to a callable in a message that is
// still being delivered, and only as the kind of record that message carries. The widget
// trampolines declare those records for the length of the call; a message a script sends itself
// (XPSendMessageToWidget) declares none, whatever its parameters say.
//
// Both lists follow the nesting of host and script calls on the host's one thread, in fixed arrays
// (no allocation on the way of every message). Past their depth nothing more is declared, and
// every message counts as sent by a script: the decoders then refuse rather than guess.
#pragma once

#include <cstdint>

#include "XPWidgetDefs.h"

enum class SC_WidgetRecordKind { None, MouseState, KeyState, GeometryChange };

// The record a message carries, and where: the kind (None for messages without one) and the address.
struct SC_WidgetRecord {
    SC_WidgetRecordKind kind = SC_WidgetRecordKind::None;
    intptr_t address = 0;
};

inline SC_WidgetRecord SC_RecordOfMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    switch (message) {
        case xpMsg_MouseDown:
        case xpMsg_MouseDrag:
        case xpMsg_MouseUp:
        case xpMsg_MouseWheel:
        case xpMsg_CursorAdjust: return {SC_WidgetRecordKind::MouseState, param1};
        case xpMsg_KeyPress: return {SC_WidgetRecordKind::KeyState, param1};
        case xpMsg_Reshape: return {SC_WidgetRecordKind::GeometryChange, param2};
        default: return {};
    }
}

namespace sc_widget_records {
constexpr int kDepth = 64;
struct SentMessage {
    XPWidgetMessage message;
    intptr_t param1;
    intptr_t param2;
};
struct Lists {
    SC_WidgetRecord delivered[kDepth];
    int deliveredCount;
    SentMessage sent[kDepth];
    int sentCount;
    int sentOverflow;  // script sends past the depth, still under way
};
inline Lists lists{};
}  // namespace sc_widget_records

// True while a script is sending this very message (the host is delivering it for the script).
inline bool SC_IsScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    const sc_widget_records::Lists& lists = sc_widget_records::lists;
    if (lists.sentOverflow > 0) return true;
    for (int i = 0; i < lists.sentCount; ++i) {
        const sc_widget_records::SentMessage& sent = lists.sent[i];
        if (sent.message == message && sent.param1 == param1 && sent.param2 == param2) return true;
    }
    return false;
}

// A trampoline declares the message's record (unless a script is sending that message itself) just
// before its callable runs, and ends the declaration right after; true when one was declared.
inline bool SC_DeclareDeliveredWidgetRecord(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    const SC_WidgetRecord record = SC_RecordOfMessage(message, param1, param2);
    sc_widget_records::Lists& lists = sc_widget_records::lists;
    if (record.kind == SC_WidgetRecordKind::None || record.address == 0) return false;
    if (lists.deliveredCount >= sc_widget_records::kDepth) return false;
    if (SC_IsScriptSentWidgetMessage(message, param1, param2)) return false;
    lists.delivered[lists.deliveredCount++] = record;
    return true;
}
inline void SC_EndDeliveredWidgetRecord() { --sc_widget_records::lists.deliveredCount; }

// Held by XPSendMessageToWidget around the host call: the host delivers this message on the
// script's behalf, so its parameters name no record of the host's.
class SC_ScriptSentWidgetMessage {
public:
    SC_ScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2);
    ~SC_ScriptSentWidgetMessage();
    SC_ScriptSentWidgetMessage(const SC_ScriptSentWidgetMessage&) = delete;
    SC_ScriptSentWidgetMessage& operator=(const SC_ScriptSentWidgetMessage&) = delete;
};

// True while a record of this kind at this address is being delivered by the host.
bool SC_IsDeliveredWidgetRecord(intptr_t address, SC_WidgetRecordKind kind);

// What a message names for the host to read, when that is not a record the host is delivering now
// ("mouse state", "key state", "geometry change"); null when the message may go on as it is (it
// carries no record, or the very one being delivered). A script hands the host a message's
// parameters (sending it, or asking a widget utility to act on it); the host would read them.
inline const char* SC_UndeliveredRecordOf(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    const SC_WidgetRecord record = SC_RecordOfMessage(message, param1, param2);
    if (record.kind == SC_WidgetRecordKind::None || SC_IsDeliveredWidgetRecord(record.address, record.kind))
        return nullptr;
    switch (record.kind) {
        case SC_WidgetRecordKind::MouseState: return "mouse state";
        case SC_WidgetRecordKind::KeyState: return "key state";
        default: return "geometry change";
    }
}
