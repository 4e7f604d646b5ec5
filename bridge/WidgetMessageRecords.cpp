/*
 * Stacks the messages scripts are sending and looks up the records under delivery, both in the
 * shared fixed lists.
 */
#include "WidgetMessageRecords.h"

using sc_widget_records::kDepth;
using sc_widget_records::lists;

SC_ScriptSentWidgetMessage::SC_ScriptSentWidgetMessage(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    if (lists.sentCount < kDepth) lists.sent[lists.sentCount++] = {message, param1, param2};
    else ++lists.sentOverflow;
}

SC_ScriptSentWidgetMessage::~SC_ScriptSentWidgetMessage() {
    // Sends end in reverse order, so overflow drains first: with 65 nested, the first end takes
    // sentOverflow to 0, the next sentCount to 63.
    if (lists.sentOverflow > 0) --lists.sentOverflow;
    else --lists.sentCount;
}

bool SC_IsDeliveredWidgetRecord(intptr_t address, SC_WidgetRecordKind kind) {
    if (kind == SC_WidgetRecordKind::None) return false;
    for (int i = 0; i < lists.deliveredCount; ++i)
        if (lists.delivered[i].address == address && lists.delivered[i].kind == kind) return true;
    return false;
}
