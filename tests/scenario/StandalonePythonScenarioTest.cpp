// Python inside the plugin behaves as it does standalone where it can: signals, the standard streams,
// exit handlers, numbers of other types than int and float, child processes.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "HostSession.h"
#include "SimHost.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The four calls a test's script does not care about.
const char kQuietCalls[] = R"(
    |    def XPluginStop(self):
    |        pass
    |    def XPluginEnable(self):
    |        pass
    |    def XPluginDisable(self):
    |        pass
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        pass
)";

// A script whose class begins with the given lines (with "|" margins) and ends with kQuietCalls.
void WriteScript(const TempRoot& root, const std::string& fileName, const std::string& text) {
    root.WriteScript(fileName, Dedent(text) + Dedent(kQuietCalls));
}

void (*HandlerOf(int signalNumber))(int) {
    struct sigaction now {};
    sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

void HostHandler(int) {}

}  // namespace

// The host's own handlers stay, and where it left a signal at its default the plugin ignores only
// SIGPIPE, and only while it runs.
TEST(StandalonePythonScenario, ABrokenPipeRaisesAndSigintStaysTheHosts) {
    for (bool hostHandles : {false, true}) {
        SCOPED_TRACE(hostHandles ? "the host handles both" : "the host left both at their defaults");
        signal(SIGPIPE, hostHandles ? HostHandler : SIG_DFL);
        signal(SIGINT, hostHandles ? HostHandler : SIG_DFL);
        TempRoot root;
        WriteScript(root, "SC_pipes.py", R"(
            |import asyncio, signal, socket
            |class Scriptorion:
            |    def XPluginStart(self):
            |        a, b = socket.socketpair()
            |        b.close()
            |        try:
            |            a.send(b'x')
            |            print('sent')
            |        except BrokenPipeError:
            |            print('broken pipe')
            |        print('SIGINT at its default:', signal.getsignal(signal.SIGINT) == signal.SIG_DFL)
            |        return 'Pipes', 'test.pipes', 'writes to a closed socket'
        )");
        {
            HostSession session(root, PluginLibrary());
            EXPECT_EQ(HandlerOf(SIGPIPE), hostHandles ? HostHandler : SIG_IGN);
            EXPECT_EQ(HandlerOf(SIGINT), hostHandles ? HostHandler : SIG_DFL);
        }
        EXPECT_EQ(HandlerOf(SIGPIPE), hostHandles ? HostHandler : SIG_DFL);
        EXPECT_EQ(HandlerOf(SIGINT), hostHandles ? HostHandler : SIG_DFL);
        const std::string output = root.Output();
        EXPECT_NE(output.find("broken pipe\n"), std::string::npos) << output << root.Log();
        if (!hostHandles) {
            EXPECT_NE(output.find("SIGINT at its default: True\n"), std::string::npos) << output;
        }
    }
}

// The host ends its process while a script's thread is still printing: its late text is written or
// dropped, and nothing it touches is freed under it (the host exits cleanly, and under the sanitizers
// without a report).
TEST(StandalonePythonScenario, AThreadPrintingWhileTheHostExitsCorruptsNothing) {
    TempRoot root;
    WriteScript(root, "SC_chatter.py", R"(
        |import threading
        |def chatter():
        |    while True:
        |        print('tick')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        threading.Thread(target=chatter, daemon=True).start()
        |        return 'Chatter', 'test.chatter', 'prints until the end'
    )");
    // The race is won or lost at every exit: ten exits lost it at least once before the fix.
    for (int run = 0; run < 10; ++run) {
        const ChildResult result = RunChild({SimhostPath(), "--root", root.Path(), "--frames", "3"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // What ASan, or the C library's heap checks, say when the heap is hurt.
        for (const char* report : {"AddressSanitizer", "corruption", "invalid pointer", "double free"})
            EXPECT_EQ(result.err.find(report), std::string::npos) << result.err;
    }
    EXPECT_NE(root.Output().find("tick\n"), std::string::npos);
}

// The plugin's stop is the interpreter's end: atexit handlers run there, after every XPluginStop,
// newest first, once each (an import of the next start registers them anew); one that raises is
// reported and the others still run.
TEST(StandalonePythonScenario, AtexitHandlersRunAtThePluginsStop) {
    TempRoot root;
    root.WriteScript("SC_leaving.py", R"(
        |import atexit
        |atexit.register(print, 'handler registered first')
        |@atexit.register
        |def failing():
        |    raise ValueError('handler fails')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Leaving', 'test.leaving', 'says goodbye'
        |    def XPluginStop(self):
        |        print('XPluginStop')
        |    def XPluginEnable(self):
        |        pass
        |    def XPluginDisable(self):
        |        pass
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        pass
    )");
    std::string expected;
    for (int start = 1; start <= 2; ++start) {
        { HostSession session(root, PluginLibrary()); }
        expected += "XPluginStop\nhandler registered first\n";
        EXPECT_EQ(root.Output(), expected);
        EXPECT_EQ(CountOf(root.Log(), "ValueError: handler fails"), start) << root.Log();
    }
}

// Numbers as Python means them: what has __index__ is an int (a handle too), what has __float__ a
// float, and the array setters take any sequence or buffer of numbers, read back exactly; a refusal
// names the function and the argument.
TEST(StandalonePythonScenario, ArraySettersAndHandlesTakeWhatPythonTakesAsNumbers) {
    TempRoot root;
    WriteScript(root, "SC_numbers.py", R"(
        |import array
        |import XPLMDataAccess as D
        |class Index:
        |    def __init__(self, value):
        |        self.value = value
        |    def __index__(self):
        |        return self.value
        |class Shrinking(Index):
        |    def __index__(self):
        |        del shared[:]
        |        return 1
        |shared = []
        |def attempt(setter, ref, values, count):
        |    try:
        |        setter(ref, values, 0, count)
        |    except Exception as error:
        |        return type(error).__name__ + ': ' + str(error)
        |    out = []
        |    (D.XPLMGetDatavi if setter is D.XPLMSetDatavi else D.XPLMGetDatavf)(ref, out, 0, count)
        |    return out
        |class Scriptorion:
        |    def XPluginStart(self):
        |        D.XPLMShareData(self, 'test/vi', D.xplmType_IntArray, None, 0)
        |        D.XPLMShareData(self, 'test/vf', D.xplmType_FloatArray, None, 0)
        |        vi, vf = D.XPLMFindDataRef('test/vi'), D.XPLMFindDataRef('test/vf')
        |        vf_by_index = Index(vf)
        |        shared.extend([Shrinking(0), 2, 3])
        |        cases = [
        |            ('floats array', D.XPLMSetDatavf, vf_by_index, array.array('f', [0.5, 1.5, 2.5]), 3),
        |            ('doubles memoryview', D.XPLMSetDatavf, vf, memoryview(array.array('d', [1, 2, 3, 4]))[::2], 2),
        |            ('reversed view', D.XPLMSetDatavf, vf, memoryview(array.array('d', [1, 2, 3]))[::-1], 3),
        |            ('ints to floats', D.XPLMSetDatavf, vf, [1, True, Index(3)], 3),
        |            ('ints array', D.XPLMSetDatavi, vi, array.array('q', [-1, 2, 3]), 3),
        |            ('unsigned bytes', D.XPLMSetDatavi, vi, memoryview(b'\x07\x08'), 2),
        |            ('index items', D.XPLMSetDatavi, vi, (Index(4), 5), 2),
        |            ('floats to ints', D.XPLMSetDatavi, vi, array.array('f', [1.0]), 1),
        |            ('too wide', D.XPLMSetDatavi, vi, array.array('q', [2**40]), 1),
        |            ('text', D.XPLMSetDatavf, vf, 'abc', 3),
        |            ('changes size', D.XPLMSetDatavi, vi, shared, 3),
        |        ]
        |        try:
        |            import numpy
        |            cases += [
        |                ('numpy float32', D.XPLMSetDatavf, numpy.int64(vf), numpy.arange(8, dtype=numpy.float32), 8),
        |                ('numpy big-endian', D.XPLMSetDatavf, vf, numpy.array([0.25, 4], dtype='>f8'), 2),
        |                ('numpy int16', D.XPLMSetDatavi, vi, numpy.array([[1, 2], [3, 4]], dtype=numpy.int16)[:, 1], 2),
        |                ('numpy float to ints', D.XPLMSetDatavi, vi, numpy.array([1.5]), 1),
        |            ]
        |        except ImportError:
        |            print('no numpy')
        |        for name, setter, ref, values, count in cases:
        |            print(name + ':', attempt(setter, ref, values, count))
        |        return 'Numbers', 'test.numbers', 'numbers of every kind'
    )");
    HostSession session(root, PluginLibrary());
    const std::string output = root.Output();
    for (const char* line : {
             "floats array: [0.5, 1.5, 2.5]\n",
             "doubles memoryview: [1.0, 3.0]\n",
             "reversed view: [3.0, 2.0, 1.0]\n",
             "ints to floats: [1.0, 1.0, 3.0]\n",
             "ints array: [-1, 2, 3]\n",
             "unsigned bytes: [7, 8]\n",
             "index items: [4, 5]\n",
             "floats to ints: TypeError: XPLMSetDatavi() argument 2: item 0 must be an int, not float\n",
             "too wide: OverflowError: XPLMSetDatavi() argument 2: item 0 does not fit a C int\n",
             "text: TypeError: XPLMSetDatavf() argument 2: expected a sequence or buffer of numbers, not str\n",
             "changes size: ValueError: XPLMSetDatavi() argument 2: the sequence changed size while it was read\n",
         })
        EXPECT_NE(output.find(line), std::string::npos) << line << output << root.Log();
    if (output.find("no numpy") != std::string::npos) return;
    for (const char* line : {
             "numpy float32: [0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0]\n",
             "numpy big-endian: [0.25, 4.0]\n",
             "numpy int16: [2, 4]\n",
             "numpy float to ints: TypeError: XPLMSetDatavi() argument 2: item 0 must be an int, not float\n",
         })
        EXPECT_NE(output.find(line), std::string::npos) << line << output << root.Log();
}

// The catchers answer what code written for Python's own text files asks of them, and their binary
// buffer writes through the same path.
TEST(StandalonePythonScenario, TheStandardStreamsBehaveAsTextFiles) {
    TempRoot root;
    WriteScript(root, "SC_streams.py", R"(
        |import io, sys
        |class Scriptorion:
        |    def XPluginStart(self):
        |        out, err = sys.stdout, sys.stderr
        |        print([(s.encoding, s.errors, s.mode, s.line_buffering, s.isatty(), s.writable(), s.closed)
        |               for s in (out, err)])
        |        print(isinstance(out, io.TextIOBase), out.buffer.mode, sys.__stdout__ is out)
        |        out.buffer.write(b'bytes\n')
        |        err.buffer.write(memoryview(b'to the log\n'))
        |        out.reconfigure(line_buffering=True, newline='\r\n')
        |        print(out.line_buffering, 'crlf')
        |        out.reconfigure(encoding='latin-1', newline=None)
        |        print(out.encoding, out.errors, 'caf\u00e9')
        |        for bad in ({'encoding': 'no-such-codec'}, {'errors': 'no-such-handler'}, {'newline': 'x'}):
        |            try:
        |                out.reconfigure(**bad)
        |            except (LookupError, ValueError) as error:
        |                print(type(error).__name__)
        |        out.reconfigure(encoding='utf-8', errors='surrogateescape')
        |        out.close()
        |        print('still open', out.closed)
        |        return 'Streams', 'test.streams', 'text files'
    )");
    HostSession session(root, PluginLibrary());
    const std::string output = root.Output();
    EXPECT_NE(output.find("[('utf-8', 'surrogateescape', 'w', False, False, True, False), "
                          "('utf-8', 'surrogateescape', 'w', True, False, True, False)]\n"
                          "True wb True\n"
                          "bytes\n"
                          "True crlf\r\n"
                          "latin-1 strict caf\xe9\n"
                          "LookupError\nLookupError\nValueError\n"
                          "still open False\n"),
              std::string::npos)
        << output << root.Log();
    EXPECT_NE(root.Log().find("to the log\n"), std::string::npos);
}

// A script that replaces sys.stdout or sys.stderr replaces them for itself: its own writes (from
// its code, helpers and threads alike) go to its object, every other script's still reach the files
// and start, and the next start puts the catchers back.
TEST(StandalonePythonScenario, AReplacedStreamIsTheReplacingScriptsOwnUntilTheNextStart) {
    TempRoot root;
    WriteScript(root, "SC_a_replaces.py", R"(
        |import contextlib, io, sys, threading
        |import XPLMProcessing
        |class Raising:
        |    def write(self, text):
        |        raise OSError('no output here')
        |    def flush(self):
        |        pass
        |sys.stdout = Raising()
        |sys.stderr = Raising()
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.failing
        |        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        buffer = io.StringIO()
        |        with contextlib.redirect_stdout(buffer):
        |            print('captured by A')
        |            worker = threading.Thread(target=lambda: print('from A thread'))
        |            worker.start()
        |            worker.join()
        |        sys.__stdout__.write('A kept ' + repr(buffer.getvalue()) + '\n')
        |        try:
        |            print('A to its raising stream')
        |        except OSError as error:
        |            sys.__stdout__.write('A raised ' + str(error) + '\n')
        |        return 'Replacer', 'test.replacer', 'replaces both streams'
        |    def failing(self, sinceCall, sinceLoop, counter, refCon):
        |        raise RuntimeError('A fails in a flight loop')
    )");
    WriteScript(root, "SC_b_prints.py", R"(
        |import sys, threading
        |import XPLMProcessing
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.failing
        |        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        print('B starts; catchers in place:', sys.stdout is sys.__stdout__)
        |        print('B to stderr', file=sys.stderr)
        |        worker = threading.Thread(target=lambda: print('from B thread'))
        |        worker.start()
        |        worker.join()
        |        return 'Printer', 'test.printer', 'prints'
        |    def failing(self, sinceCall, sinceLoop, counter, refCon):
        |        raise RuntimeError('B fails in a flight loop')
    )");
    {
        HostSession session(root, PluginLibrary());
        simhost::StepFrame();
    }
    const std::string output = root.Output();
    for (const char* line : {"A kept 'captured by A\\nfrom A thread\\n'\n", "A raised no output here\n",
                             "B starts; catchers in place:", "from B thread\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << output << root.Log();
    EXPECT_NE(root.Log().find("B to stderr\n"), std::string::npos) << root.Log();
    for (const char* script : {"A", "B"})
        EXPECT_NE(root.Log().find(std::string("RuntimeError: ") + script + " fails in a flight loop"), std::string::npos)
            << root.Log();
    EXPECT_NE(root.Log().find("'SC_b_prints' successfully loaded"), std::string::npos);

    root.RemoveScript("SC_a_replaces.py");
    {
        HostSession session(root, PluginLibrary());
    }
    EXPECT_NE(root.Output().find("B starts; catchers in place: True\n"), std::string::npos) << root.Output();
}

// A pool of spawned or forkserver children runs a script's function: the children import the
// script's module, finding the plugin's modules as stand-ins with their constants whose functions
// raise (a fork's child is a copy of the host and needs none).
TEST(StandalonePythonScenario, MultiprocessingChildrenRunAScriptsFunctions) {
    TempRoot root;
    WriteScript(root, "SC_pool.py", R"(
        |import multiprocessing
        |import XPLMUtilities
        |from XPLMProcessing import xplm_FlightLoop_Phase_AfterFlightModel as AFTER
        |def work(value):
        |    try:
        |        XPLMUtilities.XPLMDebugString('from a child')
        |        called = 'called'
        |    except RuntimeError as error:
        |        called = str(error)
        |    return value * value, AFTER, called
        |class Scriptorion:
        |    def XPluginStart(self):
        |        for method in ('spawn', 'forkserver', 'fork'):
        |            with multiprocessing.get_context(method).Pool(1) as pool:
        |                print(method, pool.apply_async(work, (7,)).get(timeout=60))
        |        return 'Pool', 'test.pool', 'children'
    )");
    { HostSession session(root, PluginLibrary()); }
    const std::string output = root.Output();
    for (const char* method : {"spawn", "forkserver"})
        EXPECT_NE(output.find(std::string(method) +
                              " (49, 1, 'XPLMUtilities.XPLMDebugString() can only be called inside the simulator, "
                              "not in a child process')\n"),
                  std::string::npos)
            << output << root.Log();
    EXPECT_NE(output.find("fork (49, 1, "), std::string::npos) << output << root.Log();
}

// The streams' descriptors are those of their files, so what writes to a descriptor (faulthandler, a
// child process, os.write) lands where the stream's text lands, on the host's thread or a script's.
TEST(StandalonePythonScenario, TheStreamsDescriptorsLeadToTheirFiles) {
    TempRoot root;
    WriteScript(root, "SC_descriptors.py", R"(
        |import faulthandler, os, subprocess, sys, threading
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print('before the child')
        |        faulthandler.enable()
        |        faulthandler.dump_traceback(all_threads=False)
        |        subprocess.run(['/bin/echo', 'from a child process'], stdout=sys.stdout, check=True)
        |        os.write(sys.stdout.fileno(), b'through the descriptor\n')
        |        worker = threading.Thread(target=lambda: os.write(sys.stderr.buffer.fileno(), b'from a thread\n'))
        |        worker.start()
        |        worker.join()
        |        print('same descriptor:', sys.stdout.fileno() == sys.stdout.buffer.fileno() != sys.stderr.fileno())
        |        return 'Descriptors', 'test.descriptors', 'file descriptors'
    )");
    { HostSession session(root, PluginLibrary()); }
    EXPECT_NE(root.Output().find("before the child\nfrom a child process\nthrough the descriptor\nsame descriptor: True\n"),
              std::string::npos)
        << root.Output();
    const std::string log = root.Log();
    EXPECT_NE(log.find("Stack (most recent call first):\n  File \"" + root.ScriptFolder() + "SC_descriptors.py\", line 6 "
                       "in XPluginStart\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("from a thread\n"), std::string::npos) << log;
}
