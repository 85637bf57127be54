#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Addresses as users paste them from other network tools.

// The octets of a pasted hardware address, two lower-case hexadecimal digits
// each: "00:11:22:33:44:55", "00-11-22-33-44-55", "0011.2233.4455" or the
// bare digits "001122334455", of any number of octets. Empty when the text
// is none of these forms or holds a single octet.
QStringList SplitPastedOctets(const QString& text);

// The 32-bit value of a pasted dotted IPv4 address such as "192.0.2.1",
// first octet in the most significant byte.
std::optional<uint32_t> ParsePastedIpv4(const QString& text);
