#include "SendProgress.h"

#include "ProgressText.h"

void SendProgress::Begin(int frameCount, std::string startText) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_frameCount = frameCount;
    m_startText = std::move(startText);
    m_finalText.reset();
    m_framesSent.store(0, std::memory_order_release);
}

void SendProgress::Finish(std::string finalText) {
    const std::lock_guard<std::mutex> lock(m_mutex);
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
