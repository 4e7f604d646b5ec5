"""XPLMDataAccess: the simulator's data items (datarefs): finding, reading and writing them, publishing
items of a script's own, and data shared between plugins.

A data item is a handle (int) from XPLMFindDataRef or XPLMRegisterDataAccessor; 0 names no item.
Out-lists: a getter given a list appends what it read to it; given None it only answers the item's size."""
from typing import Callable, Final, Sequence

# Readers and writers of a published item get the script's refCon first. Readers of arrays and bytes get
# a list to append the values (starting at `offset`, at most `maxCount`) and answer how many they
# appended; the list is None when the reader is asked only for the item's size. Writers of arrays get a
# list of the values written (bytes as ints -128..127), or None.
_IntReader = Callable[[int], int]
_IntWriter = Callable[[int, int], object]
_FloatReader = Callable[[int], float]
_FloatWriter = Callable[[int, float], object]
_IntArrayReader = Callable[[int, list[int] | None, int, int], int]
_IntArrayWriter = Callable[[int, list[int] | None, int, int], object]
_FloatArrayReader = Callable[[int, list[float] | None, int, int], int]
_FloatArrayWriter = Callable[[int, list[float] | None, int, int], object]
# A bytes reader may append one str (its bytes are copied) or ints (one byte each).
_BytesReader = Callable[[int, list[str] | list[int] | None, int, int], int]
_BytesWriter = Callable[[int, list[int] | None, int, int], object]
# (refCon) -> ignored: called whenever another plugin changes the shared item.
_SharedDataCallback = Callable[[int], object]

def XPLMFindDataRef(name: str) -> int:
    """The handle of the data item called `name` (for example "sim/flightmodel/position/psi"), or 0 when
    there is none."""

def XPLMCanWriteDataRef(dataRef: int) -> int:
    """1 when the item can be written, else 0."""

def XPLMGetDataRefTypes(dataRef: int) -> int:
    """The types the item offers, as xplmType_... bits or'ed together."""

def XPLMGetDatai(dataRef: int) -> int:
    """The item's value as an int (0 when it has no int form)."""

def XPLMSetDatai(dataRef: int, value: int) -> int:
    """Writes the item's int form. Returns 1."""

def XPLMGetDataf(dataRef: int) -> float:
    """The item's value as a float (single precision, widened)."""

def XPLMSetDataf(dataRef: int, value: float) -> int:
    """Writes the item's float form. Returns 1."""

def XPLMGetDatad(dataRef: int) -> float:
    """The item's value as a double."""

def XPLMSetDatad(dataRef: int, value: float) -> float:
    """Writes the item's double form. Returns 1.0."""

def XPLMGetDatavi(dataRef: int, values: list[int] | None, offset: int, maxCount: int) -> int:
    """Reads up to `maxCount` ints from `offset` and appends them to `values`; returns how many were read.
    With `values` None, returns the item's whole size instead."""

def XPLMSetDatavi(dataRef: int, values: Sequence[int], offset: int, count: int) -> int:
    """Writes the first `count` ints of `values` from `offset` on. Raises TypeError when an item is not an
    int. Returns 1."""

def XPLMGetDatavf(dataRef: int, values: list[float] | None, offset: int, maxCount: int) -> int:
    """Reads up to `maxCount` floats from `offset` and appends them to `values`; returns how many were read.
    With `values` None, returns the item's whole size instead."""

def XPLMSetDatavf(dataRef: int, values: Sequence[float], offset: int, count: int) -> int:
    """Writes the first `count` floats of `values` from `offset` on. Raises TypeError when an item is not a
    float (an int such as 2 is refused: write 2.0). Returns 1."""

def XPLMGetDatab(dataRef: int, values: list[str] | None, offset: int, maxLength: int) -> int:
    """Reads up to `maxLength` bytes from `offset` and appends them to `values` as one str (up to the first
    zero byte); returns how many bytes were read. With `values` None, returns the item's size instead."""

def XPLMSetDatab(dataRef: int, values: Sequence[str] | Sequence[int], offset: int, length: int) -> int:
    """Writes `length` bytes from `offset` on: `values` is either a one-item sequence holding a str (its
    bytes) or a sequence of ints (one byte each, the low 8 bits). An empty sequence raises TypeError.
    Returns 1."""

def XPLMRegisterDataAccessor(script: object, name: str, types: int, writable: int,
                             readInt: _IntReader | None, writeInt: _IntWriter | None,
                             readFloat: _FloatReader | None, writeFloat: _FloatWriter | None,
                             readDouble: _FloatReader | None, writeDouble: _FloatWriter | None,
                             readIntArray: _IntArrayReader | None, writeIntArray: _IntArrayWriter | None,
                             readFloatArray: _FloatArrayReader | None, writeFloatArray: _FloatArrayWriter | None,
                             readBytes: _BytesReader | None, writeBytes: _BytesWriter | None,
                             readRefCon: int, writeRefCon: int) -> int:
    """Publishes the data item `name` with the types `types` (xplmType_... bits), served by the script's
    readers and writers: each must be a bound method of `script`, such as self.getValue (anything else
    raises TypeError before anything is registered; pass None for the forms the item does not offer, the
    simulator then reads 0). Readers get `readRefCon`, writers `writeRefCon`. Returns the
    new item's handle."""

def XPLMUnregisterDataAccessor(script: object, dataRef: int) -> int:
    """Withdraws an item the script published. Returns 1."""

def XPLMShareData(script: object, name: str, type: int, callback: _SharedDataCallback, refCon: int) -> int:
    """Shares the item `name` of type `type` (an xplmType_... value) with other plugins, creating it when
    it does not exist; `callback` is called with `refCon` whenever it changes. Returns 1, or 0 when an item
    of that name exists with another type."""

def XPLMUnshareData(script: object, name: str, type: int, callback: _SharedDataCallback, refCon: int) -> int:
    """Stops sharing the item (`refCon` is not used). Returns the simulator's answer: 1 when the
    registration was found."""

xplmType_Unknown: Final = 0
xplmType_Int: Final = 1
xplmType_Float: Final = 2
xplmType_Double: Final = 4
xplmType_FloatArray: Final = 8
xplmType_IntArray: Final = 16
xplmType_Data: Final = 32

# ---- listing the data items --------------------------------------------------------------------------
# Every item the simulator knows has a stable index (new items get higher ones).

def XPLMCountDataRefs() -> int:
    """The number of data items so far."""

def XPLMGetDataRefsByIndex(offset: int, count: int, refs: list[int]) -> int:
    """Appends to `refs` the handles of up to `count` items from index `offset` on. Returns 1."""

def XPLMIsDataRefGood(ref: int) -> int:
    """1 while the item's handle is good (its owner has not unregistered it)."""

def XPLMGetDataRefInfo(ref: int) -> tuple[str, int, int, int]:
    """(name, types, writable, owning plugin id) of the item; ("", 0, 0, -1) for a handle the simulator
    does not know."""
