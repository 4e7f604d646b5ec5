// XPLMGraphics: drawing state, textures, world and local coordinates, and the drawing of dark boxes,
// text and numbers, recorded in order (see GraphicsState.h). The state switches, texture bindings and
// texture numbers act on OpenGL, and boxes, text and numbers are drawn, once pictures are on (without the
// picture context every GL call does nothing).
#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Coordinates.h"
#include "Font.h"
#include "GlContext.h"
#include "GraphicsState.h"
#include "HostDrawing.h"
#include "HostSdk.h"
#include "ScreenText.h"
#include "XPLMGraphics.h"

namespace simhost {
namespace {

void Switch(GLenum capability, int on) {
    if (on != 0)
        glEnable(capability);
    else
        glDisable(capability);
}

std::array<float, 3> Colour(const float* rgb) {
    if (rgb == nullptr) return {};
    return {rgb[0], rgb[1], rgb[2]};
}

// What a number shows: its decimals after the point, padded to the digits before it, with a sign when
// asked for.
// Digits past a thousand change nothing the text can hold, and would overflow the width sum and make
// the formatting take minutes.
constexpr int kMaxShownDigits = 1000;

std::string NumberText(double value, int digits, int decimals, int showSign) {
    decimals = std::clamp(decimals, 0, kMaxShownDigits);
    digits = std::clamp(digits, 0, kMaxShownDigits);
    char text[128];
    std::snprintf(text, sizeof text, showSign ? "%+0*.*f" : "%0*.*f", digits + (decimals > 0 ? decimals + 1 : 0) +
                  (showSign || value < 0 ? 1 : 0), decimals, value);
    return text;
}

}  // namespace

}  // namespace simhost

HOST_SDK_API void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting,
                                       int inEnableAlphaTesting, int inEnableAlphaBlending, int inEnableDepthTesting,
                                       int inEnableDepthWriting) {
    HOST_ENTRY();
    simhost::HostGraphics().state = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                              inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
    simhost::Switch(GL_FOG, inEnableFog);
    // Texturing on for the first units asked for, off for the others; the active unit is left as it was.
    if (simhost::HasPictureContext()) {
        GLint active = GL_TEXTURE0, units = 1;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
        for (GLint unit = 0; unit < units; ++unit) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            simhost::Switch(GL_TEXTURE_2D, unit < inNumberTexUnits);
        }
        glActiveTexture(static_cast<GLenum>(active));
    }
    simhost::Switch(GL_LIGHTING, inEnableLighting);
    simhost::Switch(GL_ALPHA_TEST, inEnableAlphaTesting);
    simhost::Switch(GL_BLEND, inEnableAlphaBlending);
    simhost::Switch(GL_DEPTH_TEST, inEnableDepthTesting);
    glDepthMask(inEnableDepthWriting != 0 ? GL_TRUE : GL_FALSE);
}

HOST_SDK_API void XPLMBindTexture2d(int inTextureNum, int inTextureUnit) {
    HOST_ENTRY();
    simhost::HostGraphics().bound[inTextureUnit] = inTextureNum;
    if (!simhost::HasPictureContext()) return;
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    if (inTextureUnit < 0 || inTextureUnit >= units) return;  // no such unit: nothing to bind
    GLint active = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + inTextureUnit));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureNum));
    glActiveTexture(static_cast<GLenum>(active));
}

HOST_SDK_API void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount) {
    HOST_ENTRY();
    if (outTextureIDs == nullptr || inCount <= 0) return;
    if (simhost::HasPictureContext()) {
        // Names OpenGL itself hands out, so a plugin's own glGenTextures never meets them.
        std::vector<GLuint> names(static_cast<std::size_t>(inCount));
        glGenTextures(inCount, names.data());
        for (int i = 0; i < inCount; ++i) outTextureIDs[i] = static_cast<int>(names[i]);
        return;
    }
    // Numbers run up to INT_MAX and never wrap into numbers already handed out: once they are all
    // used, every further number is 0, which names no texture (as GL answers when it has none left).
    int& next = simhost::HostGraphics().nextTexture;
    for (int i = 0; i < inCount; ++i) {
        if (next == 0) {
            outTextureIDs[i] = 0;
        } else {
            outTextureIDs[i] = next;
            next = next == INT_MAX ? 0 : next + 1;
        }
    }
}

HOST_SDK_API int XPLMGetTexture(XPLMTextureID inTexture) {
    HOST_ENTRY();
    switch (inTexture) {
        case xplm_Tex_GeneralInterface: return simhost::kInterfaceTexture;
        case xplm_Tex_AircraftPaint: return simhost::kPaintTexture;
        case xplm_Tex_AircraftLiteMap: return simhost::kLiteMapTexture;
        default: return 0;
    }
}

HOST_SDK_API void XPLMWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX,
                                   double* outY, double* outZ) {
    HOST_ENTRY();
    simhost::WorldToLocal(inLatitude, inLongitude, inAltitude, outX, outY, outZ);
}

HOST_SDK_API void XPLMLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                                   double* outAltitude) {
    HOST_ENTRY();
    simhost::LocalToWorld(inX, inY, inZ, outLatitude, outLongitude, outAltitude);
}

HOST_SDK_API void XPLMDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::DrawRecord record;
    record.kind = simhost::DrawRecord::DarkBox;
    record.left = inLeft;
    record.top = inTop;
    record.right = inRight;
    record.bottom = inBottom;
    simhost::HostGraphics().drawn.push_back(record);
    simhost::PaintDarkBox(inLeft, inTop, inRight, inBottom);
}

HOST_SDK_API void XPLMDrawString(float* inColorRGB, int inXOffset, int inYOffset, const char* inChar,
                                 int* inWordWrapWidth, XPLMFontID inFontID) {
    HOST_ENTRY();
    simhost::DrawRecord record;
    record.kind = simhost::DrawRecord::String;
    record.colour = simhost::Colour(inColorRGB);
    record.x = inXOffset;
    record.y = inYOffset;
    record.text = inChar != nullptr ? inChar : "";
    record.wraps = inWordWrapWidth != nullptr;
    record.wrapWidth = inWordWrapWidth != nullptr ? *inWordWrapWidth : 0;
    record.font = inFontID;
    simhost::HostGraphics().drawn.push_back(record);
    simhost::NoteScreenText(inXOffset, inYOffset, record.text);
    simhost::DrawFontText(inXOffset, inYOffset, record.text, inColorRGB, inFontID, record.wraps ? record.wrapWidth : 0);
}

HOST_SDK_API void XPLMDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits,
                                 int inDecimals, int inShowSign, XPLMFontID inFontID) {
    HOST_ENTRY();
    simhost::DrawRecord record;
    record.kind = simhost::DrawRecord::Number;
    record.colour = simhost::Colour(inColorRGB);
    record.x = inXOffset;
    record.y = inYOffset;
    record.value = inValue;
    record.digits = inDigits;
    record.decimals = inDecimals;
    record.showSign = inShowSign;
    record.font = inFontID;
    record.text = simhost::NumberText(inValue, inDigits, inDecimals, inShowSign);
    simhost::HostGraphics().drawn.push_back(record);
    simhost::NoteScreenText(inXOffset, inYOffset, record.text);
    simhost::DrawFontText(inXOffset, inYOffset, record.text, inColorRGB, inFontID, 0);
}

// The width the host's font draws the first inNumChars bytes (up to the text's end) with: the font's
// character advance per character (a UTF-8 sequence is one) of the longest line.
HOST_SDK_API float XPLMMeasureString(XPLMFontID inFontID, const char* inChar, int inNumChars) {
    HOST_ENTRY();
    if (inChar == nullptr || inNumChars <= 0) return 0.0f;
    const std::string text(inChar, strnlen(inChar, static_cast<std::size_t>(inNumChars)));
    return static_cast<float>(simhost::FontTextColumns(text) * simhost::FontAdvance(inFontID));
}

HOST_SDK_API void XPLMGetFontDimensions(XPLMFontID inFontID, int* outCharWidth, int* outCharHeight,
                                        int* outDigitsOnly) {
    HOST_ENTRY();
    simhost::FontMetrics metrics = simhost::sim::FontDimensions(inFontID);
    if (outCharWidth != nullptr) *outCharWidth = metrics.width;
    if (outCharHeight != nullptr) *outCharHeight = metrics.height;
    if (outDigitsOnly != nullptr) *outDigitsOnly = metrics.digitsOnly;
}
