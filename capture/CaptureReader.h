#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CaptureFile.h"
#include "CaptureInput.h"
#include "Wording.h"

// Reads classic pcap (either byte order, microsecond or nanosecond
// timestamps) and pcapng (any number of sections in either byte order, each
// with its interfaces) frame by frame. Every interface keeps its own link
// type, so a capture of several interfaces reads whole. Frames are numbered
// as capture tools number them: every packet block counts, no other block
// does. Bytes that are no capture are refused with the reason, never trusted:
// no block longer than the file or than any capture tool writes is read.
class CaptureReader {
public:
    struct Interface {
        uint32_t linkType;
        uint32_t snapLength;  // 0: unlimited
        // if_tsresol: a power of ten below a second, or of two with the high
        // bit set (default microseconds); if_tsoffset in seconds.
        uint8_t timestampResolution = 6;
        int64_t timestampOffset = 0;
    };
    // What a pcapng section tells how to read its packets: the byte order
    // and the interfaces described so far.
    struct Section {
        bool bigEndian = false;
        std::vector<Interface> interfaces;
    };

    // Reads from fd, which it owns; path only names the file in messages.
    CaptureReader(int fd, std::string path);

    // Reads the file header; refused when the file is no pcap or pcapng.
    CaptureReadResult Start();
    // The next frame; its bytes stay valid until the next call. False at the
    // end of the file, or when the file cannot be read on (Result() says why).
    bool Next(CapturedFrame& frame);
    const CaptureReadResult& Result() const { return m_result; }

    // The section the reader is in, and how many times it has changed: a
    // section header or an interface description changes it.
    const Section& CurrentSection() const { return m_section; }
    uint64_t SectionChanges() const { return m_sectionChanges; }
    // How far the file is read.
    uint64_t Offset() const { return m_input.Offset(); }
    // Reads on from the frame whose record or block starts at offset, after
    // framesBefore frames, in section (pcapng; a classic pcap keeps its
    // header's). Start() must have succeeded; a failure before is forgotten.
    bool Seek(uint64_t offset, int64_t framesBefore, const Section& section);

private:
    bool NextRecord(CapturedFrame& frame);
    bool NextPacketBlock(CapturedFrame& frame);
    bool ReadSectionHeader(uint64_t blockStart);
    bool ReadBlockBody(uint64_t blockStart, uint32_t length);
    bool SkipBlockBody(uint64_t blockStart, uint32_t length);
    bool CheckBlockLength(uint64_t blockStart, uint32_t type, uint32_t length);
    bool CheckTrailer(uint64_t blockStart, uint32_t length, const uint8_t* trailer);
    bool TakePacket(CapturedFrame& frame, uint64_t blockStart, uint32_t type, uint32_t length);
    // The interface described by the block in m_body.
    Interface ReadInterface(uint32_t length) const;
    bool ReadExactly(uint8_t* out, size_t size, uint64_t start, TextKey brokenOff,
                     bool mayEnd = false);
    // The next size bytes, in place where the input holds them whole, else
    // copied into m_buffer; nothing when the file breaks off.
    const uint8_t* ReadBytes(size_t size, uint64_t start, TextKey brokenOff);
    static std::string LongerThanAnyText(uint64_t start, uint32_t length);
    uint32_t Load32(const uint8_t* bytes) const;
    uint16_t Load16(const uint8_t* bytes) const;
    bool Fail(const std::string& reason);

    CaptureInput m_input;
    std::string m_path;
    CaptureReadResult m_result;
    bool m_started = false;  // past the file header: failures break the file off
    bool m_pcapng = false;
    uint32_t m_linkType = 0;  // classic pcap: the file's one link type
    Section m_section;        // a classic pcap has its byte order only
    uint64_t m_sectionChanges = 0;
    std::vector<uint8_t> m_buffer;    // the current record or block when copied, reused
    const uint8_t* m_body = nullptr;  // the current block's body, after its type and length
    int64_t m_frames = 0;
    bool m_nanoseconds = false;  // classic pcap: its time stamps' fraction
    int64_t m_lastTimestamp = 0;
};
