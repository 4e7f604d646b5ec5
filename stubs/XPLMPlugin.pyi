"""XPLMPlugin: the simulator's plugin directory, enabling and disabling plugins, reloading them, and
messages to plugins. To the simulator all scripts are one plugin, Scriptorion: XPLMGetMyID gives every
script the same id."""
from typing import Callable, Final

def XPLMGetMyID() -> int:
    """Scriptorion's own plugin id (the same in every script)."""

def XPLMCountPlugins() -> int:
    """The number of plugins loaded."""

def XPLMGetNthPlugin(index: int) -> int:
    """The id of plugin number `index` (0 to XPLMCountPlugins() - 1)."""

def XPLMFindPluginByPath(path: str) -> int:
    """The id of the plugin loaded from `path`, or XPLM_NO_PLUGIN_ID (-1)."""

def XPLMFindPluginBySignature(signature: str) -> int:
    """The id of the plugin with the signature `signature`, or XPLM_NO_PLUGIN_ID (-1)."""

def XPLMGetPluginInfo(pluginId: int, name: list[str] | None, filePath: list[str] | None,
                      signature: list[str] | None, description: list[str] | None) -> int:
    """Fills the out-lists with the plugin's name, file path, signature and description (an empty list
    gets the text appended, a non-empty one item 0 replaced, None leaves it unasked). Returns 1."""

def XPLMIsPluginEnabled(pluginId: int) -> int:
    """1 when the plugin is enabled."""

def XPLMEnablePlugin(pluginId: int) -> int:
    """Enables the plugin; returns 1 when it is enabled afterwards."""

def XPLMDisablePlugin(pluginId: int) -> int:
    """Disables the plugin. Returns 1."""

def XPLMReloadPlugins() -> int:
    """Reloads every plugin at the end of the frame: Scriptorion stops every script and imports them
    afresh from disk. Returns 1."""

def XPLMSendMessageToPlugin(pluginId: int, message: int, parameter: int | str | bytes) -> int:
    """Sends `message` to the plugin `pluginId` (a message to XPLMGetMyID() reaches every enabled
    script's XPluginReceiveMessage). `parameter` is an int (passed as a pointer value) or a text (its
    address, valid during the call). Any other parameter is reported in the log and nothing is sent
    (returns 0). Returns 1."""

XPLM_MSG_PLANE_CRASHED: Final = 101
XPLM_MSG_PLANE_LOADED: Final = 102
XPLM_MSG_AIRPORT_LOADED: Final = 103
XPLM_MSG_SCENERY_LOADED: Final = 104
XPLM_MSG_AIRPLANE_COUNT_CHANGED: Final = 105
XPLM_MSG_PLANE_UNLOADED: Final = 106
XPLM_MSG_WILL_WRITE_PREFS: Final = 107
XPLM_MSG_LIVERY_LOADED: Final = 108
XPLM_MSG_ENTERED_VR: Final = 109
XPLM_MSG_EXITING_VR: Final = 110
XPLM_MSG_RELEASE_PLANES: Final = 111
XPLM_MSG_FMOD_BANK_LOADED: Final = 112
XPLM_MSG_FMOD_BANK_UNLOADING: Final = 113
XPLM_MSG_DATAREFS_ADDED: Final = 114

# ---- features -----------------------------------------------------------------------------------------
# Features are named: "XPLM_USE_NATIVE_PATHS", "XPLM_USE_NATIVE_WIDGET_WINDOWS" and the like.

def XPLMHasFeature(name: str) -> int:
    """1 when the simulator has the feature."""

def XPLMIsFeatureEnabled(name: str) -> int:
    """1 when the feature is enabled for this plugin."""

def XPLMEnableFeature(name: str, enable: int) -> int:
    """Enables (1) or disables (0) the feature for this plugin. Returns 1."""

def XPLMEnumerateFeatures(callback: Callable[[str, object], object], refCon: object) -> int:
    """Calls `callback(name, refCon)` once for every feature the simulator has, before it returns.
    Returns 1."""
