// The host's interface colours for the custom widgets: read from the host's colour items, or a
// backup colour scaled by the cockpit light level where the host has no such item.
#pragma once

extern float gAlphaLevel;

// Colour index 0..11 (menu dark, background, hilite, lite, text, disabled text, subtitle, tab front,
// tab back, caption, list text, glass text). With out given, its first three floats get the colour and
// nothing goes to OpenGL; without, the colour with gAlphaLevel becomes OpenGL's current colour.
void SetupAmbientColor(int index, float* out);
void SetAlphaLevels(float alpha);

// Forgets the looked-up items: the next colour request looks them up again (a new plugin load).
void SC_ResetAmbientColors();
