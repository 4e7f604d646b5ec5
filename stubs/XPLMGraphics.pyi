"""XPLMGraphics: the simulator's drawing state, textures, world and local coordinates, and drawing text,
numbers and a translucent box. Call the drawing functions from draw and window callbacks.

Colours are sequences of three floats (red, green, blue, 0.0 to 1.0)."""
from typing import Final, Sequence

_Colour = Sequence[float]

def XPLMSetGraphicsState(fog: int, textureUnits: int, lighting: int, alphaTesting: int, alphaBlending: int,
                         depthTesting: int, depthWriting: int) -> int:
    """Sets the simulator's OpenGL state in one call (each a 0/1 switch; `textureUnits` counts the texture
    units to enable). Returns 0."""

def XPLMBindTexture2d(textureNumber: int, textureUnit: int) -> int:
    """Binds the texture `textureNumber` on the texture unit `textureUnit`. Returns 1."""

def XPLMGenerateTextureNumbers(textureNumbers: list[int], count: int) -> int:
    """Appends `count` new texture numbers to `textureNumbers` (what the list held stays). Returns 1."""

def XPLMGetTexture(textureId: int) -> int:
    """The texture number of one of the simulator's own textures (xplm_Tex_...)."""

def XPLMWorldToLocal(latitude: float, longitude: float, altitude: float) -> tuple[float, float, float]:
    """Converts a world position (degrees, degrees, metres above sea level) into local OpenGL
    coordinates: returns (x, y, z) in metres."""

def XPLMLocalToWorld(x: float, y: float, z: float) -> tuple[float, float, float]:
    """Converts local coordinates back into a world position: returns (latitude, longitude, altitude)."""

def XPLMDrawTranslucentDarkBox(left: int, top: int, right: int, bottom: int) -> int:
    """Draws the simulator's translucent dark box. Returns 1."""

def XPLMDrawString(colour: _Colour, x: int, y: int, text: str, wordWrapWidth: int, fontId: int) -> int:
    """Draws `text` with its baseline starting at (x, y) in the font `fontId` (xplmFont_...), wrapped at
    `wordWrapWidth` pixels (0: no wrapping). Returns 1."""

def XPLMDrawNumber(colour: _Colour, x: int, y: int, value: float, digits: int, decimals: int, showSign: int,
                   fontId: int) -> int:
    """Draws `value` with `digits` digits, `decimals` of them after the point, with its sign when
    `showSign` is 1. Returns 1."""

def XPLMMeasureString(fontId: int, text: str, count: int) -> float:
    """The width in pixels of the first `count` bytes of `text` (at most the whole text) in the font."""

def XPLMGetFontDimensions(fontId: int, charWidth: list[int] | None, charHeight: list[int] | None,
                          digitsOnly: list[int] | None) -> int:
    """Fills the out-lists with the font's character width and height in pixels and whether it has digits
    only (1) (an empty list gets the value appended, a non-empty one item 0 replaced). Returns 1."""

xplm_Tex_GeneralInterface: Final = 0
xplm_Tex_AircraftPaint: Final = 1
xplm_Tex_AircraftLiteMap: Final = 2

xplmFont_Basic: Final = 0
xplmFont_Menus: Final = 1
xplmFont_Metal: Final = 2
xplmFont_Led: Final = 3
xplmFont_LedWide: Final = 4
xplmFont_PanelHUD: Final = 5
xplmFont_PanelEFIS: Final = 6
xplmFont_PanelGPS: Final = 7
xplmFont_RadiosGA: Final = 8
xplmFont_RadiosBC: Final = 9
xplmFont_RadiosHM: Final = 10
xplmFont_RadiosGANarrow: Final = 11
xplmFont_RadiosBCNarrow: Final = 12
xplmFont_RadiosHMNarrow: Final = 13
xplmFont_Timer: Final = 14
xplmFont_FullRound: Final = 15
xplmFont_SmallRound: Final = 16

xplmFont_Menus_Localized: Final = 17
