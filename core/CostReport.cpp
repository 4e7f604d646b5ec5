/*
 * Takes the script cost table once as text, so the log and the host's item receive the same
 * figures.
 */
#include "CostReport.h"

#include <string>

#include "HostReport.h"
#include "LogFiles.h"
#include "ScriptCost.h"

namespace {

constexpr const char* kProfileItem = "scriptorion/profile/table";

}  // namespace

void SC_ReportCosts() {
    const std::string table = SC_CostTable();
    SC_WriteToLog(table.c_str());
    SC_PublishLinesToHost(kProfileItem, table);
}
