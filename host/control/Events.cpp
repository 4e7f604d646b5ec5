// Scripted input: events files ("FRAME VERB ARGS", one event a line) parsed into events that are
// applied at the start of their frames, or at once through the control API.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "DataStore.h"
#include "SimHostCommands.h"
#include "Events.h"
#include "FailedEvents.h"
#include "Frames.h"
#include "SimHost.h"
#include "SimHostAvionics.h"
#include "SimHostData.h"
#include "SimHostMap.h"
#include "SimHostMenus.h"
#include "SimHostPictures.h"
#include "SimHostWindows.h"
#include "SimHostWorld.h"

namespace simhost {
namespace {

// How a verb's arguments are read: numbers in ranges, or a text.
enum class Args {
    Numbers,   // minNumbers..maxNumbers decimal integers within min..max
    RestText,  // the rest of the line as it stands (type)
    PathText,  // the rest of the line without trailing blanks (menu, screen-text, screenshot)
    OneWord,   // one word (print)
    NameValue  // a name, then the rest of the line (set)
};

// A verb: how its arguments are read and what it does when its frame comes.
struct Verb {
    const char* name;
    const char* usage;   // for error messages
    Args args;
    int minNumbers;
    int maxNumbers;
    long long min[4];
    long long max[4];
    void (*apply)(const InputEvent& event);
    const char* const* words = nullptr;  // the words a OneWord argument may be (null: any)
};

constexpr long long kIntMin = INT_MIN, kIntMax = INT_MAX;

struct EventQueue {
    std::vector<InputEvent> pending;  // in frame order, file order within a frame
};

EventQueue& Queue() {
    static EventQueue queue;
    return queue;
}

bool ParseInteger(const std::string& text, long long min, long long max, long long* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole word is the number: a zero byte inside it ends the C string, not the word.
    if (errno != 0 || end != text.c_str() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The text after the verb and the one blank that ends it (type keeps the rest as it stands).
std::string TextAfterVerb(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");      // the frame
    at = line.find_first_of(" \t", at);
    at = line.find_first_not_of(" \t", at);              // the verb
    at = line.find_first_of(" \t", at);
    return at == std::string::npos ? "" : line.substr(at + 1);
}

const Verb* FindVerb(const std::string& name);

std::string TrimTrailing(std::string text, const char* blanks) {
    while (!text.empty() && std::strchr(blanks, text.back()) != nullptr) text.pop_back();
    return text;
}

// Parses one line that is neither blank nor a comment; "" on success, else what is wrong.
std::string ParseLine(const std::string& line, InputEvent* event) {
    std::vector<std::string> words = Words(line);
    long long frame = 0;
    if (!ParseInteger(words[0], 1, kIntMax, &frame)) return "bad frame \"" + words[0] + "\" (expected a number from 1)";
    if (words.size() < 2) return "an event needs a verb after the frame";
    const Verb* verb = FindVerb(words[1]);
    if (!verb) return "unknown verb \"" + words[1] + "\"";
    event->frame = static_cast<int>(frame);
    event->verb = verb->name;
    const std::vector<std::string> args(words.begin() + 2, words.end());
    const std::string usage = event->verb + " takes " + verb->usage;
    switch (verb->args) {
    case Args::RestText:
        event->text = TrimTrailing(TextAfterVerb(line), "\r");
        return event->text.empty() ? usage : "";
    case Args::PathText:
        // Item names and file names may hold blanks: the text is the rest of the line.
        event->text = TrimTrailing(TextAfterVerb(line), "\r \t");
        return event->text.empty() ? usage : "";
    case Args::OneWord:
        if (args.size() != 1) return usage;
        event->text = args[0];
        if (verb->words != nullptr) {
            for (const char* const* word = verb->words; *word != nullptr; ++word)
                if (args[0] == *word) return "";
            return usage;
        }
        return "";
    case Args::NameValue: {
        // VALUE is the rest of the line, in --set's text forms (a number, a list "1,2,3", text for byte
        // data); which forms an item takes is known only when its frame comes, as plugins publish items.
        if (args.size() < 2) return usage;
        event->text = args[0];
        std::string rest = TextAfterVerb(line);
        rest = rest.substr(rest.find(args[0]) + args[0].size());
        std::size_t start = rest.find_first_not_of(" \t");
        std::size_t end = rest.find_last_not_of(" \t\r");
        event->value = rest.substr(start, end + 1 - start);
        return "";
    }
    case Args::Numbers:
        break;
    }
    if (static_cast<int>(args.size()) < verb->minNumbers || static_cast<int>(args.size()) > verb->maxNumbers)
        return usage;
    for (std::size_t i = 0; i < args.size(); ++i) {
        long long number = 0;
        if (!ParseInteger(args[i], verb->min[i], verb->max[i], &number))
            return "bad number \"" + args[i] + "\" (" + usage + ")";
        event->numbers.push_back(number);
    }
    return "";
}

// The same text forms as simhost's --set and --print, for every type an item offers.
void SetItem(const InputEvent& event) {
    std::string error;
    if (SetFromText(event.text, event.value, &error)) return;
    NoteFailedEvent();
    HostLog("events line " + std::to_string(event.line) + ": cannot set " + event.text + " to " + event.value +
            (error.empty() ? "" : ": " + error));
}

void PrintItem(const InputEvent& event) {
    std::string line;
    if (FormatItem(event.text, &line)) HostLog(line);
    else HostLog("events line " + std::to_string(event.line) + ": no data item " + event.text);
}

// Menus are made by plugins while they run, so a path is checked when its frame comes.
void PickMenu(const InputEvent& event) {
    std::string error;
    if (PickMenuItem(event.text, &error)) return;
    NoteFailedEvent();
    HostLog("events line " + std::to_string(event.line) + ": " + error);
}

int Number(const InputEvent& event, std::size_t i) {
    return i < event.numbers.size() ? static_cast<int>(event.numbers[i]) : 0;
}

// Commands are made by plugins while they run, so a name is checked when its frame comes.
template <bool (*Run)(const std::string&)>
void RunCommand(const InputEvent& event) {
    if (Run(event.text)) return;
    NoteFailedEvent();
    HostLog("events line " + std::to_string(event.line) + ": no command " + event.text);
}

void BindKey(const InputEvent& event) {
    long long virtualKey = 0;
    if (!ParseInteger(event.text, 0, 255, &virtualKey)) {
        NoteFailedEvent();
        HostLog("events line " + std::to_string(event.line) + ": bad virtual key " + event.text);
        return;
    }
    BindCommandKey(static_cast<unsigned char>(virtualKey), 0, event.value);
}

void Move(const InputEvent& e) { MouseMove(Number(e, 0), Number(e, 1)); }
void Down(const InputEvent& e) { MouseDown(Number(e, 0), Number(e, 1)); }
void Drag(const InputEvent& e) { MouseDrag(Number(e, 0), Number(e, 1)); }
void Up(const InputEvent& e) { MouseUp(Number(e, 0), Number(e, 1)); }
void Click(const InputEvent& e) { MouseClick(Number(e, 0), Number(e, 1)); }
void RightClickAt(const InputEvent& e) { RightClick(Number(e, 0), Number(e, 1)); }
void Wheel(const InputEvent& e) { MouseWheel(Number(e, 0), Number(e, 1), Number(e, 2), Number(e, 3)); }
void Key(const InputEvent& e) {
    KeyEvent(static_cast<char>(Number(e, 0)), Number(e, 1), static_cast<char>(Number(e, 2)));
}
void Type(const InputEvent& e) { TypeText(e.text); }
void WriteScreenText(const InputEvent& e) { RequestScreenText(e.text, e.line); }
void WriteScreenshot(const InputEvent& e) { RequestScreenshot(e.text, e.line); }
void WriteAvionicsText(const InputEvent& e) { RequestAvionicsText(e.text, e.line); }
void AvionicsPopup(const InputEvent& e) {
    std::string error;
    if (SetAvionicsPopup(e.text, e.value, &error)) return;
    NoteFailedEvent();
    HostLog("events line " + std::to_string(e.line) + ": " + error);
}
void WriteWorldText(const InputEvent& e) { RequestWorldText(e.text, e.line); }
void ShowMap(const InputEvent& e) {
    if (e.text == "open")
        OpenUserMap();
    else
        CloseUserMap();
}
const char* const kMapWords[] = {"open", "close", nullptr};

void Message(const InputEvent& e) {
    void* param = reinterpret_cast<void*>(static_cast<std::intptr_t>(e.numbers.size() > 1 ? e.numbers[1] : 0));
    for (const PluginInfo& plugin : Plugins()) SendMessage(plugin.id, XPLM_PLUGIN_XPLANE, Number(e, 0), param);
}

const Verb kVerbs[] = {
    {"move", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, Move},
    {"down", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, Down},
    {"drag", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, Drag},
    {"up", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, Up},
    {"click", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, Click},
    {"right-click", "X Y", Args::Numbers, 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}, RightClickAt},
    {"wheel", "X Y WHEEL CLICKS", Args::Numbers, 4, 4, {kIntMin, kIntMin, 0, kIntMin}, {kIntMax, kIntMax, 1, kIntMax},
     Wheel},
    {"key", "CHAR FLAGS VKEY", Args::Numbers, 3, 3, {0, 0, 0}, {255, kIntMax, 255}, Key},
    {"message", "MSG [PARAM]", Args::Numbers, 1, 2, {kIntMin, INTPTR_MIN}, {kIntMax, INTPTR_MAX}, Message},
    {"type", "TEXT", Args::RestText, 0, 0, {}, {}, Type},
    {"set", "NAME VALUE", Args::NameValue, 0, 0, {}, {}, SetItem},
    {"print", "NAME", Args::OneWord, 0, 0, {}, {}, PrintItem},
    {"menu", "PATH", Args::PathText, 0, 0, {}, {}, PickMenu},
    {"screen-text", "FILE", Args::PathText, 0, 0, {}, {}, WriteScreenText},
    {"screenshot", "FILE", Args::PathText, 0, 0, {}, {}, WriteScreenshot},
    {"avionics-text", "FILE", Args::PathText, 0, 0, {}, {}, WriteAvionicsText},
    {"avionics-popup", "DEVICE show|hide|pop-out", Args::NameValue, 0, 0, {}, {}, AvionicsPopup},
    {"command", "NAME", Args::OneWord, 0, 0, {}, {}, RunCommand<RunCommandOnce>},
    {"command-begin", "NAME", Args::OneWord, 0, 0, {}, {}, RunCommand<BeginCommand>},
    {"command-end", "NAME", Args::OneWord, 0, 0, {}, {}, RunCommand<EndCommand>},
    {"bind-key", "VKEY NAME", Args::NameValue, 0, 0, {}, {}, BindKey},
    {"world-text", "FILE", Args::PathText, 0, 0, {}, {}, WriteWorldText},
    {"map", "open|close", Args::OneWord, 0, 0, {}, {}, ShowMap, kMapWords},
};

const Verb* FindVerb(const std::string& name) {
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

}  // namespace

bool ParseEvents(const std::string& text, std::vector<InputEvent>* events, std::string* error) {
    std::vector<InputEvent> parsed;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        InputEvent event;
        event.line = number;
        std::string problem = ParseLine(line, &event);
        if (!problem.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        parsed.push_back(event);
    }
    if (events) *events = parsed;
    return true;
}

void ApplyEvent(const InputEvent& event) {
    if (const Verb* verb = FindVerb(event.verb)) verb->apply(event);
}

void QueueEvents(const std::vector<InputEvent>& events) {
    std::vector<InputEvent>& pending = Queue().pending;
    pending.insert(pending.end(), events.begin(), events.end());
    std::stable_sort(pending.begin(), pending.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    SetFrameStartWork(&ApplyQueuedEvents);
}

int FailedEventCount() { return sim::FailedEventCount(); }

int LastQueuedEventFrame() { return Queue().pending.empty() ? 0 : Queue().pending.back().frame; }

void ApplyQueuedEvents(int frame) {
    // Taken out of the queue before they run: an event's callbacks may queue more events.
    std::vector<InputEvent>& pending = Queue().pending;
    auto end = std::find_if(pending.begin(), pending.end(), [frame](const InputEvent& e) { return e.frame > frame; });
    std::vector<InputEvent> due(pending.begin(), end);
    pending.erase(pending.begin(), end);
    for (const InputEvent& event : due) ApplyEvent(event);
}

void ResetEvents() { Queue() = EventQueue(); }

}  // namespace simhost
