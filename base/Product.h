// The product's own name, version and credit: the log banner and the control panel's title.
#pragma once

extern const char ScriptorionVersionNumber[6];
extern const char SC_CreditText[];
