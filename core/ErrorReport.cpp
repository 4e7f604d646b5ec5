#include "ErrorReport.h"

#include <string>

#include "ErrorRepeats.h"
#include "ErrorTally.h"
#include "XPLMDataAccess.h"

namespace {

constexpr const char* kSummaryItem = "scriptorion/errors/summary";

// The host's byte item keeps its size: the summary goes in whole lines that fit, and a zero ends it.
void PublishToHost(const std::string& summary) {
    XPLMDataRef item = XPLMFindDataRef(kSummaryItem);
    if (!item || !(XPLMGetDataRefTypes(item) & xplmType_Data) || !XPLMCanWriteDataRef(item)) return;
    const int size = XPLMGetDatab(item, nullptr, 0, 0);
    if (size <= 0) return;
    std::string text = summary.substr(0, static_cast<size_t>(size - 1));
    if (text.size() < summary.size()) {
        const size_t lastLine = text.rfind('\n');
        text.erase(lastLine == std::string::npos ? 0 : lastLine + 1);
    }
    text.push_back('\0');
    XPLMSetDatab(item, text.data(), 0, static_cast<int>(text.size()));
}

}  // namespace

void SC_ReportErrors() {
    SC_FlushErrorRepeats();
    PublishToHost(SC_ErrorSummary());
}
