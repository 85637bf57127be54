// Any bytes as a frame: the dump, appended after what the text held, reads
// back as those bytes, line by line at the right offsets, with the character
// column showing each printable byte and "." for the rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "HexDump.h"

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// One line of count bytes at offset: "oooo " (more digits past 0xffff), four
// groups of eight hex digits, four blanks, the characters in groups of four,
// each full group but the last followed by a blank.
void CheckLine(const std::string& line, unsigned offset, const uint8_t* bytes, size_t count) {
    char expectedOffset[16];
    std::snprintf(expectedOffset, sizeof expectedOffset, "%04x ", offset);
    const std::string prefix = expectedOffset;
    Check(line.compare(0, prefix.size(), prefix) == 0);
    const std::string body = line.substr(prefix.size());
    Check(body.size() == 35 + 4 + count + std::min<size_t>(count / 4, 3));
    for (size_t j = 0; j < 16; ++j) {
        const size_t at = 2 * j + j / 4;
        if (j < count) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", bytes[j]);
            Check(body.compare(at, 2, hex) == 0);
            const char c = bytes[j] >= 0x20 && bytes[j] <= 0x7E ? static_cast<char>(bytes[j]) : '.';
            Check(body[39 + j + j / 4] == c);
        } else {
            Check(body.compare(at, 2, "  ") == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string before = "heading\r\n";
    std::string text = before;
    FormatDump(data, static_cast<int>(size), text);
    Check(text.compare(0, before.size(), before) == 0);
    if (size == 0) {
        Check(text == before + "0000 ");
        return 0;
    }
    size_t at = before.size();
    for (size_t start = 0; start < size; start += 16) {
        const size_t end = text.find("\r\n", at);
        Check(end != std::string::npos);
        const size_t count = size - start < 16 ? size - start : 16;
        CheckLine(text.substr(at, end - at), static_cast<unsigned>(start), data + start, count);
        at = end + 2;
    }
    Check(at == text.size());
    return 0;
}
