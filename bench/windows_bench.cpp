// The window trampolines (drawing every frame for every visible window, keys, mouse clicks), each
// through its real entry point against the direct call of the same callable (Limits.h), with one
// script holding one window and with 256 scripts holding 8 windows each.
#include <Python.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "Limits.h"
#include "TableFill.h"
#include "WindowTrampolines.h"

namespace {

// Window handles as the host makes them (above 2^32), one per row.
void* WindowOf(long refCon) { return reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(refCon)); }

// Every row is a window with its own draw, key and mouse-click callables; the draw callable is the
// one FillTable makes, the other two are bound afresh. The host hands the trampolines the window.
std::vector<bench::CalledRow> FillWindows(bench::TableShape shape) {
    return bench::FillTable(shape, "DrawWindow", [](PyObject* s, PyObject* draw, long r) -> void* {
        PyObject* key = PyObject_GetAttrString(s, "WindowKey");
        PyObject* mouse = PyObject_GetAttrString(s, "MouseClick");
        if (!key || !mouse) bench::Fail("BenchScript has no window methods");
        SCTestTable->SetWindowId(s, WindowOf(r), draw, key, mouse);
        Py_DECREF(key);
        Py_DECREF(mouse);
        return WindowOf(r);
    });
}

// What the limit calls for one window: the kind's callable, and the window handle boxed once as the
// row boxes it.
struct WindowCall {
    void* window;
    PyObject* callable;
    PyObject* boxedWindow;
};
std::vector<WindowCall> CallsOf(const std::vector<bench::CalledRow>& rows, int kind) {
    std::vector<WindowCall> calls;
    for (const bench::CalledRow& row : rows)
        calls.push_back({row.hostKey, SCTestTable->GetCallbackFromWindowId(kind, row.hostKey),
                         SC_HandleToPython(row.hostKey)});
    return calls;
}

void* const kWindowRefCon = nullptr;  // a window's reference value until a script sets one

template <class Bridge, class Limit>
void RunWindows(benchmark::State& state, bench::TableShape shape, int kind, Bridge bridge, Limit limit,
                const char* what) {
    std::vector<bench::CalledRow> rows = FillWindows(shape);
    std::vector<WindowCall> calls = CallsOf(rows, kind);
    for (size_t i = 0; i < calls.size(); ++i)
        if (!calls[i].callable || (kind == 0 && calls[i].callable != rows[i].callable) || !bridge(calls[i]) ||
            !limit(calls[i]))
            return state.SkipWithError(what);
    size_t b = 0, l = 0;
    auto next = [&](size_t& at) -> const WindowCall& {
        const WindowCall& call = calls[at];
        if (++at == calls.size()) at = 0;
        return call;
    };
    bench::RunPaired(state, [&] { benchmark::DoNotOptimize(bridge(next(b))); },
                     [&] { benchmark::DoNotOptimize(limit(next(l))); });
}

void DrawWindow(benchmark::State& state, bench::TableShape shape) {
    RunWindows(
        state, shape, 0,
        [](const WindowCall& c) { return CallUserDrawWindowCallback(c.window, kWindowRefCon) == 1; },
        [](const WindowCall& c) { return bench::DirectDrawWindow(c.callable, c.boxedWindow, 0) == 1; },
        "the window drawing did not reach its callable");
}

void WindowKey(benchmark::State& state, bench::TableShape shape) {
    RunWindows(
        state, shape, 1,
        [](const WindowCall& c) { return CallUserKeyCallback(c.window, 'a', xplm_DownFlag, 'A', kWindowRefCon, 0) == 1; },
        [](const WindowCall& c) {
            return bench::DirectWindowKey(c.callable, c.boxedWindow, 'a', xplm_DownFlag, 'A', 0, 0) == 1;
        },
        "the window key did not reach its callable");
}

void MouseClick(benchmark::State& state, bench::TableShape shape) {
    constexpr int kMouseDown = 1;
    RunWindows(
        state, shape, 2,
        [](const WindowCall& c) { return SC_MouseClickCallback(c.window, 320, 240, kMouseDown, kWindowRefCon) == 1; },
        [](const WindowCall& c) {
            return bench::DirectMouseClick(c.callable, c.boxedWindow, 320, 240, kMouseDown, 0) == 1;
        },
        "the mouse click did not reach its callable");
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
