// What each script costs the frame: every call into a script is counted against its module and the
// kind of call, and timed. Callbacks are timed one call in kSC_CostSampleEvery (the first always):
// two clock reads on every call would cost more than the rest of the accounting. The first call
// (often slow: nothing is warm yet) counts as itself, the others as the mean of the later timed
// calls; a kind timed only once is estimated from its first call. Lifecycle calls and messages are
// rare and always timed.
//
// The records live as long as the process, across stops of the interpreter and reloads of the plugin,
// so a script that is reloaded keeps adding to its rows. A record's address never changes: script records
// point at theirs, and the call path reaches it through the record it already found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every kind a call is charged as, with its name in the cost table: X(Kind, "name"). The enum and
// the names are made from this one list, so a kind cannot lack its name.
#define SC_COST_KINDS(X)                                                                                  \
    X(FlightLoop, "flight-loop") X(Draw, "draw") X(KeySniffer, "key-sniffer") X(HotKey, "hot-key")         \
    X(SharedData, "shared-data") X(Menu, "menu") X(CameraControl, "camera") X(PlanesAvailable, "planes")   \
    X(DataRead, "data-read") X(DataWrite, "data-write") X(WindowDraw, "window-draw")                       \
    X(WindowKey, "window-key") X(WindowMouse, "window-mouse") X(Widget, "widget") X(Command, "command")    \
    X(WindowCursor, "window-cursor") X(Start, "start") X(Enable, "enable") X(Disable, "disable")           \
    X(Stop, "stop") X(Message, "message")               \
    X(Map, "map") X(Sound, "sound") X(Object, "object")

#define SC_COST_KIND_ENUMERATOR(kind, name) kind,
enum class SC_CostKind : uint8_t { SC_COST_KINDS(SC_COST_KIND_ENUMERATOR) Count };
#undef SC_COST_KIND_ENUMERATOR
constexpr size_t kSC_CostKindCount = static_cast<size_t>(SC_CostKind::Count);
constexpr uint64_t kSC_CostSampleEvery = 128;  // a power of two
constexpr uint8_t kSC_NotCounting = 0xFF;       // no kind (a call record that has counted nothing)

// The name of a kind in the table ("flight-loop", "start", ...).
const char* SC_CostKindName(SC_CostKind kind);

struct SC_KindCost {
    uint64_t calls = 0;
    uint64_t timed = 0;    // calls whose time is in timedNs
    uint64_t timedNs = 0;
    uint64_t maxNs = 0;    // the longest timed call
    uint64_t firstNs = 0;  // the first call's time
};

struct SC_ScriptCost {
    std::string module;  // the script's module name; empty for objects that are no loaded script
    SC_KindCost kinds[kSC_CostKindCount];
};

// The record of a module (made on first use); "" gathers the objects that are no loaded script.
SC_ScriptCost* SC_CostOf(const std::string& module);
// Starts the clock the shares are measured against, at the plugin's first start; later calls do
// nothing, so the table covers the whole process, reloads of the plugin included.
void SC_StartCostClock();
// Empties every record (they stay where they are, for whoever points at them), forgets the calls
// counted elsewhere and not yet added, and starts the clock again (for tests).
void SC_ResetCosts();
uint64_t SC_CostClockNs();

// Calls are counted where the call path finds them (the script table's call records, RowFamily.h)
// and added to these records later. The table says how: fold(false) adds what its records hold,
// fold(true) forgets it. Every reading of the records (SC_CostRows) adds them first.
void SC_SetPendingCallFolder(void (*fold)(bool forget));

// ---- the call path's part ---------------------------------------------------------------------
inline void SC_AddCallTime(SC_KindCost& cost, uint64_t ns) {
    if (cost.timed++ == 0) cost.firstNs = ns;
    cost.timedNs += ns;
    if (ns > cost.maxNs) cost.maxNs = ns;
}

// Times one rare call (lifecycle, message) in full; a null record charges nothing.
class SC_CostScope {
public:
    SC_CostScope(SC_ScriptCost* record, SC_CostKind kind)
        : cost_(record ? &record->kinds[static_cast<size_t>(kind)] : nullptr), started_(cost_ ? SC_CostClockNs() : 0) {
        if (cost_) ++cost_->calls;
    }
    ~SC_CostScope() {
        if (cost_) SC_AddCallTime(*cost_, SC_CostClockNs() - started_);
    }
    SC_CostScope(const SC_CostScope&) = delete;
    SC_CostScope& operator=(const SC_CostScope&) = delete;

private:
    SC_KindCost* cost_;
    uint64_t started_;
};

// ---- the table ----------------------------------------------------------------------------------
struct SC_CostRow {
    std::string script;  // the module name, or "(no script)"
    const char* kind;
    uint64_t calls;
    double totalMs;      // estimated from the timed calls
    double meanUs;
    double maxUs;
    double framePercent; // of the time since the plugin first started
};
// The estimated time of all of a kind's calls, in ns.
double SC_EstimatedTotalNs(const SC_KindCost& cost);
// Every (script, kind) with calls, the most expensive first.
std::vector<SC_CostRow> SC_CostRows();
// The rows as text: a title line, a header line, one line per row; each row starts with the script's
// module name, then the kind, calls, total ms (three decimals), mean and maximum us per call, and the
// share of the time since the plugin first started in percent.
std::string SC_CostTable();
