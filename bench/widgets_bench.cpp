// The widget trampolines (a drawing message every frame for every widget, a mouse-down that carries a
// record), each through its real entry point against the direct call of the same callable
// (Limits.h), with one script holding one widget and with 256 scripts holding 8 widgets each.
#include <Python.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "Limits.h"
#include "TableFill.h"
#include "WidgetTrampolines.h"

namespace {

// Widget ids as the host makes them (above 2^32), one per row.
XPWidgetID WidgetOf(long refCon) {
    return reinterpret_cast<XPWidgetID>((uintptr_t{1} << 32) + 16 * static_cast<uintptr_t>(refCon));
}

std::vector<bench::CalledRow> FillWidgets(bench::TableShape shape) {
    return bench::FillTable(shape, "Widget", [](PyObject* s, PyObject* callable, long r) -> void* {
        SCTestTable->SetWidgetCallback(s, WidgetOf(r), callable);
        return WidgetOf(r);
    });
}

// The limit's widget id, boxed once as the row boxes it.
struct WidgetCall {
    XPWidgetID widget;
    PyObject* callable;
    PyObject* boxedWidget;
};

void Message(benchmark::State& state, bench::TableShape shape, XPWidgetMessage message) {
    std::vector<bench::CalledRow> rows = FillWidgets(shape);
    std::vector<WidgetCall> calls;
    for (const bench::CalledRow& row : rows) {
        XPWidgetID widget = static_cast<XPWidgetID>(row.hostKey);
        if (SCTestTable->GetCallbackFromWidgetId(widget, row.instance) != row.callable ||
            SC_CustomWidgetCallback(message, widget, 0, 0) != 0)
            return state.SkipWithError("the widget message did not reach its callable");
        calls.push_back({widget, row.callable, SC_HandleToPython(widget)});
    }
    XPMouseState_t mouse{320, 240, 0, 0};
    const intptr_t param1 = message == xpMsg_MouseDown ? reinterpret_cast<intptr_t>(&mouse) : 0;
    size_t b = 0, l = 0;
    auto next = [&](size_t& at) -> const WidgetCall& {
        const WidgetCall& call = calls[at];
        if (++at == calls.size()) at = 0;
        return call;
    };
    auto bridge = [&] { benchmark::DoNotOptimize(SC_CustomWidgetCallback(message, next(b).widget, param1, 0)); };
    auto limit = [&] {
        const WidgetCall& call = next(l);
        benchmark::DoNotOptimize(bench::DirectWidget(call.callable, message, call.boxedWidget, param1, 0));
    };
    bench::RunPaired(state, bridge, limit);
}

void Draw(benchmark::State& state, bench::TableShape shape) { Message(state, shape, xpMsg_Draw); }
void MouseDown(benchmark::State& state, bench::TableShape shape) { Message(state, shape, xpMsg_MouseDown); }

const bool kRegistered = [] {
    for (const bench::TableShape& shape : bench::kTableShapes) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("SC_CustomWidgetCallback draw" + suffix).c_str(), Draw, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_CustomWidgetCallback mouse down" + suffix).c_str(), MouseDown, shape));
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
