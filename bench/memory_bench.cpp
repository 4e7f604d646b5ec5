// Peak resident size (VmHWM) of a run with 256 scripts, each registering one of every callback kind,
// each run in a fresh process: the plugin started in the substitute host, 60 frames stepped (every
// callback that runs per frame runs), the plugin stopped. Beside it, for comparison, the same run with
// 256 scripts that register nothing, and with no script at all.
#include <Python.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ScriptorionClass.h"
#include "SimHost.h"

namespace {

// Serves both as the number of scripts written and as the divisor for the per-script figure in
// Memory, so the two stay in step. The benchmark's title spells out 256 as text and has to be
// changed by hand along with it.
constexpr int kScripts = 256;

// One registration of every kind, each through its SDK module; a kind whose module this build does
// not have is left out (the row counts the run reports show which kinds were there).
const char kRegistrations[] = R"(
        try:
            import XPLMProcessing
            XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
        try:
            import XPLMDisplay
            XPLMDisplay.XPLMRegisterDrawCallback(self, self.draw, 50, 0, self.n)
            XPLMDisplay.XPLMRegisterKeySniffer(self, self.sniff, 0, self.n)
            self.hotKey = XPLMDisplay.XPLMRegisterHotKey(self, 65 + self.n % 26, 0, 'bench hot key', self.hot, self.n)
            self.window = XPLMDisplay.XPLMCreateWindow(self, 10, 200, 200, 10, 1, self.drawWindow, self.windowKey,
                                                       self.mouse, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
        try:
            import XPLMDataAccess
            XPLMDataAccess.XPLMShareData(self, 'bench/shared/%03d' % self.n, 1, self.shared, self.n)
            self.item = XPLMDataAccess.XPLMRegisterDataAccessor(
                self, 'bench/item/%03d' % self.n, 1 | 2 | 4 | 8 | 16 | 32, 1,
                self.geti, self.seti, self.getf, self.setf, self.getd, self.setd,
                self.getvi, self.setvi, self.getvf, self.setvf, self.getb, self.setb, self.n, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
        try:
            import XPLMCamera
            XPLMCamera.XPLMControlCamera(self, XPLMCamera.xplm_ControlCameraForever, self.camera, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
        try:
            import XPLMMenus
            self.menu = XPLMMenus.XPLMCreateMenu(self, 'bench %03d' % self.n, 0, 0, self.menuHandler, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
        try:
            import XPLMPlanes
            XPLMPlanes.XPLMAcquirePlanes(self, [], self.planes, self.n)
        except ImportError:
            pass
        except Exception as error:
            print('registration failed:', repr(error))
)";

// The callables keep what they were given, as real ones would keep some state.
const char kCallables[] = R"(
    def FlightLoop(self, since, elapsed, counter, refCon):
        self.counter = counter
        return -1.0
    def Draw(self, phase, before, refCon):
        return 1
    def Sniff(self, key, flags, virtualKey, refCon):
        return 1
    def Hot(self, refCon):
        pass
    def DrawWindow(self, window, refCon):
        pass
    def WindowKey(self, window, key, flags, virtualKey, refCon, losingFocus):
        pass
    def Mouse(self, window, x, y, status, refCon):
        return 1
    def Shared(self, refCon):
        pass
    def Geti(self, refCon):
        return self.n
    def Seti(self, refCon, value):
        pass
    def Getf(self, refCon):
        return 1.0
    def Setf(self, refCon, value):
        pass
    def Getd(self, refCon):
        return 1.0
    def Setd(self, refCon, value):
        pass
    def Getvi(self, refCon, values, offset, count):
        return 0
    def Setvi(self, refCon, values, offset, count):
        pass
    def Getvf(self, refCon, values, offset, count):
        return 0
    def Setvf(self, refCon, values, offset, count):
        pass
    def Getb(self, refCon, values, offset, count):
        return 0
    def Setb(self, refCon, values, offset, count):
        pass
    def Camera(self, position, losingControl, refCon):
        return 1
    def MenuHandler(self, menuRef, itemRef):
        pass
    def Planes(self, refCon):
        pass
)";

// Assembles one script's Python source from pieces whose order and indentation matter: the opening
// of XPluginStart, the bound methods, the optional registrations, the return line, then the
// callables. Both variants carry the same callables and the same bound methods, so a plain script
// differs from a registering one only by the registration block.
std::string ScriptText(int n, bool registers) {
    std::string text = "class Scriptorion:\n"
                       "    def XPluginStart(self):\n"
                       "        self.n = " + std::to_string(n) + "\n";
    // Bound methods kept on the instance, so a later unregistration could name the same objects.
    for (const char* name : {"loop=FlightLoop", "draw=Draw", "sniff=Sniff", "hot=Hot", "drawWindow=DrawWindow",
                             "windowKey=WindowKey", "mouse=Mouse", "shared=Shared", "geti=Geti", "seti=Seti",
                             "getf=Getf", "setf=Setf", "getd=Getd", "setd=Setd", "getvi=Getvi", "setvi=Setvi",
                             "getvf=Getvf", "setvf=Setvf", "getb=Getb", "setb=Setb", "camera=Camera",
                             "menuHandler=MenuHandler", "planes=Planes"}) {
        // Each pair is the attribute name, then the method name: "loop=FlightLoop" splits at
        // position 4 and gives "self.loop = self.FlightLoop". The right-hand name must match a def
        // in kCallables, or XPluginStart raises AttributeError.
        std::string pair = name;
        size_t eq = pair.find('=');
        // Python makes a new bound method object at each attribute lookup, hence the single stored
        // one. It refers back to its instance, so instance and method form a reference cycle that
        // only the garbage collector can free.
        text += "        self." + pair.substr(0, eq) + " = self." + pair.substr(eq + 1) + "\n";
    }
    // The block is indented by eight spaces to stay inside XPluginStart. It must come after the
    // assignments above, since it reads self.n, self.loop and the rest, and before the return
    // line, which would make it unreachable.
    if (registers) text += kRegistrations;
    // With a three-digit n the line takes 71 characters plus the terminator, well within the
    // buffer.
    char tail[128];
    std::snprintf(tail, sizeof(tail), "        return 'memory %03d', 'bench.memory.%03d', 'every callback kind'\n", n, n);
    text += tail;
    // The four-space indentation of these defs ends XPluginStart and makes them methods of the
    // class.
    text += kCallables;
    return text;
}

// Rows of every family, over all records.
bench::ChildResults RowCounts() {
    // Entries start at zero when first touched, so a kind that registered nothing still appears
    // with 0 as long as there is one record. With no records the result has no rows_ entries at
    // all.
    bench::ChildResults rows;
    for (const _SC_ScriptEntry& e : SCTestTable->Records()) {
        rows["rows_flight_loop"] += static_cast<double>(e.flightLoopCallbacks.size());
        rows["rows_draw"] += static_cast<double>(e.drawCallbacks.size());
        rows["rows_key_sniffer"] += static_cast<double>(e.keySnifferCallbacks.size());
        rows["rows_hot_key"] += static_cast<double>(e.hotKeyCallbacks.size());
        rows["rows_shared_data"] += static_cast<double>(e.sharedDataCallbacks.size());
        rows["rows_menu"] += static_cast<double>(e.menuCallbacks.size());
        rows["rows_camera"] += static_cast<double>(e.cameraControlCallbacks.size());
        rows["rows_planes"] += static_cast<double>(e.planesAvailableCallbacks.size());
        rows["rows_window"] += static_cast<double>(e.drawWindowCallbacks.size());
        // The twelve accessor families are summed into one figure. If each callable of an accessor
        // has one row, a script adds 12, and 256 scripts give 3072.
        for (size_t n : {e.getDataiCallbacks.size(), e.setDataiCallbacks.size(), e.getDatafCallbacks.size(),
                         e.setDatafCallbacks.size(), e.getDatadCallbacks.size(), e.setDatadCallbacks.size(),
                         e.getDataviCallbacks.size(), e.setDataviCallbacks.size(), e.getDatavfCallbacks.size(),
                         e.setDatavfCallbacks.size(), e.getDatabCallbacks.size(), e.setDatabCallbacks.size()})
            rows["rows_data_accessor"] += static_cast<double>(n);
    }
    return rows;
}

// args: scripts ("0" or "256"), registers ("1" or "0").
bench::ChildResults Run(const std::vector<std::string>& args) {
    int scripts = std::stoi(args.at(0));
    bool registers = args.at(1) == "1";
    // Declared before the plugin is loaded, so the folder object outlives both the load and the
    // unload below.
    bench::ScratchRoot root;
    // The files must exist before the plugin is loaded. The number is padded to three digits, so n
    // = 7 gives SC_memory_007.py.
    for (int n = 0; n < scripts; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "SC_memory_%03d.py", n);
        root.WriteScript(name, ScriptText(n, registers));
    }
    XPLMPluginID plugin = bench::LoadCorePlugin(root);
    // A run with fewer scripts would report a smaller peak that looks like a good result, so it
    // fails instead. This checks scripts only; a failed registration is just printed by the script
    // and shows up in the row counts.
    if (SCTestTable->GetScriptTableSize() != scripts) bench::Fail("not every script loaded:\n" + root.Log());
    simhost::StepFrames(60);
    // Counted while the plugin is still loaded, because the rows belong to its script table.
    bench::ChildResults results = RowCounts();
    bench::UnloadCorePlugin(plugin);
    // Read last so that memory used while stopping counts too. A peak never falls, so unloading
    // first cannot hide what the frames needed.
    results["peak_KiB"] = bench::PeakResidentKiB();
    return results;
}

// The comma expression turns the registration into an initialiser, so "memory" is known before
// main runs.
const bool kChildren = (bench::RegisterChild("memory", Run), true);

// Three separate processes are needed because the peak belongs to the whole process: a second run
// in the same one would start from the first run's peak.
void Memory(benchmark::State& state) {
    bench::ChildResults full, plain, empty;
    for (auto _ : state) {
        full = bench::RunChild("memory", {std::to_string(kScripts), "1"});
        plain = bench::RunChild("memory", {std::to_string(kScripts), "0"});
        empty = bench::RunChild("memory", {"0", "0"});
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It leaves out peak_KiB, which gets its own counter.
    for (const auto& [key, value] : full)
        if (key.rfind("rows_", 0) == 0) state.counters[key] = value;
    state.counters["peak_KiB"] = full.at("peak_KiB");
    state.counters["peak_KiB_no_registrations"] = plain.at("peak_KiB");
    state.counters["peak_KiB_no_scripts"] = empty.at("peak_KiB");
    // For example, peaks of 90000 and 64400 KiB give 25600 / 256 = 100 KiB per script. The
    // difference also holds the registration code itself and the SDK modules it imports, which
    // plain scripts never load.
    state.counters["KiB_per_script_registrations"] = (full.at("peak_KiB") - plain.at("peak_KiB")) / kScripts;
}

// The result is in the counters, not the time, so one iteration is enough; more would repeat all
// three child runs and keep only the last figures.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Memory/256 scripts, one of every callback kind each", Memory)->Iterations(1);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
