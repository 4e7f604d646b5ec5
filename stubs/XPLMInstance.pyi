"""XPLMInstance: instances of a loaded object placed in the world.

An instance (int handle) shows its object where it was last placed, with values for its own data items
(the names given when it was made, in that order). It is the script's: destroyed when the script stops
if the script did not destroy it."""
from typing import Sequence

def XPLMCreateInstance(script: object, obj: int, datarefs: Sequence[str]) -> int:
    """Makes an instance of the loaded object with the data item names. Returns its handle, or 0."""

def XPLMDestroyInstance(script: object, instance: int) -> int:
    """Destroys the script's instance. ValueError for any other handle. Returns 1."""

def XPLMInstanceSetPosition(instance: int, x: float, y: float, z: float, pitch: float, heading: float,
                            roll: float, data: Sequence[float]) -> int:
    """Places the instance at local (x, y, z) metres with the attitude in degrees; `data` holds one value
    per data item (ValueError otherwise, or for a handle that is no script's instance). Returns 1."""

def XPLMInstanceSetPositionDouble(instance: int, x: float, y: float, z: float, pitch: float, heading: float,
                                  roll: float, data: Sequence[float]) -> int:
    """The same in double precision. Returns 1."""

def XPLMInstanceSetAutoShift(instance: int) -> int:
    """Lets the instance follow the simulator's moves of the local origin. Returns 1."""
