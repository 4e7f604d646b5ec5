// Internal to the substitute host: the error callbacks plugins install (XPLMSetErrorCallback).
#pragma once

#include <string>

#include "XPLMDefs.h"
#include "XPLMUtilities.h"

namespace simhost {

void SetErrorCallback(XPLMError_f callback);
// A programming error of the calling plugin (a bad handle or argument): written to the host log as
// "Plugin error: TEXT", and handed to the plugin's error callback, when it installed one.
void ReportPluginError(const std::string& text);

void ForgetPluginErrorCallback(XPLMPluginID plugin);
void ResetPluginErrors();

}  // namespace simhost
