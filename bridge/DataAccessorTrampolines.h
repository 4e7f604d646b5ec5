// The fixed functions registered with the host for published data items, one per read and write
// kind. The host's reference value is the registration's get or set block; each trampoline hands its
// arguments to its worker, which takes its kind's callable out of the block, checks that it is a bound
// method of the enabled script that registered it, calls it and answers the host.
#pragma once

#include "XPLMDataAccess.h"

int SC_GetDatai_Callback(void* inRefcon);
void SC_SetDatai_Callback(void* inRefcon, int inValue);
float SC_GetDataf_Callback(void* inRefcon);
void SC_SetDataf_Callback(void* inRefcon, float inValue);
double SC_GetDatad_Callback(void* inRefcon);
void SC_SetDatad_Callback(void* inRefcon, double inValue);
int SC_GetDatavi_Callback(void* inRefcon, int* outValues, int inOffset, int inMax);
void SC_SetDatavi_Callback(void* inRefcon, int* inValues, int inOffset, int inCount);
int SC_GetDatavf_Callback(void* inRefcon, float* outValues, int inOffset, int inMax);
void SC_SetDatavf_Callback(void* inRefcon, float* inValues, int inOffset, int inCount);
int SC_GetDatab_Callback(void* inRefcon, void* outValue, int inOffset, int inMaxLength);
void SC_SetDatab_Callback(void* inRefcon, void* inValue, int inOffset, int inLength);

// Workers: the same parameters. Getters answer what the host gets: the callable's value (with a
// buffer, a count at most the host's maximum), the default 1 (1.0) when the call fails or its result
// does not convert, 0 when no enabled script's bound method serves the kind. Setters answer what the
// call came to in the same way (the host gets nothing).
int CallUserGetDatai_Callback(void* inRefcon);
int CallUserSetDatai_Callback(void* inRefcon, int inValue);
float CallUserGetDataf_Callback(void* inRefcon);
int CallUserSetDataf_Callback(void* inRefcon, float inValue);
double CallUserGetDatad_Callback(void* inRefcon);
int CallUserSetDatad_Callback(void* inRefcon, double inValue);
int CallUserGetDatavi_Callback(void* inRefcon, int* outValues, int inOffset, int inMax);
int CallUserSetDatavi_Callback(void* inRefcon, int* inValues, int inOffset, int inCount);
int CallUserGetDatavf_Callback(void* inRefcon, float* outValues, int inOffset, int inMax);
int CallUserSetDatavf_Callback(void* inRefcon, float* inValues, int inOffset, int inCount);
int CallUserGetDatab_Callback(void* inRefcon, void* outValue, int inOffset, int inMaxLength);
int CallUserSetDatab_Callback(void* inRefcon, void* inValue, int inOffset, int inLength);
