#include "WidgetMessageRecords.h"

#include <vector>

namespace {

struct SentMessage {
    XPWidgetMessage message;
    intptr_t param1;
    intptr_t param2;
};

// Both stacks follow the nesting of host calls and script calls on the host's one thread.
std::vector<SC_WidgetRecord>& Delivered() {
    static std::vector<SC_WidgetRecord> records;
    return records;
}
std::vector<SentMessage>& SentByScripts() {
    static std::vector<SentMessage> messages;
    return messages;
}

}  // namespace

bool SC_IsScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    for (const SentMessage& sent : SentByScripts())
        if (sent.message == message && sent.param1 == param1 && sent.param2 == param2) return true;
    return false;
}

SC_WidgetRecord SC_RecordOfMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    switch (message) {
        case xpMsg_MouseDown:
        case xpMsg_MouseDrag:
        case xpMsg_MouseUp: return {SC_WidgetRecordKind::MouseState, param1};
        case xpMsg_KeyPress: return {SC_WidgetRecordKind::KeyState, param1};
        case xpMsg_Reshape: return {SC_WidgetRecordKind::GeometryChange, param2};
        default: return {};
    }
}

SC_DeliveredWidgetRecord::SC_DeliveredWidgetRecord(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    const SC_WidgetRecord record = SC_RecordOfMessage(message, param1, param2);
    if (record.kind == SC_WidgetRecordKind::None || record.address == 0) return;
    if (SC_IsScriptSentWidgetMessage(message, param1, param2)) return;
    Delivered().push_back(record);
    declared_ = true;
}

SC_DeliveredWidgetRecord::~SC_DeliveredWidgetRecord() {
    if (declared_) Delivered().pop_back();
}

SC_ScriptSentWidgetMessage::SC_ScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    SentByScripts().push_back({message, param1, param2});
}

SC_ScriptSentWidgetMessage::~SC_ScriptSentWidgetMessage() { SentByScripts().pop_back(); }

bool SC_IsDeliveredWidgetRecord(intptr_t address, SC_WidgetRecordKind kind) {
    if (kind == SC_WidgetRecordKind::None) return false;
    for (const SC_WidgetRecord& record : Delivered())
        if (record.address == address && record.kind == kind) return true;
    return false;
}
