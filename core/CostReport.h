// The frame cost table at the plugin's stop (not at restarts of the scripts): into the log, where a
// user of the simulator finds which script costs the frame, and into the host's item "scriptorion/profile/table" when the
// host offers one (simhost --profile does, and prints it at the end of its run).
#pragma once

void SC_ReportCosts();
