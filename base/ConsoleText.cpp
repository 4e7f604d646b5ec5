#include "ConsoleText.h"

#include <cstring>

#include "TextBuffers.h"
#include "ThreadOutput.h"

char szPrintConsoleText[8192];
char szDisplayConsoleText[8192];

namespace {

constexpr size_t kLineChars = 45;
constexpr size_t kWorkingBytes = 4096;  // the first piece's working buffer
constexpr size_t kPieceBytes = 256;     // the second and third pieces' buffers
constexpr size_t kPendingLimit = 7999;  // pending text longer than this takes no more messages

std::string CutToBytes(const std::string& text, size_t bufferBytes) {
    return text.substr(0, SC_Utf8CutLength(text.data(), text.size(), bufferBytes - 1));
}

// Breaks piece into (head, rest) by the 45-character rule; false when it is short enough already.
bool BreakPiece(std::string& piece, std::string& rest) {
    if (SC_Utf8CharCount(piece) <= kLineChars) return false;
    size_t at45 = SC_Utf8Offset(piece, kLineChars);
    if (piece[at45] == ' ') {
        rest = piece.substr(at45);
        piece.resize(at45);
        return true;
    }
    // Scan down from character 45 for a space; a space is one byte, so bytes can be scanned directly.
    for (size_t p = at45; p >= 1; --p) {
        if (piece[p] == ' ') {
            rest = piece.substr(p + 1);
            piece.resize(p);
            return true;
        }
    }
    rest = piece.substr(at45);
    piece.resize(at45);
    return true;
}

// A copy, so the panel need not keep its own alive; empty when no sink is installed.
SC_ConsoleSink installedSink{nullptr, nullptr, nullptr, nullptr};

struct Console {
    char* pending;
    size_t pendingSize;
    void (*addLine)(const char* text);  // the sink's, or null
};

Console PrintConsole() { return {szPrintConsoleText, sizeof(szPrintConsoleText), installedSink.addPrintItem}; }
Console DisplayConsole() {
    return {szDisplayConsoleText, sizeof(szDisplayConsoleText), installedSink.addDisplayItem};
}

void AddItem(Console console, const char* text) {
    if (!text || !*text) return;
    if (console.addLine) {
        for (const std::string& piece : SC_BreakConsoleMessage(text))
            if (!piece.empty()) console.addLine(piece.c_str());
        if (console.pending[0]) std::memset(console.pending, 0, console.pendingSize);
        return;
    }
    // The console list boxes are built by the control panel; until then every line is held pending.
    size_t pendingLength = strnlen(console.pending, console.pendingSize);
    if (pendingLength > kPendingLimit) return;
    for (const std::string& piece : SC_BreakConsoleMessage(text)) {
        if (piece.empty()) continue;
        if (!SC_AppendText(console.pending, console.pendingSize, piece.c_str())) return;
        if (!SC_AppendText(console.pending, console.pendingSize, ";")) return;
    }
}

}  // namespace

std::vector<std::string> SC_BreakConsoleMessage(const std::string& message) {
    std::string first = CutToBytes(message, kWorkingBytes), second, third;
    if (BreakPiece(first, second)) BreakPiece(second, third);
    std::vector<std::string> pieces{first, CutToBytes(second, kPieceBytes), CutToBytes(third, kPieceBytes)};
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

namespace {
// Lines from a script's own thread wait for the host's thread (ThreadOutput.h).
template <SC_OutputTarget Target>
bool Queued(const char* text) {
    if (SC_QueueOffHostThread(Target, text, text ? std::strlen(text) : 0)) return true;
    SC_WriteQueuedOutput();
    return false;
}
}  // namespace

void AddPrintItem(const char* text) {
    if (!Queued<SC_OutputTarget::PrintConsole>(text)) AddItem(PrintConsole(), text);
}
void AddDisplayItem(const char* text) {
    if (!Queued<SC_OutputTarget::DisplayConsole>(text)) AddItem(DisplayConsole(), text);
}

void SC_SetConsoleSink(const SC_ConsoleSink* sink) {
    installedSink = sink ? *sink : SC_ConsoleSink{nullptr, nullptr, nullptr, nullptr};
}

// Clearing empties the console list box; before the panel exists there is nothing to clear and the
// pending text stays as it is.
void ClearPrint() {
    if (!Queued<SC_OutputTarget::ClearPrint>("") && installedSink.clearPrint) installedSink.clearPrint();
}
void ClearDisplay() {
    if (!Queued<SC_OutputTarget::ClearDisplay>("") && installedSink.clearDisplay) installedSink.clearDisplay();
}

void SC_ResetConsoleText() {
    std::memset(szPrintConsoleText, 0, sizeof(szPrintConsoleText));
    std::memset(szDisplayConsoleText, 0, sizeof(szDisplayConsoleText));
}
