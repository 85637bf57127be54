#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class FieldVisitor;

// One IPv4 option as a row: its type (a word or a number), its length
// ("auto": the two octets of type and length plus the data) and its data in
// hex. End of list and NOP are one octet, with neither length nor data.
struct Ipv4Option {
    std::string type = "nop";
    std::string length = "auto";
    std::string data;

    void DescribeFields(FieldVisitor& fields);
};

// The options' octets, padded with zeros to a 4-octet boundary, or the
// message that refuses them (naming the row) and no octets.
struct EncodedIpv4Options {
    std::vector<uint8_t> bytes;
    std::string fault;
};
EncodedIpv4Options EncodeIpv4Options(const std::vector<Ipv4Option>& options);

// The rows that build exactly these octets (the options part of a header),
// or nothing when an option's length does not fit.
std::optional<std::vector<Ipv4Option>> ImportIpv4Options(std::span<const uint8_t> bytes);

// "+RR+RA": the options that are more than padding, as the summary names them.
std::string Ipv4OptionsSummary(const std::vector<Ipv4Option>& options);
