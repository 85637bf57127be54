#include "DefinitionExtensions.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <unordered_set>

#include "Archive.h"

namespace {

constexpr uint8_t kMagic[] = {'Q', 'V', 'X', 'B'};
constexpr uint16_t kVersion = 1;
constexpr size_t kEntryHeaderSize = 8;  // tag, length

constexpr const char* kCutShort = "the extension block is cut short.";
constexpr const char* kBytesAfter = "the file goes on past the end of the extension block.";
constexpr const char* kEntryPastEnd = "an entry runs past the end of the extension block.";
constexpr const char* kZeroTag = "the extension block holds an entry of tag 0.";

}  // namespace

std::string ExtensionTagText(uint32_t tag) {
    std::string characters;
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<uint8_t>(tag >> (8 * i));
        characters += static_cast<char>(byte);
        char hex[4];
        std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", byte);
        bytes += hex;
    }
    const bool printable = std::all_of(characters.begin(), characters.end(),
                                       [](char c) { return c >= 0x20 && c <= 0x7E; });
    return printable ? "'" + characters + "'" : bytes;
}

namespace {

auto HasTag(uint32_t tag) {
    return [tag](const ExtensionEntry& entry) { return entry.tag == tag; };
}

// Refuses the block with reason unless count more bytes are there to load.
void Require(const Archive& ar, size_t count, const char* reason) {
    if (ar.GetUnloadedBytes().size() < count)
        throw ExtensionBlockException(reason);
}

}  // namespace

const ExtensionEntry* DefinitionExtensions::Find(uint32_t tag) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), HasTag(tag));
    return found == m_entries.end() ? nullptr : &*found;
}

void DefinitionExtensions::Set(uint32_t tag, std::vector<uint8_t> data) {
    if (tag == 0)
        throw std::invalid_argument("DefinitionExtensions::Set: tag 0 is invalid");
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), HasTag(tag));
    if (found != m_entries.end()) {
        found->data = std::move(data);
    } else {
        m_entries.push_back({tag, std::move(data)});
    }
}

void DefinitionExtensions::Remove(uint32_t tag) {
    std::erase_if(m_entries, HasTag(tag));
}

void DefinitionExtensions::Serialize(Archive& ar) {
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}

void DefinitionExtensions::Store(Archive& ar) const {
    if (m_entries.empty())
        return;
    size_t length = 0;
    for (const ExtensionEntry& entry : m_entries)
        length += kEntryHeaderSize + entry.data.size();
    if (length > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the extension block is longer than its length field can say");

    uint16_t version = kVersion;
    uint16_t reserved = 0;
    auto blockLength = static_cast<uint32_t>(length);
    ar.StoreRawBytes(kMagic);
    ar.Exchange(version);
    ar.Exchange(reserved);
    ar.Exchange(blockLength);
    for (const ExtensionEntry& entry : m_entries) {
        uint32_t tag = entry.tag;
        auto dataLength = static_cast<uint32_t>(entry.data.size());
        ar.Exchange(tag);
        ar.Exchange(dataLength);
        ar.StoreRawBytes(entry.data);
    }
}

void DefinitionExtensions::Load(Archive& ar) {
    const std::span<const uint8_t> rest = ar.GetUnloadedBytes();
    if (rest.size() < sizeof kMagic ||
        !std::equal(std::begin(kMagic), std::end(kMagic), rest.begin())) {
        m_entries.clear();
        return;
    }
    ar.LoadRawBytes(sizeof kMagic);
    uint16_t version = 0;
    Require(ar, sizeof version, kCutShort);
    ar.Exchange(version);
    if (version != kVersion) {
        throw ExtensionBlockException("the extension block is of an unknown version (" +
                                      std::to_string(version) + ").");
    }
    uint16_t reserved = 0;
    uint32_t length = 0;
    Require(ar, sizeof reserved + sizeof length, kCutShort);
    ar.Exchange(reserved);
    ar.Exchange(length);
    Require(ar, length, kCutShort);
    if (ar.GetUnloadedBytes().size() > length)
        throw ExtensionBlockException(kBytesAfter);

    // The block ends the file, so an entry that does not fit runs past both.
    std::vector<ExtensionEntry> entries;
    std::unordered_set<uint32_t> tags;
    while (!ar.GetUnloadedBytes().empty()) {
        Require(ar, kEntryHeaderSize, kEntryPastEnd);
        ExtensionEntry entry;
        uint32_t dataLength = 0;
        ar.Exchange(entry.tag);
        ar.Exchange(dataLength);
        if (entry.tag == 0)
            throw ExtensionBlockException(kZeroTag);
        if (!tags.insert(entry.tag).second) {
            throw ExtensionBlockException("the extension block holds the entry " +
                                          ExtensionTagText(entry.tag) + " twice.");
        }
        Require(ar, dataLength, kEntryPastEnd);
        const std::span<const uint8_t> data = ar.LoadRawBytes(dataLength);
        entry.data.assign(data.begin(), data.end());
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
}
