#include "TextEncoding.h"

#include <iconv.h>

#include <cerrno>

namespace {

void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; returns its length, or 0 when invalid.
size_t DecodeUtf8(std::string_view text, size_t pos, uint32_t& codePoint) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    size_t length;
    uint32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

std::string Cp932ToUtf8(std::string_view bytes) {
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter ==
        reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr): iconv's error value
        return std::string(bytes);

    std::string out;
    out.resize(bytes.size() * 3 + 4);
    char* in = const_cast<char*>(bytes.data());  // iconv's interface is not const-correct
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A byte that is no CP932 character reads as '?', as the system code page would show it.
        ++in;
        --inLeft;
        *outPtr++ = '?';
        --outLeft;
    }
    iconv_close(converter);
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return out;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    uint32_t codePoint;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = DecodeUtf8(bytes, pos, codePoint);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string NarrowTextToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Cp932ToUtf8(bytes);
}

std::string Utf16LeToUtf8(const uint8_t* units, size_t unitCount) {
    std::string out;
    out.reserve(unitCount);
    auto unitAt = [&](size_t i) {
        return static_cast<uint32_t>(units[2 * i] | (units[2 * i + 1] << 8));
    };
    for (size_t i = 0; i < unitCount; ++i) {
        const uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < unitCount) {
            const uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += '?';
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view text) {
    std::string out;
    auto appendUnit = [&](uint32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    for (size_t pos = 0; pos < text.size();) {
        uint32_t codePoint;
        const size_t length = DecodeUtf8(text, pos, codePoint);
        if (length == 0) {
            appendUnit('?');
            ++pos;
            continue;
        }
        pos += length;
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            appendUnit(0xD800 + (codePoint >> 10));
            appendUnit(0xDC00 + (codePoint & 0x3FF));
        } else {
            appendUnit(codePoint);
        }
    }
    return out;
}
