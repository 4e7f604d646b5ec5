/*
 * Runs a program until it ends or its time limit passes, and hands back its exit code and what it
 * wrote. The argument and environment arrays are built first; the forked child then points stdout
 * and stderr at two scratch files and execs, while the parent polls for its end. With files
 * instead of pipes, the child can't block on a full pipe while the parent only waits. The files
 * are read and deleted once the child is gone.
 */
#include "ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TestSupport.h"

extern char** environ;

namespace scriptorion_test {

namespace {

// This process's environment with the child's own assignments in place of any of the same name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& assignments) {
    std::vector<std::string> result;
    // "PATH=/bin" gives "PATH="; without an '=', npos + 1 wraps to 0 and the name is empty.
    auto nameOf = [](const std::string& assignment) { return assignment.substr(0, assignment.find('=') + 1); };
    for (char** entry = environ; *entry; ++entry) {
        std::string inherited = *entry;
        bool replaced = false;
        for (const std::string& own : assignments) replaced = replaced || nameOf(own) == nameOf(inherited);
        if (!replaced) result.push_back(inherited);
    }
    result.insert(result.end(), assignments.begin(), assignments.end());
    return result;
}

// The pointers borrow from texts, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::string ScratchFile(const char* kind, int* fd) {
    const std::string fileName = "scriptorion-" + std::string(kind) + "-XXXXXX";
    std::string pattern = (std::filesystem::temp_directory_path() / fileName).string();
    // mkstemp overwrites the X's in place, so it gets a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    *fd = mkstemp(name.data());
    return name.data();
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& options) {
    ChildResult result;
    if (argv.empty()) {
        ADD_FAILURE() << "RunChild: no program given";
        return result;
    }
    // Everything the child needs is made before the fork: between fork and exec only plain calls.
    std::vector<std::string> environment = ChildEnvironment(options.environment);
    std::vector<char*> args = Pointers(argv), envp = Pointers(environment);
    int outFd = -1, errFd = -1;
    std::string outName = ScratchFile("out", &outFd), errName = ScratchFile("err", &errFd);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would
        // run and flush a second time.
        if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) _exit(126);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(outFd);
    close(errFd);
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This blocking wait reaps the killed child and fills in status.
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A child killed by SIGKILL (9) gives 137; a failed fork skips the loop and gives -1.
    result.exitCode = pid < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(outName);
    result.err = ReadFile(errName);
    unlink(outName.c_str());
    unlink(errName.c_str());
    if (result.timedOut)
        ADD_FAILURE() << argv[0] << " still ran after " << options.timeoutSeconds << " s and was killed\nstdout:\n"
                      << result.out << "\nstderr:\n" << result.err;
    return result;
}

}  // namespace scriptorion_test
