/*
 * Shares a fixed table of data items with the host and withdraws them again. Both loops must pass
 * the same name, type, callback and position, because these are what the host matches when a share
 * is withdrawn.
 */
#include "SharedItems.h"

#include <cstdint>

// The loops below count to 14 themselves, so a change in the number of rows must reach them and
// the header as well.
const SC_SharedItem kSkyrigItems[14] = {
    {"mirrowby/skyrig/cameraindex", xplmType_Int},
    {"mirrowby/skyrig/cameratypeindex", xplmType_Int},
    {"mirrowby/skyrig/camerapluginready", xplmType_Int},
    {"mirrowby/skyrig/acquirecamera", xplmType_Int},
    {"mirrowby/skyrig/releasecamera", xplmType_Int},
    {"mirrowby/skyrig/setcamera", xplmType_Int},
    {"mirrowby/skyrig/xoffset", xplmType_Float},
    {"mirrowby/skyrig/yoffset", xplmType_Float},
    {"mirrowby/skyrig/zoffset", xplmType_Float},
    {"mirrowby/skyrig/headingoffset", xplmType_Float},
    {"mirrowby/skyrig/pitchoffset", xplmType_Float},
    {"mirrowby/skyrig/rolloffset", xplmType_Float},
    {"mirrowby/skyrig/zoomratio", xplmType_Float},
    {"mirrowby/skyrig/lookataircraft", xplmType_Int},
};

void SkyrigDataChangedCB2(void*) {}

namespace {
// The result is a number carried in a pointer, not an address to read from; position 0 becomes
// null.
void* RefconOf(int position) { return reinterpret_cast<void*>(static_cast<intptr_t>(position)); }
}  // namespace

void SC_ShareSkyrigItems() {
    for (int i = 0; i < 14; ++i)
        XPLMShareData(kSkyrigItems[i].name, kSkyrigItems[i].type, SkyrigDataChangedCB2, RefconOf(i));
}

void SC_UnshareSkyrigItems() {
    for (int i = 0; i < 14; ++i)
        XPLMUnshareData(kSkyrigItems[i].name, kSkyrigItems[i].type, SkyrigDataChangedCB2, RefconOf(i));
}
