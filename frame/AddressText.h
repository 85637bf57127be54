#pragma once

#include <array>
#include <cstdint>
#include <string>

class MessageSink;

inline constexpr int kAddressFamilyIpv4 = 2;
inline constexpr int kAddressFamilyIpv6 = 23;

// Parses an IPv4 (family 2) or IPv6 (family 23) address text into 16 bytes
// in network order. Returns 1 for a valid text, 0 for an invalid one (bytes
// assembled before the fault stay in the destination), -1 with errno set to
// EAFNOSUPPORT for any other family.
int TextToAddress(int family, const char* text, uint8_t* destination);

enum class AddressRole { Source, Destination };

using Ipv6Address = std::array<uint8_t, 16>;

// TextToAddress with family 23 into a zeroed buffer; true for a valid text.
// An invalid one leaves the bytes parsed before the fault.
bool TryParseIpv6Address(const std::string& text, Ipv6Address& address);

// What the user is told about an invalid IPv6 address text in its role.
std::string InvalidIpv6AddressMessage(AddressRole role);

// TryParseIpv6Address that reports an invalid text through the sink with the
// message of its role, and returns the bytes parsed so far all the same.
Ipv6Address ParseIpv6Address(const std::string& text, AddressRole role, MessageSink& sink);
