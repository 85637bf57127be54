#include "FrameStamper.h"

#include <time.h>

#include <array>
#include <random>

#include "ChecksumCoverage.h"
#include "FrameDefinition.h"
#include "FrameStamp.h"

namespace {

// The patcher's runs, in the stamp's order.
enum StampRun : size_t { kSequenceRun, kTimeRun, kCheckRun };

}  // namespace

std::optional<FrameStamper> FrameStamper::Place(FrameDefinition& def, uint64_t run,
                                                MessageSink& sink) {
    const std::optional<PayloadPlace> payload = def.GetPayloadPlace();
    if (!payload || payload->length < kFrameStampSize)
        return std::nullopt;
    std::array<uint8_t, kFrameStampSize> stamp{};
    WriteFrameStamp(stamp, {run, 0, 0});
    ByteArray& bytes = def.m_headers.m_payload.m_bytes;
    const size_t first = bytes.GetSize() - kFrameStampSize;
    for (size_t i = 0; i < kFrameStampSize; ++i)
        bytes.SetAt(first + i, stamp[i]);

    const size_t at = payload->at + payload->length - kFrameStampSize;
    const std::array<BitRange, 3> runs{{
        {(at + kStampSequenceOffset) * 8, 64},
        {(at + kStampTimeOffset) * 8, 64},
        {(at + kStampCheckOffset) * 8, 32},
    }};
    const uint32_t fixedCrc =
        Crc32cExtend(kCrc32cStart, std::span<const uint8_t>(stamp).first(kStampSequenceOffset));
    FrameStamper stamper(at, FramePatcher(ChecksumCoverage::Of(def, sink), runs), fixedCrc);
    stamper.TakeSendingTime();
    return stamper;
}

void FrameStamper::TakeSendingTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    m_sendingNs = static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void FrameStamper::Stamp(std::span<uint8_t> frame, uint64_t sequence) const {
    m_patcher.Write(frame, kSequenceRun, sequence);
    m_patcher.Write(frame, kTimeRun, static_cast<uint64_t>(m_sendingNs));
    const std::span<const uint8_t> changing =
        frame.subspan(m_at + kStampSequenceOffset, kStampCheckOffset - kStampSequenceOffset);
    m_patcher.Write(frame, kCheckRun, ~Crc32cExtend(m_fixedCrc, changing));
}

uint64_t ChooseRunId() {
    std::random_device random;
    return static_cast<uint64_t>(random()) << 32 | random();
}
