#pragma once

#include <string>
#include <vector>

#include "FileResult.h"
#include "SendResult.h"

// Told when each send run that a batch started has ended.
class BatchRunObserver {
public:
    virtual void OnRunEnded(SendOutcome outcome) = 0;

protected:
    ~BatchRunObserver() = default;
};

// What the batch dialog needs of the window that sends: the main view
// implements it, tests fake it.
class BatchHost {
public:
    // Reads a frame definition file into the main form, which then shows its settings.
    virtual FileResult LoadIntoForm(const std::string& path) = 0;
    // Sends what the main form holds, as its 送信 does; false when no run started.
    virtual bool StartSend() = 0;
    // Stops the running send without asking.
    virtual void StopSend() = 0;
    virtual bool IsSending() const = 0;
    // While an observer is set, it learns of the end of every run, after the
    // window has shown it, and the window's own 停止 stops without asking.
    virtual void SetRunObserver(BatchRunObserver* observer) = 0;
    // The batch list as lines, kept from one showing of the dialog to the next.
    virtual std::vector<std::string>& GetBatchLines() = 0;

protected:
    ~BatchHost() = default;
};
