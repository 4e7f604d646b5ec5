#include "CostReport.h"

#include <algorithm>
#include <string>

#include "LogFiles.h"
#include "ScriptCost.h"
#include "XPLMDataAccess.h"

namespace {

constexpr const char* kProfileItem = "scriptorion/profile/table";

// The host's byte item keeps its size: the table goes in whole lines that fit, and a zero ends it.
void PublishToHost(const std::string& table) {
    XPLMDataRef item = XPLMFindDataRef(kProfileItem);
    if (!item || !(XPLMGetDataRefTypes(item) & xplmType_Data) || !XPLMCanWriteDataRef(item)) return;
    const int size = XPLMGetDatab(item, nullptr, 0, 0);
    if (size <= 0) return;
    std::string text = table.substr(0, static_cast<size_t>(size - 1));
    if (text.size() < table.size()) text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    text.push_back('\0');
    XPLMSetDatab(item, text.data(), 0, static_cast<int>(text.size()));
}

}  // namespace

void SC_ReportCosts() {
    const std::string table = SC_CostTable();
    SC_WriteToLog(table.c_str());
    PublishToHost(table);
}
