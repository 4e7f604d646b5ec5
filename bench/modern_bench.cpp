// The trampolines of the newer families, each through its real entry point against the direct call
// of the same callable with the same conversions (Limits.h): command handlers and flight-loop objects,
// found by their token, in the shapes of TableFill.h (the host hands each trampoline the row's token).
#include <Python.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "Limits.h"
#include "ModernTrampolines.h"
#include "TableFill.h"

namespace {

using bench::CalledRow;

void* CommandHandle() { return reinterpret_cast<void*>(uintptr_t{1} << 33); }
void* TokenPointer(intptr_t token) { return reinterpret_cast<void*>(token); }

// (command, phase, refCon) -> int: the draw callback's shape, so BenchScript's Draw serves.
void CommandHandler(benchmark::State& state, bench::TableShape shape) {
    std::vector<CalledRow> rows = bench::FillTable(shape, "Draw", [&](PyObject* s, PyObject* c, long r) -> void* {
        return TokenPointer(SCTestTable->SetCommandHandler(s, CommandHandle(), c, 1, r));
    });
    // The limit's own int for the command, boxed once as the row's is (kept for the process).
    static PyObject* const command = PyLong_FromVoidPtr(CommandHandle());
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] {
        benchmark::DoNotOptimize(SC_CommandHandlerCallback(CommandHandle(), xplm_CommandContinue, b.Next().hostKey));
    };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectCommandHandler(row.callable, command, xplm_CommandContinue, row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const CalledRow& row) {
            return SC_CommandHandlerCallback(CommandHandle(), xplm_CommandContinue, row.hostKey) == 0;
        }))
        return state.SkipWithError("the command handler did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void FlightLoopObject(benchmark::State& state, bench::TableShape shape) {
    std::vector<CalledRow> rows = bench::FillTable(shape, "FlightLoop", [&](PyObject* s, PyObject* c, long r) -> void* {
        intptr_t token = SC_Tokens().Take(SC_FlightLoopObjectFamily.id, nullptr);
        SCTestTable->SetFlightLoopObject(s, TokenPointer(token), c, r, token);
        return TokenPointer(token);
    });
    int counter = 100000;
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] {
        benchmark::DoNotOptimize(SC_FlightLoopObjectCallback(0.0167f, 0.0167f, ++counter, b.Next().hostKey));
    };
    auto limit = [&] {
        const CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, ++counter, row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const CalledRow& row) {
            return SC_FlightLoopObjectCallback(0.0167f, 0.0167f, 1, row.hostKey) == -2.0f;
        }))
        return state.SkipWithError("the flight-loop object did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

const bool kRegistered = [] {
    for (const bench::TableShape& shape : bench::kTableShapes) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("SC_CommandHandlerCallback" + suffix).c_str(), CommandHandler, shape));
        bench::Paired(
            benchmark::RegisterBenchmark(("SC_FlightLoopObjectCallback" + suffix).c_str(), FlightLoopObject, shape));
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
