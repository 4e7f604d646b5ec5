// The substitute host's utilities: folder listings with the simulator's buffer semantics, splitting
// paths in place, the prefs path, and the world/local projection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostGraphics.h"
#include "SimHostUtilities.h"
#include "XPLMGraphics.h"
#include "XPLMUtilities.h"

using namespace scriptorion_test;

namespace {

struct Listing {
    int result = -1, total = -1, returned = -1;
    std::vector<std::string> names;
    std::string buffer;  // every byte the host may write, and the sentinel after it
    bool indexEnded = false, sentinelKept = false;
};

// Lists folder into a buffer of bufferSize bytes and an index of indexCount slots, each followed by a
// sentinel the host must leave alone.
Listing List(const std::string& folder, int first, int bufferSize, int indexCount) {
    std::vector<char> buffer(static_cast<size_t>(bufferSize) + 1, '#');
    char sentinel = '!';
    std::vector<char*> index(static_cast<size_t>(indexCount) + 1, &sentinel);
    Listing l;
    l.result = XPLMGetDirectoryContents(folder.c_str(), first, buffer.data(), bufferSize, index.data(), indexCount,
                                        &l.total, &l.returned);
    for (int i = 0; i < l.returned; ++i) l.names.push_back(index[static_cast<size_t>(i)]);
    l.indexEnded = l.returned < indexCount && index[static_cast<size_t>(l.returned)] == nullptr;
    l.sentinelKept = buffer.back() == '#' && index.back() == &sentinel;
    l.buffer.assign(buffer.data(), buffer.size() - 1);
    return l;
}

TEST(HostUtilities, DirectoryContentsFillTheBuffersAsTheSimulatorDoes) {
    TempRoot dir{TempRoot::kNothing};
    for (const char* name : {"ccc", "aa", "b"}) {
        std::FILE* file = std::fopen((dir.Path() + "" + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    // "aa\0b\0ccc\0" and the empty name that ends the list: 10 bytes.
    Listing all = List(dir.Folder(), 0, 10, 4);
    EXPECT_EQ(all.result, 1);
    EXPECT_EQ(all.names, (std::vector<std::string>{"aa", "b", "ccc"}));
    EXPECT_EQ(all.buffer, std::string("aa\0b\0ccc\0\0", 10));
    EXPECT_TRUE(all.indexEnded);
    EXPECT_TRUE(all.sentinelKept);

    struct Case {
        int first, bufferSize, indexCount, result, returned;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 9, 4, 0, 2, {"aa", "b"}},  // no room for the last name and the end
        {0, 64, 3, 1, 3, {"aa", "b", "ccc"}},  // the index is full: no null after it
        {0, 64, 1, 0, 1, {"aa"}},
        {1, 64, 8, 1, 2, {"b", "ccc"}},
        {3, 64, 8, 1, 0, {}},
        {9, 64, 8, 1, 0, {}},
        {0, 0, 8, 0, 0, {}},
        {0, 64, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.bufferSize) + " " + std::to_string(c.indexCount));
        Listing l = List(dir.Folder(), c.first, c.bufferSize, c.indexCount);
        EXPECT_EQ(l.result, c.result);
        EXPECT_EQ(l.total, 3);
        EXPECT_EQ(l.returned, c.returned);
        EXPECT_EQ(l.names, c.names);
        EXPECT_TRUE(l.sentinelKept);
    }
    Listing missing = List(dir.Path() + "absent", 0, 64, 4);
    EXPECT_EQ(missing.result, 0);
    EXPECT_EQ(missing.total, 0);
    EXPECT_EQ(XPLMGetDirectoryContents(dir.Folder().c_str(), 0, nullptr, 0, nullptr, 0, nullptr, nullptr), 0);
}

TEST(HostUtilities, ExtractFileAndPathSplitsInPlace) {
    char path[] = "/a/b/file.txt";
    char* file = XPLMExtractFileAndPath(path);
    EXPECT_EQ(file, path + 5);
    EXPECT_STREQ(file, "file.txt");
    EXPECT_STREQ(path, "/a/b");
    char bare[] = "bare";
    EXPECT_EQ(XPLMExtractFileAndPath(bare), bare);
    EXPECT_EQ(XPLMExtractFileAndPath(nullptr), nullptr);
}

TEST(HostUtilities, PrefsPathStaysWithinItsBuffer) {
    TempRoot root{TempRoot::kNothing};
    ASSERT_TRUE(simhost::SetRoot(root.Folder()));
    char buffer[600];
    XPLMGetPrefsPath(buffer);
    EXPECT_EQ(std::string(buffer), root.Path() + "Output/preferences/Set X-Plane.prf");
    simhost::SetPrefsPath(std::string(700, 'p'));
    std::memset(buffer, '#', sizeof buffer);
    XPLMGetPrefsPath(buffer);
    EXPECT_EQ(std::string(buffer), std::string(511, 'p'));
    EXPECT_EQ(buffer[512], '#');
    simhost::SetPrefsPath(std::string(510, 'p') + "\xc3\xa9");  // cut before the character, not inside it
    XPLMGetPrefsPath(buffer);
    EXPECT_EQ(std::string(buffer), std::string(510, 'p'));
}

TEST(HostUtilities, DrawnNumbersShowTheirTextWhateverTheDigitsAsked) {
    simhost::ClearDrawList();
    XPLMDrawNumber(nullptr, 0, 0, -2.5, 4, 2, 0, xplmFont_Basic);
    // Widths no text can hold: the text is the start of what that width would show.
    XPLMDrawNumber(nullptr, 0, 0, 1.5, 2147483647, 2147483647, 1, xplmFont_Basic);
    XPLMDrawNumber(nullptr, 0, 0, 1.5, 0, 2147483647, 0, xplmFont_Basic);
    const std::vector<simhost::DrawRecord> drawn = simhost::DrawList();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "-0002.50");
    EXPECT_EQ(drawn[1].text, "+" + std::string(126, '0'));
    EXPECT_EQ(drawn[2].text, "1.5" + std::string(124, '0'));
}

TEST(HostUtilities, LocalCoordinatesFollowTheDocumentedProjection) {
    double x, y, z;
    XPLMWorldToLocal(simhost::kReferenceLatitude, simhost::kReferenceLongitude, 25.0, &x, &y, &z);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 25.0);
    EXPECT_EQ(z, 0.0);
    // East is +x, shrunk by the cosine of the reference latitude; north is -z.
    XPLMWorldToLocal(simhost::kReferenceLatitude + 0.5, simhost::kReferenceLongitude + 1.0, 0.0, &x, &y, &z);
    const double metresPerDegree = simhost::kEarthRadius * M_PI / 180.0;
    EXPECT_NEAR(x, metresPerDegree * std::cos(simhost::kReferenceLatitude * M_PI / 180.0), 1e-6);
    EXPECT_NEAR(z, -0.5 * metresPerDegree, 1e-6);
    XPLMWorldToLocal(1.0, 2.0, 3.0, nullptr, nullptr, nullptr);  // no place asked for, nothing written
}

}  // namespace
