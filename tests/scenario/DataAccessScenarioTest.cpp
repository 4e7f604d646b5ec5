// Scenarios of the data access module: scripts reading and writing the host's items in every type,
// the out-lists and the errors of bad input (which never reach the host), published items read and
// written by other scripts and plugins through the scripts' bound methods, shared items with their
// notifications, and the camera-plugin bridge.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostData.h"
#include "TestMessages.h"
#include "TestSupport.h"
#include "XPLMDataAccess.h"

using namespace scriptorion_test;

namespace {

// Every script starts with these: the module, and err(), which names the exception a call raises.
const char kPrelude[] = R"(
    |import XPLMDataAccess as D
    |def err(fn, *args):
    |    try:
    |        return 'no error: %r' % (fn(*args),)
    |    except Exception as e:
    |        return '%s: %s' % (type(e).__name__, e)
)";

// Prelude and body are dedented separately and then joined, so a body can use D and err() without
// defining them. The scripts print err(...) for a refused call: the exception becomes one line of
// output and the script goes on to its next case instead of failing to start.
std::string Script(const std::string& body) { return Dedent(kPrelude) + Dedent(body); }

// Splits at newlines so that a failed comparison shows single lines. A newline at the very end
// adds no empty last item, while an empty line in the middle is kept: "a\n\nb\n" gives "a", "",
// "b". Empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // Without a further newline, end is npos and end - at is a huge count, which substr cuts
        // to what is left of the text.
        lines.push_back(text.substr(at, end - at));
        // npos has to be caught here: npos + 1 wraps to 0, and the loop would start again from the
        // beginning without end.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace

TEST(DataAccessScenario, ScalarItemsOfEveryTypeReadWriteAndRefuseWhatIsNotTheirs) {
    TempRoot root;
    root.WriteScript("SC_scalars.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        f = D.XPLMFindDataRef
        |        paused, psi, lat = f('sim/time/paused'), f('sim/flightmodel/position/psi'), f('sim/flightmodel/position/latitude')
        |        print('find', paused >= 2**32, f('no/such/item'), D.XPLMGetDataRefTypes(paused), D.XPLMCanWriteDataRef(paused), D.XPLMCanWriteDataRef(psi))
        |        print('int', D.XPLMGetDatai(paused), D.XPLMSetDatai(paused, 1), D.XPLMGetDatai(paused), D.XPLMGetDataf(paused))
        |        print('float', D.XPLMSetDataf(psi, 90.5), D.XPLMGetDataf(psi), D.XPLMGetDatai(psi), D.XPLMGetDatad(psi))
        |        print('double', D.XPLMGetDatad(lat), D.XPLMSetDatad(lat, 1.0), D.XPLMGetDatad(lat))
        |        D.XPLMShareData(self, 'test/d', D.xplmType_Double, self.changed, 0)
        |        d = f('test/d')
        |        print('shared double', D.XPLMSetDatad(d, 0.1), D.XPLMGetDatad(d) == 0.1)
        |        print(err(D.XPLMGetDatai))
        |        print(err(D.XPLMGetDatai, 1.5))
        |        print(err(D.XPLMSetDatai, paused, 2.0))
        |        print(err(D.XPLMFindDataRef, 'a\0b'))
        |        print(D.XPLMGetDatai(12345), D.XPLMGetDataf(0))
        |        print(D.xplmType_Unknown, D.xplmType_Int, D.xplmType_Float, D.xplmType_Double, D.xplmType_FloatArray, D.xplmType_IntArray, D.xplmType_Data)
        |        print(sorted(n for n in vars(D) if not n.startswith('__')) == sorted(n for n in vars(D) if n.startswith(('XPLM', 'xplm'))), len([n for n in vars(D) if n.startswith('XPLM')]))
        |        return 'a', 'b', 'c'
        |    def changed(self, refCon):
        |        pass
    )"));
    { HostSession session(root, PluginLibrary()); }
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "find True 0 1 0 1",
                                        "int 0 1 0 0.0",
                                        "float 1 90.5 0 0.0",
                                        "double 47.4502 1.0 47.4502",
                                        "shared double 1.0 True",
                                        "TypeError: XPLMGetDatai() takes exactly 1 argument (0 given)",
                                        "TypeError: XPLMGetDatai() argument 1: handle must be an int, not float",
                                        "TypeError: XPLMSetDatai() argument 2: 'float' object cannot be interpreted as an integer",
                                        "ValueError: XPLMFindDataRef() argument 1: embedded null character",
                                        "0 0.0",
                                        "0 1 2 4 8 16 32",
                                        "True 23",
                                    }))
        << root.Log();
}

TEST(DataAccessScenario, ArrayAndByteGettersExtendTheirOutListAndNeverOverrunTheBuffer) {
    TempRoot root;
    root.WriteScript("SC_getters.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        for name, kind in (('test/vi', D.xplmType_IntArray), ('test/vf', D.xplmType_FloatArray), ('test/b', D.xplmType_Data)):
        |            D.XPLMShareData(self, name, kind, self.changed, 0)
        |        vi, vf, b = (D.XPLMFindDataRef(n) for n in ('test/vi', 'test/vf', 'test/b'))
        |        D.XPLMSetDatavi(vi, [1, 2, 3], 0, 3)
        |        D.XPLMSetDatavf(vf, [0.5, 1.5], 0, 2)
        |        D.XPLMSetDatab(b, 'N12345', 0, 6)
        |        out = [5]
        |        print('vi', D.XPLMGetDatavi(vi, out, 0, 3), out)
        |        out = []
        |        print('vi big max', D.XPLMGetDatavi(vi, out, 1, 1000000), out, D.XPLMGetDatavi(vi, None, 0, 0))
        |        out = ['x']
        |        print('vf', D.XPLMGetDatavf(vf, out, 0, 8), out, D.XPLMGetDatavf(vf, None, 0, 8))
        |        out = []
        |        print('b', D.XPLMGetDatab(b, out, 0, 3), D.XPLMGetDatab(b, out, 4, 10), D.XPLMGetDatab(b, out, 9, 4), out)
        |        out = []
        |        print('colour', D.XPLMGetDatavf(D.XPLMFindDataRef('sim/graphics/colors/menu_text_rgb'), out, 0, 3), [round(v, 3) for v in out])
        |        print(err(D.XPLMGetDatavi, vi, (), 0, 3))
        |        print(err(D.XPLMGetDatab, b, 'text', 0, 3))
        |        print(err(D.XPLMGetDatavf, vf, [], 0.5, 3))
        |        return 'a', 'b', 'c'
        |    def changed(self, refCon):
        |        pass
    )"));
    { HostSession session(root, PluginLibrary()); }
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "vi 3 [5, 1, 2, 3]",
                                        "vi big max 2 [2, 3] 3",
                                        "vf 2 ['x', 0.5, 1.5] 2",
                                        "b 3 2 0 ['N12', '45', '']",
                                        "colour 3 [0.8, 0.8, 0.8]",
                                        "TypeError: XPLMGetDatavi() argument 2: out value must be a list or None, not tuple",
                                        "TypeError: XPLMGetDatab() argument 2: out value must be a list or None, not str",
                                        "TypeError: XPLMGetDatavf() argument 3: 'float' object cannot be interpreted as an integer",
                                    }))
        << root.Log();
}

TEST(DataAccessScenario, SettersRaiseTheirTypeErrorsFirstThenRefuseCountsPastTheValues) {
    TempRoot root;
    root.WriteScript("SC_setters.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        for name, kind in (('test/vi', D.xplmType_IntArray), ('test/vf', D.xplmType_FloatArray), ('test/b', D.xplmType_Data)):
        |            D.XPLMShareData(self, name, kind, self.changed, 0)
        |        vi, vf, b = (D.XPLMFindDataRef(n) for n in ('test/vi', 'test/vf', 'test/b'))
        |        cases = [
        |            (D.XPLMSetDatavi, vi, 5, 0, 1),
        |            (D.XPLMSetDatavi, vi, [1, 'a'], 0, 2),
        |            (D.XPLMSetDatavi, vi, [1, 2.0], 0, 2),
        |            (D.XPLMSetDatavi, vi, [1, 2**40], 0, 2),
        |            (D.XPLMSetDatavi, vi, [7, 8], 0, 3),
        |            (D.XPLMSetDatavf, vf, [1.0, 'x'], 0, 2),
        |            (D.XPLMSetDatavf, vf, (1.0,), 0, 2),
        |            (D.XPLMSetDatab, b, 5, 0, 1),
        |            (D.XPLMSetDatab, b, [], 0, 1),
        |            (D.XPLMSetDatab, b, '', 0, 1),
        |            (D.XPLMSetDatab, b, 'x' * 2000, 0, 1025),
        |            (D.XPLMSetDatavi, vi, [True, 9, 10], 1, 2),
        |            (D.XPLMSetDatavf, vf, (0.25, 4.0), 0, 2),
        |            (D.XPLMSetDatab, b, ['hello'], 0, 4),
        |        ]
        |        for fn, ref, values, offset, count in cases:
        |            print(err(fn, ref, values, offset, count))
        |        return 'a', 'b', 'c'
        |    def changed(self, refCon):
        |        pass
    )"));
    HostSession session(root, PluginLibrary());
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "TypeError: XPLMSetDatavi() argument 2: expected a sequence or buffer of numbers, not int",
                                        "TypeError: XPLMSetDatavi() argument 2: item 1 must be an int, not str",
                                        "TypeError: XPLMSetDatavi() argument 2: item 1 must be an int, not float",
                                        "OverflowError: XPLMSetDatavi() argument 2: item 1 does not fit a C int",
                                        "ValueError: XPLMSetDatavi() argument 4: count 3 is larger than the 2 values given",
                                        "TypeError: XPLMSetDatavf() argument 2: item 1 must be a number, not str",
                                        "ValueError: XPLMSetDatavf() argument 4: count 2 is larger than the 1 values given",
                                        "TypeError: expected sequence",
                                        "TypeError: expected sequence of bytes",
                                        "TypeError: expected sequence of bytes",
                                        "ValueError: length 1025 is larger than the 1024 bytes XPLMSetDatab sends",
                                        "no error: 1",
                                        "no error: 1",
                                        "no error: 1",
                                    }))
        << root.Log();
    // Only the three calls that raised nothing reached the host.
    std::vector<int> ints;
    std::vector<float> floats;
    std::string bytes;
    ASSERT_TRUE(simhost::GetInts("test/vi", &ints));
    ASSERT_TRUE(simhost::GetFloats("test/vf", &floats));
    ASSERT_TRUE(simhost::GetBytes("test/b", &bytes));
    EXPECT_EQ(ints, (std::vector<int>{0, 1, 9}));
    EXPECT_EQ(floats, (std::vector<float>{0.25f, 4.0f}));
    EXPECT_EQ(bytes, "hell");
}

TEST(DataAccessScenario, ByteSetterTakesTextsDirectlyOrAsItsOneItemAndIntsByteByByte) {
    TempRoot root;
    root.WriteScript("SC_bytes.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.items = []
        |        cases = [('caf\u00e9', 3), (b'raw\x00x', 5), (bytearray(b'ba'), 2), (['str'], 5), ([b'B'], 1),
        |                 ([65], 1), ([72, 105, 0x141, 'x', -1], 5), ('long text', 4)]
        |        for i, (values, length) in enumerate(cases):
        |            name = 'test/b%d' % i
        |            D.XPLMShareData(self, name, D.xplmType_Data, self.changed, 0)
        |            D.XPLMSetDatab(D.XPLMFindDataRef(name), values, 0, length)
        |        return 'a', 'b', 'c'
        |    def changed(self, refCon):
        |        pass
    )"));
    HostSession session(root, PluginLibrary());
    const std::vector<std::string> expected = {
        "caf",  std::string("raw\0x", 5), "ba", std::string("str\0\0", 5), "B",
        std::string("\0", 1), std::string("HiA\0\xff", 5), "long",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string bytes;
        EXPECT_TRUE(simhost::GetBytes("test/b" + std::to_string(i), &bytes)) << i << root.Log();
        EXPECT_EQ(bytes, expected[i]) << i;
    }
}

namespace {

// Publishes test/pub (int, float, double, int array, data; writable) and a few more items. The int
// reader is a bound method of the script (42 + its read refCon); the float reader a plain function and
// the double reader a bound method of another object, neither of which may ever be called.
const char kPublisher[] = R"(
    |class Index:  # an int as numpy's integers are: through __index__
    |    def __init__(self, value): self.value = value
    |    def __index__(self): return self.value
    |class Scriptorion:
    |    def XPluginStart(self):
    |        types = D.xplmType_Int | D.xplmType_Float | D.xplmType_Double | D.xplmType_IntArray | D.xplmType_Data
    |        self.ref = D.XPLMRegisterDataAccessor(self, 'test/pub', types, 1,
    |            self.geti, self.seti, None, None, None, None,
    |            self.getvi, self.setvi, None, None, self.getb, self.setb, 100, 200)
    |        self.two = D.XPLMRegisterDataAccessor(self, 'test/two', D.xplmType_Int, 0,
    |            self.geti, None, None, None, None, None, None, None, None, None, None, None, 2, 0)
    |        self.mode = 'text'
    |        return 'Publisher', 'test.publisher', 'publishes items'
    |    def XPluginEnable(self):
    |        print('registered', self.ref >= 2**32, self.two >= 2**32)
    |    def geti(self, refCon):
    |        return 42 + refCon
    |    def seti(self, refCon, value):
    |        print('seti', refCon, value)
    |    def getvi(self, refCon, values, offset, count):
    |        if values is None:
    |            return 9
    |        values.extend([7, 8, Index(9), 10, 11][:count])
    |        return 99
    |    def setvi(self, refCon, values, offset, count):
    |        print('setvi', refCon, values, offset, count)
    |    def getb(self, refCon, values, offset, count):
    |        if self.mode == 'text':
    |            values.append('abc')
    |        elif self.mode == 'ints':
    |            values.extend([65, Index(0x142), 'x', 67])
    |        elif self.mode == 'raise':
    |            raise RuntimeError('reader failed')
    |        return 3
    |    def setb(self, refCon, values, offset, count):
    |        print('setb', refCon, values, offset, count)
    |        self.mode = bytes(v & 0xFF for v in values).decode('latin-1')
    |    def XPluginStop(self):
    |        print('unregister', D.XPLMUnregisterDataAccessor(self, self.two), D.XPLMFindDataRef('test/two'))
)";

}  // namespace

TEST(DataAccessScenario, PublishedItemsAreServedByTheOwnersBoundMethodsOnly) {
    TempRoot root;
    root.WriteScript("SC_a_publisher.py", Script(kPublisher));
    root.WriteScript("SC_b_reader.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Reader', 'test.reader', 'reads items'
        |    def XPluginEnable(self):
        |        pub = D.XPLMFindDataRef('test/pub')
        |        out = []
        |        print('reader', D.XPLMGetDatai(pub), D.XPLMGetDataf(pub), D.XPLMGetDatad(pub), D.XPLMGetDatai(D.XPLMFindDataRef('test/two')))
        |        print('reader vi', D.XPLMGetDatavi(pub, None, 0, 0), D.XPLMGetDatavi(pub, out, 2, 3), out)
        |        print('reader set', D.XPLMSetDatai(pub, 5), D.XPLMSetDatavi(pub, [4, 5], 1, 2), D.XPLMCanWriteDataRef(pub))
        |        print('reader set empty', D.XPLMSetDatavi(pub, [], 3, 0))
    )"));
    {
        HostSession session(root, PluginLibrary());
        XPLMDataRef pub = XPLMFindDataRef("test/pub");
        ASSERT_NE(pub, nullptr) << root.Log();
        // Another plugin's reads: the int array reader's count is held to the maximum, and only the
        // maximum's worth of its list lands in the buffer.
        int values[6] = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(XPLMGetDatavi(pub, values, 2, 3), 3);
        EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{7, 8, 9, -1, -1, -1}));
        EXPECT_EQ(XPLMGetDatavi(pub, nullptr, 0, 0), 9);

        // Byte data: a text and its zero, cut at the maximum; ints one byte each, up to the first
        // item that is not one; a raising reader leaves the buffer and gives the default 1.
        char bytes[8];
        std::memset(bytes, 'U', sizeof bytes);
        EXPECT_EQ(XPLMGetDatab(pub, bytes, 0, 8), 3);
        EXPECT_EQ(std::string(bytes, 8), std::string("abc\0UUUU", 8));
        std::memset(bytes, 'U', sizeof bytes);
        EXPECT_EQ(XPLMGetDatab(pub, bytes, 0, 2), 2);
        EXPECT_EQ(std::string(bytes, 8), "abUUUUUU");
        auto setMode = [pub](const char* mode) {
            XPLMSetDatab(pub, const_cast<char*>(mode), 0, static_cast<int>(std::strlen(mode)));
        };
        setMode("ints");
        std::memset(bytes, 'U', sizeof bytes);
        EXPECT_EQ(XPLMGetDatab(pub, bytes, 0, 8), 3);
        EXPECT_EQ(std::string(bytes, 8), "ABUUUUUU");
        setMode("raise");
        std::memset(bytes, 'U', sizeof bytes);
        EXPECT_EQ(XPLMGetDatab(pub, bytes, 0, 8), 1);
        EXPECT_EQ(std::string(bytes, 8), "UUUUUUUU");
        // A byte above 127 reaches the writer as a negative value; a reader appending nothing
        // writes nothing.
        setMode("\xff\x01");
        EXPECT_EQ(XPLMGetDatab(pub, bytes, 0, 8), 3);
        EXPECT_EQ(std::string(bytes, 8), "UUUUUUUU");
    }
    // The two scripts are enabled in load order, which the folder listing decides.
    const bool publisherFirst = LoadedScripts(root.Log()) == std::vector<std::string>{"SC_a_publisher", "SC_b_reader"};
    const std::string registered = "registered True True\n";
    const std::string reader =
        "reader 142 0.0 0.0 44\n"
        "reader vi 9 3 [7, 8, 9]\n"
        "seti 200 5\nsetvi 200 [4, 5] 1 2\nreader set 1 1 1\n"
        // An empty list is still a list to the writer (None is kept for a host that passes no values).
        "setvi 200 [] 3 0\nreader set empty 1\n";
    EXPECT_EQ(root.Output(), (publisherFirst ? registered + reader : reader + registered) +
                                 "setb 200 [105, 110, 116, 115] 0 4\n"
                                 "setb 200 [114, 97, 105, 115, 101] 0 5\n"
                                 "setb 200 [-1, 1] 0 2\n"
                                 "unregister 1 0\n")
        << root.Log();
    EXPECT_NE(root.Log().find("RuntimeError: reader failed"), std::string::npos);
    EXPECT_NE(root.Log().find("TypeError: list item 2 must be an int, not str"), std::string::npos) << root.Log();
}

TEST(DataAccessScenario, TwoRegistrationsRemovingTheSecondFirstLeavesTheFirstServed) {
    TempRoot root;
    root.WriteScript("SC_two.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        args = lambda refCon: (self.geti, None, None, None, None, None, None, None, None, None, None, None, refCon, 0)
        |        self.first = D.XPLMRegisterDataAccessor(self, 'test/first', D.xplmType_Int, 0, *args(1))
        |        self.second = D.XPLMRegisterDataAccessor(self, 'test/second', D.xplmType_Int, 0, *args(2))
        |        print(D.XPLMGetDatai(self.first), D.XPLMGetDatai(self.second))
        |        print(D.XPLMUnregisterDataAccessor(self, self.second), D.XPLMFindDataRef('test/second'), D.XPLMGetDatai(self.second))
        |        print(D.XPLMGetDatai(self.first))
        |        print(D.XPLMUnregisterDataAccessor(self, 12345))
        |        return 'a', 'b', 'c'
        |    def geti(self, refCon):
        |        return 40 + refCon
    )"));
    HostSession session(root, PluginLibrary());
    EXPECT_EQ(root.Output(), "41 42\n1 0 0\n41\n1\n") << root.Log();
    int value = 0;
    EXPECT_TRUE(simhost::GetInt("test/first", &value));
    EXPECT_EQ(value, 41);
}

TEST(DataAccessScenario, SharedItemsNotifyTheirScriptAndAreUnsharedOnceNoScriptHoldsTheCallable) {
    TempRoot root;
    root.WriteScript("SC_share.py", Script(R"(
        |class Holder:
        |    pass
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.changed = self.on_change  # one callable object for both records below
        |        self.holder = Holder()
        |        print('share', D.XPLMShareData(self, 'test/s', D.xplmType_Int, self.changed, 7),
        |              D.XPLMShareData(self.holder, 'test/t', D.xplmType_Int, self.changed, 8),
        |              D.XPLMShareData(self, 'test/s', D.xplmType_Float, self.changed, 7))
        |        return 'a', 'b', 'c'
        |    def on_change(self, refCon):
        |        print('changed', refCon)
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print('unshare self', D.XPLMUnshareData(self, 'test/s', D.xplmType_Int, self.changed, 0))
        |        else:
        |            print('unshare holder', D.XPLMUnshareData(self.holder, 'test/t', D.xplmType_Int, self.changed, 0))
    )"));
    HostSession session(root, PluginLibrary());
    ASSERT_EQ(simhost::ShareCount("test/s"), 1) << root.Log();
    ASSERT_TRUE(simhost::SetInt("test/s", 3));
    // The holder's record comes later in the table: its refCon wins for the shared callable.
    EXPECT_EQ(root.Output(), "share 1 1 0\nchanged 8\n");

    // The script's own row goes, but the holder's row still holds the callable: the host keeps it.
    SendFromHost(session.Id(), kFirstCue);
    EXPECT_EQ(simhost::ShareCount("test/s"), 1);
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_EQ(simhost::ShareCount("test/t"), 0);
    EXPECT_FALSE(simhost::DataExists("test/t"));
    ASSERT_TRUE(simhost::SetInt("test/s", 4));  // no row holds the callable: nothing is called
    EXPECT_EQ(root.Output(), "share 1 1 0\nchanged 8\nunshare self 0\nunshare holder 1\n");
}

TEST(DataAccessScenario, CameraBridgeMovesValuesThroughTheFourteenItems) {
    TempRoot root;
    root.WriteScript("SC_camera.py", R"(
        |import MirrowbySRUtilities as SR
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'a', 'b', 'c'
        |    def XPluginEnable(self):
        |        print(SR.SR_CameraPluginReady(), SR.SR_GetCameraIndex(), SR.SR_GetLookAtAircraft())
        |        print(SR.SR_AcquireCamera(), SR.SR_ReleaseCamera(), SR.SR_SetCamera())
        |        print(SR.SR_SetZoomRatio(2.5), SR.SR_GetZoomRatio(), SR.SR_SetXOffset(1), SR.SR_GetXOffset())
        |        for name in ('Y', 'Z', 'Heading', 'Pitch', 'Roll'):
        |            getattr(SR, 'SR_Set%sOffset' % name)(0.5)
        |            print(name, getattr(SR, 'SR_Get%sOffset' % name)())
        |        print(SR.SR_SetCameraIndex(3), SR.SR_SetCameraTypeIndex(4), SR.SR_SetLookAtAircraft(5))
        |        print(SR.SR_GetCameraIndex(), SR.SR_GetCameraTypeIndex(), SR.SR_GetLookAtAircraft())
        |        try:
        |            SR.SR_SetCameraIndex('7')
        |        except TypeError as e:
        |            print('TypeError')
        |        print(len([n for n in vars(SR) if n.startswith('SR_')]))
    )");
    HostSession session(root, PluginLibrary());
    ASSERT_TRUE(simhost::SetInt("mirrowby/skyrig/camerapluginready", 1));
    EXPECT_EQ(root.Output(),
              "0 0 0\n0 0 0\n0 2.5 0 1.0\nY 0.5\nZ 0.5\nHeading 0.5\nPitch 0.5\nRoll 0.5\n0 0 0\n3 4 5\nTypeError\n24\n")
        << root.Log();
    struct Item {
        const char* name;
        int value;
    };
    for (Item item : {Item{"mirrowby/skyrig/acquirecamera", 1}, Item{"mirrowby/skyrig/releasecamera", 1},
                      Item{"mirrowby/skyrig/setcamera", 1}, Item{"mirrowby/skyrig/cameraindex", 3},
                      Item{"mirrowby/skyrig/lookataircraft", 5}}) {
        int value = -1;
        EXPECT_TRUE(simhost::GetInt(item.name, &value)) << item.name;
        EXPECT_EQ(value, item.value) << item.name;
    }
    float zoom = 0;
    EXPECT_TRUE(simhost::GetFloat("mirrowby/skyrig/zoomratio", &zoom));
    EXPECT_EQ(zoom, 2.5f);
}

TEST(DataAccessScenario, SimhostSetsItemsScriptsReadAndPrintsItemsScriptsPublish) {
    TempRoot root;
    root.WriteScript("SC_cli.py", Script(R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        D.XPLMRegisterDataAccessor(self, 'test/answer', D.xplmType_Int, 0,
        |            self.geti, None, None, None, None, None, None, None, None, None, None, None, 0, 0)
        |        print('tail', end=' ')
        |        out = []
        |        D.XPLMGetDatab(D.XPLMFindDataRef('sim/aircraft/view/acf_tailnum'), out, 0, 40)
        |        print(out)
        |        return 'a', 'b', 'c'
        |    def geti(self, refCon):
        |        return 42
    )"));
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--set", "sim/aircraft/view/acf_tailnum=G-ABCD",
                                "--print", "test/answer", "--print", "sim/aircraft/view/acf_tailnum"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("test/answer = 42\nsim/aircraft/view/acf_tailnum = G-ABCD\n"), std::string::npos) << run.out;
    EXPECT_EQ(root.Output(), "tail ['G-ABCD']\n");
}
