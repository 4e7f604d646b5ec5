// XPLMNavigation's flight plans: thin entries over the aircraft's plans (sim/FlightPlans.cpp).
#include "FlightPlans.h"
#include "HostSdk.h"

// Forwards the SDK's flight plan calls to the simhost functions of the same name without the XPLM
// prefix, keeping no plan data here. Each entry runs HOST_ENTRY first, then passes its arguments
// on in the same order and unchanged. Nothing is checked at this level: an index outside the plan
// or a null pointer reaches the simhost function as the plugin gave it. The calls on single
// entries name a plan by XPLMNavFlightPlan, while loading and saving take a device number instead.
HOST_SDK_API int XPLMCountFMSFlightPlanEntries(XPLMNavFlightPlan inFlightPlan) {
    HOST_ENTRY();
    return simhost::CountFMSFlightPlanEntries(inFlightPlan);
}

HOST_SDK_API int XPLMGetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan) {
    HOST_ENTRY();
    return simhost::GetDisplayedFMSFlightPlanEntry(inFlightPlan);
}

HOST_SDK_API int XPLMGetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan) {
    HOST_ENTRY();
    return simhost::GetDestinationFMSFlightPlanEntry(inFlightPlan);
}

HOST_SDK_API void XPLMSetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    HOST_ENTRY();
    simhost::SetDisplayedFMSFlightPlanEntry(inFlightPlan, inIndex);
}

HOST_SDK_API void XPLMSetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    HOST_ENTRY();
    simhost::SetDestinationFMSFlightPlanEntry(inFlightPlan, inIndex);
}

HOST_SDK_API void XPLMSetDirectToFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    HOST_ENTRY();
    simhost::SetDirectToFMSFlightPlanEntry(inFlightPlan, inIndex);
}

// The five out pointers go through untested, so how a null one is treated is decided in
// simhost::GetFMSFlightPlanEntryInfo.
HOST_SDK_API void XPLMGetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavType* outType,
                                                char* outID, XPLMNavRef* outRef, int* outAltitude, float* outLat,
                                                float* outLon) {
    HOST_ENTRY();
    simhost::GetFMSFlightPlanEntryInfo(inFlightPlan, inIndex, outType, outID, outRef, outAltitude, outLat, outLon);
}

HOST_SDK_API void XPLMSetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavRef inRef,
                                                int inAltitude) {
    HOST_ENTRY();
    simhost::SetFMSFlightPlanEntryInfo(inFlightPlan, inIndex, inRef, inAltitude);
}

HOST_SDK_API void XPLMSetFMSFlightPlanEntryLatLon(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat, float inLon,
                                                  int inAltitude) {
    HOST_ENTRY();
    simhost::SetFMSFlightPlanEntryLatLon(inFlightPlan, inIndex, inLat, inLon, inAltitude);
}

// inIdLength travels beside inId, so the callee gets the length from the plugin; no strlen is
// taken here.
HOST_SDK_API void XPLMSetFMSFlightPlanEntryLatLonWithId(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat,
                                                        float inLon, int inAltitude, const char* inId,
                                                        unsigned int inIdLength) {
    HOST_ENTRY();
    simhost::SetFMSFlightPlanEntryLatLonWithId(inFlightPlan, inIndex, inLat, inLon, inAltitude, inId, inIdLength);
}

HOST_SDK_API void XPLMClearFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex) {
    HOST_ENTRY();
    simhost::ClearFMSFlightPlanEntry(inFlightPlan, inIndex);
}

HOST_SDK_API void XPLMLoadFMSFlightPlan(int inDevice, const char* inBuffer, unsigned int inBufferLen) {
    HOST_ENTRY();
    simhost::LoadFMSFlightPlan(inDevice, inBuffer, inBufferLen);
}

// inBufferLen is the one bound on the plugin's buffer that the callee is given, so it must be
// passed on exactly. The unsigned result is the callee's own answer.
HOST_SDK_API unsigned int XPLMSaveFMSFlightPlan(int inDevice, char* inBuffer, unsigned int inBufferLen) {
    HOST_ENTRY();
    return simhost::SaveFMSFlightPlan(inDevice, inBuffer, inBufferLen);
}
