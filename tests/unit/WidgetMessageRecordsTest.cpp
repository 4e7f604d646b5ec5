// Which records the widget decoders may read: only one a host message is delivering, as its kind,
// never one named by a message a script sends itself, and nothing once the lists are full.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetMessageRecords.h"

namespace {

constexpr intptr_t kMouse = 0x7000, kKey = 0x7100, kChange = 0x7200;
using Kind = SC_WidgetRecordKind;

}  // namespace

TEST(WidgetMessageRecords, ARecordIsReadableOnlyAsItsKindWhileItsMessageIsDelivered) {
    ASSERT_TRUE(SC_DeclareDeliveredWidgetRecord(xpMsg_MouseDown, kMouse, 0));
    ASSERT_TRUE(SC_DeclareDeliveredWidgetRecord(xpMsg_Reshape, 0x1234, kChange));  // nested: param2
    EXPECT_TRUE(SC_IsDeliveredWidgetRecord(kMouse, Kind::MouseState));
    EXPECT_TRUE(SC_IsDeliveredWidgetRecord(kChange, Kind::GeometryChange));
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kMouse, Kind::KeyState));
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(0x1234, Kind::GeometryChange));  // param1 of a reshape is a widget
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kMouse + 4, Kind::MouseState));
    SC_EndDeliveredWidgetRecord();
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kChange, Kind::GeometryChange));
    EXPECT_TRUE(SC_IsDeliveredWidgetRecord(kMouse, Kind::MouseState));
    SC_EndDeliveredWidgetRecord();
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kMouse, Kind::MouseState));
    // Messages without a record, and a null address, declare nothing.
    EXPECT_FALSE(SC_DeclareDeliveredWidgetRecord(xpMsg_Paint, kMouse, 0));
    EXPECT_FALSE(SC_DeclareDeliveredWidgetRecord(xpMsg_KeyPress, 0, 0));
}

TEST(WidgetMessageRecords, AMessageAScriptSendsDeclaresNoRecordAndFullListsRefuseRatherThanGuess) {
    {
        SC_ScriptSentWidgetMessage sent(xpMsg_KeyPress, kKey, 0);
        EXPECT_FALSE(SC_DeclareDeliveredWidgetRecord(xpMsg_KeyPress, kKey, 0));
        ASSERT_TRUE(SC_DeclareDeliveredWidgetRecord(xpMsg_KeyPress, kKey + 16, 0));  // another message
        SC_EndDeliveredWidgetRecord();
    }
    ASSERT_TRUE(SC_DeclareDeliveredWidgetRecord(xpMsg_KeyPress, kKey, 0));
    SC_EndDeliveredWidgetRecord();

    // Past the depth of the script sends, every message counts as a script's.
    std::vector<std::unique_ptr<SC_ScriptSentWidgetMessage>> sends;
    for (int i = 0; i < sc_widget_records::kDepth + 1; ++i)
        sends.push_back(std::make_unique<SC_ScriptSentWidgetMessage>(xpMsg_UserStart, i, 0));
    EXPECT_FALSE(SC_DeclareDeliveredWidgetRecord(xpMsg_MouseUp, kMouse, 0));
    sends.pop_back();
    EXPECT_TRUE(SC_DeclareDeliveredWidgetRecord(xpMsg_MouseUp, kMouse, 0));
    SC_EndDeliveredWidgetRecord();
    sends.clear();

    // Past the depth of deliveries, nothing more is declared, and what was still ends in order.
    int declared = 0;
    while (SC_DeclareDeliveredWidgetRecord(xpMsg_MouseDrag, kMouse + 16 * declared, 0)) ++declared;
    EXPECT_EQ(declared, sc_widget_records::kDepth);
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kMouse + 16 * declared, Kind::MouseState));
    for (int i = 0; i < declared; ++i) SC_EndDeliveredWidgetRecord();
    EXPECT_FALSE(SC_IsDeliveredWidgetRecord(kMouse, Kind::MouseState));
}
