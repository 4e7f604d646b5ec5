// Internal to the substitute host: the command table behind XPLMUtilities' commands.
#pragma once

#include <string>
#include <vector>

#include "CommandRecords.h"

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

// A command of the simulator's own (from a data table): made when no command has the name, its
// description filled in when it has none.
void AddSimulatorCommand(const std::string& name, const std::string& description);
// What the simulator itself does when one of its commands runs, by phase (CommandEffects.cpp).
void RunCommandEffect(const std::string& name, XPLMCommandPhase phase);
// True for a command of the table (null and unknown handles are not).
bool KnownCommand(XPLMCommandRef command);
XPLMCommandRef FindCommand(const char* inName);
XPLMCommandRef CreateCommand(const char* inName, const char* inDescription);
void CommandBegin(XPLMCommandRef inCommand);
void CommandEnd(XPLMCommandRef inCommand);
void CommandOnce(XPLMCommandRef inCommand);
void RegisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore, void* inRefcon);
void UnregisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore,
                              void* inRefcon);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<CommandInfo> Commands();
bool FindCommandInfo(const std::string& name, CommandInfo* info);
bool RunCommandOnce(const std::string& name);
bool BeginCommand(const std::string& name);
bool EndCommand(const std::string& name);
void BindCommandKey(unsigned char virtualKey, XPLMKeyFlags modifiers, const std::string& name);
}  // namespace sim

}  // namespace simhost
