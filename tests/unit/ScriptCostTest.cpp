// The cost records behind simhost --profile: sampling, the estimates made from the timed calls, and
// the order of the table.
#include <gtest/gtest.h>

#include "ScriptCost.h"

TEST(ScriptCost, TimesTheFirstCallAndThenOneInEverySample) {
    SC_KindCost cost;
    std::vector<uint64_t> timedCalls;
    for (uint64_t call = 1; call <= 3 * kSC_CostSampleEvery; ++call)
        if (SC_CountCall(cost)) timedCalls.push_back(call);
    EXPECT_EQ(timedCalls, (std::vector<uint64_t>{1, kSC_CostSampleEvery + 1, 2 * kSC_CostSampleEvery + 1}));
    EXPECT_EQ(cost.calls, 3 * kSC_CostSampleEvery);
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
