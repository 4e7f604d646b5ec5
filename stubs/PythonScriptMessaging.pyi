"""PythonScriptMessaging: scripts seeing each other. Scripts are named by their instance (`self`); a
message arrives at once through the receiver's XPluginReceiveMessage(sender, message, param), `sender`
being the sending instance's id()."""
from typing import Any

def SC_CountScripts() -> int:
    """The number of scripts in the script table."""

def SC_GetNthScript(index: int) -> Any:
    """The instance of script number `index` (0 to SC_CountScripts() - 1); IndexError outside."""

def SC_FindScriptBySignature(signature: str) -> Any | None:
    """The instance of the script whose XPluginStart gave exactly `signature`, or None."""

def SC_GetScriptInfo(script: object) -> tuple[str, str, str]:
    """(name, signature, description) of the script, as its XPluginStart returned them; three empty texts
    for an object that is no script."""

def SC_IsScriptEnabled(script: object) -> int:
    """1 while the script is enabled, else 0."""

def SC_EnableScript(script: object) -> int:
    """Enables the script (its XPluginEnable is not called). Returns its enabled state before the call."""

def SC_DisableScript(script: object) -> int:
    """Disables the script (its XPluginDisable is not called): no callback, message or lifecycle call
    reaches it until it is enabled. Returns 1."""

def SC_SendMessageToScript(sender: object, receiver: object | None, message: int, parameter: int) -> int:
    """Calls the XPluginReceiveMessage of `receiver` (None: of every enabled script, the sender's own
    included) with (id(sender), message, parameter), before returning. Returns 1."""
