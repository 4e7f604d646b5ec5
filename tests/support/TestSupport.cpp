/*
 * Builds a temporary simulator root, puts scripts in it and reads back the logs and output left
 * there. TempRoot makes the folder and fixes the path the other calls build on, so files are gone
 * once it is destroyed. Reading goes through ReadFile, which gives an empty string for a file that
 * can't be opened, so a log not yet written looks like an empty one. The paths of the built
 * programs come from the environment first, then from compile-time macros.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace scriptorion_test {

TempRoot::TempRoot(Contents contents, const std::string& nameHint) {
    std::string pattern = (fs::temp_directory_path() / ("scriptorion-" + nameHint + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    path_ = std::string(buffer.data()) + "/";
    if (contents == kPluginsFolder) fs::create_directories(path_ + "Resources/plugins");
    if (contents == kScriptFolder) fs::create_directories(ScriptFolder());
}

TempRoot::~TempRoot() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempRoot::WriteScript(const std::string& fileName, const std::string& text) const {
    WriteFile(ScriptFolder() + fileName, Dedent(text));
}

void TempRoot::RemoveScript(const std::string& fileName) const { fs::remove(ScriptFolder() + fileName); }

std::string TempRoot::Log() const { return ReadFile(ScriptFolder() + "ScriptorionLog.txt"); }
std::string TempRoot::Output() const { return ReadFile(ScriptFolder() + "ScriptorionOutput.txt"); }
std::string TempRoot::HostLog() const { return ReadFile(path_ + "Log.txt"); }

std::string OutputReader::Next() {
    std::string all = root_.Output();
    // substr throws when the start lies past the end, so a file shorter than last time gives an
    // empty string, and reading goes on from its new end.
    std::string fresh = all.substr(seen_ < all.size() ? seen_ : all.size());
    seen_ = all.size();
    return fresh;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) { return fs::exists(path); }

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int CountOf(const std::string& haystack, const std::string& needle) {
    if (needle.empty()) return 0;
    int count = 0;
    // Matches don't overlap, as the search resumes after the whole needle: "aa" occurs once in
    // "aaa".
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size()))
        ++count;
    return count;
}

std::vector<std::string> LoadedScripts(const std::string& log) {
    static const std::string kLoaded = "' successfully loaded";
    std::vector<std::string> names;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > kLoaded.size() + 1 && line[0] == '\'' &&
            line.compare(line.size() - kLoaded.size(), kLoaded.size(), kLoaded) == 0)
            names.push_back(line.substr(1, line.size() - kLoaded.size() - 1));
    return names;
}

std::string Dedent(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    bool margins = text.find('|') != std::string::npos;
    while (std::getline(in, line)) {
        if (margins) {
            size_t bar = line.find('|');
            size_t firstText = line.find_first_not_of(" \t");
            // Only a bar that is the line's first text marks a margin: "  |a | b" becomes "a | b",
            // while "x | y" stays whole.
            if (bar != std::string::npos && bar == firstText) line = line.substr(bar + 1);
            else if (firstText == std::string::npos) line.clear();
        }
        out += line + "\n";
    }
    // Drop the leading blank line of a raw string literal.
    while (!out.empty() && out[0] == '\n') out.erase(0, 1);
    return out;
}

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}
}  // namespace

std::string PluginPath() { return EnvOr("SCRIPTORION_PLUGIN", SCRIPTORION_PLUGIN); }
std::string SimhostPath() { return EnvOr("SIMHOST", SIMHOST); }
std::string SourceDir() { return EnvOr("SCRIPTORION_SOURCE_DIR", SCRIPTORION_SOURCE_DIR); }
std::string SystemPython() { return SCRIPTORION_SYSTEM_PYTHON; }

}  // namespace scriptorion_test
