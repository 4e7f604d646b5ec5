/*
 * Keeps call counts and sampled timings per script module and callback kind, and turns them into
 * estimated totals and a text table. Callers get a module's record from SC_CostOf and write to it
 * directly, while call records hold back counts of their own until the registered folder adds
 * them. SC_CostRows therefore folds first, then estimates, and SC_CostTable prints its rows. All
 * of it shares one static state.
 */
#include "ScriptCost.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

struct CostState {
    std::deque<SC_ScriptCost> records;  // a deque keeps every record where it was made
    uint64_t startedNs = 0;  // 0: not started yet
    // Null until SC_SetPendingCallFolder is called; folding is then skipped. The reset passes
    // true, a reading of the costs false.
    void (*foldPending)(bool forget) = nullptr;
};

CostState& State() {
    static CostState state;
    return state;
}

#define SC_COST_KIND_NAME(kind, name) name,
const char* const kKindNames[] = {SC_COST_KINDS(SC_COST_KIND_NAME)};
#undef SC_COST_KIND_NAME

}  // namespace

const char* SC_CostKindName(SC_CostKind kind) {
    size_t i = static_cast<size_t>(kind);
    return i < kSC_CostKindCount ? kKindNames[i] : "?";
}

// The monotonic clock does not jump when the system time is set, so differences between two
// readings are usable; a single reading means nothing.
uint64_t SC_CostClockNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

// Call records keep the returned pointer, so a record must never be erased or moved: adding at the
// deque's end leaves the others in place.
SC_ScriptCost* SC_CostOf(const std::string& module) {
    for (SC_ScriptCost& record : State().records)
        if (record.module == module) return &record;
    State().records.emplace_back();
    State().records.back().module = module;
    return &State().records.back();
}

void SC_StartCostClock() {
    if (State().startedNs == 0) State().startedNs = SC_CostClockNs();
}

void SC_SetPendingCallFolder(void (*fold)(bool forget)) { State().foldPending = fold; }

void SC_ResetCosts() {
    // Must come before the zeroing, or counts still pending in call records would be added to the
    // cleared costs later.
    if (State().foldPending) State().foldPending(true);
    // Clears values only; the records and their module names stay, since pointers to them are
    // still held.
    for (SC_ScriptCost& record : State().records)
        for (SC_KindCost& cost : record.kinds) cost = SC_KindCost{};
    State().startedNs = SC_CostClockNs();
}

// Charges the first timed call once and the mean of the later ones to all other calls, so a slow
// first call is not multiplied. With firstNs 1000, timedNs 1400, timed 3 and calls 101, the later
// mean is 200 and the total 1000 + 200 * 100 = 21000.
double SC_EstimatedTotalNs(const SC_KindCost& cost) {
    if (cost.timed == 0) return 0.0;
    const double calls = static_cast<double>(cost.calls);
    if (cost.timed == 1) return static_cast<double>(cost.firstNs) * calls;
    const double laterMean = static_cast<double>(cost.timedNs - cost.firstNs) / static_cast<double>(cost.timed - 1);
    return static_cast<double>(cost.firstNs) + laterMean * (calls - 1.0);
}

namespace {
uint64_t ElapsedNs() { return State().startedNs ? SC_CostClockNs() - State().startedNs : 0; }
}  // namespace

std::vector<SC_CostRow> SC_CostRows() {
    if (State().foldPending) State().foldPending(false);
    const double elapsedMs = static_cast<double>(ElapsedNs()) / 1e6;
    std::vector<SC_CostRow> rows;
    for (const SC_ScriptCost& record : State().records) {
        for (size_t k = 0; k < kSC_CostKindCount; ++k) {
            const SC_KindCost& cost = record.kinds[k];
            // Also keeps the division by cost.calls below from dividing by zero.
            if (cost.calls == 0) continue;
            const double totalNs = SC_EstimatedTotalNs(cost);
            const double totalMs = totalNs / 1e6;
            const double meanUs = totalNs / static_cast<double>(cost.calls) / 1e3;
            rows.push_back({record.module.empty() ? "(no script)" : record.module,
                            SC_CostKindName(static_cast<SC_CostKind>(k)), cost.calls, totalMs, meanUs,
                            static_cast<double>(cost.maxNs) / 1e3, elapsedMs > 0 ? 100.0 * totalMs / elapsedMs : 0.0});
        }
    }
    // Stable, so rows with equal totals keep the order of records and kinds.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SC_CostRow& a, const SC_CostRow& b) { return a.totalMs > b.totalMs; });
    return rows;
}

std::string SC_CostTable() {
    const double elapsedS = static_cast<double>(ElapsedNs()) / 1e9;
    char line[512];
    std::snprintf(line, sizeof(line),
                  "Frame cost per script (%.3f s since the plugin first started; callbacks timed 1 call in %llu):\n",
                  elapsedS, static_cast<unsigned long long>(kSC_CostSampleEvery));
    std::string text = line;
    // The column widths here must match those of the row format below.
    std::snprintf(line, sizeof(line), "%-24s %-13s %10s %12s %10s %10s %9s\n", "script", "kind", "calls",
                  "total_ms", "mean_us", "max_us", "frame_pct");
    text += line;
    for (const SC_CostRow& row : SC_CostRows()) {
        std::snprintf(line, sizeof(line), "%-24s %-13s %10llu %12.3f %10.1f %10.1f %9.2f\n", row.script.c_str(),
                      row.kind, static_cast<unsigned long long>(row.calls), row.totalMs, row.meanUs, row.maxUs,
                      row.framePercent);
        text += line;
    }
    return text;
}
