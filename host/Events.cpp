// Scripted input: events files ("FRAME VERB ARGS", one event a line) parsed into events that are
// applied at the start of their frames, or at once through the control API.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DataStore.h"
#include "Display.h"
#include "SimHost.h"
#include "SimHostData.h"
#include "SimHostMenus.h"
#include "SimHostWindows.h"

namespace simhost {
namespace {

// A verb, what its arguments are, and the range of each number.
struct Verb {
    const char* name;
    const char* usage;   // for error messages
    int minNumbers;      // numbers after the verb (type/set/print take texts instead)
    int maxNumbers;
    long long min[3];
    long long max[3];
};

constexpr long long kIntMin = INT_MIN, kIntMax = INT_MAX;

const Verb kVerbs[] = {
    {"move", "X Y", 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}},
    {"down", "X Y", 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}},
    {"drag", "X Y", 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}},
    {"up", "X Y", 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}},
    {"click", "X Y", 2, 2, {kIntMin, kIntMin}, {kIntMax, kIntMax}},
    {"key", "CHAR FLAGS VKEY", 3, 3, {0, 0, 0}, {255, kIntMax, 255}},
    {"message", "MSG [PARAM]", 1, 2, {kIntMin, INTPTR_MIN}, {kIntMax, INTPTR_MAX}},
    {"type", "TEXT", 0, 0, {}, {}},
    {"set", "NAME VALUE", 0, 0, {}, {}},
    {"print", "NAME", 0, 0, {}, {}},
    {"menu", "PATH", 0, 0, {}, {}},
};

struct EventQueue {
    std::vector<InputEvent> pending;  // in frame order, file order within a frame
    int failed = 0;                   // events that could not be carried out when their frame came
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

// Parses one line that is neither blank nor a comment; "" on success, else what is wrong.
std::string ParseLine(const std::string& line, InputEvent* event) {
    std::vector<std::string> words = Words(line);
    long long frame = 0;
    if (!ParseInteger(words[0], 1, kIntMax, &frame)) return "bad frame \"" + words[0] + "\" (expected a number from 1)";
    if (words.size() < 2) return "an event needs a verb after the frame";
    const Verb* verb = nullptr;
    for (const Verb& candidate : kVerbs)
        if (words[1] == candidate.name) verb = &candidate;
    if (!verb) return "unknown verb \"" + words[1] + "\"";
    event->frame = static_cast<int>(frame);
    event->verb = verb->name;
    const std::vector<std::string> args(words.begin() + 2, words.end());
    const std::string usage = event->verb + " takes " + verb->usage;
    if (event->verb == "type") {
        event->text = TextAfterVerb(line);
        while (!event->text.empty() && (event->text.back() == '\r')) event->text.pop_back();
        return event->text.empty() ? usage : "";
    }
    if (event->verb == "set") {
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
    if (event->verb == "menu") {
        // Item names may hold blanks: the path is the rest of the line.
        event->text = TextAfterVerb(line);
        while (!event->text.empty() && (event->text.back() == '\r' || event->text.back() == ' ' ||
                                        event->text.back() == '\t'))
            event->text.pop_back();
        return event->text.empty() ? usage : "";
    }
    if (event->verb == "print") {
        if (args.size() != 1) return usage;
        event->text = args[0];
        return "";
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
    ++Queue().failed;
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
    ++Queue().failed;
    HostLog("events line " + std::to_string(event.line) + ": " + error);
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
    const std::vector<long long>& n = event.numbers;
    auto at = [&n](std::size_t i) { return i < n.size() ? static_cast<int>(n[i]) : 0; };
    if (event.verb == "move") MouseMove(at(0), at(1));
    else if (event.verb == "down") MouseDown(at(0), at(1));
    else if (event.verb == "drag") MouseDrag(at(0), at(1));
    else if (event.verb == "up") MouseUp(at(0), at(1));
    else if (event.verb == "click") MouseClick(at(0), at(1));
    else if (event.verb == "key")
        KeyEvent(static_cast<char>(at(0)), at(1), static_cast<char>(at(2)));
    else if (event.verb == "type") TypeText(event.text);
    else if (event.verb == "message") {
        void* param = reinterpret_cast<void*>(static_cast<std::intptr_t>(n.size() > 1 ? n[1] : 0));
        for (const PluginInfo& plugin : Plugins()) SendMessage(plugin.id, XPLM_PLUGIN_XPLANE, at(0), param);
    } else if (event.verb == "set") SetItem(event);
    else if (event.verb == "print") PrintItem(event);
    else if (event.verb == "menu") PickMenu(event);
}

void QueueEvents(const std::vector<InputEvent>& events) {
    std::vector<InputEvent>& pending = Queue().pending;
    pending.insert(pending.end(), events.begin(), events.end());
    std::stable_sort(pending.begin(), pending.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
}

int FailedEventCount() { return Queue().failed; }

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
