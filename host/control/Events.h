// Internal to the control API: the queue of scripted events.
#pragma once

namespace simhost {

// The queued events of a frame, applied at its start (the frame-start work QueueEvents installs).
void ApplyQueuedEvents(int frame);
void ResetEvents();

}  // namespace simhost
