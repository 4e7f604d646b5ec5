// Internal to the substitute host: the simulator's own data items, defined by a plain table in the
// form LoadDataTable reads (SimHostData.h).
#pragma once

#include <string>
#include <vector>

namespace simhost {

// The host's own table (host/sim/DataTable.txt, built into the library).
const char* BuiltInDataTable();

// A table's line "command NAME DESCRIPTION..." names a command the simulator has.
struct TableCommand {
    std::string name, description;
};
// The commands of the host's own table, in table order.
std::vector<TableCommand> BuiltInTableCommands();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool LoadDataTable(const std::string& text, std::string* error);
}  // namespace sim

}  // namespace simhost
