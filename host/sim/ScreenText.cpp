// What is on the screen, as text: every text drawn during a frame, in drawing order, written at the end of
// the frame to the files asked for, one line each, "X Y TEXT". Line breaks, tabs and backslashes inside a
// text are written as \n, \t and \\, so every drawn text stays on one line of the file.
#include "ScreenText.h"

#include <cstdio>
#include <vector>

#include "Display.h"
#include "FailedEvents.h"
#include "HostLog.h"
#include "PluginRecords.h"
#include "WindowRecords.h"

namespace simhost {
namespace {

struct Request {
    std::string path;
    int line = 0;  // the events file's line, 0 for the command line
};

struct ScreenTextState {
    std::vector<ScreenTextLine> frame;  // this frame's texts so far
    std::vector<ScreenTextLine> last;   // the last finished frame's
    std::vector<Request> requests;
};

ScreenTextState& State() {
    static ScreenTextState state;
    return state;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

bool Write(const std::string& path, const std::vector<ScreenTextLine>& lines) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = true;
    for (const ScreenTextLine& line : lines) {
        const std::string text =
            std::to_string(line.x) + " " + std::to_string(line.y) + " " + Escaped(line.text) + "\n";
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && ok;
    }
    return std::fclose(file) == 0 && ok;
}

}  // namespace

namespace {

struct Redirect {
    bool active = false;
    std::vector<ScreenTextLine>* to = nullptr;
};

Redirect& CurrentRedirect() {
    static Redirect redirect;
    return redirect;
}

}  // namespace

ScreenTextRedirect::ScreenTextRedirect(std::vector<ScreenTextLine>* to)
    : saved_(CurrentRedirect().to), savedActive_(CurrentRedirect().active) {
    CurrentRedirect() = {true, to};
}

ScreenTextRedirect::~ScreenTextRedirect() { CurrentRedirect() = {savedActive_, saved_}; }

std::string EscapedScreenText(const std::string& text) { return Escaped(text); }

void NoteScreenText(int x, int y, const std::string& text) {
    const Redirect& redirect = CurrentRedirect();
    if (!redirect.active) return State().frame.push_back({x, y, text});
    if (redirect.to) redirect.to->push_back({x, y, text});
}

void StartScreenTextFrame() { State().frame.clear(); }

void FinishScreenTextFrame() {
    ScreenTextState& state = State();
    state.last = state.frame;
    const std::vector<Request> requests = state.requests;
    state.requests.clear();
    for (const Request& request : requests) {
        if (Write(request.path, state.last)) continue;
        NoteFailedEvent();
        sim::HostLog((request.line ? "events line " + std::to_string(request.line) + ": " : std::string()) +
                "cannot write the screen text to " + request.path);
    }
}

void sim::RequestScreenText(const std::string& path, int line) { State().requests.push_back({path, line}); }

std::vector<ScreenTextLine> sim::ScreenText() { return State().last; }

void ResetScreenText() { State() = ScreenTextState(); }

}  // namespace simhost
