// How many errors each script had in this process, and the first of them: the end-of-run summary a
// headless run prints ("SC_x: 3 errors, first: flight loop callback Loop raised: TypeError: ..."),
// one line per script that had errors. Kept across stops and reloads of the scripts.
#pragma once

#include <string>

// Counts one error of the module; `first` is kept when it is the module's first.
void SC_TallyError(const std::string& module, const std::string& first);

// One line per module with errors, in the order their first errors came, each ending in "\n"; ""
// when no script had an error.
std::string SC_ErrorSummary();
