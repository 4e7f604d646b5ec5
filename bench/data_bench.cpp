// The data accessor trampolines another plugin pays on every read of an item a script publishes,
// each through its real entry point against the direct call of the same callable (Limits.h): an int
// reader, and a float-array reader whose list is filled by the callable and copied back into the
// host's buffer. With one script holding one registration and with 256 scripts holding 8 each.
#include <Python.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "DataAccessorTrampolines.h"
#include "Limits.h"
#include "TableFill.h"

namespace {

constexpr int kFloats = 8;

// Every row is one registration as XPLMRegisterDataAccessor records it: its blocks, and a row of each
// reader kind it has (an int reader and a float-array reader, each a bound method of its own). The
// host hands the trampolines the get block.
std::vector<bench::CalledRow> Publish(bench::TableShape shape) {
    return bench::FillTable(shape, "GetDatai", [&](PyObject* s, PyObject* geti, long r) -> void* {
        PyObject* getvf = PyObject_GetAttrString(s, "GetDatavf");
        if (!getvf) bench::Fail("BenchScript has no GetDatavf");
        void* dataRef = reinterpret_cast<void*>((uintptr_t{1} << 32) + static_cast<uintptr_t>(r));
        PyObject* readers[6] = {geti, nullptr, nullptr, nullptr, getvf, nullptr};
        PyObject* writers[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        SC_DataAccessorRegistration* registration = SCTestTable->accessorBlocks.Add(readers, writers);
        registration->dataRef = dataRef;
        SCTestTable->SetGetDataiCallback(s, geti, r, dataRef, &registration->get);
        SCTestTable->SetGetDatavfCallback(s, getvf, r, dataRef, &registration->get);
        Py_DECREF(getvf);
        return &registration->get;
    });
}

_DataAccessorGetCallbacks* BlockOf(const bench::CalledRow& row) {
    return static_cast<_DataAccessorGetCallbacks*>(row.hostKey);
}

void GetDatai(benchmark::State& state, bench::TableShape shape) {
    std::vector<bench::CalledRow> rows = Publish(shape);
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { benchmark::DoNotOptimize(SC_GetDatai_Callback(b.Next().hostKey)); };
    auto limit = [&] {
        const bench::CalledRow& row = l.Next();
        benchmark::DoNotOptimize(bench::DirectGetDatai(BlockOf(row)->getDatai.get(), row.boxedRefCon));
    };
    if (!bench::EveryRow(rows, [](const bench::CalledRow& row) {
            return SC_GetDatai_Callback(row.hostKey) == 42 &&
                   bench::DirectGetDatai(BlockOf(row)->getDatai.get(), row.boxedRefCon) == 42;
        }))
        return state.SkipWithError("the int reader did not reach its callable");
    bench::RunPaired(state, bridge, limit);
}

void GetDatavf(benchmark::State& state, bench::TableShape shape) {
    std::vector<bench::CalledRow> rows = Publish(shape);
    float bridgeBuffer[kFloats] = {};
    float limitBuffer[kFloats] = {};
    bench::Rotor b(rows), l(rows);
    auto bridge = [&] { benchmark::DoNotOptimize(SC_GetDatavf_Callback(b.Next().hostKey, bridgeBuffer, 0, kFloats)); };
    auto limit = [&] {
        const bench::CalledRow& row = l.Next();
        benchmark::DoNotOptimize(
            bench::DirectGetDatavf(BlockOf(row)->getDatavf.get(), row.boxedRefCon, limitBuffer, 0, kFloats));
    };
    bool filled = bench::EveryRow(rows, [&](const bench::CalledRow& row) {
        bridgeBuffer[kFloats - 1] = limitBuffer[kFloats - 1] = 0.0f;
        return SC_GetDatavf_Callback(row.hostKey, bridgeBuffer, 0, kFloats) == kFloats &&
               bench::DirectGetDatavf(BlockOf(row)->getDatavf.get(), row.boxedRefCon, limitBuffer, 0, kFloats) ==
                   kFloats &&
               bridgeBuffer[kFloats - 1] == 3.5f && limitBuffer[kFloats - 1] == 3.5f;
    });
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
