#include "CaptureFeed.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "LinkType.h"
#include "Wording.h"

namespace {

// No capture tool captures more of a frame (libpcap's largest snapshot).
constexpr size_t kLongestCapturedFrame = 262144;
// Frames per sendmmsg batch.
constexpr size_t kSlots = 256;

}  // namespace

CaptureFeed::CaptureFeed(std::string path, Range range, int loops)
    : m_path(std::move(path)), m_range(range), m_loops(loops) {}

CaptureReadResult CaptureFeed::Open() {
    int fd = -1;
    if (CaptureReadResult opened = OpenCaptureFile(m_path, fd); !opened.ok)
        return opened;
    m_reader = std::make_unique<CaptureReader>(fd, m_path);
    if (CaptureReadResult started = m_reader->Start(); !started.ok)
        return started;
    Advance();
    if (!m_result.ok)
        return m_result;
    if (!m_hasNext) {
        return {false, Wording(QV_TEXT("Capture",
                                       "フレーム %1 はありません。"
                                       "このキャプチャのフレームは %2 個です。"),
                               {std::to_string(m_range.first), std::to_string(m_next.number)})};
    }
    return {};
}

void CaptureFeed::Advance() {
    m_hasNext = false;
    for (;;) {
        // Read in place: copying a frame the reader has just written would
        // wait for those writes to land, at every frame. m_next holds the
        // frame read last, in the range or not; its number counts the frames.
        CapturedFrame& frame = m_next;
        if (!m_reader->Next(frame)) {
            if (!m_reader->Result().ok) {
                Fail(m_reader->Result().message);
                return;
            }
        } else if (frame.number < m_range.first) {
            continue;  // counted in m_next.number
        } else if (m_range.last == 0 || frame.number <= m_range.last) {
            if (frame.linkType != kLinkTypeEthernet) {
                Fail(Wording(
                    QV_TEXT("Capture", "フレーム %1 はイーサネットではありません(リンク種別 %2)。"),
                    {std::to_string(frame.number), LinkTypeName(frame.linkType)}));
                return;
            }
            if (!m_firstFound) {
                m_firstFound = true;
                m_firstOffset = frame.offset;
                m_firstSection = m_reader->CurrentSection();
            }
            m_hasNext = true;
            m_loopHasFrames = true;
            return;
        }
        // The range is over: again from its first frame, or the end (also
        // when the file has lost the range since the loop before).
        if (!m_loopHasFrames || (m_loops != 0 && m_loop >= m_loops))
            return;
        ++m_loop;
        m_loopHasFrames = false;
        if (!m_reader->Seek(m_firstOffset, m_range.first - 1, m_firstSection)) {
            Fail(m_reader->Result().message);
            return;
        }
    }
}

bool CaptureFeed::Fail(const std::string& message) {
    m_result = {false, message};
    m_hasNext = false;
    return false;
}

size_t CaptureFeed::GetLongestFrame() const {
    return kLongestCapturedFrame;
}

size_t CaptureFeed::GetSlotCount() const {
    return kSlots;
}

size_t CaptureFeed::LengthAhead(size_t ahead) const {
    // One frame ahead is read, never more.
    return ahead == 0 && m_hasNext ? m_next.length : 0;
}

size_t CaptureFeed::Make(std::span<uint8_t> room, int64_t) {
    if (!m_hasNext)
        return kEnd;
    const size_t length = m_next.length;
    if (length <= room.size())
        std::memcpy(room.data(), m_next.bytes, length);
    ++m_framesMade;
    m_bytesMade += static_cast<int64_t>(length);
    Advance();
    return length;
}

size_t CaptureFeed::Fill(int64_t, size_t count) {
    m_storage.clear();
    m_slotOffsets.clear();
    m_slots.clear();
    while (m_slotOffsets.size() < count && m_hasNext) {
        m_slotOffsets.push_back(m_storage.size());
        m_storage.insert(m_storage.end(), m_next.bytes, m_next.bytes + m_next.length);
        ++m_framesMade;
        m_bytesMade += static_cast<int64_t>(m_next.length);
        Advance();
    }
    // The storage has stopped growing: the frames stay where they are.
    for (size_t slot = 0; slot < m_slotOffsets.size(); ++slot) {
        const size_t end =
            slot + 1 < m_slotOffsets.size() ? m_slotOffsets[slot + 1] : m_storage.size();
        m_slots.emplace_back(m_storage.data() + m_slotOffsets[slot], end - m_slotOffsets[slot]);
    }
    return m_slots.size();
}

std::span<const uint8_t> CaptureFeed::GetSlotFrame(size_t slot) const {
    return m_slots[slot];
}
