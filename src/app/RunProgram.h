#pragma once

#include <fmt/format.h>

#include <csignal>
#include <functional>

namespace App {

// Runs a program's body. A failure becomes one line on the standard error, and a non-zero result.
inline int RunProgram(const std::function<void()>& body) {
    // A peer that hangs up, or a file that may not grow, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace App
