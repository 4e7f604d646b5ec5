// Scripts' own threads: what it costs a callback that the plugin takes the interpreter lock when the
// host calls in and gives it back when it returns, and how long a script's busy thread can keep the
// host waiting for the lock.
//   LockHandling: SC_DrawCallback called the way the host calls it (the lock given back between
//   calls), the same trampoline called with the lock already held (no lock traffic) and the limit (the
//   direct call, lock held), blocks in turn. lock_ns is the first minus the second per call; ratio is
//   the first against the limit, ratio_held the second against the limit.
//   BusyThread: a script thread spins in pure Python while the host calls the draw callback once a
//   millisecond; worst_us, p99_us and median_us are how long each host call took, with the plugin's
//   switch interval, with Python's default one, and with no thread spinning (the machine alone).
#include <Python.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "CallbackTrampolines.h"
#include "Interpreter.h"
#include "Limits.h"
#include "TableFill.h"

namespace {

constexpr int kWindowPhase = 50;

bench::CalledRow DrawRow() {
    return bench::FillTable(bench::kTableShapes[0], "Draw", [](PyObject* s, PyObject* c, long r) -> void* {
               SCTestTable->SetDrawCallback(s, c, r);
               return SC_HoldHostToken(SC_DrawFamily.id, c);
           }).back();
}

void LockHandling(benchmark::State& state) {
    bench::CalledRow row = DrawRow();
    auto trampoline = [&] { benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, row.hostKey)); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectDraw(row.callable, kWindowPhase, 0, row.boxedRefCon)); };
    if (SC_DrawCallback(kWindowPhase, 0, row.hostKey) != 0) return state.SkipWithError("the draw callback failed");
    // The host's way: the lock is not held while the host has control.
    auto released = [&](int calls) {
        PyThreadState* saved = PyEval_SaveThread();
        double seconds = bench::TimeBlock(trampoline, calls);
        PyEval_RestoreThread(saved);
        return seconds;
    };
    for (int i = 0; i < 100; ++i) {
        released(bench::kBlock);
        bench::TimeBlock(trampoline, bench::kBlock);
        bench::TimeBlock(limit, bench::kBlock);
    }
    std::vector<double> lockNs, limitNs, ratios, heldRatios;
    for (auto _ : state) {
        const double free = released(bench::kBlock) / bench::kBlock;
        const double held = bench::TimeBlock(trampoline, bench::kBlock) / bench::kBlock;
        const double direct = bench::TimeBlock(limit, bench::kBlock) / bench::kBlock;
        lockNs.push_back((free - held) * 1e9);
        limitNs.push_back(direct * 1e9);
        ratios.push_back(free / direct);
        heldRatios.push_back(held / direct);
        state.SetIterationTime(free);
    }
    state.counters["lock_ns"] = bench::MedianOf(lockNs);
    state.counters["limit_ns"] = bench::MedianOf(limitNs);
    state.counters["ratio"] = bench::MedianOf(ratios);
    state.counters["ratio_held"] = bench::MedianOf(heldRatios);
}

void BusyThread(benchmark::State& state, double switchInterval, bool spin) {
    bench::CalledRow row = DrawRow();
    PyObject* sys = PyImport_ImportModule("sys");
    PyObject* done = PyObject_CallMethod(sys, "setswitchinterval", "d", switchInterval);
    Py_XDECREF(done);
    Py_XDECREF(sys);
    bench::Exec(std::string("import threading\n"
                "spinning = ") + (spin ? "True" : "False") + "\n"
                "def spin():\n"
                "    x = 0\n"
                "    while spinning:\n"
                "        x += 1\n"
                "spinner = threading.Thread(target=spin, daemon=True)\n"
                "spinner.start()\n");
    std::vector<double> delays;
    for (auto _ : state) {
        PyThreadState* saved = PyEval_SaveThread();
        for (int call = 0; call < 2000; ++call) {
            std::this_thread::sleep_for(std::chrono::microseconds(1000));  // the host's own work
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SC_DrawCallback(kWindowPhase, 0, row.hostKey));
            delays.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        PyEval_RestoreThread(saved);
        state.SetIterationTime(bench::MedianOf(delays) * 1e-6);
    }
    bench::Exec("spinning = False\nspinner.join()\n");
    std::sort(delays.begin(), delays.end());
    state.counters["worst_us"] = delays.back();
    state.counters["p99_us"] = delays[delays.size() * 99 / 100];
    state.counters["median_us"] = delays[delays.size() / 2];
    state.counters["switch_interval_us"] = switchInterval * 1e6;
    PyObject* sys2 = PyImport_ImportModule("sys");
    PyObject* reset = PyObject_CallMethod(sys2, "setswitchinterval", "d", kSC_SwitchIntervalSeconds);
    Py_XDECREF(reset);
    Py_XDECREF(sys2);
}

const bool kRegistered = [] {
    bench::Paired(benchmark::RegisterBenchmark("LockHandling/SC_DrawCallback", LockHandling));
    benchmark::RegisterBenchmark("BusyThread/the plugin's switch interval", BusyThread, kSC_SwitchIntervalSeconds, true)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("BusyThread/Python's default switch interval", BusyThread, 0.005, true)
        ->UseManualTime()
        ->Iterations(1);
    // The same host calls with no thread spinning: what the machine's scheduler alone adds.
    benchmark::RegisterBenchmark("BusyThread/no busy thread", BusyThread, kSC_SwitchIntervalSeconds, false)
        ->UseManualTime()
        ->Iterations(1);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
