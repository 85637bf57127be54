#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct ChildOutcome {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
    bool timedOut = false;
};

// A program run with its standard output and error captured.
class ChildProcess {
public:
    // standardOutput, when given, is the file its standard output goes to
    // instead of the captured pipe.
    explicit ChildProcess(const std::vector<std::string>& args,
                          const std::string& standardOutput = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t GetPid() const { return m_pid; }
    void Signal(int signal) const;
    // Reads its output until it exits; kills it after timeout.
    ChildOutcome Finish(std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
};

inline ChildOutcome RunChild(const std::vector<std::string>& args) {
    return ChildProcess(args).Finish();
}

// The last line of a text whose lines end with LF.
std::string LastLine(const std::string& text);
