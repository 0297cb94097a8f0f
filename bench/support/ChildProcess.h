#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// A bench program started by a launcher. It inherits the launcher's core affinity and
// environment, and reports through "name value" lines on its standard output.
class ChildProcess {
public:
    using Report = std::map<std::string, double>;

    explicit ChildProcess(std::vector<std::string> argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The monotonic time just before the program was started, in nanoseconds.
    int64_t startedAt() const { return startedAt_; }
    // Reads the report to its end and waits for the exit; answers whether it exited with 0.
    bool finish();
    // finish(), and a program that failed ends the launcher with a message.
    void finishOrExit();
    const Report& report() const { return report_; }
    // A reported value; a missing one ends the launcher with a message.
    double value(const std::string& name) const;

private:
    std::vector<std::string> argv_;
    pid_t pid_ = -1;
    int output_ = -1;
    int64_t startedAt_ = 0;
    Report report_;
};

// The folder of the running executable, where the other bench programs are built.
std::string ExecutableFolder();
