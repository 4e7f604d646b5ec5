// Our own declarations of the host SDK's basic types, written from its published 64-bit C interface.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define XPLM_EXTERN_C extern "C"
#define XPLM_BEGIN_DECLS extern "C" {
#define XPLM_END_DECLS }
#else
#define XPLM_EXTERN_C
#define XPLM_BEGIN_DECLS
#define XPLM_END_DECLS
#endif

// The five plugin entry points are the only symbols a plugin exports.
#define PLUGIN_API XPLM_EXTERN_C __attribute__((visibility("default")))
// SDK functions are plain C functions supplied by the host when it loads the plugin.
#define XPLM_API

XPLM_BEGIN_DECLS

typedef int XPLMPluginID;
#define XPLM_NO_PLUGIN_ID (-1)
#define XPLM_PLUGIN_XPLANE (0)
#define kXPLM_Version (210)

typedef int XPLMKeyFlags;
enum {
    xplm_ShiftFlag = 1,
    xplm_OptionAltFlag = 2,
    xplm_ControlFlag = 4,
    xplm_DownFlag = 8,
    xplm_UpFlag = 16
};

typedef int XPLMMouseStatus;
enum { xplm_MouseDown = 1, xplm_MouseDrag = 2, xplm_MouseUp = 3 };

// Entry points the host resolves in a plugin library.
typedef int (*XPluginStart_f)(char* outName, char* outSignature, char* outDescription);
typedef void (*XPluginStop_f)(void);
typedef int (*XPluginEnable_f)(void);
typedef void (*XPluginDisable_f)(void);
typedef void (*XPluginReceiveMessage_f)(XPLMPluginID from, int message, void* param);

XPLM_END_DECLS
