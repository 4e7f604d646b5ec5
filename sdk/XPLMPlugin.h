// Our own declarations of the host SDK's plugin functions and inter-plugin messages.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#define XPLM_MSG_PLANE_CRASHED 101
#define XPLM_MSG_PLANE_LOADED 102
#define XPLM_MSG_AIRPORT_LOADED 103
#define XPLM_MSG_SCENERY_LOADED 104
#define XPLM_MSG_AIRPLANE_COUNT_CHANGED 105
#if defined(XPLM200)
#define XPLM_MSG_PLANE_UNLOADED 106
#endif
#if defined(XPLM210)
#define XPLM_MSG_WILL_WRITE_PREFS 107
#define XPLM_MSG_LIVERY_LOADED 108
#endif
#if defined(XPLM301)
#define XPLM_MSG_ENTERED_VR 109
#define XPLM_MSG_EXITING_VR 110
#endif
#if defined(XPLM303)
#define XPLM_MSG_RELEASE_PLANES 111
#endif
#if defined(XPLM400)
// The parameter of the two bank messages is the XPLMBankID itself, in the pointer's value; the unloading
// message comes before the bank goes.
#define XPLM_MSG_FMOD_BANK_LOADED 112
#define XPLM_MSG_FMOD_BANK_UNLOADING 113
// The parameter points to an int holding the new number of data items; at most once a frame, and only
// to plugins that enabled XPLM_WANTS_DATAREF_NOTIFICATIONS.
#define XPLM_MSG_DATAREFS_ADDED 114
#endif

// The plugin whose code is running (each plugin gets its own id).
XPLM_API XPLMPluginID XPLMGetMyID(void);
// Plugins are numbered 0 to count - 1 in the directory.
XPLM_API int XPLMCountPlugins(void);
XPLM_API XPLMPluginID XPLMGetNthPlugin(int inIndex);
// XPLM_NO_PLUGIN_ID when no plugin matches.
XPLM_API XPLMPluginID XPLMFindPluginByPath(const char* inPath);
XPLM_API XPLMPluginID XPLMFindPluginBySignature(const char* inSignature);
// Each buffer is null (not wanted) or at least 256 bytes.
XPLM_API void XPLMGetPluginInfo(XPLMPluginID inPlugin, char* outName, char* outFilePath, char* outSignature,
                                char* outDescription);
XPLM_API int XPLMIsPluginEnabled(XPLMPluginID inPluginID);
// 1 when the plugin is enabled afterwards.
XPLM_API int XPLMEnablePlugin(XPLMPluginID inPluginID);
XPLM_API void XPLMDisablePlugin(XPLMPluginID inPluginID);
// Carried out by the simulator once the current callback has returned.
XPLM_API void XPLMReloadPlugins(void);
// XPLM_NO_PLUGIN_ID as target sends the message to every plugin.
XPLM_API void XPLMSendMessageToPlugin(XPLMPluginID inPlugin, int inMessage, void* inParam);

// ---- features ------------------------------------------------------------------------------------
#if defined(XPLM200)
typedef void (*XPLMFeatureEnumerator_f)(const char* inFeature, void* inRef);

XPLM_API int XPLMHasFeature(const char* inFeature);
// For the calling plugin.
XPLM_API int XPLMIsFeatureEnabled(const char* inFeature);
XPLM_API void XPLMEnableFeature(const char* inFeature, int inEnable);
XPLM_API void XPLMEnumerateFeatures(XPLMFeatureEnumerator_f inEnumerator, void* inRef);
#endif

XPLM_END_DECLS
