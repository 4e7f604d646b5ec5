// Data items read and written whole in every type, and their text forms.
#include "DataValues.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DataStore.h"

namespace simhost {
namespace {

// Reads and writes whole data items by name and converts them to and from text. The typed getters
// and setters look the name up on each call and hand over to the store's Read and Write functions,
// without testing the writable flag themselves. SetFromText tries one text against every type the
// item offers and succeeds if at least one write does. FormatItem goes the other way but picks a
// single type, using Shortest for floating values and List for arrays.
constexpr int kMaxReadItems = 1 << 20;

// Asks for the size with a null buffer, then reads that many values. *out is replaced even on
// failure, by an empty list, so only the result tells an unknown item or type from an item that
// holds nothing.
template <class T, class Read>
bool ReadAll(const std::string& name, XPLMDataTypeID type, std::vector<T>* out, Read read) {
    DataItem* item = FindItem(name);
    std::vector<T> values;
    bool ok = item != nullptr && item->Offers(type);
    if (ok) {
        // A published item's reader may answer any size; no more than this is ever asked for.
        int size = std::min(read(*item, nullptr, 0, 0), kMaxReadItems);
        if (size > 0) {
            values.assign(static_cast<std::size_t>(size), T());
            int got = read(*item, values.data(), 0, size);
            // The answer is held to the buffer's size because a reader may report any count: with
            // size 8, an answer of 5 keeps 5 values, -1 keeps none and 12 keeps 8.
            values.resize(static_cast<std::size_t>(got < 0 ? 0 : (got > size ? size : got)));
        }
    }
    if (out != nullptr) *out = values;
    return ok;
}

bool ParseInt(const std::string& text, int* out) {
    // Leading spaces are skipped by hand so that end == start still means "no number". Otherwise,
    // for a text of spaces only, the skip of trailing spaces would move end past start and the
    // text would pass as 0.
    const char* start = text.c_str();
    while (*start == ' ') ++start;
    // strtol sets errno on overflow but does not clear it, so a value left by an earlier call
    // would make a good number fail.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(start, &end, 10);
    while (end && *end == ' ') ++end;
    // The INT_MIN and INT_MAX tests matter where long is wider than int. Any leftover character
    // refuses the text, so "12.5" is no int, and *out is then left as it was.
    if (end == start || *end != '\0' || errno != 0 || value < INT_MIN || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

bool ParseDouble(const std::string& text, double* out) {
    const char* start = text.c_str();
    while (*start == ' ') ++start;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(start, &end);
    while (end && *end == ' ') ++end;
    // ERANGE catches overflow such as "1e999"; isfinite is still needed because strtod reads the
    // words "inf" and "nan" without an error.
    if (end == start || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

// "1, 2, 3" or "[1, 2, 3]"; "[]" is an empty list.
template <class T, class Parse>
bool ParseList(std::string text, std::vector<T>* out, Parse parse) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    // Blank text is not an empty list; that must be written "[]".
    if (first == std::string::npos) return false;
    text = text.substr(first, last - first + 1);
    if (text.front() == '[') {
        // This also refuses a lone "[", so at least two characters are left when the brackets are
        // cut off.
        if (text.back() != ']') return false;
        text = text.substr(1, text.size() - 2);
        if (text.find_first_not_of(' ') == std::string::npos) {
            out->clear();
            return true;
        }
    }
    std::vector<T> values;
    std::size_t at = 0;
    while (true) {
        std::size_t comma = text.find(',', at);
        T value;
        // An empty element reaches parse as an empty string and fails, so "1,,2" and "1," are
        // refused. In the second case at equals the text's size, which substr still allows. *out
        // is assigned only after every element has parsed.
        if (!parse(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at), &value))
            return false;
        values.push_back(value);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    *out = values;
    return true;
}

bool ParseFloat(const std::string& text, float* out) {
    double wide = 0;
    if (!ParseDouble(text, &wide)) return false;
    *out = static_cast<float>(wide);
    return true;
}

// The shortest text that reads back as the same value at the item's own precision (a float item's
// value is read back as a float): the fewest significant digits that do, written out in full for
// ordinary magnitudes ("20", "99.9951", "0.33333334") and with an exponent beyond them ("1e-07",
// "1.5e+20"), as Python writes floats, without a useless ".0".
std::string Shortest(double value, bool single) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    char text[64];
    // 17 significant digits identify any double, so the last round always fits. The float nearest
    // 0.1 stops at one digit when single is true; compared as a double it would need
    // "0.10000000149011612".
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        double back = std::strtod(text, nullptr);
        if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value) break;
    }
    // text is [-]D[.DDD]e[+-]XX: split it into its sign, digits and decimal exponent.
    std::string scientific = text;
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string mantissa = scientific.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // Exponents from -4 to 15 are written in full: 0.0001 stays "0.0001", while 0.00001 becomes
    // "1e-05".
    if (exponent < -4 || exponent >= 16) {
        std::string result = digits.substr(0, 1);
        if (digits.size() > 1) result += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return (negative ? "-" : "") + result + tail;
    }
    std::string result;
    // Places the decimal point by the exponent. 0.05 has digits "5" and exponent -2, so one zero
    // goes between "0." and the 5. 20 has digits "2" and exponent 1 and is padded to two digits.
    // 99.9951 has digits "999951" and exponent 1, so the point follows the second digit.
    if (exponent < 0) {
        result = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        result = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    } else {
        result = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                 digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return (negative ? "-" : "") + result;
}

// Gives the form ParseList reads, including "[]" for no values.
template <class T, class Format>
std::string List(const std::vector<T>& values, Format format) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + format(values[i]);
    return text + "]";
}

}  // namespace

// *value becomes 0 when the item is unknown or offers no double; value may be null to ask only
// whether it does.
bool sim::GetDouble(const std::string& name, double* value) {
    DataItem* item = FindItem(name);
    bool ok = item != nullptr && item->Offers(xplmType_Double);
    if (value != nullptr) *value = ok ? ReadDouble(*item) : 0.0;
    return ok;
}

bool sim::SetDouble(const std::string& name, double value) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteDouble(*item, value);
}

bool sim::GetInts(const std::string& name, std::vector<int>* values) {
    return ReadAll(name, xplmType_IntArray, values, ReadInts);
}

bool sim::SetInts(const std::string& name, const std::vector<int>& values) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteInts(*item, values.data(), 0, static_cast<int>(values.size()));
}

bool sim::GetFloats(const std::string& name, std::vector<float>* values) {
    return ReadAll(name, xplmType_FloatArray, values, ReadFloats);
}

bool sim::SetFloats(const std::string& name, const std::vector<float>& values) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteFloats(*item, values.data(), 0, static_cast<int>(values.size()));
}

bool sim::GetBytes(const std::string& name, std::string* bytes) {
    std::vector<char> values;
    // The lambda adapts ReadBytes, which takes a void pointer, to the typed buffer of ReadAll.
    // Zero bytes inside the data are kept, since the length comes from the count read and not from
    // a terminator.
    bool ok = ReadAll(name, xplmType_Data, &values, [](const DataItem& item, char* out, int offset, int max) {
        return ReadBytes(item, out, offset, max);
    });
    if (bytes != nullptr) bytes->assign(values.begin(), values.end());
    return ok;
}

bool sim::SetBytes(const std::string& name, const std::string& bytes) {
    DataItem* item = FindItem(name);
    return item != nullptr && WriteBytes(*item, bytes.data(), 0, static_cast<int>(bytes.size()));
}

bool sim::SetFromText(const std::string& name, const std::string& text, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error != nullptr) *error = message;
        return false;
    };
    DataItem* item = FindItem(name);
    if (item == nullptr) return fail("no data item " + name);
    bool written = false;
    int i = 0;
    double d = 0;
    float f = 0;
    std::vector<int> ints;
    std::vector<float> floats;
    // The setter stands left of "|| written" so that it runs even after an earlier type was
    // written; the other way round, the first success would skip the rest. A type whose parse
    // fails is passed over: "2.5" on an int and float item is written as a float only.
    if (item->Offers(xplmType_Int) && ParseInt(text, &i)) written = sim::SetInt(name, i) || written;
    if (item->Offers(xplmType_Float) && ParseFloat(text, &f)) written = sim::SetFloat(name, f) || written;
    // The double is written after int and float, so where these share one value the most precise
    // write is the one that remains.
    if (item->Offers(xplmType_Double) && ParseDouble(text, &d)) written = sim::SetDouble(name, d) || written;
    if (item->Offers(xplmType_IntArray) && ParseList(text, &ints, ParseInt)) written = sim::SetInts(name, ints) || written;
    if (item->Offers(xplmType_FloatArray) && ParseList(text, &floats, ParseFloat))
        written = sim::SetFloats(name, floats) || written;
    // Bytes take the text as it is, with no parsing. A shorter text is padded with zeros to the
    // item's size so that no old bytes remain behind it: "ABC" in a 40-byte item is written as 3
    // characters and 37 zeros.
    if (item->Offers(xplmType_Data)) {
        std::string bytes = text;
        int size = ReadBytes(*item, nullptr, 0, 0);
        if (size > static_cast<int>(bytes.size())) bytes.resize(static_cast<std::size_t>(size), '\0');
        written = sim::SetBytes(name, bytes) || written;
    }
    if (!written) return fail("bad value for data item " + name + ": \"" + text + "\"");
    return true;
}

bool sim::FormatItem(const std::string& name, std::string* line) {
    DataItem* item = FindItem(name);
    if (item == nullptr) return false;
    std::string value;
    // The order of the tests decides what an item with several types shows: int comes before the
    // floating types, double before the less precise float, and single values before arrays.
    if (item->Offers(xplmType_Int)) {
        value = std::to_string(ReadInt(*item));
    } else if (item->Offers(xplmType_Double)) {
        value = Shortest(ReadDouble(*item), false);
    } else if (item->Offers(xplmType_Float)) {
        value = Shortest(ReadFloat(*item), true);
    } else if (item->Offers(xplmType_IntArray)) {
        std::vector<int> ints;
        sim::GetInts(name, &ints);
        value = List(ints, [](int v) { return std::to_string(v); });
    } else if (item->Offers(xplmType_FloatArray)) {
        std::vector<float> floats;
        sim::GetFloats(name, &floats);
        value = List(floats, [](float v) { return Shortest(v, true); });
    } else {
        std::string bytes;
        sim::GetBytes(name, &bytes);
        // Shows the bytes up to the first zero, so padding is not printed; without a zero, find
        // answers npos and all of them are kept.
        value = bytes.substr(0, bytes.find('\0'));
    }
    if (line != nullptr) *line = name + " = " + value;
    return true;
}

// Refuses an empty name or one a live item has. The entry may be a dead one with old contents, so
// its value is replaced as a whole before live is set.
bool sim::AddWritableBytesItem(const std::string& name, std::size_t size) {
    if (name.empty() || FindItem(name)) return false;
    DataItem& item = ItemEntry(name);
    item.types = xplmType_Data;
    item.writable = true;
    item.owner = XPLM_PLUGIN_XPLANE;
    item.value = DataValue();
    item.value.bytes.assign(size, 0);
    item.live = true;
    return true;
}

}  // namespace simhost
