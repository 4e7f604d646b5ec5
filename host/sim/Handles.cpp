/*
 * Hands out ever-higher pointer values from one unlocked static counter.
 */
#include "Handles.h"

namespace simhost {

void* NewHandle() {
    static std::uintptr_t next = kFirstHandle;
    void* handle = reinterpret_cast<void*>(next);
    next += kHandleStep;
    return handle;
}

}  // namespace simhost
