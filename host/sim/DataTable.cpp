// Reading the data item tables: the host's own, and the ones simhost --datarefs adds.
#include "DataTable.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "Commands.h"
#include "DataStore.h"
#include "DataValues.h"

namespace simhost {
namespace {

// Turns table text into data items and simulator commands. LoadDataTable first parses and checks
// the whole text into local lists, so a malformed row, a duplicate name or a clash with a plugin's
// item returns before the store is touched. It then adds the commands, defines the items, and last
// writes their starting values through SetFromText, which can only find items that are already
// live. BuiltInTableCommands runs just the command parser over the built-in text and passes over
// the item rows.
constexpr int kMaxArrayLength = 4096;
// Counts names, not the highest number: {0..999} is accepted with its 1000 names, {0..1000} is
// refused.
constexpr int kMaxRangeItems = 1000;

// One parsed item row. All names of a range get a copy of it, so they share types, lengths and
// starting value. A length stays 0 for an array type the row does not offer, and line is kept
// because values are written, and may fail, after parsing is over.
struct TableRow {
    int line = 0;
    std::string name;
    XPLMDataTypeID types = xplmType_Unknown;
    int intsLength = 0, floatsLength = 0, bytesLength = 0;
    bool writable = false;
    std::string units;
    std::string value;
};

bool ParseLength(const std::string& text, int* out) {
    // Accepting digits alone rules out signs and spaces, and the limit of five characters keeps
    // atoi within int before the range is tested. "4096" passes, "0" and "4097" do not.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 5) return false;
    *out = std::atoi(text.c_str());
    return *out >= 1 && *out <= kMaxArrayLength;
}

// "double+float", "int[8]", "byte[40]" ...
bool ParseTypes(const std::string& text, TableRow* row, std::string* why) {
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        const std::size_t open = part.find('[');
        const std::string base = part.substr(0, open);
        int length = 0;
        if (open != std::string::npos) {
            // The closing bracket is tested first, which also keeps the subtraction from going
            // below zero for a part such as "int[". For "float[8]", open is 5 and the size 8, so
            // one character from index 6 is taken: "8".
            if (part.back() != ']' || !ParseLength(part.substr(open + 1, part.size() - open - 2), &length)) {
                *why = "bad array length in \"" + part + "\"";
                return false;
            }
        }
        XPLMDataTypeID type = xplmType_Unknown;
        if (open == std::string::npos && base == "int") type = xplmType_Int;
        if (open == std::string::npos && base == "float") type = xplmType_Float;
        if (open == std::string::npos && base == "double") type = xplmType_Double;
        if (open != std::string::npos && base == "int") type = xplmType_IntArray, row->intsLength = length;
        if (open != std::string::npos && base == "float") type = xplmType_FloatArray, row->floatsLength = length;
        if (open != std::string::npos && base == "byte") type = xplmType_Data, row->bytesLength = length;
        // A type may appear once, since the row has a single length for each array type:
        // "int+int[4]" sets two different bits and passes, "int[4]+int[8]" is refused. An empty
        // part, as in "int++float", matches no type and ends here too.
        if (type == xplmType_Unknown || (row->types & type) != 0) {
            *why = "bad type \"" + part + "\" (int, float, double, int[N], float[N], byte[N], joined by +)";
            return false;
        }
        row->types |= type;
    }
    if (row->types == xplmType_Unknown) {
        *why = "no type";
        return false;
    }
    return true;
}

std::string Trimmed(const std::string& text) {
    // The carriage return is trimmed as well because getline splits at the line feed only, so text
    // with Windows line ends parses the same.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool ParseRow(const std::string& line, TableRow* row, std::string* why) {
    std::stringstream in(line);
    std::string types, writable;
    // The four fields are split at white space and all are required, so UNITS needs a word even
    // for an item without a unit.
    if (!(in >> row->name >> types >> writable >> row->units)) {
        *why = "expected NAME TYPES WRITABLE UNITS [VALUE]";
        return false;
    }
    if (!ParseTypes(types, row, why)) return false;
    if (writable != "yes" && writable != "no") {
        *why = "WRITABLE must be yes or no, not \"" + writable + "\"";
        return false;
    }
    row->writable = writable == "yes";
    // The value is the rest of the line, not one more word, so lists such as "[1, 2, 3]" and texts
    // with spaces stay whole.
    std::string rest;
    std::getline(in, rest);
    row->value = Trimmed(rest);
    return true;
}

// The names a NAME stands for: itself, or one per number of its "{A..B}".
bool ExpandName(const std::string& name, std::vector<std::string>* names, std::string* why) {
    const std::size_t open = name.find('{');
    if (open == std::string::npos) {
        if (name.find('}') != std::string::npos) {
            *why = "unmatched } in the name";
            return false;
        }
        names->push_back(name);
        return true;
    }
    const std::size_t dots = name.find("..", open);
    const std::size_t close = name.find('}', open);
    int first = 0, last = 0;
    char tail = 0;
    // The tail character makes sscanf answer 3 when something follows the second number, as in
    // "0..7x", so exactly 2 means a clean range. Both ends are known to be non-negative and in
    // order before they are subtracted. "gear{0..2}_x" becomes gear0_x, gear1_x and gear2_x.
    if (dots == std::string::npos || close == std::string::npos || dots > close ||
        std::sscanf(name.substr(open + 1, close - open - 1).c_str(), "%d..%d%c", &first, &last, &tail) != 2 ||
        first < 0 || last < first || last - first >= kMaxRangeItems ||
        name.find_first_of("{}", close + 1) != std::string::npos) {
        *why = "a name's range is written {A..B}, once, with 0 <= A <= B";
        return false;
    }
    for (int n = first; n <= last; ++n)
        names->push_back(name.substr(0, open) + std::to_string(n) + name.substr(close + 1));
    return true;
}

// "command NAME DESCRIPTION...": false when the line is no command row; *why set when it is a bad one.
bool ParseCommandRow(const std::string& line, TableCommand* command, std::string* why) {
    std::stringstream in(line);
    std::string word;
    // The word "command" is therefore reserved in the first column: such a line never reaches the
    // item parser.
    if (!(in >> word) || word != "command") return false;
    if (!(in >> command->name) || command->name.find_first_of("{}") != std::string::npos) {
        *why = "expected command NAME [DESCRIPTION]";
        return true;
    }
    std::string rest;
    std::getline(in, rest);
    command->description = Trimmed(rest);
    return true;
}

// Builds a fresh item and assigns it over the entry, so nothing of an earlier definition (values,
// accessors, sharers) survives. Name and handle are carried over, which keeps handles already
// given out pointing at the same entry.
void Define(const std::string& name, const TableRow& row) {
    DataItem& item = ItemEntry(name);
    DataItem fresh;
    fresh.name = item.name;
    fresh.handle = item.handle;
    fresh.types = row.types;
    fresh.writable = row.writable;
    fresh.units = row.units;
    fresh.owner = XPLM_PLUGIN_XPLANE;
    fresh.live = true;
    fresh.value.ints.assign(static_cast<std::size_t>(row.intsLength), 0);
    fresh.value.floats.assign(static_cast<std::size_t>(row.floatsLength), 0.0f);
    fresh.value.bytes.assign(static_cast<std::size_t>(row.bytesLength), 0);
    item = fresh;
}

}  // namespace

std::vector<TableCommand> BuiltInTableCommands() {
    std::vector<TableCommand> commands;
    std::stringstream lines(BuiltInDataTable());
    std::string line;
    while (std::getline(lines, line)) {
        TableCommand command;
        std::string why;
        // A malformed command row is skipped here without a report; LoadDataTable is the one that
        // turns it into an error.
        if (ParseCommandRow(Trimmed(line), &command, &why) && why.empty()) commands.push_back(command);
    }
    return commands;
}

bool sim::LoadDataTable(const std::string& text, std::string* error) {
    std::vector<std::pair<std::string, TableRow>> items;
    std::vector<TableCommand> commands;
    std::set<std::string> seen;
    std::stringstream lines(text);
    std::string line;
    // The number advances in the loop header, so blank and comment lines count too and an error
    // names the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        TableRow row;
        row.line = number;
        std::vector<std::string> names;
        std::string why;
        TableCommand command;
        if (ParseCommandRow(trimmed, &command, &why)) {
            if (!why.empty()) {
                if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
                return false;
            }
            commands.push_back(command);
            continue;
        }
        if (!ParseRow(trimmed, &row, &why) || !ExpandName(row.name, &names, &why)) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        for (const std::string& name : names) {
            // A live item of the simulator may be redefined, so a later table can replace an
            // earlier one's items. The seen set covers this text alone and works on expanded
            // names: "x{0..3}" followed by "x2" is a duplicate.
            const DataItem* existing = FindItem(name);
            if (!seen.insert(name).second) why = name + " is defined twice";
            if (existing != nullptr && existing->owner != XPLM_PLUGIN_XPLANE) why = name + " is a plugin's item";
            if (!why.empty()) {
                if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
                return false;
            }
            items.emplace_back(name, row);
        }
    }
    // Values are written once every item of the table is defined; a value an item cannot take is the
    // table's fault, reported with its line (the items stay, at 0).
    for (const TableCommand& command : commands) AddSimulatorCommand(command.name, command.description);
    for (const auto& entry : items) Define(entry.first, entry.second);
    for (const auto& entry : items) {
        const TableRow& row = entry.second;
        std::string why;
        // A row without a value keeps the zeros Define gave it. Loading stops at the first value
        // refused: earlier rows keep theirs, and the commands and items already added remain
        // although the result is false.
        if (!row.value.empty() && !sim::SetFromText(entry.first, row.value, &why)) {
            if (error != nullptr) *error = "line " + std::to_string(row.line) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace simhost
