// The command table: named commands with their before and after handlers, run in phases. A command
// is never removed while the host runs (plugins keep its handle); its handlers go with their plugin.
#include "Commands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "CommandRecords.h"
#include "DataStore.h"
#include "DataTable.h"
#include "Frames.h"
#include "Handles.h"
#include "HostLog.h"
#include "OrderedRegistry.h"
#include "PluginRecords.h"
#include "Plugins.h"

namespace simhost {

namespace {

// The only flag bits a key binding compares; the down and up bits are masked out because they
// choose between begin and end.
constexpr XPLMKeyFlags kModifiers = xplm_ShiftFlag | xplm_OptionAltFlag | xplm_ControlFlag;
// A handler that runs its own command again would recurse without end; past this depth the host
// refuses the run and says so in its log.
constexpr int kMaxRunDepth = 16;

struct Handler {
    XPLMCommandCallback_f callback = nullptr;
    bool before = false;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
};
using HandlerRef = std::shared_ptr<Handler>;
// A handler is named by its callback, side, refcon and plugin; the same one may be registered twice.
using HandlerKey = std::tuple<XPLMCommandCallback_f, bool, void*, XPLMPluginID>;

HandlerKey KeyOf(const Handler& h) { return HandlerKey(h.callback, h.before, h.refcon, h.owner); }

struct Command {
    CommandInfo info;
    int beganFrame = -1;  // the frame of the last begin: its continues start with the next frame
    // In registration order; unregistered handlers stay (dead) until they outnumber the live ones.
    std::vector<HandlerRef> handlers;
    std::size_t dead = 0;
    // The live handlers by name, oldest first (a name is seldom registered twice): unregistering takes
    // the oldest without a walk.
    std::unordered_map<HandlerKey, std::vector<HandlerRef>, TupleHash> live;
};

struct KeyBinding {
    unsigned char virtualKey = 0;
    XPLMKeyFlags modifiers = 0;
    std::string name;
};

struct CommandState {
    std::vector<std::unique_ptr<Command>> commands;  // creation order
    HandleTable<Command> handles;
    std::unordered_map<std::string, Command*> byName;
    std::vector<KeyBinding> bindings;
    int runDepth = 0;
};

Command& Add(CommandState& state, const std::string& name, const std::string& description) {
    auto command = std::make_unique<Command>();
    command->info.name = name;
    command->info.description = description;
    command->info.handle = state.handles.Add(command.get());
    state.byName.emplace(name, command.get());
    state.commands.push_back(std::move(command));
    return *state.commands.back();
}

// The simulator's own commands are the ones its data table lists.
void Seed(CommandState& state) {
    for (const TableCommand& command : BuiltInTableCommands()) Add(state, command.name, command.description);
}

CommandState& State() {
    static CommandState* state = [] {
        auto* made = new CommandState();
        // Seed gets the new state as an argument: calling State() from here would re-enter the
        // initialization of its own static.
        Seed(*made);
        return made;
    }();
    return *state;
}

Command* Find(XPLMCommandRef handle) { return handle ? State().handles.Find(handle) : nullptr; }

Command* FindByName(const std::string& name) {
    const CommandState& state = State();
    auto found = state.byName.find(name);
    return found == state.byName.end() ? nullptr : found->second;
}

void SimulatorHandling(Command& command, XPLMCommandPhase phase) {
    ++command.info.simulatorRuns[phase];
    RunCommandEffect(command.info.name, phase);
}

// One side's handlers in registration order; false when one answered 0.
bool RunHandlers(const std::vector<HandlerRef>& snapshot, bool before, XPLMCommandRef handle,
                 XPLMCommandPhase phase) {
    for (const HandlerRef& h : snapshot) {
        // Tested just before each call, so a handler that an earlier one unregistered in this same
        // phase is not called.
        if (!h->alive || h->before != before) continue;
        PluginCall call(h->owner);
        if (h->callback(handle, phase, h->refcon) == 0) return false;
    }
    return true;
}

// Handlers may register, unregister or run commands: the phase walks a snapshot and skips the dead.
void RunPhase(Command& command, XPLMCommandPhase phase) {
    CommandState& state = State();
    if (state.runDepth >= kMaxRunDepth) {
        sim::HostLog("Command " + command.info.name + ": commands run from handlers nested too deep; not run");
        return;
    }
    ++state.runDepth;
    const XPLMCommandRef handle = command.info.handle;
    const std::vector<HandlerRef> snapshot = command.handlers;
    if (RunHandlers(snapshot, true, handle, phase)) {
        SimulatorHandling(command, phase);
        RunHandlers(snapshot, false, handle, phase);
    }
    --state.runDepth;
}

void Begin(Command& command) {
    ++command.info.held;
    command.beganFrame = sim::FrameCount();
    RunPhase(command, xplm_CommandBegin);
}

void End(Command& command) {
    if (command.info.held == 0) {
        sim::HostLog("XPLMCommandEnd: " + command.info.name + " was not begun; ignored");
        return;
    }
    --command.info.held;
    RunPhase(command, xplm_CommandEnd);
}

// Closes up the list once the dead outnumber the live (amortised O(1) a removal), and counts.
void CountHandlers(Command& command) {
    if (command.dead > command.handlers.size() - command.dead) {
        command.handlers.erase(std::remove_if(command.handlers.begin(), command.handlers.end(),
                                              [](const HandlerRef& h) { return !h->alive; }),
                               command.handlers.end());
        command.dead = 0;
    }
    command.info.handlers = static_cast<int>(command.handlers.size() - command.dead);
}

template <class Act>
bool ByName(const std::string& name, Act act) {
    Command* command = FindByName(name);
    if (!command) {
        sim::HostLog("no command " + name);
        return false;
    }
    act(*command);
    return true;
}

}  // namespace

void RunHeldCommands(int frame) {
    // Commands begun or created meanwhile wait for the next frame.
    std::vector<Command*> held;
    for (const auto& command : State().commands)
        if (command->info.held > 0 && command->beganFrame < frame) held.push_back(command.get());
    // Held is tested again because a handler run earlier in this loop may have ended a later
    // command.
    for (Command* command : held)
        if (command->info.held > 0) RunPhase(*command, xplm_CommandContinue);
}

void RunCommandKeyBindings(XPLMKeyFlags flags, char virtualKey) {
    const std::vector<KeyBinding> bindings = State().bindings;
    for (const KeyBinding& binding : bindings) {
        if (binding.virtualKey != static_cast<unsigned char>(virtualKey) ||
            binding.modifiers != (flags & kModifiers))
            continue;
        if (flags & xplm_DownFlag) sim::BeginCommand(binding.name);
        if (flags & xplm_UpFlag) sim::EndCommand(binding.name);
    }
}

void ForgetPluginCommands(XPLMPluginID plugin) {
    for (const auto& command : State().commands) {
        for (const HandlerRef& h : command->handlers) {
            if (h->owner != plugin || !h->alive) continue;
            h->alive = false;
            ++command->dead;
        }
        for (auto it = command->live.begin(); it != command->live.end();)
            it = std::get<3>(it->first) == plugin ? command->live.erase(it) : std::next(it);
        CountHandlers(*command);
    }
}

void ResetCommands() {
    CommandState& state = State();
    for (const auto& command : state.commands)
        for (const HandlerRef& h : command->handlers) h->alive = false;
    state.commands.clear();
    state.handles.Clear();
    state.byName.clear();
    state.bindings.clear();
    state.runDepth = 0;
    Seed(state);
}

// ---- control API -----------------------------------------------------------------------------

std::vector<CommandInfo> sim::Commands() {
    std::vector<CommandInfo> list;
    for (const auto& command : State().commands) list.push_back(command->info);
    return list;
}

bool sim::FindCommandInfo(const std::string& name, CommandInfo* info) {
    const Command* command = FindByName(name);
    if (command && info) *info = command->info;
    return command != nullptr;
}

bool sim::RunCommandOnce(const std::string& name) {
    return ByName(name, [](Command& c) { CommandOnce(c.info.handle); });
}
bool sim::BeginCommand(const std::string& name) {
    return ByName(name, [](Command& c) { Begin(c); });
}
bool sim::EndCommand(const std::string& name) {
    return ByName(name, [](Command& c) { End(c); });
}

void sim::BindCommandKey(unsigned char virtualKey, XPLMKeyFlags modifiers, const std::string& name) {
    State().bindings.push_back({virtualKey, modifiers & kModifiers, name});
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

bool KnownCommand(XPLMCommandRef command) { return Find(command) != nullptr; }

void AddSimulatorCommand(const std::string& name, const std::string& description) {
    if (Command* existing = FindByName(name)) {
        if (existing->info.description.empty()) existing->info.description = description;
        return;
    }
    Add(State(), name, description);
}

XPLMCommandRef FindCommand(const char* inName) {
    const Command* command = inName ? FindByName(inName) : nullptr;
    return command ? command->info.handle : nullptr;
}

XPLMCommandRef CreateCommand(const char* inName, const char* inDescription) {
    if (!inName || !*inName) return nullptr;
    // An existing command keeps its first description; the new one is dropped.
    if (Command* existing = FindByName(inName)) return existing->info.handle;
    return Add(State(), inName, inDescription ? inDescription : "").info.handle;
}

void CommandBegin(XPLMCommandRef inCommand) {
    if (Command* command = Find(inCommand)) Begin(*command);
}

void CommandEnd(XPLMCommandRef inCommand) {
    if (Command* command = Find(inCommand)) End(*command);
}

// Begin and end run back to back, so no continue phase comes between them unless another begin
// still holds the command.
void CommandOnce(XPLMCommandRef inCommand) {
    Command* command = Find(inCommand);
    if (!command) return;
    Begin(*command);
    // Commands are never removed: the pointer holds across the begin's handlers.
    End(*command);
}

void RegisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore, void* inRefcon) {
    Command* command = Find(inCommand);
    if (!command || !inHandler) return;
    auto h = std::make_shared<Handler>();
    h->callback = inHandler;
    h->before = inBefore != 0;
    h->refcon = inRefcon;
    h->owner = CurrentPlugin();
    command->handlers.push_back(h);
    command->live[KeyOf(*h)].push_back(h);
    CountHandlers(*command);
}

void UnregisterCommandHandler(XPLMCommandRef inCommand, XPLMCommandCallback_f inHandler, int inBefore,
                              void* inRefcon) {
    Command* command = Find(inCommand);
    if (!command) return;
    auto found = command->live.find(HandlerKey(inHandler, inBefore != 0, inRefcon, CurrentPlugin()));
    if (found == command->live.end()) return;
    found->second.front()->alive = false;
    ++command->dead;
    found->second.erase(found->second.begin());
    if (found->second.empty()) command->live.erase(found);
    CountHandlers(*command);
}

}  // namespace simhost
