// Internal to the substitute host: the simulator's own data items, defined by a plain table in the
// form LoadDataTable reads (SimHostData.h).
#pragma once

#include <string>

namespace simhost {

// The host's own table (host/sim/DataTable.txt, built into the library).
const char* BuiltInDataTable();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool LoadDataTable(const std::string& text, std::string* error);
}  // namespace sim

}  // namespace simhost
