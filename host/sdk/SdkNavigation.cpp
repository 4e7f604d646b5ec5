// XPLMNavigation: thin entries over the navigation database and the FMS (sim/Navigation.cpp).
#include "HostSdk.h"
#include "Navigation.h"

// Gives plugins two things: a navigation database, walked or searched by reference, and the flight
// plan of the FMS, addressed by entry index. A reference found in the first can be put into the
// second with XPLMSetFMSEntryInfo. Both are held by the host's navigation code, and the arguments
// are passed to it untested.
HOST_SDK_API XPLMNavRef XPLMGetFirstNavAid(void) { HOST_ENTRY(); return simhost::GetFirstNavAid(); }

HOST_SDK_API XPLMNavRef XPLMGetNextNavAid(XPLMNavRef inNavAidRef) { HOST_ENTRY(); return simhost::GetNextNavAid(inNavAidRef); }

HOST_SDK_API XPLMNavRef XPLMFindFirstNavAidOfType(XPLMNavType inType) { HOST_ENTRY(); return simhost::FindFirstNavAidOfType(inType); }

HOST_SDK_API XPLMNavRef XPLMFindLastNavAidOfType(XPLMNavType inType) { HOST_ENTRY(); return simhost::FindLastNavAidOfType(inType); }

// Latitude, longitude and frequency are inputs although they are pointers: null leaves that
// criterion out, which a plain 0 could not express.
HOST_SDK_API XPLMNavRef XPLMFindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                                       int* inFrequency, XPLMNavType inType) {
    HOST_ENTRY();
    return simhost::FindNavAid(inNameFragment, inIDFragment, inLat, inLon, inFrequency, inType);
}

HOST_SDK_API void XPLMGetNavAidInfo(XPLMNavRef inRef, XPLMNavType* outType, float* outLatitude, float* outLongitude,
                                    float* outHeight, int* outFrequency, float* outHeading, char* outID, char* outName,
                                    char* outReg) {
    HOST_ENTRY();
    // Many neighbouring arguments share a type, such as the three text buffers and the float
    // pointers, so a changed order would compile and fill the wrong ones.
    simhost::GetNavAidInfo(inRef, outType, outLatitude, outLongitude, outHeight, outFrequency, outHeading, outID,
                           outName, outReg);
}

HOST_SDK_API int XPLMCountFMSEntries(void) { HOST_ENTRY(); return simhost::CountFMSEntries(); }

HOST_SDK_API int XPLMGetDisplayedFMSEntry(void) { HOST_ENTRY(); return simhost::GetDisplayedFMSEntry(); }

HOST_SDK_API int XPLMGetDestinationFMSEntry(void) { HOST_ENTRY(); return simhost::GetDestinationFMSEntry(); }

// The displayed entry and the destination entry are set apart from each other, each by its own
// call.
HOST_SDK_API void XPLMSetDisplayedFMSEntry(int inIndex) { HOST_ENTRY(); simhost::SetDisplayedFMSEntry(inIndex); }

HOST_SDK_API void XPLMSetDestinationFMSEntry(int inIndex) { HOST_ENTRY(); simhost::SetDestinationFMSEntry(inIndex); }

HOST_SDK_API void XPLMGetFMSEntryInfo(int inIndex, XPLMNavType* outType, char* outID, XPLMNavRef* outRef,
                                      int* outAltitude, float* outLat, float* outLon) {
    HOST_ENTRY();
    simhost::GetFMSEntryInfo(inIndex, outType, outID, outRef, outAltitude, outLat, outLon);
}

// Fills an entry from a navigation reference; XPLMSetFMSEntryLatLon does it for a bare position
// that has no reference.
HOST_SDK_API void XPLMSetFMSEntryInfo(int inIndex, XPLMNavRef inRef, int inAltitude) {
    HOST_ENTRY();
    simhost::SetFMSEntryInfo(inIndex, inRef, inAltitude);
}

HOST_SDK_API void XPLMSetFMSEntryLatLon(int inIndex, float inLat, float inLon, int inAltitude) {
    HOST_ENTRY();
    simhost::SetFMSEntryLatLon(inIndex, inLat, inLon, inAltitude);
}

HOST_SDK_API void XPLMClearFMSEntry(int inIndex) { HOST_ENTRY(); simhost::ClearFMSEntry(inIndex); }

HOST_SDK_API XPLMNavType XPLMGetGPSDestinationType(void) { HOST_ENTRY(); return simhost::GetGPSDestinationType(); }

// Gives only the reference; its details come from XPLMGetNavAidInfo.
HOST_SDK_API XPLMNavRef XPLMGetGPSDestination(void) { HOST_ENTRY(); return simhost::GetGPSDestination(); }
