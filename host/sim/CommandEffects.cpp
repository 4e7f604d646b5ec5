// What the simulator's own handling of a command does to the data items (see SimHostCommands.h). A
// command without a row here only counts its runs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Commands.h"
#include "DataStore.h"

namespace simhost {
namespace {

// How a row reacts to the command's phases. Apply acts on the begin phase for every kind, on
// continue only for Hold, and on end for none, so releasing a command never changes an item here.
enum class Effect {
    // Any non-zero value counts as on, so an item holding 5 goes to 0 and not to 1.
    Toggle,  // an int item between 0 and 1
    Set,     // an item to the amount
    Step,    // an item by the amount, within its low and high, at the begin
    Hold,    // an item by the amount at the begin and at every continue while the command is held
    Swap,    // two int items exchange values
};

// One row of the table below. `item` must not be null, because Apply compares it as a string after
// acting; `other` may be null, since Write ignores a null name.
struct CommandEffect {
    const char* command;
    Effect effect;
    const char* item;
    const char* other;  // the second item of a swap, or a second item a toggle or a set also writes
    // Only Step and Hold clamp to low and high. The view rows can therefore carry 0 and 0 as
    // bounds and still write 1000.
    float amount, low, high;
};

// Flaps move in notches of a third, trims by a hundredth of their travel per frame held.
constexpr float kFlapNotch = 1.0f / 3.0f;
// Counted in frames, not seconds: from 0 a trim reaches 1 after about 100 applications, the begin
// and some 99 continues.
constexpr float kTrimRate = 0.01f;

// Rows are matched by exact command name, and each matching row is applied in table order, so a
// command that has to change more items can be given another row.
const CommandEffect kEffects[] = {
    {"sim/operation/pause_toggle", Effect::Toggle, "sim/time/paused", nullptr, 0, 0, 1},
    {"sim/operation/pause_on", Effect::Set, "sim/time/paused", nullptr, 1, 0, 1},
    {"sim/operation/pause_off", Effect::Set, "sim/time/paused", nullptr, 0, 0, 1},
    {"sim/flight_controls/flaps_down", Effect::Step, "sim/flightmodel/controls/flaprqst", "sim/cockpit2/controls/flap_ratio", kFlapNotch, 0, 1},
    {"sim/flight_controls/flaps_up", Effect::Step, "sim/flightmodel/controls/flaprqst", "sim/cockpit2/controls/flap_ratio", -kFlapNotch, 0, 1},
    {"sim/flight_controls/landing_gear_toggle", Effect::Toggle, "sim/cockpit/switches/gear_handle_status", "sim/cockpit2/controls/gear_handle_down", 0, 0, 1},
    {"sim/flight_controls/landing_gear_down", Effect::Set, "sim/cockpit/switches/gear_handle_status", "sim/cockpit2/controls/gear_handle_down", 1, 0, 1},
    {"sim/flight_controls/landing_gear_up", Effect::Set, "sim/cockpit/switches/gear_handle_status", "sim/cockpit2/controls/gear_handle_down", 0, 0, 1},
    {"sim/flight_controls/brakes_toggle_max", Effect::Toggle, "sim/flightmodel/controls/parkbrake", nullptr, 0, 0, 1},
    {"sim/flight_controls/pitch_trim_up", Effect::Hold, "sim/flightmodel/controls/elv_trim", "sim/cockpit2/controls/elevator_trim", kTrimRate, -1, 1},
    {"sim/flight_controls/pitch_trim_down", Effect::Hold, "sim/flightmodel/controls/elv_trim", "sim/cockpit2/controls/elevator_trim", -kTrimRate, -1, 1},
    {"sim/flight_controls/aileron_trim_right", Effect::Hold, "sim/flightmodel/controls/ail_trim", "sim/cockpit2/controls/aileron_trim", kTrimRate, -1, 1},
    {"sim/flight_controls/aileron_trim_left", Effect::Hold, "sim/flightmodel/controls/ail_trim", "sim/cockpit2/controls/aileron_trim", -kTrimRate, -1, 1},
    {"sim/flight_controls/rudder_trim_right", Effect::Hold, "sim/flightmodel/controls/rud_trim", "sim/cockpit2/controls/rudder_trim", kTrimRate, -1, 1},
    {"sim/flight_controls/rudder_trim_left", Effect::Hold, "sim/flightmodel/controls/rud_trim", "sim/cockpit2/controls/rudder_trim", -kTrimRate, -1, 1},
    {"sim/lights/landing_lights_toggle", Effect::Toggle, "sim/cockpit/electrical/landing_lights_on", "sim/cockpit2/switches/landing_lights_on", 0, 0, 1},
    {"sim/lights/landing_lights_on", Effect::Set, "sim/cockpit/electrical/landing_lights_on", "sim/cockpit2/switches/landing_lights_on", 1, 0, 1},
    {"sim/lights/landing_lights_off", Effect::Set, "sim/cockpit/electrical/landing_lights_on", "sim/cockpit2/switches/landing_lights_on", 0, 0, 1},
    {"sim/lights/taxi_lights_toggle", Effect::Toggle, "sim/cockpit/electrical/taxi_light_on", "sim/cockpit2/switches/taxi_light_on", 0, 0, 1},
    {"sim/lights/beacon_lights_toggle", Effect::Toggle, "sim/cockpit/electrical/beacon_lights_on", "sim/cockpit2/switches/beacon_on", 0, 0, 1},
    {"sim/lights/nav_lights_toggle", Effect::Toggle, "sim/cockpit/electrical/nav_lights_on", "sim/cockpit2/switches/navigation_lights_on", 0, 0, 1},
    {"sim/lights/strobe_lights_toggle", Effect::Toggle, "sim/cockpit/electrical/strobe_lights_on", "sim/cockpit2/switches/strobe_lights_on", 0, 0, 1},
    {"sim/systems/avionics_toggle", Effect::Toggle, "sim/cockpit2/switches/avionics_power_on", nullptr, 0, 0, 1},
    {"sim/systems/avionics_on", Effect::Set, "sim/cockpit2/switches/avionics_power_on", nullptr, 1, 0, 1},
    {"sim/systems/avionics_off", Effect::Set, "sim/cockpit2/switches/avionics_power_on", nullptr, 0, 0, 1},
    {"sim/radios/com1_standy_flip", Effect::Swap, "sim/cockpit/radios/com1_freq_hz", "sim/cockpit/radios/com1_stdby_freq_hz", 0, 0, 0},
    {"sim/radios/com2_standy_flip", Effect::Swap, "sim/cockpit/radios/com2_freq_hz", "sim/cockpit/radios/com2_stdby_freq_hz", 0, 0, 0},
    {"sim/radios/nav1_standy_flip", Effect::Swap, "sim/cockpit/radios/nav1_freq_hz", "sim/cockpit/radios/nav1_stdby_freq_hz", 0, 0, 0},
    {"sim/radios/nav2_standy_flip", Effect::Swap, "sim/cockpit/radios/nav2_freq_hz", "sim/cockpit/radios/nav2_stdby_freq_hz", 0, 0, 0},
    {"sim/view/default_view", Effect::Set, "sim/graphics/view/view_type", nullptr, 1000, 0, 0},
    {"sim/view/forward_with_panel", Effect::Set, "sim/graphics/view/view_type", nullptr, 1000, 0, 0},
    {"sim/view/forward_with_hud", Effect::Set, "sim/graphics/view/view_type", nullptr, 1023, 0, 0},
    {"sim/view/3d_cockpit_cmnd_look", Effect::Set, "sim/graphics/view/view_type", nullptr, 1026, 0, 0},
    {"sim/view/chase", Effect::Set, "sim/graphics/view/view_type", nullptr, 1017, 0, 0},
    {"sim/view/circle", Effect::Set, "sim/graphics/view/view_type", nullptr, 1018, 0, 0},
};

// The views seen from outside the aircraft.
bool ExternalView(int viewType) { return viewType == 1017 || viewType == 1018; }

// A null or unknown name is skipped silently, which lets rows leave out the second item.
void Write(const char* name, float value) {
    if (!name) return;
    if (DataItem* item = FindItem(name)) {
        // The floating-point form wins when an item offers both, so fractions survive. An item
        // without it gets the value cut toward zero: 0.67 is stored as 0, while 1017 arrives
        // intact.
        if (item->Offers(xplmType_Float) || item->Offers(xplmType_Double)) WriteFloat(*item, value);
        else WriteInt(*item, static_cast<int>(value));
    }
}

// A null or unknown name reads as 0, which callers cannot tell from a stored 0.
float Read(const char* name) {
    const DataItem* item = name ? FindItem(name) : nullptr;
    if (!item) return 0.0f;
    return item->Offers(xplmType_Float) || item->Offers(xplmType_Double) ? ReadFloat(*item) : static_cast<float>(ReadInt(*item));
}

// Runs between the before and after handlers of a phase, so a before handler that answers 0 keeps
// it from happening. The early returns also skip the view update at the end.
void Apply(const CommandEffect& e, XPLMCommandPhase phase) {
    const bool begin = phase == xplm_CommandBegin;
    switch (e.effect) {
    case Effect::Toggle:
        // Without this, a held toggle would flip again on every frame.
        if (!begin) return;
        {
            // The new state comes from the first item alone; writing it to both brings a pair that
            // had drifted apart back into agreement.
            const float now = Read(e.item) != 0.0f ? 0.0f : 1.0f;
            Write(e.item, now);
            Write(e.other, now);
        }
        break;
    case Effect::Set:
        if (!begin) return;
        Write(e.item, e.amount);
        Write(e.other, e.amount);
        break;
    case Effect::Step:
    case Effect::Hold:
        // Step passes on begin only, Hold on begin and continue.
        if (!begin && !(e.effect == Effect::Hold && phase == xplm_CommandContinue)) return;
        {
            // Notches land on their exact values, whatever rounding went before.
            float now = std::max(e.low, std::min(e.high, Read(e.item) + e.amount));
            // Flaps at 0.3 moved down give 0.633, which is 1.9 notches, rounded to 2 and stored as
            // 0.667. The second clamp keeps rounding from leaving the range. The grid is the flap
            // notch for every Step row, whatever its amount.
            if (e.effect == Effect::Step) now = std::max(e.low, std::min(e.high, std::round(now / kFlapNotch) * kFlapNotch));
            Write(e.item, now);
            Write(e.other, now);
        }
        break;
    case Effect::Swap:
        if (!begin) return;
        {
            // Both values are read before either is written; otherwise both items would end up
            // equal. Whole numbers up to 16,777,216 pass through float unchanged.
            const float first = Read(e.item), second = Read(e.other);
            Write(e.item, second);
            Write(e.other, first);
        }
        break;
    }
    // Keeps the external flag in step with the view just set: 1017 gives 1, 1026 gives 0. It uses
    // the row's amount, which is the written view only for Set rows.
    if (std::strcmp(e.item, "sim/graphics/view/view_type") == 0)
        Write("sim/graphics/view/view_is_external", ExternalView(static_cast<int>(e.amount)) ? 1.0f : 0.0f);
}

}  // namespace

// Called for every phase the simulator handles; Apply decides which ones matter. A name without a
// row changes nothing.
void RunCommandEffect(const std::string& name, XPLMCommandPhase phase) {
    for (const CommandEffect& e : kEffects)
        if (name == e.command) Apply(e, phase);
}

}  // namespace simhost
