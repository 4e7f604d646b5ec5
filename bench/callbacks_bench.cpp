// The callback trampolines the host calls every frame or every key, each through its real entry point
// against the direct call of the same callable with the same conversions (Limits.h), in the shapes of
// TableFill.h: one script holding one row; 256 scripts holding 8 rows each, called at one row again
// and again; and the same table with each call going to another script's row.
#include <Python.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "CallbackTrampolines.h"
#include "Limits.h"
#include "ScriptCost.h"
#include "TableFill.h"

namespace {

using bench::CalledRow;
constexpr int kWindowPhase = 50;  // the phase the simulator draws windows in

void FlightLoop(benchmark::State& state, bench::TableShape shape) {
    std::vector<CalledRow> rows = bench::FillTable(shape, "FlightLoop", [](PyObject* s, PyObject* c, long r) -> void* {
        SCTestTable->SetFlightLoopCallback(s, c, r);
        return SC_HoldHostToken(SC_FlightLoopFamily.id, c);
    });
    int counter = 100000;
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { benchmark::DoNotOptimize(SC_FlightLoopCallback(0.0167f, 0.0167f, ++counter, b.Next().hostKey)); };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, ++counter, row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const CalledRow& row) {
            return SC_FlightLoopCallback(0.0167f, 0.0167f, 1, row.hostKey) == -2.0f &&
                   bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, 1, row.boxedRefCon) == -2.0f;
        }))
        return state.SkipWithError("the flight loop did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void Draw(benchmark::State& state, bench::TableShape shape) {
    std::vector<CalledRow> rows = bench::FillTable(shape, "Draw", [](PyObject* s, PyObject* c, long r) -> void* {
        SCTestTable->SetDrawCallback(s, c, r);
        return SC_HoldHostToken(SC_DrawFamily.id, c);
    });
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, b.Next().hostKey)); };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectDraw(row.callable, kWindowPhase, 0, row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const CalledRow& row) {
            return SC_DrawCallback(kWindowPhase, 0, row.hostKey) == 0 &&
                   bench::DirectDraw(row.callable, kWindowPhase, 0, row.boxedRefCon) == 0;
        }))
        return state.SkipWithError("the draw callback did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void KeySniffer(benchmark::State& state, bench::TableShape shape) {
    std::vector<CalledRow> rows = bench::FillTable(shape, "KeySniffer", [](PyObject* s, PyObject* c, long r) -> void* {
        SCTestTable->SetKeySnifferCallback(s, c, r);
        return SC_HoldHostToken(SC_KeySnifferFamily.id, c);
    });
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { benchmark::DoNotOptimize(SC_KeySnifferCallback('a', xplm_DownFlag, 'A', b.Next().hostKey)); };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectKeySniffer(row.callable, 'a', xplm_DownFlag, 'A', row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const CalledRow& row) {
            return SC_KeySnifferCallback('a', xplm_DownFlag, 'A', row.hostKey) == 0 &&
                   bench::DirectKeySniffer(row.callable, 'a', xplm_DownFlag, 'A', row.boxedRefCon) == 0;
        }))
        return state.SkipWithError("the key sniffer did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

// Hot keys and shared-data notifications hand the callable the refCon alone, and answer the host
// nothing; their workers answer 1 only when the call reached an enabled script's callable.
void RefConOnly(benchmark::State& state, std::vector<CalledRow> rows, void (*trampoline)(void*), int (*worker)(void*),
                const char* what) {
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { trampoline(b.Next().hostKey); };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectRefConOnly(row.callable, row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [&](const CalledRow& row) { return worker(row.hostKey) == 1; }))
        return state.SkipWithError(what);
    bench::RunPaired(state, bridge, limit);
}

void HotKey(benchmark::State& state, bench::TableShape shape) {
    RefConOnly(state, bench::FillTable(shape, "RefConOnly", [](PyObject* s, PyObject* c, long r) -> void* {
                   SCTestTable->SetHotKeyCallback(s, reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(r)),
                                                  c, r);
                   return SC_HoldHostToken(SC_HotKeyFamily.id, c);
               }),
               SC_HotKeyCallback, CallUserHotKeyCallback, "the hot key did not reach its callable");
}

void SharedData(benchmark::State& state, bench::TableShape shape) {
    RefConOnly(state, bench::FillTable(shape, "RefConOnly", [](PyObject* s, PyObject* c, long r) -> void* {
                   SCTestTable->SetSharedDataCallback(s, c, r);
                   return SC_HoldHostToken(SC_SharedDataFamily.id, c);
               }),
               SC_SharedDataCallback, CallUserSharedDataCallback, "the shared-data notification did not reach its callable");
}

// What charging a call to its script costs (the step SC_CallScript takes on every call: count it,
// and time one in kSC_CostSampleEvery with two clock reads) against the cheapest trampoline, the
// draw callback's, in the same run. The ratio is the share of a trampoline's time the accounting
// takes; its target is 3 %.
constexpr double kAccountingTarget = 0.03;

void CostAccounting(benchmark::State& state, bench::TableShape shape) {
    CalledRow row = bench::FillTable(shape, "Draw", [](PyObject* s, PyObject* c, long r) -> void* {
                        SCTestTable->SetDrawCallback(s, c, r);
                        return SC_HoldHostToken(SC_DrawFamily.id, c);
                    }).back();
    SC_KindCost* cost = &SC_CostOf("SC_Bench")->kinds[static_cast<size_t>(SC_CostKind::Draw)];
    auto accounting = [&] {
        benchmark::DoNotOptimize(cost);
        if (SC_CountCall(*cost)) {
            const uint64_t started = SC_CostClockNs();
            SC_AddCallTime(*cost, SC_CostClockNs() - started);
        }
        benchmark::ClobberMemory();
    };
    auto trampoline = [&] { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, row.hostKey)); };
    bench::RunPaired(state, accounting, trampoline);
    state.counters["target"] = kAccountingTarget;
}

const bool kRegistered = [] {
    for (const bench::TableShape& shape : bench::kTableShapes) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("SC_FlightLoopCallback" + suffix).c_str(), FlightLoop, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_DrawCallback" + suffix).c_str(), Draw, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_KeySnifferCallback" + suffix).c_str(), KeySniffer, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_HotKeyCallback" + suffix).c_str(), HotKey, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_SharedDataCallback" + suffix).c_str(), SharedData, shape));
    }
    bench::Paired(benchmark::RegisterBenchmark("CostAccounting/against SC_DrawCallback", CostAccounting,
                                               bench::kTableShapes[0]));
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
