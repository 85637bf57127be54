#include "HexDump.h"

#include "Wording.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kBytesPerLine = 16;
constexpr int kLineWidth = 63 + 2;

// "%04x ": at least four lowercase digits, more when the offset needs them.
void AppendOffset(std::string& text, unsigned offset) {
    char digits[8];
    int count = 0;
    do {
        digits[count++] = kHexDigits[offset & 0xF];
        offset >>= 4;
    } while (offset != 0);
    while (count < 4)
        digits[count++] = '0';
    while (count > 0)
        text += digits[--count];
    text += ' ';
}

char Printable(uint8_t byte) {
    return byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
}

// One line after its offset field: up to 16 bytes in groups of four, the gap,
// the character column, CR LF. Missing bytes of a last line are spaces in
// the hex area; the character column holds only the bytes present.
void AppendLineBody(std::string& text, const uint8_t* bytes, int count) {
    char line[kLineWidth];
    int hex = 0;
    int character = 35 + 4;
    for (int j = 0; j < kBytesPerLine; ++j) {
        if (j < count) {
            line[hex++] = kHexDigits[bytes[j] >> 4];
            line[hex++] = kHexDigits[bytes[j] & 0xF];
            line[character++] = Printable(bytes[j]);
        } else {
            line[hex++] = ' ';
            line[hex++] = ' ';
        }
        if (j % 4 == 3 && j != kBytesPerLine - 1) {
            line[hex++] = ' ';
            if (j < count)
                line[character++] = ' ';
        }
    }
    for (int gap = 0; gap < 4; ++gap)
        line[hex++] = ' ';
    line[character++] = '\r';
    line[character++] = '\n';
    text.append(line, static_cast<size_t>(character));
}

}  // namespace

void FormatDump(const uint8_t* bytes, int n, std::string& text) {
    text.reserve(text.size() + static_cast<size_t>(n / kBytesPerLine + 1) * kLineWidth + 8);
    AppendOffset(text, 0);
    for (int start = 0; start < n; start += kBytesPerLine) {
        const int count = n - start < kBytesPerLine ? n - start : kBytesPerLine;
        AppendLineBody(text, bytes + start, count);
        if (start + kBytesPerLine < n)
            AppendOffset(text, static_cast<unsigned>(start + kBytesPerLine));
    }
}

std::string FrameLengthLine(int n) {
    return Wording(QV_TEXT("HexDump", "フレーム長 = %1 オクテット"), {std::to_string(n)});
}
