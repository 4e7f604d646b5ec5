// The camera and the planes, which the host gives one plugin at a time, are held per script: asking
// twice holds once, a release by a script that holds nothing changes nothing, and the host gets them
// back only when no script holds them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HostSession.h"
#include "SimHostCamera.h"
#include "SimHostPlanes.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

struct Resource {
    const char* name;
    const char* take;     // Python: takes the resource with a callable made on the spot
    const char* release;  // Python: gives it back
    bool (*hostGaveIt)(XPLMPluginID plugin);
};

const Resource kResources[] = {
    {"camera", "C.XPLMControlCamera(self, C.xplm_ControlCameraForever, lambda *a: 1, NUMBER)",
     "C.XPLMDontControlCamera(self)",
     [](XPLMPluginID plugin) { return simhost::CameraController().plugin == plugin; }},
    {"planes", "P.XPLMAcquirePlanes(self, [''], lambda refCon: None, NUMBER)", "P.XPLMReleasePlanes(self)",
     [](XPLMPluginID plugin) { return simhost::PlanesController() == plugin; }},
};

// Script N takes the resource on message 10 + N and gives it back on message 20 + N.
std::string Script(const Resource& resource, int number) {
    char text[2048];
    std::snprintf(text, sizeof(text),
                  "import XPLMCamera as C, XPLMPlanes as P\n"
                  "NUMBER = %d\n"
                  "class Scriptorion:\n"
                  "    def XPluginStart(self):\n"
                  "        return 'holder %d', 'test.holder%d', 'holds a resource'\n"
                  "    def XPluginReceiveMessage(self, sender, message, param):\n"
                  "        if message == 10 + NUMBER:\n"
                  "            %s\n"
                  "        elif message == 20 + NUMBER:\n"
                  "            %s\n",
                  number, number, number, resource.take, resource.release);
    return text;
}

}  // namespace

TEST(HeldResourcesScenario, CameraAndPlanesAreHeldOncePerScriptAndGoBackWhenNoScriptHoldsThem) {
    for (const Resource& resource : kResources) {
        SCOPED_TRACE(resource.name);
        TempRoot root;
        root.WriteScript("SC_holder1.py", Script(resource, 1));
        root.WriteScript("SC_holder2.py", Script(resource, 2));
        HostSession session(root, PluginLibrary());
        const XPLMPluginID id = session.Id();
        auto send = [&](int message) { SendFromHost(id, message); };

        send(11);
        EXPECT_TRUE(resource.hostGaveIt(id));
        send(22);  // the second script holds nothing: its release changes nothing
        EXPECT_TRUE(resource.hostGaveIt(id));
        send(21);
        EXPECT_FALSE(resource.hostGaveIt(id));

        send(11);
        send(11);  // asking twice holds once: one release is enough
        send(21);
        EXPECT_FALSE(resource.hostGaveIt(id));
        send(21);  // and a second one does nothing
        EXPECT_FALSE(resource.hostGaveIt(id));

        send(11);
        send(12);
        send(21);  // the second script still holds it
        EXPECT_TRUE(resource.hostGaveIt(id));
        send(22);
        EXPECT_FALSE(resource.hostGaveIt(id));
        EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
    }
}
