// Internal to the substitute host: the command table behind XPLMUtilities' commands.
#pragma once

#include "XPLMDefs.h"
#include "XPLMUtilities.h"

namespace simhost {

// The frame's command stage: a continue for every held command begun before this frame.
void RunHeldCommands(int frame);
// Key events nothing consumed, to the key bindings.
void RunCommandKeyBindings(XPLMKeyFlags flags, char virtualKey);
// A plugin's handlers go when it is unloaded; its commands stay, as the simulator's do.
void ForgetPluginCommands(XPLMPluginID plugin);
void ResetCommands();

XPLMCommandRef FindCommand(const char* inName);
XPLMCommandRef CreateCommand(const char* inName, const char* inDescription);
void CommandBegin(XPLMCommandRef inCommand);
void CommandEnd(XPLMCommandRef inCommand);
void CommandOnce(XPLMCommandRef inCommand);
void RegisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore, void* inRefcon);
void UnregisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore,
                              void* inRefcon);

}  // namespace simhost
