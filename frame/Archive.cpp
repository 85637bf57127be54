#include "Archive.h"

#include "TextEncoding.h"

namespace {

constexpr uint8_t kByteEscape = 0xFF;
constexpr uint16_t kWordEscape = 0xFFFF;
constexpr uint16_t kWideTextMarker = 0xFFFE;
constexpr uint32_t kDwordEscape = 0xFFFFFFFF;

// A loaded text ends at its first zero character.
std::string_view UpToFirstZero(std::string_view text) {
    const size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

}  // namespace

const char* ArchiveException::what() const noexcept {
    return m_cause == EndOfFile ? "Unexpected file format." : "Failed to open document.";
}

Archive::Archive() : m_storing(true) {}

Archive::Archive(std::span<const uint8_t> data) : m_storing(false), m_input(data) {}

void Archive::StoreLittleEndian(uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        m_output.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t Archive::LoadLittleEndian(int size) {
    const std::string_view bytes = LoadBytes(static_cast<uint64_t>(size));
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[i]);
    return value;
}

std::string_view Archive::LoadBytes(uint64_t count) {
    if (count > m_input.size() - m_position)
        throw ArchiveException(ArchiveException::EndOfFile);
    const auto* start = reinterpret_cast<const char*>(m_input.data() + m_position);
    m_position += static_cast<size_t>(count);
    return {start, static_cast<size_t>(count)};
}

void Archive::Exchange(int& value) {
    if (m_storing) {
        StoreLittleEndian(static_cast<uint32_t>(value), 4);
    } else {
        value = static_cast<int>(static_cast<uint32_t>(LoadLittleEndian(4)));
    }
}

void Archive::Exchange(uint8_t& value) {
    if (m_storing) {
        m_output.push_back(value);
    } else {
        value = static_cast<uint8_t>(LoadLittleEndian(1));
    }
}

void Archive::Exchange(uint16_t& value) {
    if (m_storing) {
        StoreLittleEndian(value, 2);
    } else {
        value = static_cast<uint16_t>(LoadLittleEndian(2));
    }
}

void Archive::Exchange(uint32_t& value) {
    if (m_storing) {
        StoreLittleEndian(value, 4);
    } else {
        value = static_cast<uint32_t>(LoadLittleEndian(4));
    }
}

void Archive::StoreRawBytes(std::span<const uint8_t> bytes) {
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

std::span<const uint8_t> Archive::LoadRawBytes(size_t count) {
    const std::string_view bytes = LoadBytes(count);
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// 0-254 in one byte; 255-65533 after FF; up to FFFFFFFE after FF FF FF; the
// rest after seven FF bytes. 65534 is not written in two bytes because FF FE
// FF marks wide text.
void Archive::StoreTextLength(uint64_t length) {
    if (length < kByteEscape) {
        StoreLittleEndian(length, 1);
        return;
    }
    StoreLittleEndian(kByteEscape, 1);
    if (length < kWideTextMarker) {
        StoreLittleEndian(length, 2);
        return;
    }
    StoreLittleEndian(kWordEscape, 2);
    if (length < kDwordEscape) {
        StoreLittleEndian(length, 4);
        return;
    }
    StoreLittleEndian(kDwordEscape, 4);
    StoreLittleEndian(length, 8);
}

uint64_t Archive::LoadTextLength(bool& wide) {
    wide = false;
    uint64_t length = LoadLittleEndian(1);
    if (length < kByteEscape)
        return length;
    length = LoadLittleEndian(2);
    if (length == kWideTextMarker) {
        // The unit count follows in the same forms, starting over at one byte.
        wide = true;
        length = LoadLittleEndian(1);
        if (length < kByteEscape)
            return length;
        length = LoadLittleEndian(2);
    }
    if (length < kWordEscape)
        return length;
    length = LoadLittleEndian(4);
    if (length < kDwordEscape)
        return length;
    length = LoadLittleEndian(8);
    if (length > kLongestText)
        throw ArchiveException(ArchiveException::BadLength);
    return length;
}

void Archive::Exchange(std::string& text) {
    if (m_storing) {
        StoreTextLength(text.size());
        m_output.insert(m_output.end(), text.begin(), text.end());
        return;
    }
    bool wide = false;
    const uint64_t length = LoadTextLength(wide);
    if (length > kLongestText)
        throw ArchiveException(ArchiveException::BadLength);
    if (wide) {
        const std::string_view bytes = LoadBytes(length * 2);
        size_t units = 0;
        while (units < length && (bytes[2 * units] != 0 || bytes[2 * units + 1] != 0))
            ++units;
        text = Utf16LeToUtf8(reinterpret_cast<const uint8_t*>(bytes.data()), units);
    } else {
        text = NarrowTextToUtf8(UpToFirstZero(LoadBytes(length)));
    }
}

void Archive::StoreWideText(std::string_view utf8) {
    const std::string units = Utf8ToUtf16Le(utf8);
    StoreLittleEndian(kByteEscape, 1);
    StoreLittleEndian(kWideTextMarker, 2);
    StoreTextLength(units.size() / 2);
    m_output.insert(m_output.end(), units.begin(), units.end());
}
