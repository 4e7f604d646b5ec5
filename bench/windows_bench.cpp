// The window trampolines (drawing every frame for every visible window, keys, mouse clicks), each
// through its real entry point against the direct call of the same callable (Limits.h), with one
// script holding one window and with 256 scripts holding 8 windows each.
#include <Python.h>

#include <cstdint>

#include "BenchSupport.h"
#include "Limits.h"
#include "TableFill.h"
#include "WindowTrampolines.h"

namespace {

// Window handles as the host makes them (above 2^32), one per row.
void* WindowOf(long refCon) { return reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(refCon)); }
long HandleValue(void* window) { return static_cast<long>(reinterpret_cast<uintptr_t>(window)); }

// Every row is a window with its own draw, key and mouse-click callables; the draw callable is the
// one FillTable makes, the other two are bound afresh.
bench::CalledRow FillWindows(bench::TableShape shape) {
    return bench::FillTable(shape.scripts, shape.rowsPerScript, "DrawWindow", [](PyObject* s, PyObject* draw, long r) {
        PyObject* key = PyObject_GetAttrString(s, "WindowKey");
        PyObject* mouse = PyObject_GetAttrString(s, "MouseClick");
        if (!key || !mouse) bench::Fail("BenchScript has no window methods");
        SCTestTable->SetWindowId(s, WindowOf(r), draw, key, mouse);
        Py_DECREF(key);
        Py_DECREF(mouse);
    });
}

void* const kWindowRefCon = nullptr;  // a window's reference value until a script sets one

void DrawWindow(benchmark::State& state, bench::TableShape shape) {
    bench::CalledRow row = FillWindows(shape);
    void* window = WindowOf(row.refCon);
    PyObject* callable = SCTestTable->GetCallbackFromWindowId(0, window);
    auto bridge = [&] { SC_DrawWindowCallback(window, kWindowRefCon); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectDrawWindow(callable, HandleValue(window), 0)); };
    if (callable != row.callable || CallUserDrawWindowCallback(window, kWindowRefCon) != 1)
        return state.SkipWithError("the window drawing did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void WindowKey(benchmark::State& state, bench::TableShape shape) {
    bench::CalledRow row = FillWindows(shape);
    void* window = WindowOf(row.refCon);
    PyObject* callable = SCTestTable->GetCallbackFromWindowId(1, window);
    auto bridge = [&] { SC_KeyCallback(window, 'a', xplm_DownFlag, 'A', kWindowRefCon, 0); };
    auto limit = [&] {
        benchmark::DoNotOptimize(bench::DirectWindowKey(callable, HandleValue(window), 'a', xplm_DownFlag, 'A', 0, 0));
    };
    if (!callable || CallUserKeyCallback(window, 'a', xplm_DownFlag, 'A', kWindowRefCon, 0) != 1)
        return state.SkipWithError("the window key did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void MouseClick(benchmark::State& state, bench::TableShape shape) {
    bench::CalledRow row = FillWindows(shape);
    void* window = WindowOf(row.refCon);
    PyObject* callable = SCTestTable->GetCallbackFromWindowId(2, window);
    constexpr int kMouseDown = 1;
    auto bridge = [&] { benchmark::DoNotOptimize(SC_MouseClickCallback(window, 320, 240, kMouseDown, kWindowRefCon)); };
    auto limit = [&] {
        benchmark::DoNotOptimize(bench::DirectMouseClick(callable, HandleValue(window), 320, 240, kMouseDown, 0));
    };
    if (!callable || SC_MouseClickCallback(window, 320, 240, kMouseDown, kWindowRefCon) != 1)
        return state.SkipWithError("the mouse click did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

const bool kRegistered = [] {
    for (const bench::TableShape& shape : bench::kTableShapes) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("SC_DrawWindowCallback" + suffix).c_str(), DrawWindow, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_KeyCallback" + suffix).c_str(), WindowKey, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_MouseClickCallback" + suffix).c_str(), MouseClick, shape));
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
