// The control API of SimHostData.h, over the simulated world.
#include "SimHostData.h"

#include "DataTable.h"
#include "DataValues.h"

namespace simhost {

// Passes reads and writes of data items by name, in their double, array, byte and text forms,
// straight to the simulated world in sim, and hands its results back unchanged. Nothing is kept or
// checked here. The sim:: prefix matters: without it each function would call itself without end.
bool LoadDataTable(const std::string& text, std::string* error) { return sim::LoadDataTable(text, error); }

bool GetDouble(const std::string& name, double* value) { return sim::GetDouble(name, value); }
bool SetDouble(const std::string& name, double value) { return sim::SetDouble(name, value); }
bool GetInts(const std::string& name, std::vector<int>* values) { return sim::GetInts(name, values); }
bool SetInts(const std::string& name, const std::vector<int>& values) { return sim::SetInts(name, values); }
bool GetFloats(const std::string& name, std::vector<float>* values) { return sim::GetFloats(name, values); }
bool SetFloats(const std::string& name, const std::vector<float>& values) { return sim::SetFloats(name, values); }
bool GetBytes(const std::string& name, std::string* bytes) { return sim::GetBytes(name, bytes); }
bool SetBytes(const std::string& name, const std::string& bytes) { return sim::SetBytes(name, bytes); }
bool AddWritableBytesItem(const std::string& name, std::size_t size) { return sim::AddWritableBytesItem(name, size); }
// The events verb "set" ends here when its frame comes. On false it counts a failed event and logs
// the error text, leaving that part out when the text is empty.
bool SetFromText(const std::string& name, const std::string& text, std::string* error) {
    return sim::SetFromText(name, text, error);
}
bool FormatItem(const std::string& name, std::string* line) { return sim::FormatItem(name, line); }

}  // namespace simhost
