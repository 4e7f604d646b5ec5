// Internal to the substitute host: data items read and written whole in every type, and their text forms.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace simhost {

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool GetDouble(const std::string& name, double* value);
bool SetDouble(const std::string& name, double value);
bool GetInts(const std::string& name, std::vector<int>* values);
bool SetInts(const std::string& name, const std::vector<int>& values);
bool GetFloats(const std::string& name, std::vector<float>* values);
bool SetFloats(const std::string& name, const std::vector<float>& values);
bool GetBytes(const std::string& name, std::string* bytes);
bool SetBytes(const std::string& name, const std::string& bytes);
bool AddWritableBytesItem(const std::string& name, std::size_t size);
bool SetFromText(const std::string& name, const std::string& text, std::string* error = nullptr);
bool FormatItem(const std::string& name, std::string* line);
}  // namespace sim

}  // namespace simhost
