// The data accessor trampolines another plugin pays on every read of an item a script publishes,
// each through its real entry point against the direct call of the same callable (Limits.h): an int
// reader, and a float-array reader whose list is filled by the callable and copied back into the
// host's buffer. With one script holding one registration and with 256 scripts holding 8 each.
#include <Python.h>

#include <cstdint>

#include "BenchSupport.h"
#include "DataAccessorTrampolines.h"
#include "Limits.h"
#include "TableFill.h"

namespace {

constexpr int kFloats = 8;

struct Published {
    bench::CalledRow row;                       // the int reader's row
    _DataAccessorGetCallbacks* block = nullptr;  // the get block the host holds
};

// Every row is one registration as XPLMRegisterDataAccessor records it: its blocks, and a row of each
// reader kind it has (an int reader and a float-array reader, each a bound method of its own).
Published Publish(bench::TableShape shape) {
    Published published;
    published.row = bench::FillTable(shape.scripts, shape.rowsPerScript, "GetDatai", [&](PyObject* s, PyObject* geti, long r) {
        PyObject* getvf = PyObject_GetAttrString(s, "GetDatavf");
        if (!getvf) bench::Fail("BenchScript has no GetDatavf");
        void* dataRef = reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(r));
        PyObject* readers[6] = {geti, nullptr, nullptr, nullptr, getvf, nullptr};
        PyObject* writers[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        SC_DataAccessorRegistration* registration = SCTestTable->accessorBlocks.Add(readers, writers);
        registration->dataRef = dataRef;
        SCTestTable->SetGetDataiCallback(s, geti, r, dataRef, &registration->get);
        SCTestTable->SetGetDatavfCallback(s, getvf, r, dataRef, &registration->get);
        published.block = &registration->get;
        Py_DECREF(getvf);
    });
    return published;
}

void GetDatai(benchmark::State& state, bench::TableShape shape) {
    Published p = Publish(shape);
    PyObject* callable = p.block->getDatai.get();
    auto bridge = [&] { benchmark::DoNotOptimize(SC_GetDatai_Callback(p.block)); };
    auto limit = [&] { benchmark::DoNotOptimize(bench::DirectGetDatai(callable, p.row.refCon)); };
    if (SC_GetDatai_Callback(p.block) != 42 || bench::DirectGetDatai(callable, p.row.refCon) != 42)
        return state.SkipWithError("the int reader did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void GetDatavf(benchmark::State& state, bench::TableShape shape) {
    Published p = Publish(shape);
    PyObject* callable = p.block->getDatavf.get();
    float bridgeBuffer[kFloats] = {};
    float limitBuffer[kFloats] = {};
    auto bridge = [&] { benchmark::DoNotOptimize(SC_GetDatavf_Callback(p.block, bridgeBuffer, 0, kFloats)); };
    auto limit = [&] {
        benchmark::DoNotOptimize(bench::DirectGetDatavf(callable, p.row.refCon, limitBuffer, 0, kFloats));
    };
    bool filled = SC_GetDatavf_Callback(p.block, bridgeBuffer, 0, kFloats) == kFloats &&
                  bench::DirectGetDatavf(callable, p.row.refCon, limitBuffer, 0, kFloats) == kFloats &&
                  bridgeBuffer[kFloats - 1] == 3.5f && limitBuffer[kFloats - 1] == 3.5f;
    if (!filled) return state.SkipWithError("the float-array reader did not fill the buffer");
    bench::RunPaired(state, bridge, limit);
}

const bool kRegistered = [] {
    for (const bench::TableShape& shape : bench::kTableShapes) {
        std::string suffix = std::string("/") + shape.name;
        bench::Paired(benchmark::RegisterBenchmark(("SC_GetDatai_Callback" + suffix).c_str(), GetDatai, shape));
        bench::Paired(benchmark::RegisterBenchmark(("SC_GetDatavf_Callback" + suffix).c_str(), GetDatavf, shape));
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
