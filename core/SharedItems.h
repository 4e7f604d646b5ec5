// The fourteen shared data items through which scripts drive the separate camera plugin.
#pragma once

#include "XPLMDataAccess.h"

struct SC_SharedItem {
    const char* name;
    XPLMDataTypeID type;
};

// In the order they are shared; an item's reference value is its position.
extern const SC_SharedItem kSkyrigItems[14];

// The items' data-changed callback: nothing to do, the camera plugin reads them when it needs them.
void SkyrigDataChangedCB2(void* refcon);

void SC_ShareSkyrigItems();
void SC_UnshareSkyrigItems();
