#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class Archive;

// A four-character tag whose bytes read as the characters in a hex dump of
// the file: MakeExtensionTag('V', 'L', 'A', 'N') is stored as 56 4C 41 4E.
constexpr uint32_t MakeExtensionTag(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// The tag in a message: 'VLAN' when its characters are printable, else its
// bytes in file order (01 02 03 04).
std::string ExtensionTagText(uint32_t tag);

// One entry of the extension block: what a layer or setting stores, written
// with an Archive of its own. Entries no one here knows are kept as they came.
struct ExtensionEntry {
    uint32_t tag = 0;
    std::vector<uint8_t> data;

    bool operator==(const ExtensionEntry&) const = default;
};

// Why an extension block was refused; what() is the reason for the user,
// to follow the file's name.
class ExtensionBlockException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a frame definition holds beyond the nine records, stored after the
// payload record in the block docs/definition-file.md describes. A definition
// without entries writes no block, so its file is what it has always been.
class DefinitionExtensions {
public:
    bool IsEmpty() const { return m_entries.empty(); }
    const ExtensionEntry* Find(uint32_t tag) const;
    // Replaces the entry of tag where it stands, or appends one; tag 0 is
    // invalid (std::invalid_argument).
    void Set(uint32_t tag, std::vector<uint8_t> data);
    void Remove(uint32_t tag);
    const std::vector<ExtensionEntry>& GetEntries() const { return m_entries; }

    bool operator==(const DefinitionExtensions&) const = default;

    // Storing writes the block, when there are entries. Loading reads one
    // when the next bytes start with its magic word, and otherwise holds no
    // entries (other bytes after the payload record are ignored, as they
    // always were). A block cut short or inconsistent throws
    // ExtensionBlockException and leaves the entries as they were.
    void Serialize(Archive& ar);

private:
    void Store(Archive& ar) const;
    void Load(Archive& ar);

    std::vector<ExtensionEntry> m_entries;
};
