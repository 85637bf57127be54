#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ByteArray;
class FieldVisitor;

// One TCP option as a row of the TCP record. A kind typed as a name carries
// its typed value (mss "1460", wscale "7", timestamps "TSval TSecr", sack
// "left-right ..."; sack-permitted, nop and end none); a kind typed as a number
// carries its data as hexadecimal digits. The length byte is "auto" (two
// plus the data) or typed, so that a captured oddity rebuilds as it came.
struct TcpOption {
    std::string m_kind = "nop";
    std::string m_length = "auto";
    std::string m_value;

    void DescribeFields(FieldVisitor& fields);
};

// Bytes of options a TCP header holds at most (data offset 15).
inline constexpr size_t kLargestTcpOptionsLength = 40;

// What keeps a row from being built.
enum class TcpOptionFault {
    None,
    BadKind,           // neither a name nor a number from 0 to 255
    BadValue,          // not the typed value the kind takes
    BadData,           // not pairs of hexadecimal digits
    BadLength,         // neither "auto" nor a number from 0 to 255
    LengthDoesNotFit,  // a typed length reaches past the options
    TooLong,           // the options pass the 40 bytes a header holds
};

// The options' bytes without padding; on a fault, those of the rows before
// the row at fault, whose index goes to faultRow.
struct TcpOptionsEncoding {
    TcpOptionFault fault = TcpOptionFault::None;
    size_t faultRow = 0;
};
TcpOptionsEncoding EncodeTcpOptions(std::span<const TcpOption> options, ByteArray& bytes);
// The byte count EncodeTcpOptions gives, without building anything.
size_t TcpOptionsLength(std::span<const TcpOption> options);
// The user's message for a fault, naming the row (counted from 1).
std::string TcpOptionMessage(const TcpOptionsEncoding& encoding);

// The rows that build exactly bytes (a header's options, padding included,
// with zero padding to four bytes automatic); nothing when no rows do.
std::optional<std::vector<TcpOption>> DecodeTcpOptions(std::span<const uint8_t> bytes);
