// Internal to the substitute host: the flight plans of the aircraft's two navigation devices, and the
// flight-plan files (.fms, the simulator's version 1100 text) they load from and save to.
#pragma once

#include <string>

#include "FlightPlanRecords.h"
#include "XPLMNavigation.h"

namespace simhost {

void ResetFlightPlans();

// What the SDK functions do. The legacy FMS calls are the pilot's primary plan.
int CountFMSEntries();
int GetDisplayedFMSEntry();
int GetDestinationFMSEntry();
void SetDisplayedFMSEntry(int inIndex);
void SetDestinationFMSEntry(int inIndex);
void GetFMSEntryInfo(int inIndex, XPLMNavType* outType, char* outID, XPLMNavRef* outRef, int* outAltitude,
                     float* outLat, float* outLon);
void SetFMSEntryInfo(int inIndex, XPLMNavRef inRef, int inAltitude);
void SetFMSEntryLatLon(int inIndex, float inLat, float inLon, int inAltitude);
void ClearFMSEntry(int inIndex);

int CountFMSFlightPlanEntries(XPLMNavFlightPlan inFlightPlan);
int GetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan);
int GetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan);
void SetDisplayedFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex);
void SetDestinationFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex);
void SetDirectToFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex);
void GetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavType* outType, char* outID,
                               XPLMNavRef* outRef, int* outAltitude, float* outLat, float* outLon);
void SetFMSFlightPlanEntryInfo(XPLMNavFlightPlan inFlightPlan, int inIndex, XPLMNavRef inRef, int inAltitude);
void SetFMSFlightPlanEntryLatLon(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat, float inLon,
                                 int inAltitude);
void SetFMSFlightPlanEntryLatLonWithId(XPLMNavFlightPlan inFlightPlan, int inIndex, float inLat, float inLon,
                                       int inAltitude, const char* inId, unsigned int inIdLength);
void ClearFMSFlightPlanEntry(XPLMNavFlightPlan inFlightPlan, int inIndex);
void LoadFMSFlightPlan(int inDevice, const char* inBuffer, unsigned int inBufferLen);
unsigned int SaveFMSFlightPlan(int inDevice, char* inBuffer, unsigned int inBufferLen);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
// A plan as the host keeps it (an empty plan for a number outside 0..5).
FlightPlanInfo FlightPlan(int plan);
// A device's primary plan as flight-plan file text, and loading such a text into it: false with *error
// (the plan unchanged) for text the host cannot read.
std::string FlightPlanText(int device);
bool LoadFlightPlanText(int device, const std::string& text, std::string* error);
}  // namespace sim

}  // namespace simhost
