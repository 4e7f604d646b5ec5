// Terrain probes and magnetic variation, the listing of data items and the plugin features, as
// scripts see them in the substitute host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "HostSession.h"
#include "SimHostFeatures.h"
#include "SimHostScenery.h"
#include "XPLMScenery.h"
#include "TestSupport.h"

using namespace scriptorion_test;

TEST(SceneryScenario, ProbesHitAHillAndTheSeaAndMissOutsideTheLoadedArea) {
    TempRoot root;
    // info starts with a stale entry, so a length of 10 shows that the list is replaced and not
    // appended to. Indices 0 to 2 are the location, 4 is the normal's y and 9 is the wet flag. The
    // tuple is refused for its type even though the probe is already destroyed by then.
    root.WriteScript("SC_probe.py", R"(
        |import XPLMScenery as S
        |class Scriptorion:
        |    def XPluginStart(self):
        |        probe = S.XPLMCreateProbe(S.xplm_ProbeY)
        |        info = ['old']
        |        for x, z in ((0.0, 0.0), (9000.0, -7000.0), (60000.0, 60000.0), (200000.0, 0.0)):
        |            result = S.XPLMProbeTerrainXYZ(probe, x, 5000.0, z, info)
        |            print(result, len(info), ' '.join('%.1f' % v for v in info[:3] + info[4:5]), info[9])
        |        print('no list', S.XPLMProbeTerrainXYZ(probe, 0.0, 0.0, 0.0, None))
        |        print('destroyed', S.XPLMDestroyProbe(probe), S.XPLMProbeTerrainXYZ(probe, 0.0, 0.0, 0.0, None))
        |        print('other type', S.XPLMCreateProbe(1))
        |        try:
        |            S.XPLMProbeTerrainXYZ(probe, 0.0, 0.0, 0.0, ())
        |        except TypeError as e:
        |            print('TypeError', e)
        |        print('variation %.3f' % S.XPLMGetMagneticVariation(47.4502, -122.3088))
        |        print('headings %.3f %.3f' % (S.XPLMDegTrueToDegMagnetic(5.0), S.XPLMDegMagneticToDegTrue(355.0)))
        |        return 'Probe', 'test.probe', ''
    )");
    HostSession session(root, PluginLibrary());
    // The expected variation comes from the host itself, so the test checks the way from script to
    // host and not the model behind the number.
    const double variation = simhost::MagneticVariationAt(47.4502, -122.3088);
    char expected[512];
    // Location x, y, z and the normal's y: level hilltops, the sea at sea level and wet, a miss all 0.
    std::snprintf(expected, sizeof expected,
                  "%d 10 0.0 %.1f 0.0 1.0 0\n%d 10 9000.0 %.1f -7000.0 1.0 0\n"
                  "%d 10 60000.0 0.0 60000.0 1.0 1\n%d 10 0.0 0.0 0.0 0.0 0\n"
                  "no list %d\ndestroyed 1 %d\nother type 0\nTypeError %s\nvariation %.3f\nheadings %.3f %.3f\n",
                  xplm_ProbeHitTerrain, simhost::TerrainHeight(0, 0), xplm_ProbeHitTerrain,
                  simhost::TerrainHeight(9000, -7000), xplm_ProbeHitTerrain, xplm_ProbeMissed, xplm_ProbeHitTerrain,
                  xplm_ProbeError, "XPLMProbeTerrainXYZ() argument 5: out value must be a list or None, not tuple", variation,
                  std::fmod(5.0 - variation + 360.0, 360.0), std::fmod(355.0 + variation, 360.0));
    EXPECT_EQ(root.Output(), expected);
    // The text above accepts whatever height the host reports; this makes sure there is a hill at
    // the origin.
    EXPECT_NEAR(simhost::TerrainHeight(0, 0), 420.0, 2.0);
}

TEST(SceneryScenario, EveryDataItemIsListedWithItsInfoIncludingOneAScriptPublished) {
    TempRoot root;
    // XPLMGetDataRefsByIndex() appends, so 'kept' stays in front and the length is count + 1,
    // although ten more items than exist are requested. infos has count entries only if no two
    // items share a name. The item just published is expected last in the listing.
    root.WriteScript("SC_list.py", R"(
        |import XPLMDataAccess as D
        |import XPLMPlugin as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.read = self.value
        |        D.XPLMRegisterDataAccessor(self, 'test/listed', D.xplmType_Int, 1, self.read, None, None, None, None, None,
        |                                   None, None, None, None, None, None, 0, 0)
        |        count = D.XPLMCountDataRefs()
        |        refs = ['kept']
        |        print(D.XPLMGetDataRefsByIndex(0, count + 10, refs), len(refs) == count + 1, refs[0])
        |        infos = {D.XPLMGetDataRefInfo(r)[0]: D.XPLMGetDataRefInfo(r) for r in refs[1:]}
        |        print(infos['test/listed'][1:] == (D.xplmType_Int, 1, P.XPLMGetMyID()), infos['sim/time/paused'])
        |        print(D.XPLMFindDataRef('test/listed') == refs[-1], len(infos) == count)
        |        tail = []
        |        print(D.XPLMGetDataRefsByIndex(count - 1, 5, tail), tail == refs[-1:], D.XPLMGetDataRefsByIndex(count, 5, tail),
        |              D.XPLMGetDataRefsByIndex(-3, 5, tail), len(tail))
        |        print(D.XPLMGetDataRefInfo(12345))
        |        try:
        |            D.XPLMGetDataRefsByIndex(0, 1, None)
        |        except TypeError as e:
        |            print('TypeError', e)
        |        return 'List', 'test.list', ''
        |    def value(self, refCon):
        |        return 3
    )");
    HostSession session(root, PluginLibrary());
    // In the fourth printed line, offset count - 1 yields one item though five are asked for.
    // Offsets count and -3 add nothing but still return 1, even though five items from -3 would
    // reach indices 0 and 1. An unknown reference gives an empty name and owner -1.
    EXPECT_EQ(root.Output(),
              "1 True kept\nTrue ('sim/time/paused', 1, 0, 0)\nTrue True\n1 True 1 1 1\n('', 0, 0, -1)\n"
              "TypeError XPLMGetDataRefsByIndex() argument 3 must be list, not NoneType\n");
}

TEST(SceneryScenario, FeaturesAreListedAndEnabledForTheCallingPluginAndTheNewerMessageNumbersAreThere) {
    TempRoot root;
    // print evaluates its arguments from left to right, so names[1] is read after the enumeration
    // has filled the list. fails notes the name before it raises, so three entries in seen show
    // that each feature was still offered. The slice [5:9] skips 'XPLM_': XPLM_USE_NATIVE_PATHS
    // gives 'USE_'.
    root.WriteScript("SC_features.py", R"(
        |import XPLMPlugin as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        names = []
        |        print(P.XPLMEnumerateFeatures(lambda name, ref: names.append((name, ref)), 'r'), names[1])
        |        print(P.XPLMHasFeature('XPLM_USE_NATIVE_PATHS'), P.XPLMHasFeature('NO_SUCH_FEATURE'),
        |              P.XPLMIsFeatureEnabled('XPLM_USE_NATIVE_PATHS'))
        |        print(P.XPLMEnableFeature('XPLM_USE_NATIVE_PATHS', 1), P.XPLMIsFeatureEnabled('XPLM_USE_NATIVE_PATHS'),
        |              P.XPLMIsFeatureEnabled('NO_SUCH_FEATURE'), len(names))
        |        print(P.XPLM_MSG_PLANE_UNLOADED, P.XPLM_MSG_WILL_WRITE_PREFS, P.XPLM_MSG_ENTERED_VR, P.XPLM_MSG_DATAREFS_ADDED)
        |        self.seen = []
        |        P.XPLMEnumerateFeatures(self.fails, 0)
        |        print('after failures', self.seen)
        |        return 'Features', 'test.features', ''
        |    def fails(self, name, ref):
        |        self.seen.append(name[5:9])
        |        raise ValueError('enumerator ' + name)
    )");
    HostSession session(root, PluginLibrary());
    // The features of the default simulator version, 12 (SimHostVersion.h).
    EXPECT_EQ(root.Output(), "1 ('XPLM_USE_NATIVE_WIDGET_WINDOWS', 'r')\n1 0 0\n1 1 0 3\n106 107 109 114\n"
                             "after failures ['USE_', 'USE_', 'WANT']\n");
    // Asks the host under the plugin's id, since the script's XPLMEnableFeature() has to count as
    // a call by the plugin.
    EXPECT_TRUE(simhost::FeatureEnabled(session.Id(), "XPLM_USE_NATIVE_PATHS"));
    // Enabling one feature must not switch on another.
    EXPECT_FALSE(simhost::FeatureEnabled(session.Id(), "XPLM_WANTS_REFLECTIONS"));
    // A failing call is printed, and the enumeration goes on.
    EXPECT_NE(root.Log().find("ValueError: enumerator XPLM_USE_NATIVE_PATHS\n"), std::string::npos) << root.Log();
    // The script just gets 0 for an unknown feature; the complaint goes to the host's log.
    EXPECT_NE(root.HostLog().find("XPLMIsFeatureEnabled: no feature NO_SUCH_FEATURE"), std::string::npos);
}
