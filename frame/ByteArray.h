#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

// Growable byte buffer used for headers and frames. Emptying keeps the
// storage, so a frame rebuilt in place allocates nothing after the first;
// the size is kept apart from the storage so appends never zero-fill first.
class ByteArray {
public:
    void RemoveAll() { m_size = 0; }
    // Drops the bytes from size on; the storage stays.
    void Truncate(size_t size) { m_size = std::min(m_size, size); }
    void Add(uint8_t byte) {
        if (m_size == m_storage.size())
            Grow(1);
        m_storage[m_size++] = byte;
    }
    void Append(const ByteArray& other) { Append(other.GetData(), other.GetSize()); }
    void Append(const uint8_t* bytes, size_t count) {
        if (count == 0)
            return;
        Reserve(m_size + count);
        std::memcpy(m_storage.data() + m_size, bytes, count);
        m_size += count;
    }
    void AppendZeros(size_t count) {
        Reserve(m_size + count);
        std::fill_n(m_storage.data() + m_size, count, 0);
        m_size += count;
    }
    void SetAt(size_t index, uint8_t byte) {
        if (index >= m_size)
            throw std::out_of_range("ByteArray::SetAt");
        m_storage[index] = byte;
    }
    void Reserve(size_t capacity) {
        if (capacity > m_storage.size())
            Grow(capacity - m_size);
    }

    size_t GetSize() const { return m_size; }
    const uint8_t* GetData() const { return m_storage.data(); }

    // Multi-byte wire fields go most significant byte first.
    void AddBigEndian16(uint32_t value) {
        Add(static_cast<uint8_t>(value >> 8));
        Add(static_cast<uint8_t>(value));
    }
    void AddBigEndian32(uint32_t value) {
        AddBigEndian16(value >> 16);
        AddBigEndian16(value);
    }
    void SetBigEndian16At(size_t index, uint32_t value) {
        SetAt(index, static_cast<uint8_t>(value >> 8));
        SetAt(index + 1, static_cast<uint8_t>(value));
    }

private:
    void Grow(size_t extra) { m_storage.resize(std::max(m_storage.size() * 2, m_size + extra)); }

    std::vector<uint8_t> m_storage;  // its size is the capacity
    size_t m_size = 0;
};
