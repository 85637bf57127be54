#pragma once

#include <map>
#include <string>
#include <vector>

#include "BatchHost.h"

// A window that sends, as far as the batch dialog can tell: it records what
// the dialog asks of it, and its runs end when the test says so.
class FakeBatchHost : public BatchHost {
public:
    FileResult LoadIntoForm(const std::string& path) override {
        m_loaded.push_back(path);
        const auto failure = m_loadFailures.find(path);
        return failure == m_loadFailures.end() ? FileResult::Success() : failure->second;
    }
    bool StartSend() override {
        if (!m_startsSend)
            return false;
        m_sending = true;
        ++m_sends;
        return true;
    }
    void StopSend() override { ++m_stopRequests; }
    bool IsSending() const override { return m_sending; }
    void SetRunObserver(BatchRunObserver* observer) override { m_observer = observer; }
    std::vector<std::string>& GetBatchLines() override { return m_lines; }

    // The run under way ends and is reported, as the window reports it.
    void EndRun(SendOutcome outcome = SendOutcome::Completed) {
        m_sending = false;
        if (m_observer != nullptr)
            m_observer->OnRunEnded(outcome);
    }

    std::vector<std::string> m_lines;
    std::map<std::string, FileResult> m_loadFailures;
    bool m_startsSend = true;
    bool m_sending = false;
    std::vector<std::string> m_loaded;
    int m_sends = 0;
    int m_stopRequests = 0;
    BatchRunObserver* m_observer = nullptr;
};
