// Internal to the substitute host: aircraft state.
#pragma once

#include <string>
#include <vector>

#include "PlaneRecords.h"

#include "XPLMDefs.h"
#include "XPLMPlanes.h"

namespace simhost {

// A plugin being unloaded gives the planes up (waiting plugins are called) and stops waiting.
void ForgetPluginPlanes(XPLMPluginID plugin);
// Back to the fixture aircraft, no plugin in control.
void ResetPlanes();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
void SetUsersAircraft(const char* inAircraftPath);
void PlaceUserAtAirport(const char* inAirportCode);
void CountAircraft(int* outTotalAircraft, int* outActiveAircraft, XPLMPluginID* outController);
void GetNthAircraftModel(int inIndex, char* outFileName, char* outPath);
int AcquirePlanes(char** inAircraft, XPLMPlanesAvailable_f inCallback, void* inRefcon);
void ReleasePlanes();
void SetActiveAircraftCount(int inCount);
void SetAircraftModel(int inIndex, const char* inAircraftPath);
void DisableAIForPlane(int inPlaneIndex);
void DrawAircraft(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll, float inYaw,
                  int inFullDraw, XPLMPlaneDrawState_t* inDrawStateInfo);
void ReinitUsersPlane();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::string AircraftModelPath(int plane);
int ActiveAircraftCount();
XPLMPluginID PlanesController();
std::vector<XPLMPluginID> PlanesWaiting();
bool AIDisabled(int plane);
std::vector<AircraftDraw> AircraftDraws();
int AircraftDrawCount();
int UserPlaneReinitCount();
std::string UserAirport();
int AcquirePlanesAs(XPLMPluginID plugin, const std::vector<std::string>& aircraft);
void ReleasePlanesAs(XPLMPluginID plugin);
}  // namespace sim

}  // namespace simhost
