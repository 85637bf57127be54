#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

static_assert(sizeof(int) == 4, "frame definition ints are stored as 32-bit values");

// Why reading a frame definition stopped.
class ArchiveException : public std::exception {
public:
    enum Cause {
        EndOfFile,  // the data ended before the field did
        BadLength,  // a text length that no text can have
    };
    explicit ArchiveException(Cause cause) : m_cause(cause) {}
    Cause GetCause() const { return m_cause; }
    // The message the user is shown for this cause.
    const char* what() const noexcept override;

private:
    Cause m_cause;
};

// The little-endian byte format of a frame definition. One object either
// stores (appending to its buffer) or loads (from a span), and the records
// describe their fields once with Exchange for both directions. Loading
// writes each field in place as soon as it is read, so a failure keeps
// everything read before it.
class Archive {
public:
    Archive();                                        // storing
    explicit Archive(std::span<const uint8_t> data);  // loading

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    void Exchange(int& value);
    void Exchange(uint8_t& value);
    void Exchange(uint16_t& value);
    void Exchange(uint32_t& value);
    void Exchange(std::string& text);
    template <size_t N>
    void Exchange(std::array<std::string, N>& texts) {
        for (std::string& text : texts)
            Exchange(text);
    }

    // Stores text as UTF-16LE behind the wide-text marker. Quorvelin itself
    // writes narrow text; this form exists for files made elsewhere.
    void StoreWideText(std::string_view utf8);

    // Bytes as they are, with no length before them: the caller knows how many.
    void StoreRawBytes(std::span<const uint8_t> bytes);
    std::span<const uint8_t> LoadRawBytes(size_t count);

    const std::vector<uint8_t>& GetStoredBytes() const { return m_output; }
    size_t GetLoadPosition() const { return m_position; }
    std::span<const uint8_t> GetUnloadedBytes() const { return m_input.subspan(m_position); }

    // Texts longer than this cannot be held; larger lengths end the load.
    static constexpr uint64_t kLongestText = 0x7FFFFFFF;

private:
    void StoreLittleEndian(uint64_t value, int size);
    uint64_t LoadLittleEndian(int size);
    void StoreTextLength(uint64_t length);
    uint64_t LoadTextLength(bool& wide);
    std::string_view LoadBytes(uint64_t count);

    bool m_storing;
    std::vector<uint8_t> m_output;
    std::span<const uint8_t> m_input;
    size_t m_position = 0;
};
