// XPLMUtilities' commands: thin entries over the command table (sim/Commands.cpp).
#include "Commands.h"
#include "HostSdk.h"

// Gives plugins a reference to a command, found or created by name, which they then pass back to
// begin, end or fire the command and to add or remove handlers. No argument is tested here, so a
// null name or reference reaches the command table as given.
HOST_SDK_API XPLMCommandRef XPLMFindCommand(const char* inName) { HOST_ENTRY(); return simhost::FindCommand(inName); }

HOST_SDK_API XPLMCommandRef XPLMCreateCommand(const char* inName, const char* inDescription) {
    HOST_ENTRY();
    return simhost::CreateCommand(inName, inDescription);
}

HOST_SDK_API void XPLMCommandBegin(XPLMCommandRef inCommand) { HOST_ENTRY(); simhost::CommandBegin(inCommand); }

HOST_SDK_API void XPLMCommandEnd(XPLMCommandRef inCommand) { HOST_ENTRY(); simhost::CommandEnd(inCommand); }

HOST_SDK_API void XPLMCommandOnce(XPLMCommandRef inCommand) { HOST_ENTRY(); simhost::CommandOnce(inCommand); }

HOST_SDK_API void XPLMRegisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                             void* inRefcon) {
    HOST_ENTRY();
    simhost::RegisterCommandHandler(inComand, inHandler, inBefore, inRefcon);
}

// Takes the same four values as registering, so a plugin has to keep its inBefore and refcon to
// name the handler it wants removed.
HOST_SDK_API void XPLMUnregisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler,
                                               int inBefore, void* inRefcon) {
    HOST_ENTRY();
    simhost::UnregisterCommandHandler(inComand, inHandler, inBefore, inRefcon);
}
