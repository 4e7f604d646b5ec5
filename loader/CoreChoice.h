// Which interpreter-specific core the plugin runs: the loader's choice among the cores beside it.
#pragma once

#include <string>
#include <vector>

// A core file beside the loader: scriptorion-python3.<minor>.so, built against that CPython.
struct SC_CoreFile {
    int minor = 0;
    std::string path;
};

// The five entry points of a loaded core; all null when none is loaded.
struct SC_CoreEntries {
    int (*start)(char*, char*, char*) = nullptr;
    void (*stop)() = nullptr;
    int (*enable)() = nullptr;
    void (*disable)() = nullptr;
    void (*receiveMessage)(int, int, void*) = nullptr;
};

struct SC_CoreChoice {
    SC_CoreEntries entries;      // all set when a core was chosen
    std::vector<std::string> log; // lines for the simulator's log, each ending in "\n"
    std::string refusal;          // why the plugin does not start, when no core was chosen
};

// The cores in FOLDER (with or without its final "/"), newest Python first.
std::vector<SC_CoreFile> SC_ListCores(const std::string& folder);

// Loads the newest core whose Python the system has (one already loaded in this process wins: a
// process holds one interpreter). A loaded core is never unloaded.
SC_CoreChoice SC_ChooseCore(const std::string& folder);
