/*
 * Flushes the held-back error repeats before building the summary of errors and publishing it to
 * the host.
 */
#include "ErrorReport.h"

#include <string>

#include "ErrorRepeats.h"
#include "ErrorTally.h"
#include "HostReport.h"

namespace {

constexpr const char* kSummaryItem = "scriptorion/errors/summary";

}  // namespace

void SC_ReportErrors() {
    SC_FlushErrorRepeats();
    SC_PublishLinesToHost(kSummaryItem, SC_ErrorSummary());
}
