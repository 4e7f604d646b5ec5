/*
 * Defines the version and credit texts; the version's five characters and terminating zero exactly
 * fill its six bytes.
 */
#include "Product.h"

const char ScriptorionVersionNumber[6] = "v1.92";
const char SC_CreditText[] = "- Python scripts as simulator plugins";
