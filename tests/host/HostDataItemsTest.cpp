// Data items of every type: the built-in items, array and byte semantics, published items served by
// accessor functions, and the text forms of simhost's --set and --print.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "Plugins.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "XPLMDataAccess.h"

using namespace scriptorion_test;

namespace {

// Checks data items from the plugin's side, through the XPLM calls, and from the host's side,
// through simhost's text forms and command line. Built-in items are compared with a table of
// types, sizes and writability, and array access is tried at and beyond the edges. For published
// items, the accessor functions note each call in gCalls, so that a test can see which ran, with
// which reference value and as which plugin. The last test runs simhost as a child to place
// setting and printing within a plugin's life.
class HostDataItems : public ::testing::Test {
protected:
    HostSession host_;
};

TEST_F(HostDataItems, BuiltInItemsHaveTheirTypesSizesAndWritability) {
    struct Case {
        const char* name;
        XPLMDataTypeID types;
        int writable;
        int size;  // array and byte items: their size; others 0
    };
    // A row may name more than one type, as latitude does with double and float. Writability here
    // is what plugins are allowed, not what the host itself may set.
    const std::vector<Case> cases = {
        {"sim/graphics/colors/menu_dark_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/menu_bkgnd_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/menu_hilite_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/menu_lite_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/menu_text_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/menu_text_disabled_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/subtitle_text_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/tab_front_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/tab_back_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/caption_text_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/list_text_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/colors/glass_text_rgb", xplmType_FloatArray, 0, 3},
        {"sim/graphics/misc/cockpit_light_level_r", xplmType_Float, 0, 0},
        {"sim/graphics/misc/cockpit_light_level_g", xplmType_Float, 0, 0},
        {"sim/graphics/misc/cockpit_light_level_b", xplmType_Float, 0, 0},
        {"sim/time/paused", xplmType_Int, 0, 0},
        {"sim/flightmodel/position/latitude", xplmType_Double | xplmType_Float, 0, 0},
        {"sim/flightmodel/position/local_x", xplmType_Double, 1, 0},
        {"sim/flightmodel/position/local_vz", xplmType_Float, 1, 0},
        {"sim/flightmodel/position/y_agl", xplmType_Float, 0, 0},
        {"sim/cockpit/radios/nav1_freq_hz", xplmType_Int, 1, 0},
        {"sim/weather/wind_speed_kt", xplmType_FloatArray, 1, 3},
        {"sim/multiplayer/position/plane19_x", xplmType_Double, 1, 0},
        {"sim/multiplayer/position/plane1_lat", xplmType_Double, 0, 0},
        {"sim/flightmodel/position/psi", xplmType_Float, 1, 0},
        {"sim/flightmodel/engine/ENGN_running", xplmType_IntArray, 0, 8},
        {"sim/flightmodel/engine/ENGN_thro", xplmType_FloatArray, 1, 8},
        {"sim/aircraft/view/acf_tailnum", xplmType_Data, 0, 40},
    };
    for (const Case& c : cases) {
        XPLMDataRef ref = XPLMFindDataRef(c.name);
        ASSERT_NE(ref, nullptr) << c.name;
        EXPECT_EQ(XPLMGetDataRefTypes(ref), c.types) << c.name;
        EXPECT_EQ(XPLMCanWriteDataRef(ref), c.writable) << c.name;
        // A null buffer asks for the size. A read of a type the item does not have gives 0, so the
        // sum is the size of the one array or byte type, and 0 for plain numbers.
        int size = XPLMGetDatavf(ref, nullptr, 0, 0) + XPLMGetDatavi(ref, nullptr, 0, 0) + XPLMGetDatab(ref, nullptr, 0, 0);
        EXPECT_EQ(size, c.size) << c.name;
    }
    float rgb[3] = {};
    ASSERT_EQ(XPLMGetDatavf(XPLMFindDataRef("sim/graphics/colors/menu_text_rgb"), rgb, 0, 3), 3);
    EXPECT_EQ(rgb[0], 0.8f);
    EXPECT_EQ(XPLMGetDataf(XPLMFindDataRef("sim/graphics/misc/cockpit_light_level_g")), 1.0f);
    EXPECT_NEAR(XPLMGetDatad(XPLMFindDataRef("sim/flightmodel/position/latitude")), 47.45, 0.01);
    // One byte more than the item, so the text is terminated even if all 40 bytes were in use.
    char tail[41] = {};
    // The count is the item's full 40 bytes, not the 6 letters of the text.
    EXPECT_EQ(XPLMGetDatab(XPLMFindDataRef("sim/aircraft/view/acf_tailnum"), tail, 0, 40), 40);
    EXPECT_STREQ(tail, "N172SP");
    // A null reference is answered quietly: not writable, and of unknown type.
    EXPECT_EQ(XPLMCanWriteDataRef(nullptr), 0);
    EXPECT_EQ(XPLMGetDataRefTypes(nullptr), xplmType_Unknown);
}

TEST_F(HostDataItems, ArrayAndByteReadsAndWritesStayInsideTheItemAndTheCallersBuffer) {
    XPLMDataRef thro = XPLMFindDataRef("sim/flightmodel/engine/ENGN_thro");
    float in[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    XPLMSetDatavf(thro, in, 6, 4);  // the simulator's array keeps its 8 values: only 7 and 8 land
    float out[12];
    // Marks the buffer, so that a value written past the returned count would show.
    std::fill(out, out + 12, -1.0f);
    // From offset 5 an array of 8 has 3 values left: the untouched 0, then the 1 and 2 just
    // written to slots 6 and 7. The fourth place keeps its -1.
    EXPECT_EQ(XPLMGetDatavf(thro, out, 5, 10), 3);  // at most what lies past the offset
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0, 1, 2, -1}));
    // An offset equal to the size is already past the end, so nothing is read.
    EXPECT_EQ(XPLMGetDatavf(thro, out, 8, 4), 0);
    EXPECT_EQ(XPLMGetDatavf(thro, out, -1, 4), 0);
    // With a real buffer a maximum of 0 reads nothing; the null buffer on the next line is what
    // turns the call into a size query.
    EXPECT_EQ(XPLMGetDatavf(thro, out, 0, 0), 0);
    EXPECT_EQ(XPLMGetDatavf(thro, nullptr, 0, 0), 8);

    // A read-only item ignores plugins' writes of every type.
    XPLMDataRef running = XPLMFindDataRef("sim/flightmodel/engine/ENGN_running");
    int ones[2] = {7, 7};
    XPLMSetDatavi(running, ones, 0, 2);
    int first = 0;
    XPLMGetDatavi(running, &first, 0, 1);
    // Still the value from the start, not the 7 that was written.
    EXPECT_EQ(first, 1);
    XPLMSetDatad(XPLMFindDataRef("sim/flightmodel/position/latitude"), 1.0);
    EXPECT_NE(XPLMGetDatad(XPLMFindDataRef("sim/flightmodel/position/latitude")), 1.0);
    XPLMSetDatab(XPLMFindDataRef("sim/aircraft/view/acf_tailnum"), const_cast<char*>("XX"), 0, 2);
    std::string tail;
    simhost::GetBytes("sim/aircraft/view/acf_tailnum", &tail);
    EXPECT_EQ(tail.substr(0, 6), "N172SP");

    // Shared arrays grow to hold what is written; bad offsets and counts write nothing.
    ASSERT_EQ(XPLMShareData("test/bytes", xplmType_Data, nullptr, nullptr), 1);
    XPLMDataRef bytes = XPLMFindDataRef("test/bytes");
    // Three bytes at offset 2 make a size of 5; the two bytes skipped become zero.
    XPLMSetDatab(bytes, const_cast<char*>("abc"), 2, 3);
    EXPECT_EQ(XPLMGetDatab(bytes, nullptr, 0, 0), 5);
    XPLMSetDatab(bytes, const_cast<char*>("zz"), -1, 2);
    XPLMSetDatab(bytes, const_cast<char*>("zz"), 0, -2);
    XPLMSetDatab(bytes, nullptr, 0, 2);
    // Filled with 9, so the sixth byte shows that no more than the 5 stored bytes were copied.
    char got[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(XPLMGetDatab(bytes, got, 0, 6), 5);
    // The length is given because the text begins with zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(std::string(got, 6), std::string("\0\0abc\x09", 6));
}

// Accessor functions that record each call, its reference value and the plugin running it.
std::vector<std::string> gCalls;
// Two different reference values, so a record shows whether the reader's or the writer's was
// passed.
char kRead[] = "read";
char kWrite[] = "write";
// Makes entries such as "geti:read:7": the call, its reference value, and the plugin the host
// regards as running. The reference value must be a C string.
void Record(const char* what, void* refcon) {
    gCalls.push_back(std::string(what) + ":" + static_cast<const char*>(refcon) + ":" +
                     std::to_string(simhost::CurrentPlugin()));
}
int GetI(void* r) { Record("geti", r); return 42; }
// The value goes into the entry, so the list proves what arrived as well as that the call was
// made.
void SetI(void* r, int v) { Record(("seti" + std::to_string(v)).c_str(), r); }
// Registered for an item that does not offer floats, so an entry "getf" would mean that the host
// had ignored the types.
float GetF(void* r) { Record("getf", r); return 1.5f; }
double GetD(void* r) { Record("getd", r); return 2.25; }
// std::to_string writes six decimals, which is why 0.5 is expected as "0.500000".
void SetD(void* r, double v) { Record(("setd" + std::to_string(v)).c_str(), r); }
// Follows the accessor convention: a null buffer asks for the size, here 9. Otherwise the values
// are the offset plus the position, so the caller can see that its offset came through: offset 4
// and 3 values give 4, 5, 6.
int GetVI(void* r, int* out, int offset, int max) {
    Record(out ? "getvi" : "sizevi", r);
    if (out == nullptr) return 9;
    for (int i = 0; i < max; ++i) out[i] = offset + i;
    return max;
}
int GetB(void* r, void* out, int, int max) {
    Record("getb", r);
    // Copies when there is room for both bytes, and without a terminator; the caller's zeroed
    // buffer supplies that.
    if (out != nullptr && max >= 2) std::memcpy(out, "hi", 2);
    return 2;
}
void SetB(void* r, void* in, int offset, int length) {
    // The bytes are not terminated, so the text is built from the length. "ok" at offset 3 becomes
    // "setbok3".
    Record(("setb" + std::string(static_cast<char*>(in), static_cast<size_t>(length)) + std::to_string(offset)).c_str(), r);
}

TEST_F(HostDataItems, PublishedItemsCallTheOwnersAccessorsWithTheirRefconsAsTheOwner) {
    XPLMDataRef ref;
    {
        // Registration happens as plugin 7, and the block ends that role before the item is used.
        // The 7 in the records below therefore comes from the host switching to the owner for each
        // accessor call.
        simhost::PluginCall owner(7);
        ref = XPLMRegisterDataAccessor("test/pub", xplmType_Int | xplmType_Double | xplmType_IntArray | xplmType_Data, 1,
                                       GetI, SetI, GetF, nullptr, GetD, SetD, GetVI, nullptr, nullptr, nullptr, GetB,
                                       SetB, kRead, kWrite);
    }
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(XPLMFindDataRef("test/pub"), ref);
    EXPECT_EQ(XPLMCanWriteDataRef(ref), 1);

    EXPECT_EQ(XPLMGetDatai(ref), 42);
    XPLMSetDatai(ref, 5);
    EXPECT_EQ(XPLMGetDatad(ref), 2.25);
    XPLMSetDatad(ref, 0.5);
    EXPECT_EQ(XPLMGetDataf(ref), 0.0f);  // float not offered: the reader is not called
    EXPECT_EQ(XPLMGetDatavi(ref, nullptr, 0, 0), 9);
    int values[3] = {};
    EXPECT_EQ(XPLMGetDatavi(ref, values, 4, 3), 3);
    EXPECT_EQ(values[2], 6);
    char text[4] = {};
    EXPECT_EQ(XPLMGetDatab(ref, text, 0, 4), 2);
    XPLMSetDatab(ref, const_cast<char*>("ok"), 3, 2);
    int ignored = 1;
    XPLMSetDatavi(ref, &ignored, 0, 1);  // offered, but there is no writer
    // Eight entries: the float read and the write without a writer left none.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"geti:read:7", "seti5:write:7", "getd:read:7", "setd0.500000:write:7",
                                                "sizevi:read:7", "getvi:read:7", "getb:read:7", "setbok3:write:7"}));

    // The name is taken while the item lives; unregistering removes it.
    EXPECT_EQ(XPLMRegisterDataAccessor("test/pub", xplmType_Int, 0, GetI, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kRead, kWrite),
              nullptr);
    EXPECT_EQ(XPLMRegisterDataAccessor("sim/time/paused", xplmType_Int, 0, GetI, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kRead, kWrite),
              nullptr);
    XPLMUnregisterDataAccessor(XPLMFindDataRef("sim/time/paused"));  // not a published item: stays
    EXPECT_NE(XPLMFindDataRef("sim/time/paused"), nullptr);
    XPLMUnregisterDataAccessor(ref);
    EXPECT_EQ(XPLMFindDataRef("test/pub"), nullptr);
    gCalls.clear();
    // The old reference outlives the item, so reading through it must give 0 and must not call the
    // owner's function.
    EXPECT_EQ(XPLMGetDatai(ref), 0);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(HostDataItems, TextFormsSetAndPrintEveryType) {
    // These two have to exist first, since setting an unknown name is refused, as the last bad
    // case shows.
    ASSERT_EQ(XPLMShareData("test/i", xplmType_Int, nullptr, nullptr), 1);
    ASSERT_EQ(XPLMShareData("test/vi", xplmType_IntArray, nullptr, nullptr), 1);
    struct Case {
        const char* name;
        const char* text;  // nullptr: print only
        const char* line;
    };
    // Rows run in order within one session. Setting fewer values than an array holds leaves the
    // rest as they were, and the shorter "D-EF" leaves no letters of "N172SP" behind. Latitude and
    // the tail number can be set although plugins may not write them.
    const std::vector<Case> cases = {
        {"test/i", "-12", "test/i = -12"},
        {"sim/flightmodel/position/psi", "90.1", "sim/flightmodel/position/psi = 90.1"},
        {"sim/flightmodel/position/latitude", "51.4775", "sim/flightmodel/position/latitude = 51.4775"},
        {"test/vi", "[3, -4,5]", "test/vi = [3, -4, 5]"},
        {"sim/flightmodel/engine/ENGN_thro", "0.5,1", "sim/flightmodel/engine/ENGN_thro = [0.5, 1, 0, 0, 0, 0, 0, 0]"},
        {"sim/aircraft/view/acf_tailnum", "D-EF", "sim/aircraft/view/acf_tailnum = D-EF"},
        {"sim/graphics/colors/menu_dark_rgb", nullptr,
         "sim/graphics/colors/menu_dark_rgb = [0.12890625, 0.16015625, 0.171875]"},
        // Numbers in their shortest form that reads back exactly at the item's own precision: whole
        // numbers without an exponent, small ones with one, a third as a float and as a double.
        {"sim/flightmodel/position/psi", "20.0", "sim/flightmodel/position/psi = 20"},
        {"sim/flightmodel/position/psi", "15", "sim/flightmodel/position/psi = 15"},
        {"sim/flightmodel/position/psi", "1e-7", "sim/flightmodel/position/psi = 1e-07"},
        {"sim/flightmodel/position/psi", "0.3333333333333333", "sim/flightmodel/position/psi = 0.33333334"},
        {"sim/flightmodel/position/psi", "-1250000", "sim/flightmodel/position/psi = -1250000"},
        {"sim/flightmodel/position/latitude", "0.3333333333333333",
         "sim/flightmodel/position/latitude = 0.3333333333333333"},
        {"sim/flightmodel/position/latitude", "1e-7", "sim/flightmodel/position/latitude = 1e-07"},
        {"sim/flightmodel/position/latitude", "0.00012", "sim/flightmodel/position/latitude = 0.00012"},
        {"sim/flightmodel/position/latitude", "1.5e20", "sim/flightmodel/position/latitude = 1.5e+20"},
        {"sim/flightmodel/engine/ENGN_thro", "99.9951,80,60",
         "sim/flightmodel/engine/ENGN_thro = [99.9951, 80, 60, 0, 0, 0, 0, 0]"},
    };
    for (const Case& c : cases) {
        std::string error;
        if (c.text != nullptr) {
            EXPECT_TRUE(simhost::SetFromText(c.name, c.text, &error)) << c.name << error;
        }
        std::string line;
        EXPECT_TRUE(simhost::FormatItem(c.name, &line)) << c.name;
        EXPECT_EQ(line, c.line);
    }
    // A fraction for an int, text that is no number, an empty place in a list, and an unknown
    // item. The message must name the item, so that a user with several settings knows which one
    // failed.
    for (auto bad : std::vector<std::pair<const char*, const char*>>{
             {"test/i", "1.5"}, {"test/i", "x"}, {"test/vi", "1,,2"}, {"test/none", "1"}}) {
        std::string error;
        EXPECT_FALSE(simhost::SetFromText(bad.first, bad.second, &error)) << bad.first << bad.second;
        EXPECT_NE(error.find(bad.first), std::string::npos) << error;
    }
    EXPECT_FALSE(simhost::FormatItem("test/none", nullptr));
}

TEST_F(HostDataItems, SimhostSetsBeforeTheStartAndPrintsBeforeDisable) {
    TempRoot root{TempRoot::kNothing};
    // Both ways of writing an option are used, the value as the next argument and after an equals
    // sign.
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--set",
                         "fixture/shared=5", "--set=sim/time/paused=1", "--frames", "3", "--print",
                         "fixture/shared", "--print", "sim/time/paused", "--print=sim/time/total_running_time_sec"});
    EXPECT_EQ(run.exitCode, 2);  // the fixture's item does not exist before the start
    EXPECT_NE(run.err.find("no data item fixture/shared"), std::string::npos) << run.err;

    // Without the early setting of the fixture's own item the run goes through. 3 frames at 20 a
    // second make the 0.15 seconds expected of the running time.
    run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--set=sim/time/paused=1",
                    "--frames", "3", "--fps", "20", "--print", "fixture/shared", "--print", "sim/time/paused",
                    "--print=sim/time/total_running_time_sec", "--print", "no/such"});
    // A name that cannot be printed ends in exit code 1 after a full run, unlike the 2 for a
    // setting that fails before the start.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The whole error output is compared, so any other complaint would fail the test too.
    EXPECT_EQ(run.err, "simhost: no data item no/such\n");
    const std::string printed = "fixture/shared = 0\nsim/time/paused = 1\nsim/time/total_running_time_sec = 0.15\n";
    // Searched for as one block, which also checks that the items are printed in the order asked
    // for.
    std::size_t at = run.out.find(printed);
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_LT(at, run.out.find("fixture: disable"));  // printed before the plugin is disabled
    EXPECT_GT(at, run.out.find("fixture: enable"));
}

}  // namespace
