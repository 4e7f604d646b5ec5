// The module XPLMUtilities: speech and debug output, simulated key and button commands, virtual key
// names, scenery reload, the simulator's paths and folder listings, versions and language, and the
// command-key, joystick-button, host and language enumerations; and commands: finding and creating
// them, running them, and script handlers for them. A handler is registered with the host as
// SC_CommandHandlerCallback with its row's token as reference value.
#include <Python.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "CockpitTrampolines.h"
#include "ConstantTables.h"
#include "ModernTrampolines.h"
#include "ModuleInits.h"
#include "ScriptorionClass.h"
#include "WrapperStyle.h"
#include "XPLMUtilities.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMUtilities", "Parameter Error"};
// A reload reports a caught failure as a function error, not a parameter error.
constexpr SC_ModuleStyle kReloadStyle{kStyle.name, "Function Error"};

// Texts the host writes into a buffer get this much room (the host needs 512 at most).
constexpr size_t kPathBufferSize = 1024;
// Where a folder listing's name buffer starts before it grows to what the names need.
constexpr long kFirstNameBufferBytes = 4096;

// True when pointer lies in [begin, end]: a pointer the host hands back into our own buffer.
bool PointsInto(const char* pointer, const char* begin, const char* end) {
    auto p = reinterpret_cast<std::uintptr_t>(pointer);
    return p >= reinterpret_cast<std::uintptr_t>(begin) && p <= reinterpret_cast<std::uintptr_t>(end);
}

// A path the host writes into a buffer; read back no further than the buffer.
PyObject* HostPath(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs, void (*host)(char*),
                   bool colonsToSlashes) {
    return SC_Wrap(call, args, nargs, [&] {
        char path[kPathBufferSize] = {};
        if (!SC_GuardVoid(call, [&] { host(path); })) return SC_TextToPython("");
        path[sizeof(path) - 1] = '\0';
        size_t length = strnlen(path, sizeof(path));
        if (colonsToSlashes)
            for (size_t i = 0; i < length; ++i)
                if (path[i] == ':') path[i] = '/';
        return SC_TextToPython(path, length);
    });
}

// ---- the module's functions -----------------------------------------------------------------------
// The key is 0 to 255 ("b" refuses anything else); the host takes it as a char.
PyObject* PY_XPLMGetVirtualKeyDescription(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetVirtualKeyDescription");
    return SC_Wrap(call, args, nargs, [&](unsigned char key) {
        return SC_ToPython(SC_Guard(call, static_cast<const char*>(""),
                                    [&] { return XPLMGetVirtualKeyDescription(static_cast<char>(key)); }));
    });
}

PyObject* PY_XPLMGetSystemPath(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return HostPath(kStyle.Call("XPLMGetSystemPath"), args, nargs, XPLMGetSystemPath, false);
}

// Hosts that report paths with ":" separators get them turned into "/".
PyObject* PY_XPLMGetPrefsPath(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return HostPath(kStyle.Call("XPLMGetPrefsPath"), args, nargs, XPLMGetPrefsPath, true);
}

// The host splits a copy of the script's text, never the characters of the script's own str. The
// folder part is read only up to where the file part starts, so a path without a separator gives
// ("file", "").
PyObject* PY_XPLMExtractFileAndPath(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMExtractFileAndPath");
    return SC_Wrap(call, args, nargs, [&](const SC_Text& path) -> PyObject* {
        SC_ZeroedArray<char, kPathBufferSize> copy(static_cast<size_t>(path.length) + 1);
        if (!copy.data()) return PyErr_NoMemory();
        std::memcpy(copy.data(), path.c_str, static_cast<size_t>(path.length));
        char* begin = copy.data();
        char* end = begin + path.length;  // the terminating zero
        char* file = nullptr;
        if (!SC_GuardVoid(call, [&] { file = XPLMExtractFileAndPath(begin); }))
            return SC_Tuple(SC_TextToPython(""), SC_TextToPython(""));
        if (!file || !PointsInto(file, begin, end)) file = end;
        size_t fileLength = strnlen(file, static_cast<size_t>(end - file));
        size_t folderLength = strnlen(begin, static_cast<size_t>(file - begin));
        return SC_Tuple(SC_TextToPython(file, fileLength), SC_TextToPython(begin, folderLength));
    });
}

// Lists a folder (path, first, names, nameBufferSize, indices, indexCount, total, returned). names
// gets the first returned name appended; indices gets every returned name appended; total and
// returned are out-lists. Every name is read inside the name buffer, whatever the host answers.
PyObject* PY_XPLMGetDirectoryContents(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetDirectoryContents");
    return SC_Wrap(call, args, nargs, [&](const SC_Text& path, long first, SC_OutList names, long nameBufferSize,
                                          SC_OutList indices, long indexCount, SC_OutList total,
                                          SC_OutList returned) -> PyObject* {
        // The host takes ints; sizes below zero would make no buffer at all.
        if (first < 0 || first > INT_MAX || nameBufferSize < 0 || nameBufferSize >= INT_MAX || indexCount < 0 ||
            indexCount > INT_MAX) {
            PyErr_SetString(PyExc_ValueError,
                            "XPLMGetDirectoryContents: first, nameBufferSize and indexCount must be 0 to 2147483646");
            return nullptr;
        }
        // Sizes come from the listing, not from the request: a count or size in the billions lists the
        // folder with the memory its names need. The host first tells how many entries there are; the
        // index gets a slot for each entry past first (never more than asked), and the name buffer
        // grows from a few kilobytes until every slot's name fits or it reaches the size asked for, so
        // the host answers as it would with the whole request.
        int totalCount = 0, returnedCount = 0;
        int result = 0;
        bool listed = SC_GuardVoid(call, [&] {
            char probeNames[2] = {};
            char* probeIndex[1] = {};
            XPLMGetDirectoryContents(path.c_str, static_cast<int>(first), probeNames, 2, probeIndex, 1, &totalCount,
                                     &returnedCount);
        });
        const long entriesPast = totalCount > first ? totalCount - first : 0;
        SC_ZeroedArray<char*> index(static_cast<size_t>(std::min(indexCount, entriesPast)));
        std::unique_ptr<SC_ZeroedArray<char, kPathBufferSize>> buffer;
        long bufferSize = std::min<long>(nameBufferSize, kFirstNameBufferBytes);
        for (;;) {
            buffer = std::make_unique<SC_ZeroedArray<char, kPathBufferSize>>(static_cast<size_t>(bufferSize) + 1);
            totalCount = returnedCount = 0;
            // Sizes too large to allocate are reported like any failed call.
            listed = listed && SC_GuardVoid(call, [&] {
                if (!buffer->data() || !index.data()) throw std::bad_alloc();
                result = XPLMGetDirectoryContents(path.c_str, static_cast<int>(first), buffer->data(),
                                                  static_cast<int>(bufferSize), index.data(),
                                                  static_cast<int>(index.size()), &totalCount, &returnedCount);
            });
            const bool everySlot = static_cast<size_t>(returnedCount) >= index.size();
            const bool everyEntry = first + returnedCount >= totalCount;
            if (!listed || bufferSize >= nameBufferSize || everySlot || everyEntry) break;
            bufferSize = std::min<long>(nameBufferSize, bufferSize * 4);
        }
        if (!listed) return SC_Tuple(SC_Int(0));
        SC_ZeroedArray<char, kPathBufferSize>& nameBuffer = *buffer;
        nameBufferSize = bufferSize;
        nameBuffer[nameBuffer.size() - 1] = '\0';
        const char* begin = nameBuffer.data();
        const char* last = begin + nameBufferSize;  // the zero that ends the buffer
        auto nameAt = [&](const char* name) {
            return SC_TextToPython(name, strnlen(name, static_cast<size_t>(last - name)));
        };
        if (names && !SC_ExtendOutList(names, nameAt(begin))) return nullptr;
        if (indices) {
            // Without a returned count the index array is read up to its first empty slot.
            size_t count = returned ? static_cast<size_t>(returnedCount > 0 ? returnedCount : 0) : index.size();
            if (count > index.size()) count = index.size();
            for (size_t i = 0; i < count; ++i) {
                if (!index[i] || !PointsInto(index[i], begin, last)) {
                    if (!returned) break;
                    continue;
                }
                if (!SC_ExtendOutList(indices, nameAt(index[i]))) return nullptr;
            }
        }
        if (!SC_FillOutList(total, SC_Int(totalCount)) || !SC_FillOutList(returned, SC_Int(returnedCount)))
            return nullptr;
        return SC_Tuple(SC_Int(result));
    });
}

PyObject* PY_XPLMGetVersions(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetVersions");
    return SC_Wrap(call, args, nargs, [&] {
        int simulator = 0, sdk = 0;
        XPLMHostApplicationID host = 0;
        if (!SC_GuardVoid(call, [&] { XPLMGetVersions(&simulator, &sdk, &host); })) simulator = sdk = host = 0;
        return SC_Tuple(SC_Int(simulator), SC_Int(sdk), SC_Int(host));
    });
}

// ---- commands ------------------------------------------------------------------------------------

void* TokenPointer(intptr_t token) { return reinterpret_cast<void*>(token); }

// The same handler (command, callable, side, refCon) registered again by the script is the one
// registration it already is.
PyObject* PY_XPLMRegisterCommandHandler(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMRegisterCommandHandler");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, SC_Handle command, SC_Callable callable, int before, long refCon) {
        return SC_Done(call, [&] {
            if (!SCTestTable) return;
            const intptr_t token = SCTestTable->SetCommandHandler(script, command, callable, before, refCon);
            if (token) XPLMRegisterCommandHandler(command, SC_CommandHandlerCallback, before, TokenPointer(token));
        });
    });
}

PyObject* PY_XPLMUnregisterCommandHandler(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMUnregisterCommandHandler");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Instance script, SC_Handle command, PyObject* callable, int before, long refCon) {
        return SC_Done(call, [&] {
            if (!SCTestTable) return;
            const intptr_t token = SCTestTable->RemoveCommandHandler(script, command, callable, before, refCon);
            if (!token) SC_ReportUnmatchedUnregistration(call.function);
            else XPLMUnregisterCommandHandler(command, SC_CommandHandlerCallback, before, TokenPointer(token));
        });
    });
}

// The host keeps one error callback for the plugin, and has no reference value to tell scripts
// apart by: the plugin's trampoline is the one, and it calls every script's callable in turn. A
// script holds one (a new one replaces it; None drops it), and a stop drops it.
PyObject* PY_XPLMSetErrorCallback(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetErrorCallback");
    return SC_Wrap(call, args, nargs, [&](PyObject* script, SC_OptionalCallable callable) {
        return SC_Done(call, [&] {
            if (SCTestTable) SCTestTable->SetErrorCallback(script, callable);
            if (callable) XPLMSetErrorCallback(SC_ErrorCallback);
        });
    });
}

PyMethodDef XPLMUtilitiesMethods[] = {
    SC_MirrorRow<XPLMSpeakString, kStyle>("Speak and Display String."),
    SC_MirrorRow<XPLMCommandKeyStroke, kStyle>("Send a Command Key."),
    SC_MirrorRow<XPLMCommandButtonPress, kStyle>("Send a Command Button Press."),
    SC_MirrorRow<XPLMCommandButtonRelease, kStyle>("Send a Command Button Release."),
    SC_METHOD(XPLMGetVirtualKeyDescription, "Get Virtual Key Description."),
    SC_MirrorRow<XPLMReloadScenery, kReloadStyle>("Reload the Scenery."),
    SC_METHOD(XPLMGetSystemPath, "Get the XPlane System Path."),
    SC_METHOD(XPLMGetPrefsPath, "Get the Xplane Pref Path."),
    SC_MirrorRow<XPLMGetDirectorySeparator, kStyle>("Get the OS Directory Separator."),
    SC_METHOD(XPLMExtractFileAndPath, "Extract File and Path."),
    SC_METHOD(XPLMGetDirectoryContents, "Get the Directory Contents."),
    SC_MirrorRow<XPLMInitialized, kStyle>("Is XPLM Initialized Properly."),
    SC_METHOD(XPLMGetVersions, "Get Xplane and XPLM Versions."),
    SC_MirrorRow<XPLMGetLanguage, kStyle>("Get Language."),
    SC_MirrorRow<XPLMDebugString, kStyle>("Write Debug String to Error.out."),
    SC_MirrorRow<XPLMFindCommand, kStyle>("Find a Command."),
    SC_MirrorRow<XPLMCreateCommand, kStyle>("Create a Command."),
    SC_MirrorRow<XPLMCommandBegin, kStyle>("Begin a Command."),
    SC_MirrorRow<XPLMCommandEnd, kStyle>("End a Command."),
    SC_MirrorRow<XPLMCommandOnce, kStyle>("Run a Command Once."),
    SC_METHOD(XPLMRegisterCommandHandler, "Register a Command Handler."),
    SC_METHOD(XPLMUnregisterCommandHandler, "Unregister a Command Handler."),
    SC_MirrorRow<XPLMSimulateKeyPress, kStyle>("Simulate a Key Press."),
    SC_METHOD(XPLMSetErrorCallback, "Set the Error Callback."),
    // The address of a host function, as an int (for ctypes); 0 when the host has none by the name.
    SC_MirrorRow<XPLMFindSymbol, kStyle>("Find a Symbol."),
    SC_MirrorRow<XPLMLoadDataFile, kStyle>("Load a Data File."),
    SC_MirrorRow<XPLMSaveDataFile, kStyle>("Save a Data File."),
    SC_METHOD_END,
};

// The enumerations, each running from 0 upwards in the order of its names.
const SC_IntConstant kXPLMUtilitiesConstants[] = {
    // Command keys.
    SC_CONSTANT(xplm_key_pause), SC_CONSTANT(xplm_key_revthrust), SC_CONSTANT(xplm_key_jettison),
    SC_CONSTANT(xplm_key_brakesreg), SC_CONSTANT(xplm_key_brakesmax), SC_CONSTANT(xplm_key_gear),
    SC_CONSTANT(xplm_key_timedn), SC_CONSTANT(xplm_key_timeup), SC_CONSTANT(xplm_key_fadec),
    SC_CONSTANT(xplm_key_otto_dis), SC_CONSTANT(xplm_key_otto_atr), SC_CONSTANT(xplm_key_otto_asi),
    SC_CONSTANT(xplm_key_otto_hdg), SC_CONSTANT(xplm_key_otto_gps), SC_CONSTANT(xplm_key_otto_lev),
    SC_CONSTANT(xplm_key_otto_hnav), SC_CONSTANT(xplm_key_otto_alt), SC_CONSTANT(xplm_key_otto_vvi),
    SC_CONSTANT(xplm_key_otto_vnav), SC_CONSTANT(xplm_key_otto_nav1),
    SC_CONSTANT(xplm_key_otto_nav2), SC_CONSTANT(xplm_key_targ_dn), SC_CONSTANT(xplm_key_targ_up),
    SC_CONSTANT(xplm_key_hdgdn), SC_CONSTANT(xplm_key_hdgup), SC_CONSTANT(xplm_key_barodn),
    SC_CONSTANT(xplm_key_baroup), SC_CONSTANT(xplm_key_obs1dn), SC_CONSTANT(xplm_key_obs1up),
    SC_CONSTANT(xplm_key_obs2dn), SC_CONSTANT(xplm_key_obs2up), SC_CONSTANT(xplm_key_com1_1),
    SC_CONSTANT(xplm_key_com1_2), SC_CONSTANT(xplm_key_com1_3), SC_CONSTANT(xplm_key_com1_4),
    SC_CONSTANT(xplm_key_nav1_1), SC_CONSTANT(xplm_key_nav1_2), SC_CONSTANT(xplm_key_nav1_3),
    SC_CONSTANT(xplm_key_nav1_4), SC_CONSTANT(xplm_key_com2_1), SC_CONSTANT(xplm_key_com2_2),
    SC_CONSTANT(xplm_key_com2_3), SC_CONSTANT(xplm_key_com2_4), SC_CONSTANT(xplm_key_nav2_1),
    SC_CONSTANT(xplm_key_nav2_2), SC_CONSTANT(xplm_key_nav2_3), SC_CONSTANT(xplm_key_nav2_4),
    SC_CONSTANT(xplm_key_adf_1), SC_CONSTANT(xplm_key_adf_2), SC_CONSTANT(xplm_key_adf_3),
    SC_CONSTANT(xplm_key_adf_4), SC_CONSTANT(xplm_key_adf_5), SC_CONSTANT(xplm_key_adf_6),
    SC_CONSTANT(xplm_key_transpon_1), SC_CONSTANT(xplm_key_transpon_2),
    SC_CONSTANT(xplm_key_transpon_3), SC_CONSTANT(xplm_key_transpon_4),
    SC_CONSTANT(xplm_key_transpon_5), SC_CONSTANT(xplm_key_transpon_6),
    SC_CONSTANT(xplm_key_transpon_7), SC_CONSTANT(xplm_key_transpon_8),
    SC_CONSTANT(xplm_key_flapsup), SC_CONSTANT(xplm_key_flapsdn), SC_CONSTANT(xplm_key_cheatoff),
    SC_CONSTANT(xplm_key_cheaton), SC_CONSTANT(xplm_key_sbrkoff), SC_CONSTANT(xplm_key_sbrkon),
    SC_CONSTANT(xplm_key_ailtrimL), SC_CONSTANT(xplm_key_ailtrimR), SC_CONSTANT(xplm_key_rudtrimL),
    SC_CONSTANT(xplm_key_rudtrimR), SC_CONSTANT(xplm_key_elvtrimD), SC_CONSTANT(xplm_key_elvtrimU),
    SC_CONSTANT(xplm_key_forward), SC_CONSTANT(xplm_key_down), SC_CONSTANT(xplm_key_left),
    SC_CONSTANT(xplm_key_right), SC_CONSTANT(xplm_key_back), SC_CONSTANT(xplm_key_tower),
    SC_CONSTANT(xplm_key_runway), SC_CONSTANT(xplm_key_chase), SC_CONSTANT(xplm_key_free1),
    SC_CONSTANT(xplm_key_free2), SC_CONSTANT(xplm_key_spot), SC_CONSTANT(xplm_key_fullscrn1),
    SC_CONSTANT(xplm_key_fullscrn2), SC_CONSTANT(xplm_key_tanspan), SC_CONSTANT(xplm_key_smoke),
    SC_CONSTANT(xplm_key_map), SC_CONSTANT(xplm_key_zoomin), SC_CONSTANT(xplm_key_zoomout),
    SC_CONSTANT(xplm_key_cycledump), SC_CONSTANT(xplm_key_replay), SC_CONSTANT(xplm_key_tranID),
    SC_CONSTANT(xplm_key_max),
    // Joystick buttons.
    SC_CONSTANT(xplm_joy_nothing), SC_CONSTANT(xplm_joy_start_all), SC_CONSTANT(xplm_joy_start_0),
    SC_CONSTANT(xplm_joy_start_1), SC_CONSTANT(xplm_joy_start_2), SC_CONSTANT(xplm_joy_start_3),
    SC_CONSTANT(xplm_joy_start_4), SC_CONSTANT(xplm_joy_start_5), SC_CONSTANT(xplm_joy_start_6),
    SC_CONSTANT(xplm_joy_start_7), SC_CONSTANT(xplm_joy_throt_up), SC_CONSTANT(xplm_joy_throt_dn),
    SC_CONSTANT(xplm_joy_prop_up), SC_CONSTANT(xplm_joy_prop_dn), SC_CONSTANT(xplm_joy_mixt_up),
    SC_CONSTANT(xplm_joy_mixt_dn), SC_CONSTANT(xplm_joy_carb_tog), SC_CONSTANT(xplm_joy_carb_on),
    SC_CONSTANT(xplm_joy_carb_off), SC_CONSTANT(xplm_joy_trev), SC_CONSTANT(xplm_joy_trm_up),
    SC_CONSTANT(xplm_joy_trm_dn), SC_CONSTANT(xplm_joy_rot_trm_up),
    SC_CONSTANT(xplm_joy_rot_trm_dn), SC_CONSTANT(xplm_joy_rud_lft), SC_CONSTANT(xplm_joy_rud_cntr),
    SC_CONSTANT(xplm_joy_rud_rgt), SC_CONSTANT(xplm_joy_ail_lft), SC_CONSTANT(xplm_joy_ail_cntr),
    SC_CONSTANT(xplm_joy_ail_rgt), SC_CONSTANT(xplm_joy_B_rud_lft), SC_CONSTANT(xplm_joy_B_rud_rgt),
    SC_CONSTANT(xplm_joy_look_up), SC_CONSTANT(xplm_joy_look_dn), SC_CONSTANT(xplm_joy_look_lft),
    SC_CONSTANT(xplm_joy_look_rgt), SC_CONSTANT(xplm_joy_glance_l), SC_CONSTANT(xplm_joy_glance_r),
    SC_CONSTANT(xplm_joy_v_fnh), SC_CONSTANT(xplm_joy_v_fwh), SC_CONSTANT(xplm_joy_v_tra),
    SC_CONSTANT(xplm_joy_v_twr), SC_CONSTANT(xplm_joy_v_run), SC_CONSTANT(xplm_joy_v_cha),
    SC_CONSTANT(xplm_joy_v_fr1), SC_CONSTANT(xplm_joy_v_fr2), SC_CONSTANT(xplm_joy_v_spo),
    SC_CONSTANT(xplm_joy_flapsup), SC_CONSTANT(xplm_joy_flapsdn), SC_CONSTANT(xplm_joy_vctswpfwd),
    SC_CONSTANT(xplm_joy_vctswpaft), SC_CONSTANT(xplm_joy_gear_tog), SC_CONSTANT(xplm_joy_gear_up),
    SC_CONSTANT(xplm_joy_gear_down), SC_CONSTANT(xplm_joy_lft_brake),
    SC_CONSTANT(xplm_joy_rgt_brake), SC_CONSTANT(xplm_joy_brakesREG),
    SC_CONSTANT(xplm_joy_brakesMAX), SC_CONSTANT(xplm_joy_speedbrake),
    SC_CONSTANT(xplm_joy_ott_dis), SC_CONSTANT(xplm_joy_ott_atr), SC_CONSTANT(xplm_joy_ott_asi),
    SC_CONSTANT(xplm_joy_ott_hdg), SC_CONSTANT(xplm_joy_ott_alt), SC_CONSTANT(xplm_joy_ott_vvi),
    SC_CONSTANT(xplm_joy_tim_start), SC_CONSTANT(xplm_joy_tim_reset), SC_CONSTANT(xplm_joy_ecam_up),
    SC_CONSTANT(xplm_joy_ecam_dn), SC_CONSTANT(xplm_joy_fadec), SC_CONSTANT(xplm_joy_yaw_damp),
    SC_CONSTANT(xplm_joy_art_stab), SC_CONSTANT(xplm_joy_chute), SC_CONSTANT(xplm_joy_JATO),
    SC_CONSTANT(xplm_joy_arrest), SC_CONSTANT(xplm_joy_jettison), SC_CONSTANT(xplm_joy_fuel_dump),
    SC_CONSTANT(xplm_joy_puffsmoke), SC_CONSTANT(xplm_joy_prerotate),
    SC_CONSTANT(xplm_joy_UL_prerot), SC_CONSTANT(xplm_joy_UL_collec), SC_CONSTANT(xplm_joy_TOGA),
    SC_CONSTANT(xplm_joy_shutdown), SC_CONSTANT(xplm_joy_con_atc), SC_CONSTANT(xplm_joy_fail_now),
    SC_CONSTANT(xplm_joy_pause), SC_CONSTANT(xplm_joy_rock_up), SC_CONSTANT(xplm_joy_rock_dn),
    SC_CONSTANT(xplm_joy_rock_lft), SC_CONSTANT(xplm_joy_rock_rgt), SC_CONSTANT(xplm_joy_rock_for),
    SC_CONSTANT(xplm_joy_rock_aft), SC_CONSTANT(xplm_joy_idle_hilo),
    SC_CONSTANT(xplm_joy_lanlights), SC_CONSTANT(xplm_joy_max),
    // Host applications.
    SC_CONSTANT(xplm_Host_Unknown), SC_CONSTANT(xplm_Host_XPlane),
    SC_CONSTANT(xplm_Host_PlaneMaker), SC_CONSTANT(xplm_Host_WorldMaker),
    SC_CONSTANT(xplm_Host_Briefer), SC_CONSTANT(xplm_Host_PartMaker),
    SC_CONSTANT(xplm_Host_YoungsMod), SC_CONSTANT(xplm_Host_XAuto),
    // Languages.
    SC_CONSTANT(xplm_Language_Unknown), SC_CONSTANT(xplm_Language_English),
    SC_CONSTANT(xplm_Language_French), SC_CONSTANT(xplm_Language_German),
    SC_CONSTANT(xplm_Language_Italian), SC_CONSTANT(xplm_Language_Spanish),
    SC_CONSTANT(xplm_Language_Korean),
    // Command phases.
    SC_CONSTANT(xplm_CommandBegin), SC_CONSTANT(xplm_CommandContinue), SC_CONSTANT(xplm_CommandEnd),
    // Data files.
    SC_CONSTANT(xplm_DataFile_Situation), SC_CONSTANT(xplm_DataFile_ReplayMovie),
};

PyModuleDef XPLMUtilitiesModule = SC_MODULE_DEFINITION(kStyle.name, XPLMUtilitiesMethods);

}  // namespace

void initXPLMUtilities() { SC_RegisterModule(&XPLMUtilitiesModule, kXPLMUtilitiesConstants); }
