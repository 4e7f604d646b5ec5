// Internal to the substitute host: the bitmap font every text is drawn with.
//
// One set of 5 x 7 glyphs (printable ASCII; a hollow box for any other character) serves every font id:
// each character advances by exactly the width XPLMGetFontDimensions reports for the font, the glyph sits
// on the baseline y with its descenders 2 pixels below, and a line of text takes the reported height.
// So what a script measures with the font's dimensions is what is drawn.
#pragma once

#include <string>

namespace simhost {

constexpr int kFontDescent = 2;

// Draws text with its baseline at y, from x on, in an RGB colour (white when null), as one line or, with a
// wrap width above 0, broken at spaces into lines no wider than it (a word too long for a line is cut),
// each next line one font height lower. Line breaks in the text start a new line too. Does nothing
// without the picture context.
void DrawFontText(int x, int y, const std::string& text, const float* rgb, int font, int wrapWidth);
// The width in character cells of the text as DrawFontText draws it unwrapped: its longest line, each
// UTF-8 character (or stray byte) one cell.
int FontTextColumns(const std::string& text);
// The advance of one character of a font: its reported width, the basic font's for a font without one.
int FontAdvance(int font);

}  // namespace simhost
