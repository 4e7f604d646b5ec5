// Scenarios of the data access module: scripts reading and writing the host's items in every type,
// the out-lists and the errors of bad input (which never reach the host), published items read and
// written by other scripts and plugins through the scripts' bound methods, shared items with their
// notifications, and the camera-plugin bridge.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PluginSession.h"
#include "SimHostData.h"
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

std::string Script(const std::string& body) { return Dedent(kPrelude) + Dedent(body); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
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
    { PluginSession session(root); }
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "find True 0 1 0 1",
                                        "int 0 1 0 0.0",
                                        "float 1 90.5 0 0.0",
                                        "double 47.4502 1.0 47.4502",
                                        "shared double 1.0 True",
                                        "TypeError: function takes exactly 1 argument (0 given)",
                                        "TypeError: handle must be an int, not float",
                                        "TypeError: 'float' object cannot be interpreted as an integer",
                                        "ValueError: embedded null character",
                                        "0 0.0",
                                        "0 1 2 4 8 16 32",
                                        "True 19",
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
    { PluginSession session(root); }
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "vi 3 [5, 1, 2, 3]",
                                        "vi big max 2 [2, 3] 3",
                                        "vf 2 ['x', 0.5, 1.5] 2",
                                        "b 3 2 0 ['N12', '45', '']",
                                        "colour 3 [0.8, 0.8, 0.8]",
                                        "TypeError: out value must be a list or None, not tuple",
                                        "TypeError: out value must be a list or None, not str",
                                        "TypeError: 'float' object cannot be interpreted as an integer",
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
        |            (D.XPLMSetDatavf, vf, [1.0, 2], 0, 2),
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
    PluginSession session(root);
    EXPECT_EQ(Lines(root.Output()), (std::vector<std::string>{
                                        "TypeError: expected sequence",
                                        "TypeError: expected sequence of integers",
                                        "TypeError: expected sequence of integers",
                                        "OverflowError: sequence item does not fit a C int",
                                        "ValueError: count 3 is larger than the 2 values given",
                                        "TypeError: expected sequence of floats",
                                        "ValueError: count 2 is larger than the 1 values given",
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
    PluginSession session(root);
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
