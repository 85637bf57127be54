// Any text as a number field: ParseNumber agrees with the C library's
// strtoull, cut as a 32-bit strtoul would: overflow gives 4294967295 and a
// minus sign negates modulo 2^32.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace {

uint32_t AsThirtyTwoBitStrtoul(const std::string& text, int base) {
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, base);
    if (errno == ERANGE)
        return UINT32_MAX;
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    const bool negative = first != std::string::npos && text[first] == '-';
    const unsigned long long magnitude = negative ? 0 - value : value;
    if (magnitude > UINT32_MAX)
        return UINT32_MAX;
    const auto cut = static_cast<uint32_t>(magnitude);
    return negative ? 0u - cut : cut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int base = (data[0] & 1) ? 16 : 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // A text ends at its first NUL for the C library; ParseNumber stops there too.
    const std::string cText(text.substr(0, text.find('\0')));
    if (ParseNumber(text, base) != AsThirtyTwoBitStrtoul(cText, base))
        __builtin_trap();
    return 0;
}
