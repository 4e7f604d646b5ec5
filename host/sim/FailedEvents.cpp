// Events fail where they are carried out: a menu path naming nothing, a picture or text file that
// cannot be written. The count is the simulated world's, whoever queued the events.
#include "FailedEvents.h"

namespace simhost {
namespace {

int& Failed() {
    static int failed = 0;
    return failed;
}

}  // namespace

void NoteFailedEvent() { ++Failed(); }

void ResetFailedEvents() { Failed() = 0; }

int sim::FailedEventCount() { return Failed(); }

}  // namespace simhost
