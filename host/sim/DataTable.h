// Internal to the substitute host: the simulator's own data items, defined by a plain table in the
// form LoadDataTable reads (SimHostData.h).
#pragma once

#include "SimHostData.h"

namespace simhost {

// The host's own table (host/sim/DataTable.txt, built into the library).
const char* BuiltInDataTable();

}  // namespace simhost
