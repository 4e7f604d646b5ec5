"""MirrowbyUtilities: the control panel's two consoles, and the catchers of standard output and standard
error (print() and tracebacks already go through them)."""

def MirrowbyDisplay(text: str) -> int:
    """Adds `text` to the display console. Returns 0."""

def MirrowbyClearDisplay() -> int:
    """Empties the display console. Returns 0."""

def MirrowbyPrint(text: str) -> int:
    """Adds `text` to the print console (not to the output file). Returns 0."""

def MirrowbyClearPrint() -> int:
    """Empties the print console. Returns 0."""

def PrintStdout(text: str) -> None:
    """Writes `text` as standard output does: the print console and ScriptorionOutput.txt."""

def PrintStderr(text: str) -> None:
    """Writes `text` as standard error does: the print console and ScriptorionLog.txt."""
