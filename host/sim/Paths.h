// Internal to the substitute host: path helpers.
#pragma once

#include <string>

namespace simhost {

// Makes a path absolute against the current folder without resolving links: "." components and repeated
// or trailing separators are dropped, ".." is kept as written (resolving it would change the meaning
// of a path that goes through a link). Returns "" when the current folder cannot be read.
std::string MakeAbsolute(const std::string& path);

}  // namespace simhost
