#include "SendProgress.h"

#include "ProgressText.h"

void SendProgress::Begin(int frameCount, std::string startText, int frameLength) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_run;
    m_frameCount = frameCount;
    m_frameLength = frameLength;
    m_start = Clock::now();
    m_end.reset();
    m_startText = std::move(startText);
    m_notice.clear();
    m_finalText.reset();
    m_framesSent.store(0, std::memory_order_release);
    m_bytesSent.store(0, std::memory_order_release);
}

void SendProgress::SetNotice(std::string notice) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_notice = std::move(notice);
}

void SendProgress::Finish(std::string finalText) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_end = Clock::now();
    m_finalText = std::move(finalText);
}

std::optional<std::string> SendProgress::GetText() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finalText)
        return m_finalText;
    const int64_t framesSent = GetFramesSent();
    if (framesSent == 0)
        return std::nullopt;
    return RunningText(framesSent, m_frameCount, m_startText);
}

std::string SendProgress::GetNotice() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_notice;
}

SendProgress::Snapshot SendProgress::GetSnapshot() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t frames = GetFramesSent();
    const int64_t bytes =
        m_frameLength != 0 ? frames * m_frameLength : m_bytesSent.load(std::memory_order_acquire);
    return {m_run, frames, bytes, m_start, m_end};
}
