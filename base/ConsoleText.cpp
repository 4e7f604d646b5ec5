/*
 * Splits text into lines for two consoles and hands each finished line to the installed sink, or
 * to a bounded queue when no sink takes it. The message and stream entry points first offer their
 * text to the off-thread queue; what is not queued there goes through AddMessage or AddStream, and
 * both finish lines in EndLine. The per-console state is a plain static array with no lock here,
 * so functions touching it must not overlap on two threads.
 */
#include "ConsoleText.h"

#include <cstring>

#include "TextBuffers.h"
#include "ThreadOutput.h"

namespace {

// A copy, so the panel need not keep its own alive; empty when no sink is installed.
SC_ConsoleSink installedSink{nullptr, nullptr, nullptr};

// pendingBytes is the sum of the sizes of pending.lines, so code that changes the queue must
// change both together.
struct ConsoleState {
    SC_PendingLines pending;
    size_t pendingBytes = 0;
    std::string open;  // written, not ended by a newline yet
};
ConsoleState consoles[2];

ConsoleState& State(SC_Console console) { return consoles[static_cast<int>(console)]; }

void DropOldestPending(ConsoleState& state) {
    state.pendingBytes -= state.pending.lines.front().size();
    state.pending.lines.pop_front();
    ++state.pending.dropped;
}

void KeepPendingBound(ConsoleState& state) {
    while (!state.pending.lines.empty() &&
           (state.pending.lines.size() > kSC_ConsoleLineBound || state.pendingBytes > kSC_PendingByteBound))
        DropOldestPending(state);
}

void EndLine(SC_Console console, std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kSC_OpenLineLimit) line.resize(SC_Utf8CutLength(line.data(), line.size(), kSC_OpenLineLimit));
    // A sink that returns false has not taken the line, so it falls through to the pending queue.
    if (installedSink.addLine && installedSink.addLine(console, line)) return;
    ConsoleState& state = State(console);
    state.pendingBytes += line.size();
    state.pending.lines.push_back(std::move(line));
    KeepPendingBound(state);
}

void ShowOpen(SC_Console console) {
    if (installedSink.showOpenLine) installedSink.showOpenLine(console, State(console).open);
}

// Ends the line being written, if there is one, so that what follows starts a line.
void EndOpenLine(SC_Console console) {
    ConsoleState& state = State(console);
    if (state.open.empty()) return;
    std::string line;
    // Emptying the open line before ShowOpen lets the sink drop it first; the same text then
    // arrives as a finished line and is not shown twice.
    line.swap(state.open);
    ShowOpen(console);
    EndLine(console, std::move(line));
}

void AddMessage(SC_Console console, const char* text) {
    if (!text || !*text) return;
    EndOpenLine(console);
    for (std::string& line : SC_MessageLines(text, std::strlen(text))) EndLine(console, std::move(line));
}

void AddStream(SC_Console console, const char* text, size_t length) {
    if (!text || length == 0) return;
    ConsoleState& state = State(console);
    const char* end = text + length;
    bool ended = false;
    // With "x" open, the text "ab\ncd\nef" ends the lines "xab" and "cd" and leaves "ef" open:
    // only the first line takes up the old open text, since the swap empties it.
    while (const char* newline = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)))) {
        std::string line;
        line.swap(state.open);
        line.append(text, newline);
        text = newline + 1;
        ended = true;
        EndLine(console, std::move(line));
    }
    state.open.append(text, end);
    // A line that never ends is ended at the limit, at a character boundary.
    while (state.open.size() > kSC_OpenLineLimit) {
        size_t cut = SC_Utf8CutLength(state.open.data(), state.open.size(), kSC_OpenLineLimit);
        // A cut of zero would erase nothing and the loop would not end, so the full limit is taken
        // instead.
        if (cut == 0) cut = kSC_OpenLineLimit;
        std::string line = state.open.substr(0, cut);
        state.open.erase(0, cut);
        ended = true;
        EndLine(console, std::move(line));
    }
    // Shown once, after the splitting, so the sink gets the final remainder, which is empty when
    // the text ended in a newline.
    if (ended || text != end) ShowOpen(console);
}

void Clear(SC_Console console) {
    if (installedSink.clear) installedSink.clear(console);
}

// Lines from a script's own thread wait for the host's thread (ThreadOutput.h).
bool Queued(SC_OutputTarget target, const char* text, size_t length) {
    if (SC_QueueOffHostThread(target, text, length)) return true;
    // Runs before the caller writes its own text, so output queued earlier stays ahead of it.
    SC_WriteQueuedOutput();
    return false;
}

}  // namespace

std::vector<std::string> SC_MessageLines(const char* text, size_t length) {
    std::vector<std::string> lines;
    if (!text) return lines;
    const char* end = text + length;
    while (text < end) {
        const char* newline = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
        const char* lineEnd = newline ? newline : end;
        lines.emplace_back(text, lineEnd);
        if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
        // "a\nb" and "a\nb\n" both give two lines, while "a\n\nb" gives three with an empty one in
        // the middle.
        text = newline ? newline + 1 : end;
    }
    return lines;
}

void AddPrintItem(const char* text) {
    if (!Queued(SC_OutputTarget::PrintConsole, text, text ? std::strlen(text) : 0)) AddMessage(SC_Console::Print, text);
}
void AddDisplayItem(const char* text) {
    if (!Queued(SC_OutputTarget::DisplayConsole, text, text ? std::strlen(text) : 0))
        AddMessage(SC_Console::Display, text);
}
void SC_AddPrintText(const char* text, size_t length) {
    if (!Queued(SC_OutputTarget::PrintStream, text, length)) AddStream(SC_Console::Print, text, length);
}

void SC_SetConsoleSink(const SC_ConsoleSink* sink) {
    installedSink = sink ? *sink : SC_ConsoleSink{nullptr, nullptr, nullptr};
}

void ClearPrint() {
    if (!Queued(SC_OutputTarget::ClearPrint, "", 0)) Clear(SC_Console::Print);
}
void ClearDisplay() {
    if (!Queued(SC_OutputTarget::ClearDisplay, "", 0)) Clear(SC_Console::Display);
}

SC_PendingLines SC_TakePendingLines(SC_Console console) {
    ConsoleState& state = State(console);
    SC_PendingLines taken;
    // The swap leaves the queue empty, so both counters must go to zero with it; the open line is
    // not part of what is handed over.
    taken.lines.swap(state.pending.lines);
    taken.dropped = state.pending.dropped;
    state.pending.dropped = 0;
    state.pendingBytes = 0;
    return taken;
}

SC_PendingLines SC_PeekPendingLines(SC_Console console) { return State(console).pending; }

void SC_ReturnPendingLines(SC_Console console, SC_PendingLines lines) {
    ConsoleState& state = State(console);
    for (auto it = state.pending.lines.begin(); it != state.pending.lines.end(); ++it) lines.lines.push_back(std::move(*it));
    lines.dropped += state.pending.dropped;
    state.pending = std::move(lines);
    // The merged queue is counted anew. If it breaks a bound, the returned lines are dropped
    // first, since they now stand in front.
    state.pendingBytes = 0;
    for (const std::string& line : state.pending.lines) state.pendingBytes += line.size();
    KeepPendingBound(state);
}

const std::string& SC_OpenConsoleLine(SC_Console console) { return State(console).open; }

void SC_ResetConsoleText() {
    for (ConsoleState& state : consoles) state = ConsoleState();
}
