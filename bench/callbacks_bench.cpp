// The callback trampolines the host calls every frame or every key, each through its real entry point
// against the direct call of the same callable (Limits.h), with one script holding one row and with
// 256 scripts holding 8 rows each.
#include <Python.h>

#include <cstdint>

#include "BenchSupport.h"
#include "CallbackTrampolines.h"
#include "Limits.h"
#include "ScriptCost.h"
#include "TableFill.h"

namespace {

using bench::CalledRow;

void* HostRefCon(PyObject* callable) { return callable; }  // the host hands the callable back
constexpr int kWindowPhase = 50;  // the phase the simulator draws windows in

void FlightLoop(benchmark::State& state, bench::TableShape shape) {
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "FlightLoop",
                                     [](PyObject* s, PyObject* c, long r) { SCTestTable->SetFlightLoopCallback(s, c, r); });
    int counter = 100000;
    auto bridge = [&] { benchmark::DoNotOptimize(SC_FlightLoopCallback(0.0167f, 0.0167f, ++counter, HostRefCon(row.callable))); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, ++counter, row.refCon)); };
    if (SC_FlightLoopCallback(0.0167f, 0.0167f, 1, row.callable) != -2.0f ||
        bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, 1, row.refCon) != -2.0f)
        return state.SkipWithError("the flight loop did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void Draw(benchmark::State& state, bench::TableShape shape) {
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "Draw",
                                     [](PyObject* s, PyObject* c, long r) { SCTestTable->SetDrawCallback(s, c, r); });
    auto bridge = [&] { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, HostRefCon(row.callable))); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectDraw(row.callable, kWindowPhase, 0, row.refCon)); };
    if (SC_DrawCallback(kWindowPhase, 0, row.callable) != 0 ||
        bench::DirectDraw(row.callable, kWindowPhase, 0, row.refCon) != 0)
        return state.SkipWithError("the draw callback did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

// Widget-shaped: four ints to an int. The key sniffer has that shape: (key, flags, virtual key, refCon).
void KeySniffer(benchmark::State& state, bench::TableShape shape) {
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "KeySniffer",
                                     [](PyObject* s, PyObject* c, long r) { SCTestTable->SetKeySnifferCallback(s, c, r); });
    auto bridge = [&] { benchmark::DoNotOptimize(SC_KeySnifferCallback('a', xplm_DownFlag, 'A', HostRefCon(row.callable))); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectFourInts(row.callable, 'a', xplm_DownFlag, 'A', row.refCon)); };
    if (CallUserKeySnifferCallback('a', xplm_DownFlag, 'A', row.callable) != 0 ||
        bench::DirectFourInts(row.callable, 'a', xplm_DownFlag, 'A', row.refCon) != 0)
        return state.SkipWithError("the key sniffer did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

// Hot keys and shared-data notifications hand the callable the refCon alone.
void HotKey(benchmark::State& state, bench::TableShape shape) {
    bench::CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "RefConOnly", [](PyObject* s, PyObject* c, long r) {
        SCTestTable->SetHotKeyCallback(s, reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(r)), c, r);
    });
    auto bridge = [&] { SC_HotKeyCallback(HostRefCon(row.callable)); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectRefConOnly(row.callable, row.refCon)); };
    if (CallUserHotKeyCallback(row.callable) != 1) return state.SkipWithError("the hot key did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void SharedData(benchmark::State& state, bench::TableShape shape) {
    bench::CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "RefConOnly",
                                            [](PyObject* s, PyObject* c, long r) { SCTestTable->SetSharedDataCallback(s, c, r); });
    auto bridge = [&] { SC_SharedDataCallback(HostRefCon(row.callable)); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectRefConOnly(row.callable, row.refCon)); };
    if (CallUserSharedDataCallback(row.callable) != 1)
        return state.SkipWithError("the shared-data notification did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

// What charging a call to its script costs (the step SC_CallScript takes on every call: count it,
// and time one in kSC_CostSampleEvery with two clock reads) against the cheapest trampoline, the
// draw callback's, in the same run. The ratio is the share of a trampoline's time the accounting
// takes; its target is 3 %.
constexpr double kAccountingTarget = 0.03;

void CostAccounting(benchmark::State& state, bench::TableShape shape) {
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "Draw",
                                     [](PyObject* s, PyObject* c, long r) { SCTestTable->SetDrawCallback(s, c, r); });
    SC_KindCost* cost = &SC_CostOf("SC_Bench")->kinds[static_cast<size_t>(SC_CostKind::Draw)];
    auto accounting = [&] {
        benchmark::DoNotOptimize(cost);
        if (SC_CountCall(*cost)) {
            const uint64_t started = SC_CostClockNs();
            SC_AddCallTime(*cost, SC_CostClockNs() - started);
        }
        benchmark::ClobberMemory();
    };
    auto trampoline = [&] { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, HostRefCon(row.callable))); };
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
