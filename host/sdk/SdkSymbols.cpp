// XPLMFindSymbol and XPLMSetErrorCallback.
#include <dlfcn.h>

#include <cstring>

#include "HostSdk.h"
#include "PluginErrors.h"
#include "XPLMUtilities.h"

namespace {

// This library, as dlopen knows it: the SDK functions are its own exports.
void* HostLibrary() {
    static void* library = [] {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&XPLMFindSymbol), &info) == 0 || info.dli_fname == nullptr) return (void*)nullptr;
        return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    }();
    return library;
}

}  // namespace

// Only the SDK's own functions (XPLM..., XP...) are found, never another symbol of the host.
HOST_SDK_API void* XPLMFindSymbol(const char* inString) {
    HOST_ENTRY();
    if (inString == nullptr || std::strncmp(inString, "XP", 2) != 0) return nullptr;
    void* library = HostLibrary();
    return library != nullptr ? dlsym(library, inString) : nullptr;
}

HOST_SDK_API void XPLMSetErrorCallback(XPLMError_f inCallback) { HOST_ENTRY(); simhost::SetErrorCallback(inCallback); }
