#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"

namespace mr::test {

struct ProcessResult {
    int ExitCode;
    std::string Out;  // stdout, then stderr when asked for
};

inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The shell prefix that runs a window command under a virtual X server. In a sanitized build
// the window's process skips the leak check at exit: Mesa's software GL driver keeps a few
// blocks reachable only from its own globals and is unloaded (at SDL_Quit) before the check
// runs, so the report holds no frame a suppression could name. Memory and undefined-behaviour
// errors still stop the process.
inline std::string VirtualDisplayPrefix() {
    std::string prefix;
#if defined(__SANITIZE_ADDRESS__)
    prefix = "env \"ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";
#endif
    return prefix + "xvfb-run -a -s '-screen 0 1280x720x24' ";
}

// Runs the game executable with `args`, after `prefix` (shell environment settings).
inline ProcessResult RunGameProcess(const std::vector<std::string>& args, bool withStderr = false,
                                    const std::string& prefix = "") {
    std::string command = prefix + ShellQuote(MR_EXECUTABLE);
    for (const std::string& arg : args) {
        command += " " + ShellQuote(arg);
    }
    command += withStderr ? " 2>&1" : " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    ProcessResult run{0, ""};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.Out.append(buffer, n);
    }
    int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace mr::test
