#include "TestTraffic.h"

#include <arpa/inet.h>

#include <algorithm>

namespace {

uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

// The unspecified address stands for none: it is what an invalid address
// text builds, and nothing routes it.
bool IsTestIpv4(uint32_t address) {
    return address == 0 || address >> 8 == 0xC00002 || address >> 8 == 0xC63364 ||
           address >> 8 == 0xCB0071 || address >> 17 == 0xC6120000 >> 17;
}

bool IsTestIpv6(const uint8_t* address) {
    static const uint8_t kDocumentation[4] = {0x20, 0x01, 0x0D, 0xB8};
    return std::equal(kDocumentation, kDocumentation + 4, address) ||
           std::all_of(address, address + 16, [](uint8_t b) { return b == 0; });
}

void CheckIpv4(const std::vector<uint8_t>& frame, size_t at, const char* role,
               std::vector<std::string>& live) {
    if (frame.size() < at + 4 || IsTestIpv4(BigEndian(frame, at, 4)))
        return;
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, frame.data() + at, text, sizeof text);
    live.push_back(std::string(role) + " " + text);
}

void CheckIpv6(const std::vector<uint8_t>& frame, size_t at, const char* role,
               std::vector<std::string>& live) {
    if (frame.size() < at + 16 || IsTestIpv6(frame.data() + at))
        return;
    char text[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, frame.data() + at, text, sizeof text);
    live.push_back(std::string(role) + " " + text);
}

}  // namespace

std::vector<std::string> LiveAddressesIn(const std::vector<uint8_t>& frame) {
    std::vector<std::string> live;
    size_t at = 12;
    if (frame.size() >= at + 4 && BigEndian(frame, at, 2) == 0x8100)
        at += 4;
    if (frame.size() < at + 2)
        return live;
    uint32_t type = BigEndian(frame, at, 2);
    at += 2;
    if (type <= 1500) {  // a length: the LLC/SNAP header ends with the type
        if (frame.size() < at + 8)
            return live;
        type = BigEndian(frame, at + 6, 2);
        at += 8;
    }
    switch (type) {
        case 0x0800:
            CheckIpv4(frame, at + 12, "source", live);
            CheckIpv4(frame, at + 16, "destination", live);
            break;
        case 0x86DD:
            CheckIpv6(frame, at + 8, "source", live);
            CheckIpv6(frame, at + 24, "destination", live);
            break;
        case 0x0806:
            CheckIpv4(frame, at + 14, "sender", live);
            CheckIpv4(frame, at + 24, "target", live);
            break;
        default:
            break;
    }
    return live;
}
