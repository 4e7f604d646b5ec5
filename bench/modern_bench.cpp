// The trampolines of the newer families, each through its real entry point against the direct call
// of the same callable (Limits.h): command handlers and flight-loop objects, found by their token,
// with one script holding one row and with 256 scripts holding 8 rows each.
#include <Python.h>

#include <cstdint>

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
    intptr_t token = 0;
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "Draw", [&](PyObject* s, PyObject* c, long r) {
        token = SCTestTable->SetCommandHandler(s, CommandHandle(), c, 1, r);
    });
    const long command = static_cast<long>(reinterpret_cast<intptr_t>(CommandHandle()));
    auto bridge = [&] {
        benchmark::DoNotOptimize(SC_CommandHandlerCallback(CommandHandle(), xplm_CommandContinue, TokenPointer(token)));
    };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectDraw(row.callable, command, xplm_CommandContinue, row.refCon)); };
    if (SC_CommandHandlerCallback(CommandHandle(), xplm_CommandContinue, TokenPointer(token)) != 0)
        return state.SkipWithError("the command handler did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void FlightLoopObject(benchmark::State& state, bench::TableShape shape) {
    intptr_t token = 0;
    CalledRow row = bench::FillTable(shape.scripts, shape.rowsPerScript, "FlightLoop", [&](PyObject* s, PyObject* c, long r) {
        token = SC_NewRegistrationToken();
        SCTestTable->SetFlightLoopObject(s, TokenPointer(token), c, r, token);
    });
    int counter = 100000;
    auto bridge = [&] {
        benchmark::DoNotOptimize(SC_FlightLoopObjectCallback(0.0167f, 0.0167f, ++counter, TokenPointer(token)));
    };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectFlightLoop(row.callable, 0.0167f, 0.0167f, ++counter, row.refCon)); };
    if (SC_FlightLoopObjectCallback(0.0167f, 0.0167f, 1, TokenPointer(token)) != -2.0f)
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
