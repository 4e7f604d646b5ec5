// The cost records behind simhost --profile: sampling, the estimates made from the timed calls, and
// the order of the table.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RowFamily.h"
#include "ScriptCost.h"

// Calls are counted in the call records the trampolines read and added to the cost record later:
// whatever the records and however often they are folded (remade, forgotten, read), the cost record
// gets every call once, and one record alone times exactly the calls a single counter would.
TEST(ScriptCost, RecordsTimeTheFirstCallAndThenOneInEverySample) {
    SC_ScriptCost script;
    SC_CallRecord record;
    record.cost = &script;
    std::vector<uint64_t> timedCalls;
    for (uint64_t call = 1; call <= 3 * kSC_CostSampleEvery; ++call) {
        if (SC_CountCall(record, SC_CostKind::Draw)) timedCalls.push_back(call);
        if (call % 50 == 0) SC_FoldCallCount(record);  // the record made again, or the table read
    }
    EXPECT_EQ(timedCalls, (std::vector<uint64_t>{1, kSC_CostSampleEvery + 1, 2 * kSC_CostSampleEvery + 1}));
    SC_FoldCallCount(record);
    EXPECT_EQ(script.kinds[static_cast<size_t>(SC_CostKind::Draw)].calls, 3 * kSC_CostSampleEvery);

    // A record that counts past half its width hands whole samples on at a timed call, in phase.
    const uint64_t many = (uint64_t{1} << kSC_CallPhaseShift) + 1000;
    uint64_t timed = 0;
    for (uint64_t call = 0; call < many; ++call)
        if (SC_CountCall(record, SC_CostKind::Draw)) {
            ++timed;
            SC_TimedCallCost(record);
        }
    SC_FoldCallCount(record);
    EXPECT_EQ(script.kinds[static_cast<size_t>(SC_CostKind::Draw)].calls, 3 * kSC_CostSampleEvery + many);
    EXPECT_EQ(timed, (many + kSC_CostSampleEvery - 1) / kSC_CostSampleEvery);

    SC_CallRecord uncharged;  // no cost record: nothing is timed, and a fold charges nothing
    uint64_t unchargedTimed = 0;
    for (uint64_t call = 0; call <= kSC_CostSampleEvery; ++call) unchargedTimed += SC_CountCall(uncharged, SC_CostKind::Draw);
    EXPECT_EQ(unchargedTimed, 0u);
    SC_FoldCallCount(uncharged);
    EXPECT_EQ(uncharged.calls, 0u);
    EXPECT_EQ(uncharged.countedKind, kSC_NotCounting);
}

TEST(ScriptCost, CountsStayExactAcrossRecordsFoldedInAnyOrder) {
    std::mt19937 random(20261222);
    SC_ScriptCost scripts[2];
    SC_CallRecord records[5];
    const SC_CostKind kinds[] = {SC_CostKind::FlightLoop, SC_CostKind::Draw, SC_CostKind::WindowMouse};
    uint64_t expected[2][kSC_CostKindCount] = {};
    uint64_t counted = 0, timed = 0;
    for (int step = 0; step < 200000; ++step) {
        const int r = static_cast<int>(random() % 5);
        SC_CallRecord& record = records[r];
        switch (random() % 64) {
            case 0:  // remade for another row: its count goes to its old script first
                SC_FoldCallCount(record);
                record.cost = &scripts[random() % 2];
                break;
            case 1: SC_FoldCallCount(record); break;
            default: {
                if (!record.cost) record.cost = &scripts[0];
                const SC_CostKind kind = kinds[r % 3];  // a record serves one kind of call
                if (SC_CountCall(record, kind)) {
                    ++timed;
                    SC_TimedCallCost(record);
                }
                ++counted;
                ++expected[record.cost == &scripts[1]][static_cast<size_t>(kind)];
            }
        }
    }
    for (SC_CallRecord& record : records) SC_FoldCallCount(record);
    for (int s = 0; s < 2; ++s)
        for (size_t k = 0; k < kSC_CostKindCount; ++k)
            EXPECT_EQ(scripts[s].kinds[k].calls, expected[s][k]) << "script " << s << " kind " << k;
    // Each record's run of calls goes on from its cost record's phase, so about one call in a sample
    // is timed however the runs are cut.
    EXPECT_GT(timed, counted / kSC_CostSampleEvery / 2);
    EXPECT_LT(timed, 2 * counted / kSC_CostSampleEvery);
}

TEST(ScriptCost, RowsEstimateTotalsFromTheTimedCallsMostExpensiveFirst) {
    SC_ResetCosts();
    SC_KindCost& loop = SC_CostOf("SC_Often")->kinds[static_cast<size_t>(SC_CostKind::FlightLoop)];
    loop.calls = 129;
    SC_AddCallTime(loop, 4000);  // the first, cold call counts as itself
    SC_AddCallTime(loop, 500);
    SC_AddCallTime(loop, 1500);  // the later timed calls stand for the other 128: 1 us each
    SC_KindCost& start = SC_CostOf("SC_Once")->kinds[static_cast<size_t>(SC_CostKind::Start)];
    start.calls = 1;
    SC_AddCallTime(start, 1000000);
    SC_CostOf("")->kinds[static_cast<size_t>(SC_CostKind::Menu)].calls = 3;  // counted, never timed
    EXPECT_EQ(SC_CostOf("SC_Often"), SC_CostOf("SC_Often")) << "one record per module";

    std::vector<SC_CostRow> rows = SC_CostRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].script, "SC_Once");
    EXPECT_STREQ(rows[0].kind, "start");
    EXPECT_DOUBLE_EQ(rows[0].totalMs, 1.0);
    EXPECT_EQ(rows[1].script, "SC_Often");
    EXPECT_STREQ(rows[1].kind, "flight-loop");
    EXPECT_EQ(rows[1].calls, 129u);
    EXPECT_DOUBLE_EQ(rows[1].totalMs, 0.132);
    EXPECT_DOUBLE_EQ(rows[1].meanUs, 0.132 * 1000 / 129);
    EXPECT_DOUBLE_EQ(rows[1].maxUs, 4.0);
    EXPECT_EQ(rows[2].script, "(no script)");
    EXPECT_DOUBLE_EQ(rows[2].totalMs, 0.0);

    std::string table = SC_CostTable();
    EXPECT_NE(table.find("\nSC_Once "), std::string::npos) << table;
    EXPECT_LT(table.find("SC_Once"), table.find("SC_Often")) << table;
    SC_ResetCosts();
    EXPECT_TRUE(SC_CostRows().empty());
}
