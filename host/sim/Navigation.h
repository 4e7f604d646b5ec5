// Internal to the substitute host: navigation state.
#pragma once

#include <string>
#include <vector>

#include "FlightPlans.h"
#include "NavigationRecords.h"

#include "XPLMNavigation.h"

namespace simhost {

// Back to the fixture database, an empty FMS and the default GPS destination.
void ResetNavigation();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
XPLMNavRef GetFirstNavAid();
XPLMNavRef GetNextNavAid(XPLMNavRef inNavAidRef);
XPLMNavRef FindFirstNavAidOfType(XPLMNavType inType);
XPLMNavRef FindLastNavAidOfType(XPLMNavType inType);
XPLMNavRef FindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                      int* inFrequency, XPLMNavType inType);
void GetNavAidInfo(XPLMNavRef inRef, XPLMNavType* outType, float* outLatitude, float* outLongitude, float* outHeight,
                   int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg);
XPLMNavType GetGPSDestinationType();
XPLMNavRef GetGPSDestination();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<NavAid> NavAids();
XPLMNavRef AddNavAid(const NavAid& navAid);
XPLMNavRef FindNavAidById(const std::string& id, XPLMNavType type);
FmsEntry FmsEntryAt(int index);
int DisplayedFmsEntry();
int DestinationFmsEntry();
void SetGpsDirectTo(XPLMNavRef ref);
}  // namespace sim

}  // namespace simhost
