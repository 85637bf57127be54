#include "CaptureFrameIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

// Found offsets reach the readers in batches, so that the pass takes the
// lock rarely; a batch of large frames goes sooner, for the progress.
constexpr size_t kFramesPerBatch = 4096;
constexpr uint64_t kBytesPerBatch = 4 * 1024 * 1024;

}  // namespace

CaptureFrameIndex::CaptureFrameIndex(std::string path) : m_path(std::move(path)) {}

CaptureFrameIndex::~CaptureFrameIndex() = default;

CaptureReadResult CaptureFrameIndex::Open() {
    int fd = -1;
    CaptureReadResult opened = OpenCaptureFile(m_path, fd);
    if (!opened.ok)
        return opened;
    struct stat info {};
    if (fstat(fd, &info) == 0)
        m_progress.fileSize = static_cast<uint64_t>(info.st_size);
    m_reader = std::make_unique<CaptureReader>(fd, m_path);
    return m_reader->Start();
}

void CaptureFrameIndex::Build(std::stop_token stop) {
    std::vector<uint64_t> found;
    found.reserve(kFramesPerBatch);
    uint64_t batchStart = m_reader->Offset();
    uint64_t sectionChanges = ~uint64_t{0};
    size_t longest = 0;
    CapturedFrame frame;
    while (!stop.stop_requested() && m_reader->Next(frame)) {
        if (m_reader->SectionChanges() != sectionChanges) {
            sectionChanges = m_reader->SectionChanges();
            const std::lock_guard lock(m_mutex);
            m_sections.push_back({frame.number, m_reader->CurrentSection()});
        }
        found.push_back(frame.offset);
        longest = std::max(longest, frame.length);
        if (found.size() == kFramesPerBatch || m_reader->Offset() - batchStart >= kBytesPerBatch) {
            Publish(found, m_reader->Offset(), longest);
            batchStart = m_reader->Offset();
        }
    }
    Publish(found, m_reader->Offset(), longest);
    const std::lock_guard lock(m_mutex);
    m_progress.result = m_reader->Result();
    m_progress.finished = true;
    m_reader.reset();
}

void CaptureFrameIndex::Publish(std::vector<uint64_t>& found, uint64_t bytesRead,
                                size_t longestFrame) {
    const std::lock_guard lock(m_mutex);
    m_offsets.insert(m_offsets.end(), found.begin(), found.end());
    m_progress.frames = static_cast<int64_t>(m_offsets.size());
    m_progress.bytesRead = bytesRead;
    m_progress.longestFrame = longestFrame;
    found.clear();
}

void CaptureFrameIndex::BuildInBackground(std::function<void()> finished) {
    m_builder = std::jthread([this, finished = std::move(finished)](std::stop_token stop) {
        Build(std::move(stop));
        finished();
    });
}

void CaptureFrameIndex::Stop() {
    m_builder.request_stop();
}

CaptureFrameIndex::Progress CaptureFrameIndex::GetProgress() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

std::optional<CaptureFrameIndex::Place> CaptureFrameIndex::Locate(int64_t number) const {
    const std::lock_guard lock(m_mutex);
    if (number < 1 || number > static_cast<int64_t>(m_offsets.size()))
        return std::nullopt;
    // The last section that began at or before the frame.
    const auto after =
        std::upper_bound(m_sections.begin(), m_sections.end(), number,
                         [](int64_t n, const SectionFrom& from) { return n < from.firstFrame; });
    return Place{m_offsets[static_cast<size_t>(number - 1)], std::prev(after)->section};
}
