// What registering and unregistering cost per item as a script's registrations grow from 100 to
// 100 000: the plugin's share (the script table's row and the host token, as the bindings make and
// undo them around the host call) and the substitute host's share (its own registration and
// removal), each timed over a whole round of N registrations followed by their N removals. The
// figure is nanoseconds per item, register and unregister together; flat from 100 to 100 000 is the
// goal (no walk over what is registered already).
#include <Python.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CallbackTrampolines.h"
#include "HostRegistrations.h"
#include "ScriptorionClass.h"
#include "TableFill.h"
#include "XPLMProcessing.h"

namespace {

constexpr int kSizes[] = {100, 10000, 100000};

// One script instance and `count` distinct callables of it (a bound method object each).
struct Callables {
    PyObject* instance = nullptr;
    std::vector<PyObject*> callables;
};

Callables MakeCallables(int count) {
    bench::StartInterpreter();
    SCTestTable->ClearScriptTable();
    bench::Exec(bench::kBenchScriptClass);
    Callables made;
    made.instance = bench::Eval("BenchScript()");
    SCTestTable->AddScriptId(made.instance, "bench_registrations");
    for (int i = 0; i < count; ++i) made.callables.push_back(PyObject_GetAttrString(made.instance, "FlightLoop"));
    return made;
}

void Release(Callables& made) {
    SCTestTable->ClearScriptTable();
    for (PyObject* callable : made.callables) Py_DECREF(callable);
    Py_DECREF(made.instance);
}

template <class Round>
void TimeRounds(benchmark::State& state, int count, Round round) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        round();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["ns_per_item"] = seconds * 1e9 / count;
    }
}

void PluginShare(benchmark::State& state, int count) {
    Callables made = MakeCallables(count);
    TimeRounds(state, count, [&] {
        for (size_t i = 0; i < made.callables.size(); ++i) {
            PyObject* callable = made.callables[i];
            SC_HostTokenClaim token(SC_FlightLoopFamily.id, callable);
            token.Keep({SC_FlightLoopFamily.id, callable, 0, {}});
            SCTestTable->SetFlightLoopCallback(made.instance, callable, static_cast<intptr_t>(i));
        }
        for (PyObject* callable : made.callables) {
            SCTestTable->RemoveFlightLoopCallback(made.instance, callable);
            if (!SCTestTable->AnyRowHolds(SC_FlightLoopFamily, callable))
                SC_ReleaseForHost({SC_FlightLoopFamily.id, callable, 0, {}});
        }
    });
    if (SC_HostTokenCount() != 0 || !SCTestTable->Records().front().flightLoopCallbacks.empty())
        state.SkipWithError("a round left registrations behind");
    Release(made);
}

void HostShare(benchmark::State& state, int count) {
    bench::StartInterpreter();
    TimeRounds(state, count, [&] {
        for (int i = 0; i < count; ++i)
            XPLMRegisterFlightLoopCallback(SC_FlightLoopCallback, 0.0f, reinterpret_cast<void*>(intptr_t{i} + 1));
        for (int i = 0; i < count; ++i)
            XPLMUnregisterFlightLoopCallback(SC_FlightLoopCallback, reinterpret_cast<void*>(intptr_t{i} + 1));
    });
}

const bool kRegistered = [] {
    for (int count : kSizes) {
        const std::string items = std::to_string(count) + " flight loops";
        const int iterations = count >= 100000 ? 3 : count >= 10000 ? 20 : 2000;
        benchmark::RegisterBenchmark(("Registration/plugin share, " + items).c_str(),
                                     [count](benchmark::State& s) { PluginShare(s, count); })
            ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(iterations)->Repetitions(5);
        benchmark::RegisterBenchmark(("Registration/host share, " + items).c_str(),
                                     [count](benchmark::State& s) { HostShare(s, count); })
            ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(iterations)->Repetitions(5);
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
