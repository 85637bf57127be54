#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// Growable byte buffer used for headers and frames. Emptying keeps the
// capacity, so a frame rebuilt in place allocates nothing after the first.
class ByteArray {
public:
    void RemoveAll() { m_data.clear(); }
    void Add(uint8_t byte) { m_data.push_back(byte); }
    void Append(const ByteArray& other) { Append(other.GetData(), other.GetSize()); }
    void Append(const uint8_t* bytes, size_t count) {
        if (count == 0)
            return;
        const size_t oldSize = m_data.size();
        m_data.resize(oldSize + count);
        std::memcpy(m_data.data() + oldSize, bytes, count);
    }
    void AppendZeros(size_t count) { m_data.resize(m_data.size() + count, 0); }
    void SetAt(size_t index, uint8_t byte) { m_data.at(index) = byte; }
    void Reserve(size_t capacity) { m_data.reserve(capacity); }

    size_t GetSize() const { return m_data.size(); }
    const uint8_t* GetData() const { return m_data.data(); }
    uint8_t operator[](size_t index) const { return m_data[index]; }
    std::span<const uint8_t> View() const { return m_data; }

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
    std::vector<uint8_t> m_data;
};
