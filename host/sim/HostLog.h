// Internal to the substitute host: the host log ROOT/Log.txt.
#pragma once

#include <cstddef>
#include <string>

namespace simhost {

// Appends text to the host log exactly as given (and to stdout when echo is on). The file is opened,
// appended and closed each time, so it is complete at every moment. Before a root is set the text is
// held in memory and written at the start of the log once a root is set.
void AppendToLog(const char* text, std::size_t length);
// Starts a fresh ROOT/Log.txt for a newly set root (called by SetRoot).
void StartLogFile(const std::string& path);
void ResetLog();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::string LogPath();
std::string ReadLog();
void HostLog(const std::string& text);
void SetLogEcho(bool echo);
}  // namespace sim

}  // namespace simhost
