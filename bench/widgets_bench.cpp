// The widget trampolines (a drawing message every frame for every widget, a mouse-down that carries a
// record), each through its real entry point against the direct call of the same callable
// (Limits.h), with one script holding one widget and with 256 scripts holding 8 widgets each.
#include <Python.h>

#include <cstdint>

#include "BenchSupport.h"
#include "Limits.h"
#include "TableFill.h"
#include "WidgetTrampolines.h"

namespace {

// Widget ids as the host makes them (above 2^32), one per row.
XPWidgetID WidgetOf(long refCon) {
    return reinterpret_cast<XPWidgetID>((uintptr_t{1} << 32) + 16 * static_cast<uintptr_t>(refCon));
}
long IdValue(XPWidgetID widget) { return static_cast<long>(reinterpret_cast<uintptr_t>(widget)); }

bench::CalledRow FillWidgets(bench::TableShape shape) {
    return bench::FillTable(shape.scripts, shape.rowsPerScript, "Widget", [](PyObject* s, PyObject* callable, long r) {
        SCTestTable->SetWidgetCallback(s, WidgetOf(r), callable);
    });
}

void Message(benchmark::State& state, bench::TableShape shape, XPWidgetMessage message) {
    bench::CalledRow row = FillWidgets(shape);
    XPWidgetID widget = WidgetOf(row.refCon);
    XPMouseState_t mouse{320, 240, 0, 0};
    const intptr_t param1 = message == xpMsg_MouseDown ? reinterpret_cast<intptr_t>(&mouse) : 0;
    auto bridge = [&] { benchmark::DoNotOptimize(SC_CustomWidgetCallback(message, widget, param1, 0)); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectFourInts(row.callable, message, IdValue(widget), param1, 0)); };
    if (SCTestTable->GetCallbackFromWidgetId(widget, row.instance) != row.callable ||
        SC_CustomWidgetCallback(message, widget, param1, 0) != 0)
        return state.SkipWithError("the widget message did not reach its callable");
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
