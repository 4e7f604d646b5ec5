// The host's interface colours for the custom widgets: read from the host's colour items, or a
// backup colour scaled by the cockpit light level where the host has no such item.
#pragma once

extern float gAlphaLevel;

// Colour index 0..11 (menu dark, background, hilite, lite, text, disabled text, subtitle, tab front,
// tab back, caption, list text, glass text). With out given, its first three floats get the colour and
// nothing goes to OpenGL; without, the colour with gAlphaLevel becomes OpenGL's current colour.
void SetupAmbientColor(int index, float* out);
void SetAlphaLevels(float alpha);

// The colour of an index the host has no item for: its backup colour, each component scaled by the
// cockpit light level of that component (a dark cockpit dims the panel as it dims the host's own).
void SC_BackupAmbientColor(int index, const float lightLevels[3], float out[3]);

// Forgets the looked-up items: the next colour request looks them up again (a new plugin load).
void SC_ResetAmbientColors();
