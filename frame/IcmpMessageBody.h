#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class ByteArray;
class CHeaderICMP;
class MessageSink;
struct IcmpMessageLayout;

// The octets of an ICMPv6 message after its type, code and checksum, as the
// parts of its layout make them from the record's fields.

// The message never outgrows an IPv6 payload (no jumbograms).
inline constexpr size_t kLargestIcmpv6MessageLength = 65535;

// Appends the body to out; with a sink, tells it of each field or row that
// cannot be written. A row that would take the message past its largest
// length is left out, with every row after it.
void WriteIcmpBody(const CHeaderICMP& record, const IcmpMessageLayout& layout, ByteArray& out,
                   MessageSink* sink);

// Reads the parts of layout from the captured body into the record: the
// octets read, or nothing when they do not follow the layout. Whatever the
// record cannot write back as captured is for the caller to find.
std::optional<size_t> ReadIcmpBody(CHeaderICMP& record, const IcmpMessageLayout& layout,
                                   std::span<const uint8_t> body);
