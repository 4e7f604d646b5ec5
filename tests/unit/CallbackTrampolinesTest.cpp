// The trampolines as the host calls them: what each kind answers in every situation, the key
// sniffer's character conversions, the camera list written back, the menu's arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CallbackTrampolines.h"
#include "HostThread.h"
#include "ThreadOutput.h"
#include "TrampolineTestBase.h"


namespace {

// One script in the table, and callables that record their calls and answer a given result.
class Trampolines : public scriptorion_test::TrampolineTestBase {
protected:
    void SetUp() override {
        SetUpWith("class Script: pass\n"
                  "def recorder(result):\n"
                  "    def callback(*args):\n"
                  "        calls.append(args)\n"
                  "        if isinstance(result, BaseException): raise result\n"
                  "        return result\n"
                  "    return callback\n");
        script_ = Eval("Script()");
        table_->AddScriptId(script_, "SC_test");
    }
    void TearDown() override {
        Py_XDECREF(script_);
        script_ = nullptr;
        TrampolineTestBase::TearDown();
    }

    PyObject* script_ = nullptr;
};

}  // namespace

TEST_F(Trampolines, EachKindAnswersItsValueForEverySituation) {
    // How a callable is set up, and what the host then gets from each kind. kStaleToken: the host
    // called with the token, the table was cleared, the same callable (at the same address) was
    // recorded again, and the host calls with the old token: it answers as kNoOwner does.
    enum Situation { kReturns, kRaises, kWrongType, kDisabled, kNoOwner, kNotRunning, kStaleToken };
    struct Kind {
        const char* name;
        const char* returns;  // the callable's result in the kReturns situation
        int family;
        std::function<void(SC_ScriptTable&, PyObject* script, PyObject* callable)> record;
        std::function<double(void* token)> call;
        double expected[6];  // per situation up to kNotRunning
    };
    XPLMCameraPosition_t position{};
    const std::vector<Kind> kinds = {
        {"flight loop", "2.5", SC_FlightLoopFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetFlightLoopCallback(s, c, 3); },
         [](void* c) { return SC_FlightLoopCallback(0.5f, 0.25f, 7, c); }, {2.5, 1.0, 1.0, -1.0, 0.0, 0.0}},
        {"draw", "0", SC_DrawFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetDrawCallback(s, c, 3); },
         [](void* c) { return SC_DrawCallback(2, 1, c); }, {0, 1, 1, 1, 1, 1}},
        {"key sniffer", "0", SC_KeySnifferFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetKeySnifferCallback(s, c, 3); },
         [](void* c) { return SC_KeySnifferCallback('a', 0, 'A', c); }, {0, 1, 1, 1, 1, 1}},
        {"hot key", "None", SC_HotKeyFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetHotKeyCallback(s, nullptr, c, 3); },
         [](void* c) { return CallUserHotKeyCallback(c); }, {1, 1, 1, 0, 0, 0}},
        {"shared data", "None", SC_SharedDataFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetSharedDataCallback(s, c, 3); },
         [](void* c) { return CallUserSharedDataCallback(c); }, {1, 1, 1, 0, 0, 0}},
        {"menu", "None", SC_MenuFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetMenuCallback(s, nullptr, c, 3); },
         [](void* c) { return CallUserMenuCallback(c, nullptr); }, {1, 1, 1, 0, 0, 0}},
        {"planes available", "None", SC_PlanesAvailableFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetPlanesAvailableCallback(s, c, 3); },
         [](void* c) { return CallUserPlanesAvailableCallback(c); }, {1, 1, 1, 0, 0, 0}},
        {"camera control", "1", SC_CameraControlFamily.id,
         [](SC_ScriptTable& t, PyObject* s, PyObject* c) { t.SetCameraControlCallback(s, c, 3); },
         [&position](void* c) { return CameraControlCallback(&position, 0, c); }, {1, 0, 0, 0, 0, 0}},
    };
    for (const Kind& kind : kinds) {
        for (int situation = kReturns; situation <= kStaleToken; ++situation) {
            SCOPED_TRACE(std::string(kind.name) + " situation " + std::to_string(situation));
            std::string result = situation == kRaises      ? "RuntimeError('boom')"
                                 : situation == kWrongType ? "'text'"
                                                           : kind.returns;
            PyObject* callable = Eval("recorder(" + result + ")");
            ASSERT_NE(callable, nullptr);
            if (situation != kNoOwner) kind.record(*table_, script_, callable);
            table_->SetScriptEnabledStatus(script_, situation == kDisabled ? 0 : 1);
            void* token = SC_HoldHostToken(kind.family, callable);
            if (situation == kStaleToken) {
                kind.call(token);  // the host called before: its call record was made
                EXPECT_NE(Calls(), "[]");
                table_->ClearScriptTable();
                table_->AddScriptId(script_, "SC_test");
                kind.record(*table_, script_, callable);
            }
            if (situation == kNotRunning) SCTestTable = nullptr;
            double answered = kind.call(token);
            SCTestTable = table_;
            EXPECT_EQ(answered, kind.expected[situation == kStaleToken ? kNoOwner : situation]);
            bool reachesPython = situation <= kWrongType;
            EXPECT_EQ(Calls() != "[]", reachesPython);
            if (situation == kStaleToken) {
                // The callable's row is there: its own new token reaches it.
                EXPECT_NE(SC_HoldHostToken(kind.family, callable), token);
                kind.call(SC_HoldHostToken(kind.family, callable));
                EXPECT_NE(Calls(), "[]");
            }
            table_->ClearScriptTable();
            table_->AddScriptId(script_, "SC_test");
            Py_DECREF(callable);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(Trampolines, SameCallableInTwoScriptsGoesOutWithTheLaterScriptsRefConAndStatus) {
    PyObject* other = Eval("Script()");
    PyObject* callable = Eval("recorder(4.0)");
    table_->AddScriptId(other, "SC_other");
    table_->SetFlightLoopCallback(script_, callable, 1);
    table_->SetFlightLoopCallback(other, callable, 2);
    void* token = HostRefCon(SC_FlightLoopFamily, callable);
    EXPECT_EQ(SC_FlightLoopCallback(0.5f, 0.25f, 9, token), 4.0f);
    EXPECT_EQ(Calls(), "[(0.5, 0.25, 9, 2)]");
    table_->SetScriptEnabledStatus(other, 0);
    EXPECT_EQ(SC_FlightLoopCallback(0.5f, 0.25f, 9, token), -1.0f);
    EXPECT_EQ(Calls(), "[]");
    Py_DECREF(callable);
    Py_DECREF(other);
}

// A result converts as Python's own "i" and "f" parsing would take it: an int result takes any
// integer-like object (one with __index__), a float result any real number (__float__ or __index__);
// a float never passes for an int.
TEST_F(Trampolines, ResultsConvertAsPythonsOwnNumberParsingDoes) {
    Run("from fractions import Fraction\n"
        "from decimal import Decimal\n"
        "class Index:\n"
        "    def __init__(self, value): self.value = value\n"
        "    def __index__(self): return self.value\n");
    struct Case {
        bool flightLoop;  // else a draw callback
        const char* result;
        double expected;
    } cases[] = {
        {true, "Fraction(5, 2)", 2.5}, {true, "Decimal('0.5')", 0.5}, {true, "Index(3)", 3.0},
        {true, "True", 1.0},           {true, "'2.5'", 1.0},          {false, "Index(0)", 0},
        {false, "False", 0},           {false, "0.0", 1},             {false, "Decimal(0)", 1},
        {false, "Index(2**40)", 1},
        // Beyond the float range an interval is infinite, never an undefined conversion.
        {true, "1e300", HUGE_VAL},     {true, "-1e300", -HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        PyObject* callable = Eval(std::string("recorder(") + c.result + ")");
        ASSERT_NE(callable, nullptr);
        double answered = 0;
        if (c.flightLoop) {
            table_->SetFlightLoopCallback(script_, callable, 1);
            answered = SC_FlightLoopCallback(0.5f, 0.25f, 1, HostRefCon(SC_FlightLoopFamily, callable));
        } else {
            table_->SetDrawCallback(script_, callable, 1);
            answered = SC_DrawCallback(10, 1, HostRefCon(SC_DrawFamily, callable));
        }
        EXPECT_EQ(answered, c.expected);
        EXPECT_EQ(PyErr_Occurred(), nullptr);
        Calls();
        table_->ClearScriptTable();
        table_->AddScriptId(script_, "SC_test");
        Py_DECREF(callable);
    }
}

TEST_F(Trampolines, KeySnifferHandsTheCharacterSignedAndTheVirtualKeyUnsigned) {
    PyObject* callable = Eval("recorder(1)");
    table_->SetKeySnifferCallback(script_, callable, -5);
    void* token = HostRefCon(SC_KeySnifferFamily, callable);
    struct Case {
        int code;
        int asCharacter;
        int asVirtualKey;
    } cases[] = {{0, 0, 0}, {97, 97, 97}, {127, 127, 127}, {128, -128, 128}, {200, -56, 200}, {255, -1, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        char key = static_cast<char>(c.code);
        EXPECT_EQ(SC_KeySnifferCallback(key, xplm_DownFlag | xplm_ShiftFlag, key, token), 1);
        EXPECT_EQ(Calls(), "[(" + std::to_string(c.asCharacter) + ", 9, " + std::to_string(c.asVirtualKey) + ", -5)]");
    }
    Py_DECREF(callable);
}

TEST_F(Trampolines, CameraListEditsAreWrittenBackFieldByField) {
    Run("def camera(position, losing, refCon):\n"
        "    calls.append((position if position == 0 else list(position), losing, refCon))\n"
        "    if position == 0: return 1\n"
        "    position[6] = 2.0\n"
        "    position[1] = 'not a number'\n"
        "    position[2] = 5\n"
        "    del position[4:6]\n"  // shortened: heading and roll now missing, zoom moved to item 4
        "    return 1\n");
    PyObject* callable = Eval("camera");
    table_->SetCameraControlCallback(script_, callable, 8);
    void* token = HostRefCon(SC_CameraControlFamily, callable);
    XPLMCameraPosition_t position{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(CameraControlCallback(&position, 0, token), 1);
    EXPECT_EQ(Calls(), "[([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0], 0, 8)]");
    // x kept, y not a number: kept, z written, pitch kept, items 4 (zoom 2.0 moved up) written into
    // heading, roll and zoom missing: kept.
    EXPECT_EQ(position.x, 1.0f);
    EXPECT_EQ(position.y, 2.0f);
    EXPECT_EQ(position.z, 5.0f);
    EXPECT_EQ(position.pitch, 4.0f);
    EXPECT_EQ(position.heading, 2.0f);
    EXPECT_EQ(position.roll, 6.0f);
    EXPECT_EQ(position.zoom, 7.0f);
    EXPECT_EQ(CameraControlCallback(nullptr, 1, token), 1);
    EXPECT_EQ(Calls(), "[(0, 1, 8)]");
    Py_DECREF(callable);
}

TEST_F(Trampolines, MenuCallableGetsTheRowsRefConAndTheItemReferenceAtFullWidth) {
    PyObject* callable = Eval("recorder(None)");
    table_->SetMenuCallback(script_, reinterpret_cast<void*>(0x100001000ull), callable, 12);
    SC_MenuCallback(HostRefCon(SC_MenuFamily, callable), reinterpret_cast<void*>(0x123456789abull));
    EXPECT_EQ(Calls(), "[(12, " + std::to_string(0x123456789abull) + ")]");
    Py_DECREF(callable);
}

// A trampoline reads its call record before it takes the interpreter lock; when taking the lock wrote
// what a script's thread had queued (the plugin's own code ran meanwhile), it finds the record again
// and still reaches its callable, with the text written first.
TEST_F(Trampolines, ACallStillReachesItsCallableWhenTakingTheLockWroteThreadsText) {
    PyObject* callable = Eval("recorder(0)");
    ASSERT_NE(callable, nullptr);
    table_->SetDrawCallback(script_, callable, 3);
    void* token = SC_HoldHostToken(SC_DrawFamily.id, callable);
    EXPECT_EQ(SC_DrawCallback(50, 1, token), 0);  // its record made
    SC_NoteHostThread();                           // as the plugin's start does
    bool queued = false;
    std::thread([&] { queued = SC_QueueOffHostThread(SC_OutputTarget::OutputFile, "from a thread\n", 14); }).join();
    EXPECT_TRUE(queued);
    EXPECT_TRUE(gSC_ThreadOutputWaiting.load());
    EXPECT_EQ(SC_DrawCallback(50, 0, token), 0);
    EXPECT_FALSE(gSC_ThreadOutputWaiting.load());
    EXPECT_EQ(Calls(), "[(50, 1, 3), (50, 0, 3)]");
    gSC_HostThread.known.store(false);  // the other tests drive the plugin without a host
    Py_DECREF(callable);
}

namespace {

// What a script's finalizer does to the table in the middle of a call's boxing: its camera row and the
// host's tokens go, and new callables take tokens (so the token records are made again and move).
SC_ScriptTable* gFinalizerTable = nullptr;
PyObject* gFinalizerScript = nullptr;
PyObject* ChangeTheTable(PyObject*, PyObject*) {
    gFinalizerTable->RemoveCameraControlCallback(gFinalizerScript);
    SC_ReleaseAllForHost();
    for (int i = 0; i < 300; ++i) {
        PyObject* callable = PyList_New(0);
        SC_HoldHostToken(SC_FlightLoopFamily.id, callable);
        Py_DECREF(callable);
    }
    Py_RETURN_NONE;
}
PyMethodDef kChangeTheTable{"change_the_table", ChangeTheTable, METH_NOARGS, nullptr};

}  // namespace

// The interpreter collects garbage when a call's boxing makes a container (the camera list), and a
// finalizer run then may change the table: the call goes ahead with the row's values as it found
// them, its refCon included.
TEST_F(Trampolines, AFinalizerRunWhileBoxingLeavesTheCallItsRowsValues) {
    gFinalizerTable = table_;
    gFinalizerScript = script_;
    PyObject* hook = PyCFunction_New(&kChangeTheTable, nullptr);
    PyDict_SetItemString(globals_, "change_the_table", hook);
    Py_DECREF(hook);
    Run("import gc\n"
        "def camera(position, losing, refCon):\n"
        "    calls.append((len(position), losing, refCon))\n"
        "    return 1\n"
        "class Cycle:\n"
        "    def __del__(self):\n"
        "        calls.append('finalized')\n"
        "        change_the_table()\n"
        "gc.collect()\n"
        "gc.disable()\n"
        "garbage = Cycle(); garbage.me = garbage; del garbage\n"
        "gc.set_threshold(1)\n");
    PyObject* callable = Eval("camera");
    table_->SetCameraControlCallback(script_, callable, 8);
    void* token = HostRefCon(SC_CameraControlFamily, callable);
    XPLMCameraPosition_t position{1, 2, 3, 4, 5, 6, 7};
    // The interpreter's spare lists all taken (compiling refills them), so the camera list is made
    // anew, and that collects the cycle.
    std::vector<PyObject*> spare;
    for (int i = 0; i < 200; ++i) spare.push_back(PyList_New(0));
    PyGC_Enable();
    EXPECT_EQ(CameraControlCallback(&position, 0, token), 1);
    for (PyObject* list : spare) Py_DECREF(list);
    Run("gc.set_threshold(700, 10, 10)\n");
    EXPECT_EQ(Calls(), "['finalized', (7, 0, 8)]");  // the finalizer ran inside the call
    EXPECT_EQ(table_->GetScriptIdFromCameraControlCallback(callable, nullptr), nullptr);  // its row went there
    Py_DECREF(callable);
}
