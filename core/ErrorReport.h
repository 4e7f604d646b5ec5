// The end of a run of the scripts as a headless host sees it: each script's error count.
#pragma once

// Writes what the error printer held back (the repeats not yet summarised) and hands the summary of
// every script's errors to the host when it offers the byte item "scriptorion/errors/summary" (the
// substitute host prints it at its end and fails a strict run on it).
void SC_ReportErrors();
