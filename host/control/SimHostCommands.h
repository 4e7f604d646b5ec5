// Control API of the substitute host for its commands: the command table, running commands as a key,
// a joystick button or the user would, key bindings, and what the simulator's own handling did.
//
// The table starts with a few of the simulator's standard commands (kStandardCommands). A command
// runs over a duration: begin, a continue at every frame while it is held, end. Each phase goes to the
// before handlers in registration order, then the simulator's own handling, then the after handlers;
// a handler answering 0 stops the rest of the phase (the simulator's own handling included).
#pragma once

#include <string>
#include <vector>

#include "CommandRecords.h"
#include "XPLMDefs.h"
#include "XPLMUtilities.h"

namespace simhost {

std::vector<CommandInfo> Commands();
// False when no command has the name.
bool FindCommandInfo(const std::string& name, CommandInfo* info);

// Run by name as the user would; false (and a host log line) when no command has the name.
bool RunCommandOnce(const std::string& name);
bool BeginCommand(const std::string& name);
bool EndCommand(const std::string& name);

// A key press (a key event with xplm_DownFlag) that nothing consumed begins the command, its release
// (xplm_UpFlag) ends it; the modifiers (shift, option/alt, control) must be the same. The command is
// looked up by name when the key comes, so a binding may name a command a plugin creates later.
void BindCommandKey(unsigned char virtualKey, XPLMKeyFlags modifiers, const std::string& name);

}  // namespace simhost
