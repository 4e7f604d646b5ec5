// Our own declarations of the host SDK's graphics functions: drawing state, textures, coordinate
// conversion, and drawing text and numbers.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

typedef int XPLMTextureID;
enum { xplm_Tex_GeneralInterface = 0, xplm_Tex_AircraftPaint = 1, xplm_Tex_AircraftLiteMap = 2 };

typedef int XPLMFontID;
enum {
    xplmFont_Basic = 0, xplmFont_Menus, xplmFont_Metal, xplmFont_Led, xplmFont_LedWide, xplmFont_PanelHUD,
    xplmFont_PanelEFIS, xplmFont_PanelGPS, xplmFont_RadiosGA, xplmFont_RadiosBC, xplmFont_RadiosHM,
    xplmFont_RadiosGANarrow, xplmFont_RadiosBCNarrow, xplmFont_RadiosHMNarrow, xplmFont_Timer,
    xplmFont_FullRound, xplmFont_SmallRound, xplmFont_Menus_Localized
};

XPLM_API void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting,
                                   int inEnableAlphaTesting, int inEnableAlphaBlending, int inEnableDepthTesting,
                                   int inEnableDepthWriting);
XPLM_API void XPLMBindTexture2d(int inTextureNum, int inTextureUnit);
XPLM_API void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount);
XPLM_API int XPLMGetTexture(XPLMTextureID inTexture);
// World: latitude and longitude in degrees, altitude in metres above sea level. Local: metres.
XPLM_API void XPLMWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX,
                               double* outY, double* outZ);
XPLM_API void XPLMLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                               double* outAltitude);
XPLM_API void XPLMDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom);
// inColorRGB: three floats. inWordWrapWidth: null for no wrapping.
XPLM_API void XPLMDrawString(float* inColorRGB, int inXOffset, int inYOffset, const char* inChar,
                             int* inWordWrapWidth, XPLMFontID inFontID);
XPLM_API void XPLMDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits,
                             int inDecimals, int inShowSign, XPLMFontID inFontID);
// Each out-value may be null.
XPLM_API void XPLMGetFontDimensions(XPLMFontID inFontID, int* outCharWidth, int* outCharHeight,
                                    int* outDigitsOnly);

XPLM_END_DECLS
