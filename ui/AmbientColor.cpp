/*
 * Supplies widget colours by index, either into the caller's array or as OpenGL's current colour.
 * SetupAmbientColor looks up the host's colour items on the first request and keeps them in one
 * shared ColorItems. An item that was not found sends the request through LightLevel and
 * SC_BackupAmbientColor instead.
 */
#include "AmbientColor.h"

#include <GL/gl.h>

#include "XPLMDataAccess.h"

float gAlphaLevel = 1.0f;

namespace {

constexpr int kColorCount = 12;

// Same order as kBackupColors: one index picks the name here and the fallback there.
const char* const kXPlaneColorNames[kColorCount] = {
    "sim/graphics/colors/menu_dark_rgb",       "sim/graphics/colors/menu_bkgnd_rgb",
    "sim/graphics/colors/menu_hilite_rgb",     "sim/graphics/colors/menu_lite_rgb",
    "sim/graphics/colors/menu_text_rgb",       "sim/graphics/colors/menu_text_disabled_rgb",
    "sim/graphics/colors/subtitle_text_rgb",   "sim/graphics/colors/tab_front_rgb",
    "sim/graphics/colors/tab_back_rgb",        "sim/graphics/colors/caption_text_rgb",
    "sim/graphics/colors/list_text_rgb",       "sim/graphics/colors/glass_text_rgb",
};

// The last six are black, which no light level can brighten.
const float kBackupColors[kColorCount][3] = {
    {33.0f / 256, 41.0f / 256, 44.0f / 256},  {53.0f / 256, 64.0f / 256, 68.0f / 256},
    {65.0f / 256, 83.0f / 256, 89.0f / 256},  {65.0f / 256, 83.0f / 256, 89.0f / 256},
    {0.8f, 0.8f, 0.8f},                       {0.4f, 0.4f, 0.4f},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};

const char* const kLightLevelNames[3] = {
    "sim/graphics/misc/cockpit_light_level_r",
    "sim/graphics/misc/cockpit_light_level_g",
    "sim/graphics/misc/cockpit_light_level_b",
};

// The looked flags are kept apart from the handles because null is a lasting answer too: a missing
// item is not searched for again.
struct ColorItems {
    bool colorsLooked = false;
    XPLMDataRef colors[kColorCount] = {};
    bool lightLooked[3] = {};
    XPLMDataRef lights[3] = {};
};

ColorItems& Items() {
    static ColorItems items;
    return items;
}

float LightLevel(int component) {
    ColorItems& items = Items();
    if (!items.lightLooked[component]) {
        items.lights[component] = XPLMFindDataRef(kLightLevelNames[component]);
        items.lightLooked[component] = true;
    }
    // A missing light item counts as 0, which turns that component of a backup colour black.
    return items.lights[component] ? XPLMGetDataf(items.lights[component]) : 0.0f;
}

}  // namespace

void SetupAmbientColor(int index, float* out) {
    if (index < 0 || index >= kColorCount) return;
    ColorItems& items = Items();
    if (!items.colorsLooked) {
        for (int i = 0; i < kColorCount; ++i) items.colors[i] = XPLMFindDataRef(kXPlaneColorNames[i]);
        items.colorsLooked = true;
    }
    float local[4] = {0, 0, 0, 1};
    float* target = out ? out : local;
    if (items.colors[index]) {
        XPLMGetDatavf(items.colors[index], target, 0, 3);
    } else {
        const float light[3] = {LightLevel(0), LightLevel(1), LightLevel(2)};
        SC_BackupAmbientColor(index, light, target);
    }
    if (!out) {
        // Alpha goes only into local, since the caller's array may have just three floats.
        local[3] = gAlphaLevel;
        glColor4fv(local);
    }
}

void SC_BackupAmbientColor(int index, const float lightLevels[3], float out[3]) {
    if (index < 0 || index >= kColorCount) return;
    // For index 4 at light level 0.5, each component is 0.8 * 0.5 = 0.4.
    for (int c = 0; c < 3; ++c) out[c] = kBackupColors[index][c] * lightLevels[c];
}

void SetAlphaLevels(float alpha) { gAlphaLevel = alpha; }

void SC_ResetAmbientColors() {
    Items() = ColorItems();
    gAlphaLevel = 1.0f;
}
