// Test support: temporary simulator roots with a script folder, scripts written by the test, and
// reading back what the plugin and the host wrote.
#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"

namespace scriptorion_test {

// A fresh folder of the test's own under the system's temporary folder, removed with all it holds when
// the object goes: a simulator root for the host, or scratch space.
class TempRoot {
public:
    enum Contents {
        kScriptFolder,   // Resources/plugins/PythonScripts, where the plugin looks for scripts
        kPluginsFolder,  // Resources/plugins only
        kNothing,        // an empty folder
    };
    explicit TempRoot(Contents contents = kScriptFolder, const std::string& nameHint = "root");
    // withScriptFolder: kScriptFolder, else kPluginsFolder.
    explicit TempRoot(bool withScriptFolder, const std::string& nameHint = "root")
        : TempRoot(withScriptFolder ? kScriptFolder : kPluginsFolder, nameHint) {}
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::string& Path() const { return path_; }  // ends in "/"
    // The path without the final "/", as a user types a folder.
    std::string Folder() const { return path_.substr(0, path_.size() - 1); }
    std::string ScriptFolder() const { return path_ + "Resources/plugins/PythonScripts/"; }
    // Writes a file into the script folder (Python source given with "|" margins stripped).
    void WriteScript(const std::string& fileName, const std::string& text) const;
    void RemoveScript(const std::string& fileName) const;
    std::string Log() const;     // ScriptorionLog.txt
    std::string Output() const;  // ScriptorionOutput.txt
    std::string HostLog() const; // Log.txt

private:
    std::string path_;
};

// The output file read step by step: Next() gives what the scripts printed since the last call.
class OutputReader {
public:
    explicit OutputReader(const TempRoot& root) : root_(root) {}
    std::string Next();

private:
    const TempRoot& root_;
    size_t seen_ = 0;
};

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// Number of times needle occurs in haystack.
int CountOf(const std::string& haystack, const std::string& needle);
// The scripts the plugin loaded, in the order it loaded them, from the log's "'NAME' successfully
// loaded" lines. The order is the script folder's listing order, which differs between file
// systems, so a test whose output depends on it asks for it here instead of assuming one.
std::vector<std::string> LoadedScripts(const std::string& log);
// Removes a common leading margin: lines written as "  |code" become "code".
std::string Dedent(const std::string& text);

std::string PluginPath();   // the built plugin library
std::string SimhostPath();  // the built simhost
std::string SourceDir();    // the project's source folder
std::string SystemPython(); // the executable of the CPython the plugin embeds

}  // namespace scriptorion_test
