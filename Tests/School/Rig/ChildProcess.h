#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Support/TemporaryFolder.h"

namespace salita {

/// Tries `holds` until it does, and throws when that takes longer than even a busy machine can explain.
void WaitFor(const std::string& what, const std::function<bool()>& holds);

struct ChildSettings {
    std::string input;
    std::optional<uid_t> user;
    std::map<int, int> descriptors;          // ours, by the number that they get in the child
    std::optional<std::size_t> largestFile;  // beyond which the child can write no file
};

/// A program that a test runs. It is killed with this object, and with the test if that dies.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const ChildSettings& settings = {});
    ~ChildProcess();

    void Signal(int signal) const;

    /// Waits until a stop signal has stopped the program.
    void WaitUntilStopped() const;

    /// The exit status, or 128 plus the signal that ended it.
    int Wait();

    /// Waits for a line of standard error that holds `text`, and gives the rest of that line.
    std::string WaitForLine(const std::string& text) const;

    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder folder;
    pid_t pid = 0;
    std::optional<int> status;
};

}  // namespace salita
