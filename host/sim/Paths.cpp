/*
 * Makes a path absolute by putting the current folder before a relative one, then rebuilding the
 * result component by component.
 */
#include "Paths.h"

#include <unistd.h>

#include <vector>

namespace simhost {

std::string MakeAbsolute(const std::string& path) {
    std::string joined;
    if (!path.empty() && path[0] == '/') {
        joined = path;
    } else {
        std::vector<char> buffer(4096);
        // getcwd fails when the buffer is too small, so it doubles from 4096 bytes up to 1 MiB
        // before giving up.
        while (getcwd(buffer.data(), buffer.size()) == nullptr) {
            if (buffer.size() >= (1u << 20)) return std::string();
            buffer.resize(buffer.size() * 2);
        }
        joined = std::string(buffer.data()) + "/" + path;
    }
    std::string result;
    std::size_t pos = 0;
    while (pos < joined.size()) {
        std::size_t end = joined.find('/', pos);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(pos, end - pos);
        // Skipping empty parts drops doubled slashes: "/a//./b/" becomes "/a/b".
        if (!part.empty() && part != ".") result += "/" + part;
        pos = end + 1;
    }
    return result.empty() ? std::string("/") : result;
}

}  // namespace simhost
