#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A capture file's bytes, read in large chunks so that the many small
// headers of a capture cost no system call each. Owns the descriptor.
class CaptureInput {
public:
    explicit CaptureInput(int fd);
    ~CaptureInput();
    CaptureInput(const CaptureInput&) = delete;
    CaptureInput& operator=(const CaptureInput&) = delete;

    // Reads the next size bytes into out. Returns how many it read: fewer at
    // the end of the file or on a read error (Error() tells which).
    size_t Read(uint8_t* out, size_t size);
    // The next size bytes, without copying them, when they lie whole in the
    // chunk read last (valid until the next read); nothing otherwise.
    const uint8_t* Take(size_t size);
    // Passes over size bytes without reading them.
    bool Skip(uint64_t size);
    // Reads on from offset. Within the chunk read last it costs no system
    // call, so rows read one after another read the file once.
    bool Seek(uint64_t offset);

    uint64_t Offset() const { return m_offset; }
    // Bytes from the offset to the end of the file as it was when opened.
    uint64_t Remaining() const { return m_offset < m_size ? m_size - m_offset : 0; }
    // The errno of the read that failed, or 0.
    int Error() const { return m_error; }

private:
    bool Fill();

    int m_fd;
    int m_error = 0;
    uint64_t m_size = 0;
    uint64_t m_offset = 0;
    // Each read costs a fixed third or so of copying 64 kB out of the page
    // cache: at 256 kB a long capture streams at nearly the copy's own
    // speed, and the chunk still fits the core's cache as frames leave it.
    static constexpr size_t kChunkSize = 256 * 1024;
    std::unique_ptr<uint8_t[]> m_chunk;  // on the heap: readers live on stacks too
    // m_chunk[m_start, m_end) is the unread part; m_chunk[0] is the byte at
    // m_offset - m_start. Reads past the chunk leave it empty.
    size_t m_start = 0;
    size_t m_end = 0;
};
