// The substitute host's own cost of registering and unregistering, per item, with 100, 10 000 and
// 100 000 items of one kind alive (command handlers: on one command): the SDK functions called
// directly, as a plugin calls them, with the items unregistered in a shuffled order (neither the newest
// nor the oldest first). The limit is the same number of inserts and erases in a hash table keyed as
// the host keys the kind, in the same run: the least a registration that costs the same at any size
// must do. A flat host shows the same time per item and the same ratio at every size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchSupport.h"
#include "XPLMDataAccess.h"
#include "XPLMDisplay.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"
#include "XPWidgets.h"

namespace {

float Loop(float, float, int, void*) { return 0.0f; }
int Draw(XPLMDrawingPhase, int, void*) { return 1; }
int Sniff(char, XPLMKeyFlags, char, void*) { return 1; }
void HotKey(void*) {}
int ReadInt(void*) { return 0; }
int WidgetFunction(XPWidgetMessage, XPWidgetID, intptr_t, intptr_t) { return 0; }
int HandleCommand(XPLMCommandRef, XPLMCommandPhase, void*) { return 1; }
// Every handler on one command: what a command's own list costs as it grows.
XPLMCommandRef BenchCommand() {
    static const XPLMCommandRef command = XPLMCreateCommand("bench/registrations/command", "bench");
    return command;
}

// The data items' names, made once for the largest count.
const std::vector<std::string>& ItemNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (std::size_t i = 0; i < 100000; ++i) made.push_back("bench/registrations/item_" + std::to_string(i));
        return made;
    }();
    return names;
}

void* RefconOf(std::size_t i) { return reinterpret_cast<void*>(uintptr_t{0x1000} + 16 * i); }

struct KeyHash {
    std::size_t operator()(const std::pair<void*, void*>& key) const {
        return std::hash<void*>()(key.first) * 31 + std::hash<void*>()(key.second);
    }
};

// One kind's register and unregister of item i (its own handle in handles[i], when it has one).
struct Kind {
    const char* name;
    void (*add)(std::size_t i, std::vector<void*>& handles);
    void (*remove)(std::size_t i, std::vector<void*>& handles);
};

const Kind kKinds[] = {
    {"FlightLoopCallback",
     [](std::size_t i, std::vector<void*>&) { XPLMRegisterFlightLoopCallback(Loop, 1.0f, RefconOf(i)); },
     [](std::size_t i, std::vector<void*>&) { XPLMUnregisterFlightLoopCallback(Loop, RefconOf(i)); }},
    {"DrawCallback",
     [](std::size_t i, std::vector<void*>&) { XPLMRegisterDrawCallback(Draw, xplm_Phase_Window, 0, RefconOf(i)); },
     [](std::size_t i, std::vector<void*>&) { XPLMUnregisterDrawCallback(Draw, xplm_Phase_Window, 0, RefconOf(i)); }},
    {"KeySniffer", [](std::size_t i, std::vector<void*>&) { XPLMRegisterKeySniffer(Sniff, 1, RefconOf(i)); },
     [](std::size_t i, std::vector<void*>&) { XPLMUnregisterKeySniffer(Sniff, 1, RefconOf(i)); }},
    {"CommandHandler",
     [](std::size_t i, std::vector<void*>&) {
         XPLMRegisterCommandHandler(BenchCommand(), HandleCommand, 1, RefconOf(i));
     },
     [](std::size_t i, std::vector<void*>&) {
         XPLMUnregisterCommandHandler(BenchCommand(), HandleCommand, 1, RefconOf(i));
     }},
    {"HotKey",
     [](std::size_t i, std::vector<void*>& handles) {
         handles[i] = XPLMRegisterHotKey('A', xplm_ShiftFlag, "bench", HotKey, RefconOf(i));
     },
     [](std::size_t i, std::vector<void*>& handles) { XPLMUnregisterHotKey(handles[i]); }},
    {"DataAccessor",
     [](std::size_t i, std::vector<void*>& handles) {
         handles[i] = XPLMRegisterDataAccessor(ItemNames()[i].c_str(), xplmType_Int, 0, ReadInt, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, RefconOf(i), nullptr);
     },
     [](std::size_t i, std::vector<void*>& handles) { XPLMUnregisterDataAccessor(handles[i]); }},
    {"Widget",
     [](std::size_t i, std::vector<void*>& handles) {
         handles[i] = XPCreateCustomWidget(0, 10, 10, 0, 0, "bench", 0, nullptr, WidgetFunction);
     },
     [](std::size_t i, std::vector<void*>& handles) { XPDestroyWidget(handles[i], 1); }},
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Registrations(benchmark::State& state, const Kind& kind, std::size_t count) {
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(20270103));
    std::vector<void*> handles(count, nullptr);
    std::vector<double> registerTimes, unregisterTimes, limitTimes, ratios;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < count; ++i) kind.add(i, handles);
        const double added = Seconds(start);
        start = std::chrono::steady_clock::now();
        for (std::size_t i : order) kind.remove(i, handles);
        const double removed = Seconds(start);

        start = std::chrono::steady_clock::now();
        {
            std::unordered_set<std::pair<void*, void*>, KeyHash> table;
            for (std::size_t i = 0; i < count; ++i) table.insert({reinterpret_cast<void*>(&Loop), RefconOf(i)});
            for (std::size_t i : order) table.erase({reinterpret_cast<void*>(&Loop), RefconOf(i)});
            benchmark::DoNotOptimize(table.size());
        }
        const double limit = Seconds(start);

        const double n = static_cast<double>(count);
        registerTimes.push_back(added / n);
        unregisterTimes.push_back(removed / n);
        limitTimes.push_back(limit / n);
        ratios.push_back((added + removed) / limit);
        state.SetIterationTime((added + removed) / n);
    }
    state.counters["register_ns"] = bench::MedianOf(registerTimes) * 1e9;
    state.counters["unregister_ns"] = bench::MedianOf(unregisterTimes) * 1e9;
    state.counters["limit_ns"] = bench::MedianOf(limitTimes) * 1e9;
    state.counters["ratio"] = bench::MedianOf(ratios);
}

const bool kRegistered = [] {
    for (const Kind& kind : kKinds) {
        for (std::size_t count : {std::size_t{100}, std::size_t{10000}, std::size_t{100000}}) {
            std::string name = std::string("Host") + kind.name + "/" + std::to_string(count);
            // About the same number of items at every size: the time per item is what is compared.
            const auto iterations = static_cast<benchmark::IterationCount>(std::max<std::size_t>(2, 200000 / count));
            benchmark::RegisterBenchmark(name.c_str(), Registrations, kind, count)
                ->UseManualTime()
                ->Unit(benchmark::kNanosecond)
                ->Iterations(iterations)
                ->Repetitions(5);
        }
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
