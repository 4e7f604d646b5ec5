// The control API of SimHostCommands.h, over the simulated world.
#include "SimHostCommands.h"

#include "Commands.h"

namespace simhost {

// Each call keeps its sim:: prefix, since the plain name would resolve to the function being
// defined and recurse.
std::vector<CommandInfo> Commands() { return sim::Commands(); }
bool FindCommandInfo(const std::string& name, CommandInfo* info) { return sim::FindCommandInfo(name, info); }
bool RunCommandOnce(const std::string& name) { return sim::RunCommandOnce(name); }
bool BeginCommand(const std::string& name) { return sim::BeginCommand(name); }
bool EndCommand(const std::string& name) { return sim::EndCommand(name); }
// Returns nothing, so a caller cannot learn here whether the name matched a command.
void BindCommandKey(unsigned char virtualKey, XPLMKeyFlags modifiers, const std::string& name) {
    sim::BindCommandKey(virtualKey, modifiers, name);
}

}  // namespace simhost
