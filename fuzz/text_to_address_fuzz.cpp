// Any text as an IPv4 or IPv6 address: no crash, no write outside the 16
// destination bytes, and a valid IPv6 text parses the same twice.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "AddressText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int family = (data[0] & 1) ? kAddressFamilyIpv6 : kAddressFamilyIpv4;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    uint8_t guarded[16 + 2 * 8];
    std::memset(guarded, 0xA5, sizeof guarded);
    uint8_t* destination = guarded + 8;
    const int result = TextToAddress(family, text.c_str(), destination);
    for (int i = 0; i < 8; ++i) {
        if (guarded[i] != 0xA5 || guarded[8 + 16 + i] != 0xA5)
            __builtin_trap();
    }
    if (result == 1) {
        uint8_t again[16];
        std::memcpy(again, destination, 16);
        if (TextToAddress(family, text.c_str(), again) != 1 ||
            std::memcmp(again, destination, 16) != 0) {
            __builtin_trap();
        }
    }
    return 0;
}
