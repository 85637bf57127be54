#include "SendProgress.h"

#include "ProgressText.h"

void SendProgress::Begin(int frameCount, std::string startText) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_run;
    m_frameCount = frameCount;
    m_start = Clock::now();
    m_end.reset();
    m_startText = std::move(startText);
    m_notice.clear();
    m_finalText.reset();
    WriteHanded({0, 0, Clock::time_point()}, {0, 0, Clock::time_point()});
}

// One writer, the worker; readers retry while it writes (a sequence lock).
void SendProgress::WriteHanded(const Handed& first, const Handed& last) {
    const uint32_t version = m_handedVersion.load(std::memory_order_relaxed);
    m_handedVersion.store(version + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    m_firstFrames.store(first.frames, std::memory_order_relaxed);
    m_firstBytes.store(first.bytes, std::memory_order_relaxed);
    m_firstTime.store(first.time.time_since_epoch().count(), std::memory_order_relaxed);
    m_lastBytes.store(last.bytes, std::memory_order_relaxed);
    m_lastTime.store(last.time.time_since_epoch().count(), std::memory_order_relaxed);
    m_framesSent.store(last.frames, std::memory_order_relaxed);
    m_handedVersion.store(version + 2, std::memory_order_release);
}

void SendProgress::SetFramesSent(int64_t framesSent, int64_t bytesSent,
                                 Clock::time_point handedAt) {
    const Handed last{framesSent, bytesSent, handedAt};
    // Only the worker writes: its own stores are read back as they are.
    Handed first{m_firstFrames.load(std::memory_order_relaxed),
                 m_firstBytes.load(std::memory_order_relaxed),
                 Clock::time_point(Clock::duration(m_firstTime.load(std::memory_order_relaxed)))};
    if (first.frames == 0)
        first = last;
    WriteHanded(first, last);
}

void SendProgress::ReadHanded(Snapshot& snapshot) const {
    for (;;) {
        const uint32_t version = m_handedVersion.load(std::memory_order_acquire);
        snapshot.first.frames = m_firstFrames.load(std::memory_order_relaxed);
        snapshot.first.bytes = m_firstBytes.load(std::memory_order_relaxed);
        const Clock::rep firstTime = m_firstTime.load(std::memory_order_relaxed);
        snapshot.last.bytes = m_lastBytes.load(std::memory_order_relaxed);
        const Clock::rep lastTime = m_lastTime.load(std::memory_order_relaxed);
        snapshot.last.frames = m_framesSent.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if ((version & 1) == 0 && m_handedVersion.load(std::memory_order_relaxed) == version) {
            snapshot.first.time = Clock::time_point(Clock::duration(firstTime));
            snapshot.last.time = Clock::time_point(Clock::duration(lastTime));
            snapshot.framesSent = snapshot.last.frames;
            return;
        }
    }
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
    Snapshot snapshot{m_run, 0, m_start, m_end, {}, {}};
    ReadHanded(snapshot);
    return snapshot;
}
