// Fixed-size text buffers: a copy never writes past the buffer and never leaves half a character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TextBuffers.h"

TEST(TextBuffers, CopiesCutAtTheLastWholeCharacterThatFits) {
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";  // 2, 3, 4 bytes
    struct Case {
        std::string source;
        size_t size;  // of the buffer, the terminating zero included
        std::string copied;
    } cases[] = {
        {"abc", 4, "abc"},                      // fits exactly
        {"abcd", 4, "abc"},                     // plain bytes cut anywhere
        {"ab" + e, 4, "ab"},                    // the second byte of é would be the one past the room
        {"a" + e, 4, "a" + e},                  // é fits whole
        {"a" + euro, 4, "a"},                   // € straddles the end after its first or second byte
        {"a" + euro, 3, "a"},
        {euro + "x", 4, euro},
        {"ab" + clef, 6, "ab"},                 // a four-byte character is kept whole or dropped
        {clef, 5, clef},
        {"", 4, ""},
        {"abc", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " in " + std::to_string(c.size));
        char buffer[16];
        std::memset(buffer, 'U', sizeof buffer);
        EXPECT_EQ(SC_CopyText(buffer, c.size, c.source), c.copied.size());
        EXPECT_EQ(std::string(buffer), c.copied);
        EXPECT_EQ(buffer[c.size], 'U');  // nothing written past the buffer
        EXPECT_EQ(SC_Utf8CutLength(c.source.c_str(), c.source.size(), c.size - 1), c.copied.size());
    }
    char buffer[4] = {'U', 'U', 'U', 'U'};
    EXPECT_EQ(SC_CopyText(buffer, sizeof buffer, static_cast<const char*>(nullptr)), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST(TextBuffers, AppendsUnderTheSameRulesAndSaysWhenItCut) {
    char buffer[8] = "ab";
    EXPECT_TRUE(SC_AppendText(buffer, sizeof buffer, "cd"));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_FALSE(SC_AppendText(buffer, sizeof buffer, "e\xE2\x82\xAC"));  // € would need bytes 6-8
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_FALSE(SC_AppendText(buffer, sizeof buffer, "xyz"));
    EXPECT_STREQ(buffer, "abcdexy");
    EXPECT_TRUE(SC_AppendText(buffer, sizeof buffer, ""));
    EXPECT_TRUE(SC_AppendText(buffer, sizeof buffer, nullptr));
    EXPECT_STREQ(buffer, "abcdexy");
}

TEST(TextBuffers, CountsAndFindsCharactersNotBytes) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC" "b";  // a é € b
    EXPECT_EQ(SC_Utf8CharCount(text), 4u);
    EXPECT_EQ(SC_Utf8Offset(text, 0), 0u);
    EXPECT_EQ(SC_Utf8Offset(text, 2), 3u);
    EXPECT_EQ(SC_Utf8Offset(text, 3), 6u);
    EXPECT_EQ(SC_Utf8Offset(text, 9), text.size());
}
