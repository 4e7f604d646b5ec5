"""XPLMUtilities: speech and debug output, simulated key and button commands, virtual key names, scenery
reload, the simulator's paths and folder listings, versions and language. Its constants are the
simulator's command keys (xplm_key_...), joystick buttons (xplm_joy_...), host ids and languages."""
from typing import Callable, Final

def XPLMSpeakString(text: str) -> int:
    """Speaks `text` (and shows it on the screen). Returns 1."""

def XPLMCommandKeyStroke(commandKey: int) -> int:
    """Acts as if the simulator's command key `commandKey` (xplm_key_...) was pressed. Returns 1."""

def XPLMCommandButtonPress(button: int) -> int:
    """Presses the joystick button command `button` (xplm_joy_...); release it with
    XPLMCommandButtonRelease. Returns 1."""

def XPLMCommandButtonRelease(button: int) -> int:
    """Releases a button command pressed with XPLMCommandButtonPress. Returns 1."""

def XPLMGetVirtualKeyDescription(virtualKey: int) -> str:
    """A readable name of the virtual key `virtualKey` (0..255, XPLM_VK_... of XPLMDefs)."""

def XPLMReloadScenery() -> int:
    """Reloads the scenery around the aircraft. Returns 1."""

def XPLMGetSystemPath() -> str:
    """The simulator's root folder, ending in the directory separator."""

def XPLMGetPrefsPath() -> str:
    """The path of the simulator's preferences file, with "/" separators."""

def XPLMGetDirectorySeparator() -> str:
    """The directory separator of the system ("/")."""

def XPLMExtractFileAndPath(fullPath: str) -> tuple[str, str]:
    """Splits `fullPath` at its last separator: returns (file name, folder)."""

def XPLMGetDirectoryContents(folder: str, firstIndex: int, names: list[str] | None, nameBufferSize: int,
                             indices: list[str] | None, indexCount: int, totalCount: list[int] | None,
                             returnedCount: list[int] | None) -> tuple[int]:
    """Lists the folder `folder` (sorted by name), from entry `firstIndex` on, as many names as fit in
    `nameBufferSize` bytes and `indexCount` slots. `names` gets the first returned name appended (always
    appended, never replaced), `indices` every returned name appended; `totalCount` and `returnedCount`
    are out-lists (an empty list gets the value appended, a non-empty one item 0 replaced). Returns (1,)
    when every entry was returned, else (0,)."""

def XPLMInitialized() -> int:
    """1 when the plugin library is initialised."""

def XPLMGetVersions() -> tuple[int, int, int]:
    """(simulator version, SDK version, host id (xplm_Host_...))."""

def XPLMGetLanguage() -> int:
    """The simulator's language: one of xplm_Language_...."""

def XPLMDebugString(text: str) -> int:
    """Appends `text` as it is to the simulator's log (Log.txt; add the line break yourself). Returns 1."""

xplm_key_pause: Final = 0
xplm_key_revthrust: Final = 1
xplm_key_jettison: Final = 2
xplm_key_brakesreg: Final = 3
xplm_key_brakesmax: Final = 4
xplm_key_gear: Final = 5
xplm_key_timedn: Final = 6
xplm_key_timeup: Final = 7
xplm_key_fadec: Final = 8
xplm_key_otto_dis: Final = 9
xplm_key_otto_atr: Final = 10
xplm_key_otto_asi: Final = 11
xplm_key_otto_hdg: Final = 12
xplm_key_otto_gps: Final = 13
xplm_key_otto_lev: Final = 14
xplm_key_otto_hnav: Final = 15
xplm_key_otto_alt: Final = 16
xplm_key_otto_vvi: Final = 17
xplm_key_otto_vnav: Final = 18
xplm_key_otto_nav1: Final = 19
xplm_key_otto_nav2: Final = 20
xplm_key_targ_dn: Final = 21
xplm_key_targ_up: Final = 22
xplm_key_hdgdn: Final = 23
xplm_key_hdgup: Final = 24
xplm_key_barodn: Final = 25
xplm_key_baroup: Final = 26
xplm_key_obs1dn: Final = 27
xplm_key_obs1up: Final = 28
xplm_key_obs2dn: Final = 29
xplm_key_obs2up: Final = 30
xplm_key_com1_1: Final = 31
xplm_key_com1_2: Final = 32
xplm_key_com1_3: Final = 33
xplm_key_com1_4: Final = 34
xplm_key_nav1_1: Final = 35
xplm_key_nav1_2: Final = 36
xplm_key_nav1_3: Final = 37
xplm_key_nav1_4: Final = 38
xplm_key_com2_1: Final = 39
xplm_key_com2_2: Final = 40
xplm_key_com2_3: Final = 41
xplm_key_com2_4: Final = 42
xplm_key_nav2_1: Final = 43
xplm_key_nav2_2: Final = 44
xplm_key_nav2_3: Final = 45
xplm_key_nav2_4: Final = 46
xplm_key_adf_1: Final = 47
xplm_key_adf_2: Final = 48
xplm_key_adf_3: Final = 49
xplm_key_adf_4: Final = 50
xplm_key_adf_5: Final = 51
xplm_key_adf_6: Final = 52
xplm_key_transpon_1: Final = 53
xplm_key_transpon_2: Final = 54
xplm_key_transpon_3: Final = 55
xplm_key_transpon_4: Final = 56
xplm_key_transpon_5: Final = 57
xplm_key_transpon_6: Final = 58
xplm_key_transpon_7: Final = 59
xplm_key_transpon_8: Final = 60
xplm_key_flapsup: Final = 61
xplm_key_flapsdn: Final = 62
xplm_key_cheatoff: Final = 63
xplm_key_cheaton: Final = 64
xplm_key_sbrkoff: Final = 65
xplm_key_sbrkon: Final = 66
xplm_key_ailtrimL: Final = 67
xplm_key_ailtrimR: Final = 68
xplm_key_rudtrimL: Final = 69
xplm_key_rudtrimR: Final = 70
xplm_key_elvtrimD: Final = 71
xplm_key_elvtrimU: Final = 72
xplm_key_forward: Final = 73
xplm_key_down: Final = 74
xplm_key_left: Final = 75
xplm_key_right: Final = 76
xplm_key_back: Final = 77
xplm_key_tower: Final = 78
xplm_key_runway: Final = 79
xplm_key_chase: Final = 80
xplm_key_free1: Final = 81
xplm_key_free2: Final = 82
xplm_key_spot: Final = 83
xplm_key_fullscrn1: Final = 84
xplm_key_fullscrn2: Final = 85
xplm_key_tanspan: Final = 86
xplm_key_smoke: Final = 87
xplm_key_map: Final = 88
xplm_key_zoomin: Final = 89
xplm_key_zoomout: Final = 90
xplm_key_cycledump: Final = 91
xplm_key_replay: Final = 92
xplm_key_tranID: Final = 93
xplm_key_max: Final = 94

xplm_joy_nothing: Final = 0
xplm_joy_start_all: Final = 1
xplm_joy_start_0: Final = 2
xplm_joy_start_1: Final = 3
xplm_joy_start_2: Final = 4
xplm_joy_start_3: Final = 5
xplm_joy_start_4: Final = 6
xplm_joy_start_5: Final = 7
xplm_joy_start_6: Final = 8
xplm_joy_start_7: Final = 9
xplm_joy_throt_up: Final = 10
xplm_joy_throt_dn: Final = 11
xplm_joy_prop_up: Final = 12
xplm_joy_prop_dn: Final = 13
xplm_joy_mixt_up: Final = 14
xplm_joy_mixt_dn: Final = 15
xplm_joy_carb_tog: Final = 16
xplm_joy_carb_on: Final = 17
xplm_joy_carb_off: Final = 18
xplm_joy_trev: Final = 19
xplm_joy_trm_up: Final = 20
xplm_joy_trm_dn: Final = 21
xplm_joy_rot_trm_up: Final = 22
xplm_joy_rot_trm_dn: Final = 23
xplm_joy_rud_lft: Final = 24
xplm_joy_rud_cntr: Final = 25
xplm_joy_rud_rgt: Final = 26
xplm_joy_ail_lft: Final = 27
xplm_joy_ail_cntr: Final = 28
xplm_joy_ail_rgt: Final = 29
xplm_joy_B_rud_lft: Final = 30
xplm_joy_B_rud_rgt: Final = 31
xplm_joy_look_up: Final = 32
xplm_joy_look_dn: Final = 33
xplm_joy_look_lft: Final = 34
xplm_joy_look_rgt: Final = 35
xplm_joy_glance_l: Final = 36
xplm_joy_glance_r: Final = 37
xplm_joy_v_fnh: Final = 38
xplm_joy_v_fwh: Final = 39
xplm_joy_v_tra: Final = 40
xplm_joy_v_twr: Final = 41
xplm_joy_v_run: Final = 42
xplm_joy_v_cha: Final = 43
xplm_joy_v_fr1: Final = 44
xplm_joy_v_fr2: Final = 45
xplm_joy_v_spo: Final = 46
xplm_joy_flapsup: Final = 47
xplm_joy_flapsdn: Final = 48
xplm_joy_vctswpfwd: Final = 49
xplm_joy_vctswpaft: Final = 50
xplm_joy_gear_tog: Final = 51
xplm_joy_gear_up: Final = 52
xplm_joy_gear_down: Final = 53
xplm_joy_lft_brake: Final = 54
xplm_joy_rgt_brake: Final = 55
xplm_joy_brakesREG: Final = 56
xplm_joy_brakesMAX: Final = 57
xplm_joy_speedbrake: Final = 58
xplm_joy_ott_dis: Final = 59
xplm_joy_ott_atr: Final = 60
xplm_joy_ott_asi: Final = 61
xplm_joy_ott_hdg: Final = 62
xplm_joy_ott_alt: Final = 63
xplm_joy_ott_vvi: Final = 64
xplm_joy_tim_start: Final = 65
xplm_joy_tim_reset: Final = 66
xplm_joy_ecam_up: Final = 67
xplm_joy_ecam_dn: Final = 68
xplm_joy_fadec: Final = 69
xplm_joy_yaw_damp: Final = 70
xplm_joy_art_stab: Final = 71
xplm_joy_chute: Final = 72
xplm_joy_JATO: Final = 73
xplm_joy_arrest: Final = 74
xplm_joy_jettison: Final = 75
xplm_joy_fuel_dump: Final = 76
xplm_joy_puffsmoke: Final = 77
xplm_joy_prerotate: Final = 78
xplm_joy_UL_prerot: Final = 79
xplm_joy_UL_collec: Final = 80
xplm_joy_TOGA: Final = 81
xplm_joy_shutdown: Final = 82
xplm_joy_con_atc: Final = 83
xplm_joy_fail_now: Final = 84
xplm_joy_pause: Final = 85
xplm_joy_rock_up: Final = 86
xplm_joy_rock_dn: Final = 87
xplm_joy_rock_lft: Final = 88
xplm_joy_rock_rgt: Final = 89
xplm_joy_rock_for: Final = 90
xplm_joy_rock_aft: Final = 91
xplm_joy_idle_hilo: Final = 92
xplm_joy_lanlights: Final = 93
xplm_joy_max: Final = 94

xplm_Host_Unknown: Final = 0
xplm_Host_XPlane: Final = 1
xplm_Host_PlaneMaker: Final = 2
xplm_Host_WorldMaker: Final = 3
xplm_Host_Briefer: Final = 4
xplm_Host_PartMaker: Final = 5
xplm_Host_YoungsMod: Final = 6
xplm_Host_XAuto: Final = 7

xplm_Language_Unknown: Final = 0
xplm_Language_English: Final = 1
xplm_Language_French: Final = 2
xplm_Language_German: Final = 3
xplm_Language_Italian: Final = 4
xplm_Language_Spanish: Final = 5
xplm_Language_Korean: Final = 6

# ---- commands -----------------------------------------------------------------------------------------
# A command is a handle (int). It runs over a duration: xplm_CommandBegin, xplm_CommandContinue at
# every frame while held, xplm_CommandEnd. Commands outlive the script that made them.
# (command, phase, refCon) -> 1 to let the command go on (later handlers, the simulator), 0 to stop it.
_CommandCallback = Callable[[int, int, int], int]

def XPLMFindCommand(name: str) -> int:
    """The handle of the command called `name`, 0 when there is none."""

def XPLMCreateCommand(name: str, description: str) -> int:
    """Makes a command (or finds the one with that name already). Returns its handle."""

def XPLMCommandBegin(command: int) -> int:
    """Starts holding the command (end it with XPLMCommandEnd). Returns 1."""

def XPLMCommandEnd(command: int) -> int:
    """Ends a command you began. Returns 1."""

def XPLMCommandOnce(command: int) -> int:
    """Begins and ends the command at once. Returns 1."""

def XPLMRegisterCommandHandler(script: object, command: int, callback: _CommandCallback, before: int,
                               refCon: int) -> int:
    """Calls `callback` for every phase of `command`, before the simulator's own handling when `before`
    is 1 (a 0 answer then stops it), after it when 0. Returns 1."""

def XPLMUnregisterCommandHandler(script: object, command: int, callback: _CommandCallback, before: int,
                                 refCon: int) -> int:
    """Removes the handler registered with the same command, callable, side and refCon. Returns 1."""

def XPLMSimulateKeyPress(keyType: int, key: int) -> int:
    """Sends a raw key event to the simulator's own keyboard handling. Returns 1."""

def XPLMSetErrorCallback(script: object, callback: Callable[[str], object] | None) -> int:
    """Calls `callback` with every programming error the simulator reports for the plugin (every
    script's callback is called, in load order); a new one replaces the script's, None removes it.
    The callback must not call the simulator. Returns 1."""

def XPLMFindSymbol(name: str) -> int:
    """The address of the simulator's function `name` as an int, for ctypes; 0 when there is none."""

def XPLMLoadDataFile(fileType: int, path: str) -> int:
    """Loads a situation or replay file (xplm_DataFile_...). 1 when it was loaded."""

def XPLMSaveDataFile(fileType: int, path: str) -> int:
    """Saves a situation or replay file. 1 when it was saved."""

xplm_CommandBegin: Final = 0
xplm_CommandContinue: Final = 1
xplm_CommandEnd: Final = 2
xplm_DataFile_Situation: Final = 1
xplm_DataFile_ReplayMovie: Final = 2
