// Scripts in today's world through the substitute host: instances placed and moved, a map layer's
// callbacks and projection, a sound heard to its end, the weather read and set, the aircraft placed;
// the refusals; and what a script left in the world given back when it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PanelDesk.h"
#include "HostSession.h"
#include "SimHost.h"
#include "SimHostMap.h"
#include "SimHostObjects.h"
#include "SimHostSound.h"
#include "SimHostWorld.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Runs each call and prints what it raised (or that it raised nothing).
constexpr const char* kTryCalls = R"(
        |def attempt(label, call):
        |    try:
        |        print(label, 'answered', call())
        |    except Exception as error:
        |        print(label, type(error).__name__, error)
)";

// Stops the scripts the way a user would, with the host still running, so a test can look at what
// is left in the world afterwards. The panel has to be open before its button can be clicked.
void StopScripts(PanelDesk& desk) {
    desk.OpenPanel();
    desk.Click(kStopButton);
}

}  // namespace

// The script makes two instances of one object: inst, with two data items, which is moved and
// destroyed, and left, which is neither placed nor destroyed, so that the stop has something to
// clean up. The refused calls cover a wrong number of values, a wrong type, and handles that no
// script owns, each with the message a script author would read.
TEST(WorldScenario, AnInstanceIsPlacedMovedAndDestroyedAndWhatTheScriptLeftGoesAtItsStop) {
    TempRoot root;
    std::filesystem::create_directories(root.Path() + "objects");
    WriteFile(root.Path() + "objects/box.obj", "I\n800\nOBJ\n");
    // The std::string around kTryCalls is needed, because two character pointers can't be joined
    // with +.
    root.WriteScript("SC_instances.py", std::string(kTryCalls) + R"(
        |import XPLMScenery as S
        |import XPLMInstance as I
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.obj = S.XPLMLoadObject(self, 'objects/box.obj')
        |        self.inst = I.XPLMCreateInstance(self, self.obj, ('test/door', 'test/light'))
        |        self.left = I.XPLMCreateInstance(self, self.obj, [])
        |        print('made', self.obj != 0, self.inst != 0, self.left != self.inst)
        |        S.XPLMLoadObjectAsync(self, 'objects/box.obj', self.loaded, 6)
        |        print('lookup', S.XPLMLookupObjects(self, 'objects/box.obj', 47.5, -122.3, self.found, 4))
        |        attempt('few values', lambda: I.XPLMInstanceSetPosition(self.inst, 0, 0, 0, 0, 0, 0, [1.0]))
        |        attempt('no instance', lambda: I.XPLMInstanceSetPosition(12345, 0, 0, 0, 0, 0, 0, []))
        |        attempt('not a number', lambda: I.XPLMInstanceSetPosition(self.inst, 0, 0, 0, 0, 0, 0, [1, 'x']))
        |        attempt('names', lambda: I.XPLMCreateInstance(self, self.obj, 5))
        |        attempt('destroy other', lambda: I.XPLMDestroyInstance(self, 12345))
        |        attempt('unload other', lambda: S.XPLMUnloadObject(self, 12345))
        |        attempt('shift other', lambda: I.XPLMInstanceSetAutoShift(12345))
        |        return 'Instances', 'test.instances', ''
        |    def found(self, path, refCon):
        |        print('found', path, refCon)
        |    def loaded(self, obj, refCon):
        |        print('loaded', obj == self.obj, refCon)
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            I.XPLMInstanceSetPosition(self.inst, 10, 12, -150, 0, 90, 0, [0.25, 1])
        |        if message == 2:
        |            I.XPLMInstanceSetPositionDouble(self.inst, 20.5, 10, -100, 5, 45, -3, [0.75, 0])
        |        if message == 3:
        |            print('destroyed', I.XPLMDestroyInstance(self, self.inst))
        |            attempt('destroyed again', lambda: I.XPLMDestroyInstance(self, self.inst))
)");
    PanelDesk desk(root);
    // The callback of the lookup runs inside the call, so 'found' is printed before 'lookup 1'.
    // The background load was asked for earlier than the lookup, yet its callback comes last,
    // after XPluginStart has finished. It hands over the same object handle as the direct load.
    EXPECT_EQ(root.Output(),
              "made True True True\n"
              "found objects/box.obj 4\n"
              "lookup 1\n"
              "few values ValueError XPLMInstanceSetPosition() argument 8: 1 values given, the instance has 2 data items\n"
              "no instance ValueError XPLMInstanceSetPosition() argument 1: not an instance a script created\n"
              "not a number TypeError XPLMInstanceSetPosition() argument 8: must be real number, not str\n"
              "names TypeError XPLMCreateInstance() argument 3 must be a list of data item names, not int\n"
              "destroy other ValueError XPLMDestroyInstance() argument 2: not an instance of this script\n"
              "unload other ValueError XPLMUnloadObject() argument 2: not an object this script loaded\n"
              "shift other ValueError XPLMInstanceSetAutoShift() argument 1: not an instance a script created\n"
              "loaded True 6\n");
    // Keeps what has been printed so far, so that later checks look only at the part added since.
    const std::string before = root.Output();
    SendFromHost(desk.Plugin(), kFirstCue);
    simhost::StepFrame();
    // Six numbers give the position and then the angles, followed by the data items. Values are
    // matched to names by place: 0.25 goes to test/door and 1 to test/light, in the order of the
    // tuple given at creation. The second instance has no position yet and is listed as unplaced.
    EXPECT_EQ(simhost::WorldTextLines(), (std::vector<std::string>{"objects/box.obj 10 12 -150 0 90 0 test/door=0.25 test/light=1",
                                                                   "objects/box.obj unplaced"}));
    SendFromHost(desk.Plugin(), kSecondCue);
    simhost::StepFrame();
    // The double variant carries 20.5 and both non-zero angles through unchanged and replaces the
    // earlier data values.
    EXPECT_EQ(simhost::WorldTextLines().at(0), "objects/box.obj 20.5 10 -100 5 45 -3 test/door=0.75 test/light=0");
    SendFromHost(desk.Plugin(), kThirdCue);
    simhost::StepFrame();
    // The first destroy answers 1 and ends the script's claim on the handle, so the second is
    // refused with ValueError before it can reach the host with a dead instance.
    EXPECT_EQ(root.Output().substr(before.size()),
              "destroyed 1\ndestroyed again ValueError XPLMDestroyInstance() argument 2: not an instance of this script\n");
    EXPECT_EQ(simhost::WorldTextLines(), std::vector<std::string>{"objects/box.obj unplaced"});

    // The instance left and both loads of the object (the one made in the background too) go back to
    // the host when the scripts stop.
    EXPECT_EQ(simhost::LoadedObjectCount(), 1);
    StopScripts(desk);
    EXPECT_TRUE(simhost::Instances().empty());
    EXPECT_EQ(simhost::LoadedObjectCount(), 0);
}

// The layer is created inside the map's creation hook, so it exists before the map's first
// drawing. The icon callback keeps its projection in the script on purpose, to try it later
// outside a callback. The label callback prints nothing and is seen only through the host's
// records.
TEST(WorldScenario, AMapLayersCallbacksComeInOrderWithAProjectionThatRoundTripsAndItsIconAndLabel) {
    TempRoot root;
    // The icon sheet has to be an image in the scripts' root, because the script names it by a
    // relative path.
    WriteFile(root.Path() + "icons.png", ReadFile(SourceDir() + "/tests/pictures/control-panel.png"));
    root.WriteScript("SC_map.py", R"(
        |import XPLMMap as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        M.XPLMRegisterMapCreationHook(self, self.created, 7)
        |        return 'Map', 'test.map', ''
        |    def created(self, mapId, refCon):
        |        self.layer = M.XPLMCreateMapLayer(self, mapId, M.xplm_MapLayer_Markings, self.deleted, self.prep,
        |                                          self.draw, self.icon, self.label, 1, 'Marks', 3)
        |        print('created', mapId, refCon, M.XPLMMapExists(mapId), self.layer != 0)
        |    def prep(self, layer, bounds, projection, refCon):
        |        print('prep', layer == self.layer, bounds, refCon)
        |    def draw(self, layer, bounds, zoom, units, style, projection, refCon):
        |        print('draw', zoom, units, style, refCon)
        |    def icon(self, layer, bounds, zoom, units, style, projection, refCon):
        |        self.projection = projection
        |        x, y, lat, lon = [], [], [], []
        |        M.XPLMMapProject(projection, 47.46, -122.30, x, y)
        |        M.XPLMMapUnproject(projection, x[0], y[0], lat, lon)
        |        print('icon', round(lat[0], 4), round(lon[0], 4), round(M.XPLMMapScaleMeter(projection, x[0], y[0]), 4),
        |              M.XPLMMapGetNorthHeading(projection, x[0], y[0]))
        |        M.XPLMDrawMapIconFromSheet(layer, 'icons.png', 1, 0, 2, 2, x[0], y[0], M.xplm_MapOrientation_Map, 0, 32)
        |    def label(self, layer, bounds, zoom, units, style, projection, refCon):
        |        M.XPLMDrawMapLabel(layer, 'Home', 10, 20, M.xplm_MapOrientation_UI, 0)
        |    def deleted(self, layer, refCon):
        |        print('deleted', layer == self.layer, refCon)
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        M.XPLMDrawMapLabel(self.layer, 'outside', 0, 0, 0, 0)
        |        x, y = [], []
        |        print('projected outside', M.XPLMMapProject(self.projection, 47.46, -122.30, x, y), x, y)
        |        gone = self.layer
        |        print('destroy', M.XPLMDestroyMapLayer(self, gone), M.XPLMDestroyMapLayer(self, gone),
        |              M.XPLMDestroyMapLayer(self, 12345))
        |        try:
        |            M.XPLMDrawMapLabel(gone, 'x', 0, 0, 0, 0)
        |        except ValueError as error:
        |            print(error)
        |        self.layer = M.XPLMCreateMapLayer(self, M.XPLM_MAP_USER_INTERFACE, M.xplm_MapLayer_Fill, None, None,
        |                                          None, None, None, 0, 'Plain', 0)
)");
    PanelDesk desk(root);
    simhost::OpenUserMap();
    simhost::StepFrame();
    // Preparation comes before drawing, and the bounds read left, top, right, bottom. The icon
    // line is a round trip: 47.46, -122.30 is projected to map coordinates and back, and has to
    // agree to four decimals.
    EXPECT_EQ(root.Output(),
              "created XPLM_MAP_USER_INTERFACE 7 1 True\n"
              "prep True (-512.0, 384.0, 512.0, -384.0) 3\n"
              "draw 1.0 1.0 0 3\n"
              "icon 47.46 -122.3 0.01 0.0\n");
    const std::vector<simhost::MapCall> calls = simhost::MapCalls();
    const std::vector<simhost::MapCall> expected = {{"", "created XPLM_MAP_USER_INTERFACE"}, {"Marks", "prepare"},
                                                    {"Marks", "draw"}, {"Marks", "icon"}, {"Marks", "label"}};
    // The host's own record of the calls confirms the order, including the label callback, which
    // leaves no trace in the script's output.
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(simhost::MapIconsDrawn().size(), 1u);
    EXPECT_EQ(simhost::MapIconsDrawn()[0].sheet, "icons.png");
    // The script asked for column 1 and row 0 of a sheet divided two by two, so an s of 1 shows
    // that the cell's coordinates were not swapped.
    EXPECT_EQ(simhost::MapIconsDrawn()[0].s, 1);
    ASSERT_EQ(simhost::MapLabelsDrawn().size(), 1u);
    EXPECT_EQ(simhost::MapLabelsDrawn()[0].text, "Home");

    // The map closing deletes the layer: its callable hears it once, and its rows go.
    const std::string shown = root.Output();
    simhost::CloseUserMap();
    simhost::StepFrame();
    EXPECT_EQ(root.Output().substr(shown.size()), "deleted True 3\n");
    // A map made again calls the hook again; the stop destroys the new layer without calling the script.
    simhost::OpenUserMap();
    simhost::StepFrame();
    // One layer, not two: the first went when the map closed, and the hook made a new one for the
    // reopened map.
    EXPECT_EQ(simhost::MapLayerCount(), 1);
    // The script's own destroy: its callable hears it, a second destroy and a stranger's handle answer 0.
    const std::string shownAgain = root.Output();
    // The script's handler does not look at the message number, so this cue runs the whole
    // sequence: drawing and projecting outside a callback, three destroys, a label on the
    // destroyed layer, and a new layer without callables.
    SendFromHost(desk.Plugin(), kFirstCue);
    // The deletion callback runs inside XPLMDestroyMapLayer, so 'deleted' appears before the
    // 'destroy' line, whose arguments are worked out before it is printed. The script clears
    // self.layer only afterwards, which lets the callback still compare equal. Drawing on the
    // handle afterwards raises in the plugin and is not passed on to the host.
    EXPECT_EQ(root.Output().substr(shownAgain.size()), "projected outside 1 [0.0] [0.0]\ndeleted True 3\ndestroy 1 0 0\n"
              "XPLMDrawMapLabel() argument 1: not a map layer of a script\n");
    // Outside their callbacks, drawing and projecting are the host's to refuse (projections answer 0).
    for (const char* refusal : {"Plugin error: XPLMDrawMapLabel: only inside the layer's own label callback",
                                "Plugin error: XPLMMapProject: no valid projection"})
        EXPECT_NE(root.HostLog().find(refusal), std::string::npos) << refusal << "\n" << root.HostLog();
    EXPECT_EQ(simhost::MapLayerCount(), 1);  // the plain layer made after it
    const std::string reopened = root.Output();
    // Stopping has to remove the remaining layer and also the creation hook. The map is closed and
    // opened again below because a hook left behind would only show when the next map is made.
    StopScripts(desk);
    EXPECT_EQ(simhost::MapLayerCount(), 0);
    EXPECT_EQ(root.Output().find("deleted", reopened.size()), std::string::npos) << root.Output();
    // Nor is its creation hook called for a map made after it stopped.
    simhost::CloseUserMap();
    simhost::OpenUserMap();
    simhost::StepFrame();
    EXPECT_EQ(root.Output().find("created", reopened.size()), std::string::npos) << root.Output();
    EXPECT_EQ(simhost::MapLayerCount(), 0);
}

// The tone is 8000 samples of 16 bits at 8000 per second: one second long and 16000 bytes in size.
// The refusals at the start need no sound output, since they fail on their arguments. The buffer
// played later is a temporary bytearray that the script lets go right after the call, so the sound
// can't depend on the script keeping it.
TEST(WorldScenario, AOneSecondSoundEndsOneSimulatedSecondLaterIsInTheWavAndALoopLeftPlayingStopsAtTheStop) {
    TempRoot root;
    const std::string wav = root.Path() + "heard.wav";
    root.WriteScript("SC_sound.py", std::string(kTryCalls) + R"(
        |import math, struct
        |import XPLMSound as A
        |import XPLMProcessing as P
        |TONE = b''.join(struct.pack('<h', int(12000 * math.sin(2 * math.pi * 440 * i / 8000))) for i in range(8000))
        |class Scriptorion:
        |    def XPluginStart(self):
        |        attempt('too long', lambda: A.XPLMPlayPCMOnBus(self, TONE, len(TONE) + 2, A.FMOD_SOUND_FORMAT_PCM16,
        |                                                       8000, 1, 0, A.xplm_AudioUI, None, 0))
        |        attempt('no buffer', lambda: A.XPLMPlayPCMOnBus(self, 'text', 4, A.FMOD_SOUND_FORMAT_PCM16,
        |                                                        8000, 1, 0, A.xplm_AudioUI, None, 0))
        |        attempt('no channel', lambda: A.XPLMSetAudioVolume(12345, 0.5))
        |        return 'Sound', 'test.sound', ''
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            self.started = P.XPLMGetElapsedTime()
        |            self.tone = A.XPLMPlayPCMOnBus(self, bytearray(TONE), len(TONE), A.FMOD_SOUND_FORMAT_PCM16,
        |                                           8000, 1, 0, A.xplm_AudioUI, self.done, 9)
        |            print('playing', self.tone != 0, A.XPLMSetAudioVolume(self.tone, 0.5))
        |        if message == 2:
        |            self.loop = A.XPLMPlayPCMOnBus(self, TONE, len(TONE), A.FMOD_SOUND_FORMAT_PCM16,
        |                                           8000, 1, 1, A.xplm_AudioUI, self.looped, 0)
        |            A.XPLMSetAudioVolume(self.loop, 0.25)
        |    def done(self, status, refCon):
        |        print('done', status, refCon, round(P.XPLMGetElapsedTime() - self.started, 1))
        |    def looped(self, status, refCon):
        |        print('loop ended')
)");
    PanelDesk desk(root);
    // The recording is set up before the first sound is started, so the file holds both sounds
    // from their beginning.
    ASSERT_TRUE(simhost::SetAudioOutput(wav));
    // A length of 16002 is refused because it would read two bytes past the buffer. An unknown
    // channel does not raise: the call answers with a status number, just as it answers 0 when it
    // succeeds.
    EXPECT_EQ(root.Output(),
              "too long ValueError XPLMPlayPCMOnBus() argument 3: bufferSize 16002 is not within the buffer's 16000 bytes\n"
              "no buffer TypeError XPLMPlayPCMOnBus() argument 2 must be a bytes-like object, not str\n"
              "no channel answered 30\n");
    // Ten frames per second makes a frame 0.1 simulated seconds, so the times below can be counted
    // in frames and do not depend on how fast the test runs.
    simhost::SetFramesPerSecond(10);
    const std::string before = root.Output();
    SendFromHost(desk.Plugin(), kFirstCue);
    // Nine frames are 0.9 seconds, less than the length of the tone, so the callback must not have
    // been called yet.
    simhost::StepFrames(9);
    EXPECT_EQ(root.Output().substr(before.size()), "playing True 0\n");
    // It starts at the next frame's sound stage (0.1 s on) and ends a second after that.
    simhost::StepFrames(3);
    // The callback gets status 0 and the script's own 9. The 1.1 seconds are 0.1 of waiting for
    // the first sound stage plus 1.0 of tone, which falls within the twelve frames stepped so far.
    EXPECT_EQ(root.Output().substr(before.size()), "playing True 0\ndone 0 9 1.1\n");
    EXPECT_TRUE(simhost::Sounds().empty());

    SendFromHost(desk.Plugin(), kSecondCue);
    simhost::StepFrames(2);
    // The tone has ended, so the single sound left is the loop, which would go on without end if
    // nobody stopped it.
    ASSERT_EQ(simhost::Sounds().size(), 1u);
    const std::string looping = root.Output();
    StopScripts(desk);
    simhost::StepFrames(2);
    EXPECT_TRUE(simhost::Sounds().empty());
    // The loop ends because its script was stopped, and a stopped script must not be called any
    // more, so its completion callable stays silent.
    EXPECT_EQ(root.Output().find("loop ended", looping.size()), std::string::npos);

    // What was heard: the tone at half volume, then the loop at a quarter until the stop (48 kHz, two channels, 16 bits).
    simhost::FinishAudioOutput();
    const std::string bytes = ReadFile(wav);
    // 44 is the size of the WAV header, and a frame takes 4 bytes, two channels of two bytes. The
    // file must therefore hold more than one second, 192000 bytes of samples, which makes room for
    // the tone plus some of the loop.
    ASSERT_GT(bytes.size(), 44u + 4u * 48000u);
    int loudest = 0;
    // Samples are stored low byte first. The bytes are made unsigned before they are joined, since
    // a negative char would otherwise spread its sign over the high byte; the cast to int16_t then
    // brings back the sample's own sign.
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<int16_t>(
                                        static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8)))));
    // The tone's peak of 12000 at volume 0.5 gives 6000, and the loop at 0.25 reaches just 3000,
    // so the tone sets the maximum. A volume that was not applied would give 12000, far outside
    // the tolerance, which is there because the 8000 Hz tone is recorded at 48 kHz.
    EXPECT_NEAR(loudest, 6000, 200);
}

// The script reads the weather, sets a visibility of 1.5 within a begin and end pair, reads it
// back, then erases it in a second pair and expects the usual value, which it saved before
// changing the structure. The refused structures are tried one fault at a time: the short
// wind_layers list is deleted before pressure_sl is spoiled, so that the next message names
// pressure_sl.
TEST(WorldScenario, WeatherIsReadAtAPlaceAndAnAirportSetAndErasedInABatchAndBadStructuresAreRefused) {
    TempRoot root;
    root.WriteScript("SC_weather.py", std::string(kTryCalls) + R"(
        |import XPLMWeather as W
        |def read():
        |    out = []
        |    found = W.XPLMGetWeatherAtLocation(47.449, -122.309, 1000, out)
        |    return found, out[0]
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Weather', 'test.weather', ''
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message != 1:
        |            return
        |        found, info = read()
        |        print('read', found, info.structSize, len(info.wind_layers), len(info.cloud_layers), len(info.temp_layers),
        |              info.wind_layers[5].speed, info.visibility > 0)
        |        print('metar', W.XPLMGetMETARForAirport('KSEA').split()[0], repr(W.XPLMGetMETARForAirport('ZZZZ')))
        |        usual = info.visibility
        |        W.XPLMBeginWeatherUpdate()
        |        info.visibility = 1.5
        |        W.XPLMSetWeatherAtLocation(47.449, -122.309, 131, info)
        |        W.XPLMEndWeatherUpdate(1, 1)
        |        print('set', round(read()[1].visibility, 2))
        |        W.XPLMBeginWeatherUpdate()
        |        W.XPLMEraseWeatherAtLocation(47.449, -122.309)
        |        W.XPLMEndWeatherUpdate(1, 1)
        |        print('erased', read()[1].visibility == usual)
        |        fresh = W.XPLMWeatherInfo_t()
        |        fresh.structSize = 10000
        |        attempt('size', lambda: W.XPLMSetWeatherAtAirport('KSEA', fresh))
        |        fresh.structSize = 548
        |        fresh.wind_layers = fresh.wind_layers[:2]
        |        attempt('layers', lambda: W.XPLMSetWeatherAtAirport('KSEA', fresh))
        |        del fresh.wind_layers
        |        fresh.pressure_sl = 'high'
        |        attempt('field', lambda: W.XPLMSetWeatherAtAirport('KSEA', fresh))
        |        attempt('outside', lambda: W.XPLMSetWeatherAtAirport('KSEA', info))
)");
    HostSession session(root, PluginLibrary());
    SendFromHost(session.Id(), kFirstCue);
    // The lengths 13, 3 and 13 are the fixed layer counts of the structure, and a list of another
    // length is refused with the field's name. An airport without a report gives an empty string
    // and no exception. The last call has a valid structure and so answers 1, although it is made
    // outside a begin and end pair; the host's refusal is visible only in its log.
    EXPECT_EQ(root.Output(),
              "read 1 548 13 3 13 -1.0 True\n"
              "metar KSEA ''\n"
              "set 1.5\n"
              "erased True\n"
              "size ValueError XPLMSetWeatherAtAirport() argument 2: structSize 10000 is not a weather structure's size "
              "(548 or less)\n"
              "layers ValueError XPLMSetWeatherAtAirport() argument 2: field wind_layers: must have 13 items, not 2\n"
              "field TypeError XPLMSetWeatherAtAirport() argument 2: field pressure_sl: must be real number, not str\n"
              "outside answered 1\n");
    // The call outside the brackets is the host's to refuse, as it documents.
    EXPECT_NE(root.HostLog().find("Plugin error: XPLMSetWeatherAtAirport: outside XPLMBeginWeatherUpdate and "
                                  "XPLMEndWeatherUpdate; ignored"),
              std::string::npos)
        << root.HostLog();
}

// The script places the aircraft heading east at speed 60, then tries a flight description that is
// not JSON, which comes back as xplm_Init_Invalid and not as an exception. The positions read
// later show that the refused flight left the placed aircraft where it was.
TEST(WorldScenario, TheAircraftPlacedFliesOnAndABadFlightIsRefused) {
    TempRoot root;
    root.WriteScript("SC_placing.py", R"(
        |import XPLMPlanes as A
        |import XPLMDataAccess as D
        |LAT, LON = D.XPLMFindDataRef('sim/flightmodel/position/latitude'), D.XPLMFindDataRef('sim/flightmodel/position/longitude')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Placing', 'test.placing', ''
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print('placed', A.XPLMPlaceUserAtLocation(47.5, -122.3, 900, 90, 60))
        |            print('flight', A.XPLMInitFlight('not json') == A.xplm_Init_Invalid)
        |        if message == 2:
        |            self.at = D.XPLMGetDatad(LAT), D.XPLMGetDatad(LON)
        |            print('at', round(self.at[0], 3), round(self.at[1], 3))
        |        if message == 3:
        |            print('east', D.XPLMGetDatad(LON) > self.at[1], round(D.XPLMGetDatad(LAT), 3))
)");
    HostSession session(root, PluginLibrary());
    // A fixed rate makes the distance flown depend on the number of frames stepped and not on the
    // machine.
    simhost::SetFramesPerSecond(10);
    SendFromHost(session.Id(), kFirstCue);
    // Two frames are 0.2 seconds, about 12 metres at this speed. That is too little to change the
    // position at three decimals, so the script can compare it with the place it asked for.
    simhost::StepFrames(2);
    SendFromHost(session.Id(), kSecondCue);
    // Two more seconds take the aircraft roughly 120 metres east. Longitude is compared as greater
    // than before, since the change is only about 0.0016 degrees, while latitude has to stay at
    // 47.5 on a heading of 90.
    simhost::StepFrames(20);
    SendFromHost(session.Id(), kThirdCue);
    EXPECT_EQ(root.Output(), "placed 1\nflight True\nat 47.5 -122.3\neast True 47.5\n");
}
