// Our own declarations of the host SDK's utility functions and their enumerations.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

#if defined(XPLM_DEPRECATED)
// Simulator commands sent as key strokes (commands by name replaced them).
typedef int XPLMCommandKeyID;
enum {
    xplm_key_pause = 0, xplm_key_revthrust, xplm_key_jettison, xplm_key_brakesreg,
    xplm_key_brakesmax, xplm_key_gear, xplm_key_timedn, xplm_key_timeup, xplm_key_fadec,
    xplm_key_otto_dis, xplm_key_otto_atr, xplm_key_otto_asi, xplm_key_otto_hdg,
    xplm_key_otto_gps, xplm_key_otto_lev, xplm_key_otto_hnav, xplm_key_otto_alt,
    xplm_key_otto_vvi, xplm_key_otto_vnav, xplm_key_otto_nav1, xplm_key_otto_nav2,
    xplm_key_targ_dn, xplm_key_targ_up, xplm_key_hdgdn, xplm_key_hdgup, xplm_key_barodn,
    xplm_key_baroup, xplm_key_obs1dn, xplm_key_obs1up, xplm_key_obs2dn, xplm_key_obs2up,
    xplm_key_com1_1, xplm_key_com1_2, xplm_key_com1_3, xplm_key_com1_4, xplm_key_nav1_1,
    xplm_key_nav1_2, xplm_key_nav1_3, xplm_key_nav1_4, xplm_key_com2_1, xplm_key_com2_2,
    xplm_key_com2_3, xplm_key_com2_4, xplm_key_nav2_1, xplm_key_nav2_2, xplm_key_nav2_3,
    xplm_key_nav2_4, xplm_key_adf_1, xplm_key_adf_2, xplm_key_adf_3, xplm_key_adf_4,
    xplm_key_adf_5, xplm_key_adf_6, xplm_key_transpon_1, xplm_key_transpon_2,
    xplm_key_transpon_3, xplm_key_transpon_4, xplm_key_transpon_5, xplm_key_transpon_6,
    xplm_key_transpon_7, xplm_key_transpon_8, xplm_key_flapsup, xplm_key_flapsdn,
    xplm_key_cheatoff, xplm_key_cheaton, xplm_key_sbrkoff, xplm_key_sbrkon, xplm_key_ailtrimL,
    xplm_key_ailtrimR, xplm_key_rudtrimL, xplm_key_rudtrimR, xplm_key_elvtrimD,
    xplm_key_elvtrimU, xplm_key_forward, xplm_key_down, xplm_key_left, xplm_key_right,
    xplm_key_back, xplm_key_tower, xplm_key_runway, xplm_key_chase, xplm_key_free1,
    xplm_key_free2, xplm_key_spot, xplm_key_fullscrn1, xplm_key_fullscrn2, xplm_key_tanspan,
    xplm_key_smoke, xplm_key_map, xplm_key_zoomin, xplm_key_zoomout, xplm_key_cycledump,
    xplm_key_replay, xplm_key_tranID, xplm_key_max
};

// Joystick button commands.
typedef int XPLMCommandButtonID;
enum {
    xplm_joy_nothing = 0, xplm_joy_start_all, xplm_joy_start_0, xplm_joy_start_1,
    xplm_joy_start_2, xplm_joy_start_3, xplm_joy_start_4, xplm_joy_start_5, xplm_joy_start_6,
    xplm_joy_start_7, xplm_joy_throt_up, xplm_joy_throt_dn, xplm_joy_prop_up, xplm_joy_prop_dn,
    xplm_joy_mixt_up, xplm_joy_mixt_dn, xplm_joy_carb_tog, xplm_joy_carb_on, xplm_joy_carb_off,
    xplm_joy_trev, xplm_joy_trm_up, xplm_joy_trm_dn, xplm_joy_rot_trm_up, xplm_joy_rot_trm_dn,
    xplm_joy_rud_lft, xplm_joy_rud_cntr, xplm_joy_rud_rgt, xplm_joy_ail_lft, xplm_joy_ail_cntr,
    xplm_joy_ail_rgt, xplm_joy_B_rud_lft, xplm_joy_B_rud_rgt, xplm_joy_look_up,
    xplm_joy_look_dn, xplm_joy_look_lft, xplm_joy_look_rgt, xplm_joy_glance_l,
    xplm_joy_glance_r, xplm_joy_v_fnh, xplm_joy_v_fwh, xplm_joy_v_tra, xplm_joy_v_twr,
    xplm_joy_v_run, xplm_joy_v_cha, xplm_joy_v_fr1, xplm_joy_v_fr2, xplm_joy_v_spo,
    xplm_joy_flapsup, xplm_joy_flapsdn, xplm_joy_vctswpfwd, xplm_joy_vctswpaft,
    xplm_joy_gear_tog, xplm_joy_gear_up, xplm_joy_gear_down, xplm_joy_lft_brake,
    xplm_joy_rgt_brake, xplm_joy_brakesREG, xplm_joy_brakesMAX, xplm_joy_speedbrake,
    xplm_joy_ott_dis, xplm_joy_ott_atr, xplm_joy_ott_asi, xplm_joy_ott_hdg, xplm_joy_ott_alt,
    xplm_joy_ott_vvi, xplm_joy_tim_start, xplm_joy_tim_reset, xplm_joy_ecam_up,
    xplm_joy_ecam_dn, xplm_joy_fadec, xplm_joy_yaw_damp, xplm_joy_art_stab, xplm_joy_chute,
    xplm_joy_JATO, xplm_joy_arrest, xplm_joy_jettison, xplm_joy_fuel_dump, xplm_joy_puffsmoke,
    xplm_joy_prerotate, xplm_joy_UL_prerot, xplm_joy_UL_collec, xplm_joy_TOGA,
    xplm_joy_shutdown, xplm_joy_con_atc, xplm_joy_fail_now, xplm_joy_pause, xplm_joy_rock_up,
    xplm_joy_rock_dn, xplm_joy_rock_lft, xplm_joy_rock_rgt, xplm_joy_rock_for,
    xplm_joy_rock_aft, xplm_joy_idle_hilo, xplm_joy_lanlights, xplm_joy_max
};
#endif

// The application the plugin runs in.
typedef int XPLMHostApplicationID;
enum {
    xplm_Host_Unknown = 0,
    xplm_Host_XPlane = 1,
#if defined(XPLM_DEPRECATED)
    xplm_Host_PlaneMaker = 2, xplm_Host_WorldMaker = 3, xplm_Host_Briefer = 4, xplm_Host_PartMaker = 5,
    xplm_Host_YoungsMod = 6, xplm_Host_XAuto = 7, xplm_Host_Xavion = 8, xplm_Host_Control_Pad = 9,
    xplm_Host_PFD_Map = 10, xplm_Host_RADAR = 11,
#endif
};

// The simulator's user interface language.
typedef int XPLMLanguageCode;
enum {
    xplm_Language_Unknown = 0, xplm_Language_English = 1, xplm_Language_French = 2,
    xplm_Language_German = 3, xplm_Language_Italian = 4, xplm_Language_Spanish = 5, xplm_Language_Korean = 6,
#if defined(XPLM200)
    xplm_Language_Russian = 7, xplm_Language_Greek = 8, xplm_Language_Japanese = 9,
#endif
#if defined(XPLM300)
    xplm_Language_Chinese = 10,
#endif
#if defined(XPLM400)
    xplm_Language_Ukrainian = 11,
#endif
};

#if defined(XPLM200)
// The files XPLMLoadDataFile and XPLMSaveDataFile read and write.
typedef int XPLMDataFileType;
enum { xplm_DataFile_Situation = 1, xplm_DataFile_ReplayMovie = 2 };

// Receives the SDK's reports of programming errors (bad parameters); must not call the SDK.
typedef void (*XPLMError_f)(const char* inMessage);
#endif

#if defined(XPLM_DEPRECATED)
// A raw key event for the simulator itself: it goes to the simulator's keyboard handling, never to
// plugins.
XPLM_API void XPLMSimulateKeyPress(int inKeyType, int inKey);
#endif
XPLM_API void XPLMSpeakString(const char* inString);
#if defined(XPLM_DEPRECATED)
XPLM_API void XPLMCommandKeyStroke(XPLMCommandKeyID inKey);
XPLM_API void XPLMCommandButtonPress(XPLMCommandButtonID inButton);
XPLM_API void XPLMCommandButtonRelease(XPLMCommandButtonID inButton);
#endif
XPLM_API const char* XPLMGetVirtualKeyDescription(char inVirtualKey);
XPLM_API void XPLMReloadScenery(void);
// Both paths are written into buffers of at least 512 bytes; the system path ends with a separator.
XPLM_API void XPLMGetSystemPath(char* outSystemPath);
XPLM_API void XPLMGetPrefsPath(char* outPrefsPath);
XPLM_API const char* XPLMGetDirectorySeparator(void);
// Splits the path in place: ends the folder part at the last separator, returns the file part.
XPLM_API char* XPLMExtractFileAndPath(char* inFullPath);
// Lists a folder from entry inFirstReturn on: the names go NUL-separated into the name buffer, the index
// array gets a pointer to each; 1 when every entry fitted, 0 when not.
XPLM_API int XPLMGetDirectoryContents(const char* inDirectoryPath, int inFirstReturn, char* outFileNames,
                                      int inFileNameBufSize, char** outIndices, int inIndexCount,
                                      int* outTotalFiles, int* outReturnedFiles);
#if defined(XPLM_DEPRECATED)
XPLM_API int XPLMInitialized(void);
#endif
XPLM_API void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion, XPLMHostApplicationID* outHostID);
XPLM_API XPLMLanguageCode XPLMGetLanguage(void);
XPLM_API void XPLMDebugString(const char* inString);
#if defined(XPLM200)
XPLM_API void XPLMSetErrorCallback(XPLMError_f inCallback);
// The address of the SDK function of that name, or null: lets a plugin use functions newer than the SDK
// it was built against when the simulator has them.
XPLM_API void* XPLMFindSymbol(const char* inString);
// Paths are relative to the simulator root; the answer is 1 on success.
XPLM_API int XPLMLoadDataFile(XPLMDataFileType inFileType, const char* inFilePath);
XPLM_API int XPLMSaveDataFile(XPLMDataFileType inFileType, const char* inFilePath);
#endif

// ---- commands ------------------------------------------------------------------------------------
#if defined(XPLM200)
// A command is named, outlives the plugin that created it, and runs over a duration: one begin, a
// continue for every frame it is held, one end.
typedef void* XPLMCommandRef;
typedef int XPLMCommandPhase;
enum { xplm_CommandBegin = 0, xplm_CommandContinue = 1, xplm_CommandEnd = 2 };

// Answers 1 to let processing go on (to later handlers and the simulator), 0 to stop it.
typedef int (*XPLMCommandCallback_f)(XPLMCommandRef inCommand, XPLMCommandPhase inPhase, void* inRefcon);

// Null when no command has that name.
XPLM_API XPLMCommandRef XPLMFindCommand(const char* inName);
XPLM_API void XPLMCommandBegin(XPLMCommandRef inCommand);
XPLM_API void XPLMCommandEnd(XPLMCommandRef inCommand);
XPLM_API void XPLMCommandOnce(XPLMCommandRef inCommand);
// A known name gives the existing command.
XPLM_API XPLMCommandRef XPLMCreateCommand(const char* inName, const char* inDescription);
// inBefore nonzero: the handler runs before the simulator's own handling, which a 0 answer stops.
XPLM_API void XPLMRegisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                         void* inRefcon);
XPLM_API void XPLMUnregisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                           void* inRefcon);
#endif

XPLM_END_DECLS
