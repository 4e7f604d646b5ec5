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
#include "InterpreterLock.h"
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

// What charging a call to its script costs, measured so that code layout cannot decide it: the same
// trampoline in the same binary, over two script tables holding the same scripts and rows (the same
// callables and host keys), one charging each script's cost record, the other none (its scripts have
// no cost record, so the call path's own null check skips the counting). Installing a table is one
// store, made before every call on both sides. The ratio less one is the accounting's share of the
// trampoline's time; its target is 3 %.
constexpr double kAccountingTarget = 0.03;

// record(table, instance, callable, refCon) records a row in the table and answers the host's key;
// reached(key) is true when a call reached the callable.
template <class Record, class Trampoline, class Reached>
void CostAccounting(benchmark::State& state, bench::TableShape shape, const char* method, Record record,
                    Trampoline trampoline, Reached reached) {
    SC_ScriptTable* uncharged = new SC_ScriptTable();
    std::vector<CalledRow> rows = bench::FillTable(shape, method, [&](PyObject* s, PyObject* c, long r) -> void* {
        if (!uncharged->FindEntry(s)) {
            uncharged->AddScriptId(s, "uncharged");
            uncharged->SetScriptEnabledStatus(s, 1);
            uncharged->SetScriptCost(s, nullptr);
        }
        record(*uncharged, s, c, r);
        return record(*SCTestTable, s, c, r);
    });
    SC_ScriptTable* charged = SCTestTable;
    bool reachedBoth = true;
    for (SC_ScriptTable* table : {charged, uncharged}) {
        SCTestTable = table;
        reachedBoth = reachedBoth && bench::EveryRow(rows, [&](const CalledRow& row) { return reached(row.hostKey); });
    }
    SCTestTable = charged;
    if (!reachedBoth) {
        SC_InterpreterHold lock;
        delete uncharged;
        return state.SkipWithError("the trampoline did not reach its callable through both tables");
    }
    bench::Rotor b(rows), l(rows);
    auto withAccounting = [&] {
        SCTestTable = charged;
        trampoline(b.Next().hostKey);
    };
    auto without = [&] {
        SCTestTable = uncharged;
        trampoline(l.Next().hostKey);
    };
    bench::RunPaired(state, withAccounting, without);
    SCTestTable = charged;
    state.counters["target"] = 1.0 + kAccountingTarget;
    // The uncharged table goes with the lock, as the plugin's does.
    SC_InterpreterHold lock;
    delete uncharged;
}

void DrawAccounting(benchmark::State& state, bench::TableShape shape) {
    CostAccounting(
        state, shape, "Draw",
        [](SC_ScriptTable& table, PyObject* s, PyObject* c, long r) -> void* {
            table.SetDrawCallback(s, c, r);
            return SC_HoldHostToken(SC_DrawFamily.id, c);
        },
        [](void* key) { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, key)); },
        [](void* key) { return SC_DrawCallback(kWindowPhase, 0, key) == 0; });
}

void HotKeyAccounting(benchmark::State& state, bench::TableShape shape) {
    CostAccounting(
        state, shape, "RefConOnly",
        [](SC_ScriptTable& table, PyObject* s, PyObject* c, long r) -> void* {
            table.SetHotKeyCallback(s, reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(r)), c, r);
            return SC_HoldHostToken(SC_HotKeyFamily.id, c);
        },
        [](void* key) { SC_HotKeyCallback(key); }, [](void* key) { return CallUserHotKeyCallback(key) == 1; });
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
    for (const bench::TableShape& shape : {bench::kTableShapes[0], bench::kTableShapes[2]}) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("CostAccounting SC_DrawCallback" + suffix).c_str(), DrawAccounting, shape));
        bench::Paired(benchmark::RegisterBenchmark(("CostAccounting SC_HotKeyCallback" + suffix).c_str(), HotKeyAccounting, shape));
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
