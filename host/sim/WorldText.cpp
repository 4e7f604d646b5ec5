// The world as text. Numbers are written with up to six significant digits, so a value a plugin set
// (a position, a data item's value) reads back as it was given in a test.
#include "WorldText.h"

#include <cstdio>

#include "FailedEvents.h"
#include "HostLog.h"
#include "Instances.h"

namespace simhost {
namespace {

struct Request {
    std::string path;
    // Zero means the request has no events line; a failure message then goes without its "events
    // line N: " prefix.
    int line = 0;
};

// The one queue that requests, the end of a frame and the reset share, built on first use.
std::vector<Request>& Requests() {
    static std::vector<Request> requests;
    return requests;
}

// For example 1234.5678 becomes 1234.57, and 1234567 becomes 1.23457e+06.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

std::vector<std::string> sim::WorldTextLines() {
    std::vector<std::string> lines;
    for (const InstanceState& instance : LiveInstances()) {
        std::string line = instance.object;
        if (!instance.placed) {
            lines.push_back(line + " unplaced");
            continue;
        }
        for (double value : {instance.x, instance.y, instance.z, instance.pitch, instance.heading, instance.roll})
            line += " " + Number(value);
        // The two vectors run in parallel: values must hold at least as many entries as items.
        for (std::size_t i = 0; i < instance.items.size(); ++i)
            line += " " + instance.items[i] + "=" + Number(instance.values[i]);
        lines.push_back(line);
    }
    return lines;
}

void sim::RequestWorldText(const std::string& path, int line) { Requests().push_back({path, line}); }

void FinishWorldTextFrame() {
    // Emptying the queue before any writing means a request is tried once, even when its file
    // cannot be written.
    const std::vector<Request> requests = std::move(Requests());
    Requests().clear();
    if (requests.empty()) return;
    // Built once, so the files written in this frame all hold the same lines.
    const std::vector<std::string> lines = sim::WorldTextLines();
    for (const Request& request : requests) {
        std::FILE* file = std::fopen(request.path.c_str(), "wb");
        bool ok = file != nullptr;
        for (const std::string& line : lines)
            if (ok) ok = std::fprintf(file, "%s\n", line.c_str()) > 0;
        // Closing flushes what is buffered, so a full disk may show only here. The call stands
        // left of && so that the file is closed after a failed write too.
        if (file != nullptr) ok = std::fclose(file) == 0 && ok;
        if (ok) continue;
        NoteFailedEvent();
        sim::HostLog((request.line ? "events line " + std::to_string(request.line) + ": " : std::string()) +
                     "cannot write the world text to " + request.path);
    }
}

void ResetWorldText() { Requests().clear(); }

}  // namespace simhost
