// The one way a unit test of the registry or the bridge gets a script table: a new, empty one of its
// own. kAsThePlugins also makes it the plugin's table (SCTestTable) while it lives, as the trampolines
// and the modules find the table there (with the seams through which the layer below reads it, as core
// installs them when the plugin starts); it is taken back when the table goes.
#pragma once

#include "ScriptorionClass.h"

namespace scriptorion_test {

class FreshScriptTable : public SC_ScriptTable {
public:
    enum Use { kOnItsOwn, kAsThePlugins };
    explicit FreshScriptTable(Use use = kOnItsOwn) {
        if (use != kAsThePlugins) return;
        SCTestTable = this;
        SC_InstallTableSeams();
    }
    ~FreshScriptTable() {
        if (SCTestTable == this) SCTestTable = nullptr;
    }
};

}  // namespace scriptorion_test
