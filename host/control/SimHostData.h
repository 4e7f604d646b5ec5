// Control API of the substitute host for data items in every type, and the text forms simhost's
// --set and --print use. Reads and writes go to an item as another plugin's would (a published item's
// accessors are called), except that the simulator may write its own read-only items.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace simhost {

// False when the item does not exist or does not offer the type (the out value is then emptied/0).
bool GetDouble(const std::string& name, double* value);
bool SetDouble(const std::string& name, double value);
bool GetInts(const std::string& name, std::vector<int>* values);
bool SetInts(const std::string& name, const std::vector<int>& values);  // written from offset 0
bool GetFloats(const std::string& name, std::vector<float>* values);
bool SetFloats(const std::string& name, const std::vector<float>& values);
bool GetBytes(const std::string& name, std::string* bytes);
bool SetBytes(const std::string& name, const std::string& bytes);

// Adds a writable byte item of the simulator's own, `size` zero bytes long, that plugins may write
// (simhost --profile gives the plugin one for its cost table). False when a live item has the name.
bool AddWritableBytesItem(const std::string& name, std::size_t size);

// Writes a value given as text into every type of the item it reads as: an integer, a number, a list
// of integers or numbers ("1, 2, 3", brackets allowed), or text for byte data (zeros fill the rest of
// the item). False with *error set when the item does not exist or no type takes the text.
bool SetFromText(const std::string& name, const std::string& text, std::string* error = nullptr);

// "NAME = VALUE" in the first type of int, double, float, int array, float array, byte data that the
// item offers (double before float: an item offering both is shown at its full precision); numbers in their shortest exact form, arrays as lists "[1, 2]", byte data as text up to
// its first zero byte. False when the item does not exist.
bool FormatItem(const std::string& name, std::string* line);

// ---- data item tables (the host's own, and simhost --datarefs FILE) --------------------------
// One item a line, five columns separated by blanks, the value taking the rest of the line:
//
//     NAME                                 TYPES         WRITABLE  UNITS    VALUE
//     sim/flightmodel/position/latitude    double+float  no        degrees  47.4502
//     sim/flightmodel/engine/ENGN_thro     float[8]      yes       ratio    0.85
//     sim/aircraft/view/acf_tailnum        byte[40]      no        text     N172SP
//
// TYPES joins with "+" any of int, float, double, int[N], float[N] and byte[N] (N the array's length,
// 1 to 4096); the scalar types of one item share one value. WRITABLE is yes or no (whether plugins may
// write it; the simulator writes its own items either way). UNITS is one word ("-" for none). VALUE is
// written as simhost --set writes it: a number; a list "1, 2, 3" for arrays (the rest stays 0); text for
// byte data. Without a VALUE the item starts at 0. A NAME may hold one range "{1..19}", which makes one
// item per number (sim/multiplayer/position/plane{1..19}_x). Blank lines and lines starting with "#"
// are skipped.
//
// Defines (or redefines, as the simulator's) every item of the table; false with "line N: WHAT" in
// *error when a line does not parse or names a plugin's item (then nothing of the table is defined),
// or when a value does not suit its item (the items are defined, that one at 0).
bool LoadDataTable(const std::string& text, std::string* error);

}  // namespace simhost
