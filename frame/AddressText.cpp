#include "AddressText.h"

#include <cerrno>
#include <cstring>

#include "MessageSink.h"
#include "Wording.h"

namespace {

constexpr size_t kLongestToken = 33;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Bytes of the groups before "::" (head) or from it on (tail): at most
// eight groups fit in the seven colons a text may hold.
struct GroupBytes {
    uint8_t bytes[16] = {};
    int count = 0;
    void AddGroup(unsigned value) {
        bytes[count++] = static_cast<uint8_t>(value >> 8);
        bytes[count++] = static_cast<uint8_t>(value);
    }
};

class AddressScanner {
public:
    explicit AddressScanner(int family) : m_family(family) {}

    // Reads the whole text; false as soon as it is invalid.
    bool Scan(const char* text) {
        const char* pos = text;
        char previousEnd = 0;  // what ended the previous token: ':', '.' or 0 at the start
        for (;;) {
            const char* tokenStart = pos;
            while (IsHexDigit(*pos))
                ++pos;
            const auto tokenLength = static_cast<size_t>(pos - tokenStart);
            const char end = *pos;
            if (end != ':' && end != '.' && end != '\0')
                return false;
            if (tokenLength > kLongestToken)
                return false;
            const std::string_view token(tokenStart, tokenLength);

            if (end == ':') {
                if (m_family == kAddressFamilyIpv4 || previousEnd == '.')
                    return false;
                const bool completesDoubleColon = token.empty() && previousEnd == ':';
                if (completesDoubleColon) {
                    if (m_hasDoubleColon)
                        return false;
                    m_hasDoubleColon = true;
                }
                if (++m_colons >= 8)
                    return false;
                const bool loneLeadingColon = token.empty() && previousEnd == 0 && pos[1] != ':';
                if (loneLeadingColon)
                    return false;
                m_lastColonCompletedDoubleColon = completesDoubleColon;
                if (!AddGroup(token))
                    return false;
            } else if (end == '.') {
                if (++m_dots >= 4 || m_colons > 6)
                    return false;
                if (!AddOctet(token))
                    return false;
            } else {
                const bool isGroup =
                    previousEnd == ':' || (previousEnd == 0 && m_family == kAddressFamilyIpv6);
                if (!isGroup)
                    return AddOctet(token);
                // An empty last group is the empty text or a trailing colon,
                // valid only as the second colon of "::".
                if (token.empty() && (previousEnd == 0 || !m_lastColonCompletedDoubleColon)) {
                    return false;
                }
                return AddGroup(token);
            }
            previousEnd = end;
            ++pos;
        }
    }

    // Writes the address front to back; a failed test keeps what was written.
    bool Assemble(uint8_t* destination) const {
        int position = 0;
        auto write = [&](const uint8_t* bytes, int count) {
            std::memcpy(destination + position, bytes, static_cast<size_t>(count));
            position += count;
        };
        write(m_head.bytes, m_head.count);
        if (m_hasDoubleColon) {
            const int zeros = 16 - m_head.count - m_tail.count - m_octetCount;
            if (zeros < 0)
                return false;
            std::memset(destination + position, 0, static_cast<size_t>(zeros));
            position += zeros;
        }
        write(m_tail.bytes, m_tail.count);
        if (m_octetCount > 0) {
            const bool anyGroup = m_head.count + m_tail.count > 0;
            if (anyGroup && position != 12)
                return false;
            if (m_octetCount != 4)
                return false;
            write(m_octets, 4);
            return true;
        }
        return position == 16;
    }

private:
    bool AddGroup(std::string_view token) {
        if (token.size() > 4)
            return false;
        unsigned value = 0;
        for (char c : token)
            value = value * 16 + static_cast<unsigned>(HexValue(c));
        GroupBytes& target = m_hasDoubleColon ? m_tail : m_head;
        if (target.count >= 16)
            return false;
        target.AddGroup(value);
        return true;
    }

    bool AddOctet(std::string_view token) {
        if (token.empty() || token.size() > 3)
            return false;
        unsigned value = 0;
        for (char c : token) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value > 255)
            return false;
        m_octets[m_octetCount++] = static_cast<uint8_t>(value);
        return true;
    }

    int m_family;
    bool m_hasDoubleColon = false;
    bool m_lastColonCompletedDoubleColon = false;
    int m_colons = 0;
    int m_dots = 0;
    GroupBytes m_head;
    GroupBytes m_tail;
    uint8_t m_octets[4] = {};
    int m_octetCount = 0;
};

}  // namespace

int TextToAddress(int family, const char* text, uint8_t* destination) {
    if (family != kAddressFamilyIpv4 && family != kAddressFamilyIpv6) {
        errno = EAFNOSUPPORT;
        return -1;
    }
    AddressScanner scanner(family);
    if (!scanner.Scan(text))
        return 0;
    return scanner.Assemble(destination) ? 1 : 0;
}

bool TryParseIpv6Address(const std::string& text, Ipv6Address& address) {
    address.fill(0);
    return TextToAddress(kAddressFamilyIpv6, text.c_str(), address.data()) == 1;
}

std::string InvalidIpv6AddressMessage(AddressRole role) {
    return role == AddressRole::Source
               ? Wording(QV_TEXT("Address", "IPv6 ソースアドレス形式が不正です。"))
               : Wording(QV_TEXT("Address", "IPv6 宛先アドレス形式が不正です。"));
}

Ipv6Address ParseIpv6Address(const std::string& text, AddressRole role, MessageSink& sink) {
    Ipv6Address address;
    if (!TryParseIpv6Address(text, address))
        sink.ShowMessage(InvalidIpv6AddressMessage(role));
    return address;
}
