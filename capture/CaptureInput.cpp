#include "CaptureInput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

CaptureInput::CaptureInput(int fd)
    : m_fd(fd), m_chunk(std::make_unique_for_overwrite<uint8_t[]>(kChunkSize)) {
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        m_size = static_cast<uint64_t>(info.st_size);
}

CaptureInput::~CaptureInput() {
    close(m_fd);
}

bool CaptureInput::Fill() {
    for (;;) {
        const ssize_t got = read(m_fd, m_chunk.get(), kChunkSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_error = errno;
        m_start = 0;
        m_end = got > 0 ? static_cast<size_t>(got) : 0;
        return got > 0;
    }
}

size_t CaptureInput::Read(uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        if (m_start == m_end) {
            // A large read goes straight to its place rather than through the chunk.
            if (size - done >= kChunkSize) {
                const ssize_t got = read(m_fd, out + done, size - done);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    m_error = errno;
                if (got <= 0)
                    break;
                m_start = m_end = 0;
                done += static_cast<size_t>(got);
                m_offset += static_cast<uint64_t>(got);
                continue;
            }
            if (!Fill())
                break;
        }
        const size_t part = std::min(size - done, m_end - m_start);
        std::memcpy(out + done, m_chunk.get() + m_start, part);
        m_start += part;
        done += part;
        m_offset += part;
    }
    return done;
}

const uint8_t* CaptureInput::Take(size_t size) {
    if (m_end - m_start < size)
        return nullptr;
    const uint8_t* bytes = m_chunk.get() + m_start;
    m_start += size;
    m_offset += size;
    return bytes;
}

bool CaptureInput::Skip(uint64_t size) {
    const size_t buffered = static_cast<size_t>(std::min<uint64_t>(size, m_end - m_start));
    m_start += buffered;
    m_offset += buffered;
    const uint64_t rest = size - buffered;
    if (rest == 0)
        return true;
    if (lseek(m_fd, static_cast<off_t>(rest), SEEK_CUR) < 0) {
        m_error = errno;
        return false;
    }
    m_start = m_end = 0;
    m_offset += rest;
    return true;
}

bool CaptureInput::Seek(uint64_t offset) {
    m_error = 0;
    const uint64_t chunkStart = m_offset - m_start;
    if (offset >= chunkStart && offset <= chunkStart + m_end) {
        m_start = static_cast<size_t>(offset - chunkStart);
        m_offset = offset;
        return true;
    }
    if (lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        m_error = errno;
        return false;
    }
    m_start = m_end = 0;
    m_offset = offset;
    return true;
}
