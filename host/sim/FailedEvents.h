// Internal to the substitute host: the scripted events that could not be carried out.
#pragma once

namespace simhost {

// Counts an event that could not be carried out (its line is in the host log).
void NoteFailedEvent();
void ResetFailedEvents();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
int FailedEventCount();
}  // namespace sim

}  // namespace simhost
