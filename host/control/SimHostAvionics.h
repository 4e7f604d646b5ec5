// Control API of the substitute host's cockpit devices.
//
// Built-in devices: every XPLMDeviceID of SDK 4.3 (GNS430 1/2, GNS530 1/2, CDU739 1/2, G1000 PFD 1, MFD,
// PFD 2, CDU815 1/2, Primus PFD 1/2, MFD 1/2/3, RMU 1/2, MCDU 1/2/3), reported by the enumerator's name
// without its prefix ("G1000_PFD_1"), each with a screen and a bezel of its own size in texels. The
// user's aircraft (a G1000 single) is bound to the G1000 PFD 1 and MFD. A built-in device's screen is
// drawn every frame it is bound or its popup is shown: its before callbacks (any answering 0 suppresses
// the simulator's drawing: a dark glass with the instrument's name at the top), the simulator's drawing,
// then its after callbacks, which run whether or not the simulator drew. XPLMGetAvionicsHandle answers
// the device's own handle (one per device, for its popup); every XPLMRegisterAvionicsCallbacksEx a new
// handle for that registration, which controls the device's popup too. A registration accepts the
// structure of 32 bytes (SDK 4.0, draw callbacks only) and of 104 bytes (4.1); any other size, or a
// device id that is no built-in device, answers null. Several registrations on one device are called in
// registration order.
//
// Created devices (XPLMCreateAvionicsEx, the structure of 152 bytes): a screen of 1..4096 texels a side,
// a bezel that holds it (or none, 0 x 0: the popup is the screen alone), an id of 1..64 characters
// without spaces that no other device has (copied, as the name is). Refused: null. Its screen callback
// runs every frame (or, drawing on demand, once after each XPLMAvionicsNeedsDrawing), into a texture of
// the screen's size that keeps what was drawn (nothing clears it). Only its creator destroys it; an
// unloaded plugin's devices go with it. A created device is bound only when the control API says so
// (SetAvionicsBound); while bound, its brightness callback chooses the brightness every frame from the
// rheostat, the cockpit's light level (the mean of sim/graphics/misc/cockpit_light_level_r/g/b) and the
// bus voltage ratio.
//
// Brightness and bus: a bound built-in device's rheostat is its slot (its device id) of
// sim/cockpit2/switches/instrument_brightness_ratio; any other device keeps its own (start 1); values
// are held to 0..1. The bus voltage ratio is sim/cockpit2/electrical/bus_volts[0] over 28 volts for a
// bound device, -1 otherwise.
//
// Popups: a device's popup is a modern window the host owns (round-rectangle decoration, floating
// layer, the device's name as its title), made the first time it is shown, at the bezel's size shrunk to
// fit three quarters of the main monitor and centred on it. Its geometry is in global boxels; the
// screen is drawn into it from the device's texture, scaled, and its texts appear in the screen text
// where they show. Mouse events on it arrive in the device's texels from the bezel's or the screen's
// lower-left corner: a press on the screen goes to the screen callbacks (left: touch, right: right
// touch), elsewhere to the bezel's, and its drag and release follow it; the wheel and the cursor ask
// the part under the pointer. A click no callback consumes on a built-in device is the simulator's
// (counted). Popping out shows the popup as its own OS window where it was (its OS geometry starts as
// its global one, the main monitor's OS and global coordinates being the same); it no longer reaches
// the simulator's screen and there is no way back in. The keyboard goes to a shown popup only.
// Refusals (unknown handles, a hidden popup's keyboard, geometry with right left of left or top below
// bottom, destroying a built-in or another plugin's device) are a host log line and change nothing.
#pragma once

#include <string>
#include <vector>

#include "AvionicsRecords.h"

namespace simhost {

// Every device, the built-in ones first in device id order, then the created ones.
std::vector<AvionicsInfo> AvionicsDevices();
bool FindAvionics(const std::string& id, AvionicsInfo* info);
// Whether the user's aircraft uses the device; false for no device of that id.
bool SetAvionicsBound(const std::string& id, bool bound);
// As the user would: "show", "hide" or "pop-out" the device's popup; false with *error otherwise.
bool SetAvionicsPopup(const std::string& id, const std::string& action, std::string* error = nullptr);
// Writes what every device's screen showed at its last drawing to path at the end of the frame running
// (or the next one), "DEVICE X Y TEXT" a line in texels of the screen; line is the events file's line.
void RequestAvionicsText(const std::string& path, int line = 0);

}  // namespace simhost
