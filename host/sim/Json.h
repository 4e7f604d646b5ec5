// Internal to the substitute host: a small JSON reader (RFC 8259) for the texts plugins hand the
// simulator. Objects keep their keys in the order written; a key written twice is an error.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace simhost {

struct JsonValue {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member with this key, or null (also for a value that is no object).
    const JsonValue* Find(const std::string& key) const;
};

// False with *error (what and where, counted in bytes from 0) for a text that is not one JSON value.
bool ParseJson(const std::string& text, JsonValue* out, std::string* error);

}  // namespace simhost
