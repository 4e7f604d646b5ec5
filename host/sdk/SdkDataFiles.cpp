// Situations and replays (XPLMLoadDataFile, XPLMSaveDataFile), in the host's own small file forms.
//
// A situation file holds the user's position, attitude and speeds: a first line "SIMHOST SITUATION 1",
// then one line "NAME VALUE" per item, VALUE in the form simhost --set takes. Loading one the host
// wrote puts the aircraft back there (the local position follows on the next frame). The host records
// no flight, so a replay file is its first line "SIMHOST REPLAY 1" only; loading one, or clearing the
// replay with a null path, succeeds and shows nothing. Paths are relative to the simulator root (an
// absolute path is taken as it is). Anything else - another type, no such file, a file in another form,
// an item the host does not have - answers 0 and changes nothing, with a line in the host log.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DataStore.h"
#include "DataValues.h"
#include "HostLog.h"
#include "HostSdk.h"
#include "PluginRecords.h"
#include "Root.h"
#include "XPLMUtilities.h"

namespace simhost {
namespace {

constexpr const char* kSituationHeader = "SIMHOST SITUATION 1";
constexpr const char* kReplayHeader = "SIMHOST REPLAY 1";

const char* const kSituationItems[] = {
    "sim/flightmodel/position/latitude",   "sim/flightmodel/position/longitude",
    "sim/flightmodel/position/elevation",  "sim/flightmodel/position/theta",
    "sim/flightmodel/position/phi",        "sim/flightmodel/position/psi",
    "sim/flightmodel/position/local_vx",   "sim/flightmodel/position/local_vy",
    "sim/flightmodel/position/local_vz",   "sim/flightmodel/position/indicated_airspeed",
    "sim/flightmodel/position/groundspeed", "sim/flightmodel/position/true_airspeed",
};

std::string FullPath(const char* path) { return path[0] == '/' ? std::string(path) : sim::Root() + path; }

int Refuse(const std::string& what) {
    sim::HostLog("Data file: " + what);
    return 0;
}

int Save(XPLMDataFileType type, const char* path) {
    if (path == nullptr || path[0] == '\0') return Refuse("no path given");
    std::string text;
    if (type == xplm_DataFile_Situation) {
        text = std::string(kSituationHeader) + "\n";
        for (const char* name : kSituationItems) {
            std::string line;
            if (sim::FormatItem(name, &line)) text += std::string(name) + " " + line.substr(line.find(" = ") + 3) + "\n";
        }
    } else if (type == xplm_DataFile_ReplayMovie) {
        text = std::string(kReplayHeader) + "\n";
    } else {
        return Refuse("unknown file type " + std::to_string(type));
    }
    std::ofstream out(FullPath(path), std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return Refuse(std::string("cannot write ") + path);
    return 1;
}

int Load(XPLMDataFileType type, const char* path) {
    if (type == xplm_DataFile_ReplayMovie && path == nullptr) return 1;
    if (type != xplm_DataFile_Situation && type != xplm_DataFile_ReplayMovie)
        return Refuse("unknown file type " + std::to_string(type));
    if (path == nullptr || path[0] == '\0') return Refuse("no path given");
    std::ifstream in(FullPath(path), std::ios::binary);
    std::string header;
    if (!in || !std::getline(in, header)) return Refuse(std::string("cannot read ") + path);
    const char* wanted = type == xplm_DataFile_Situation ? kSituationHeader : kReplayHeader;
    if (header != wanted) return Refuse(std::string(path) + " is no file of the host's (" + wanted + ")");
    std::vector<std::pair<std::string, std::string>> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || !sim::DataExists(line.substr(0, space)))
            return Refuse(std::string(path) + ": bad line \"" + line + "\"");
        values.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    for (const auto& value : values) sim::SetFromText(value.first, value.second);
    return 1;
}

}  // namespace
}  // namespace simhost

HOST_SDK_API int XPLMLoadDataFile(XPLMDataFileType inFileType, const char* inFilePath) {
    HOST_ENTRY();
    return simhost::Load(inFileType, inFilePath);
}

HOST_SDK_API int XPLMSaveDataFile(XPLMDataFileType inFileType, const char* inFilePath) {
    HOST_ENTRY();
    return simhost::Save(inFileType, inFilePath);
}
