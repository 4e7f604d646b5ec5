// The open-addressed map of call records against a plain map, over a long random run of additions,
// finds and removals on few enough keys that probes collide, wrap around the table's end and are
// shifted back on removal.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>

#include "CallRecordMap.h"

namespace {

const void* Key(unsigned n) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(0x1000 + 16 * n)); }

}  // namespace

TEST(CallRecordMap, AnswersAsAPlainMapThroughGrowthAndRemovals) {
    SC_CallRecordMap map;
    std::map<std::pair<int, const void*>, uint32_t> model;  // (family, key) -> the calls stored with it
    std::mt19937 random(20270103);
    for (int step = 0; step < 200000; ++step) {
        const int family = static_cast<int>(random() % 3) * 8;
        const void* key = Key(random() % 300);
        const auto at = model.find({family, key});
        SC_CallRecord* found = map.Find(family, key);
        ASSERT_EQ(found != nullptr, at != model.end()) << "step " << step;
        if (found) {
            ASSERT_EQ(found->calls, at->second) << "step " << step;
            ASSERT_EQ(found->key, key);
            ASSERT_EQ(found->family, family);
        }
        if (random() % 2) {
            if (found) {
                map.Erase(*found);
                model.erase(at);
            }
        } else if (!found) {
            SC_CallRecord& added = map.Add(family, key);
            added.calls = static_cast<uint32_t>(step);
            model[{family, key}] = added.calls;
        }
        ASSERT_EQ(map.Size(), model.size());
    }
    size_t visited = 0;
    map.ForEach([&](SC_CallRecord& record) {
        ++visited;
        EXPECT_EQ(model.count({record.family, record.key}), 1u);
    });
    EXPECT_EQ(visited, model.size());
}
