#include "PastedAddress.h"

#include <QRegularExpression>

namespace {

bool IsHex(const QString& text) {
    static const QRegularExpression hex("^[0-9a-f]+$");
    return hex.match(text).hasMatch();
}

// Octets of two digits each from a run of hexadecimal digits of even length.
QStringList SplitDigits(const QString& digits) {
    QStringList octets;
    for (qsizetype i = 0; i < digits.size(); i += 2)
        octets.append(digits.mid(i, 2));
    return octets;
}

}  // namespace

QStringList SplitPastedOctets(const QString& text) {
    const QString trimmed = text.trimmed().toLower();
    QStringList octets;
    if (trimmed.contains(':') || trimmed.contains('-')) {
        for (const QString& part : trimmed.split(trimmed.contains(':') ? ':' : '-')) {
            if (part.size() > 2 || !IsHex(part))
                return {};
            octets.append(part.rightJustified(2, '0'));
        }
    } else if (trimmed.contains('.')) {
        // Groups of four digits, as switches print them.
        for (const QString& group : trimmed.split('.')) {
            if (group.size() != 4 || !IsHex(group))
                return {};
            octets += SplitDigits(group);
        }
    } else if (trimmed.size() % 2 == 0 && IsHex(trimmed)) {
        octets = SplitDigits(trimmed);
    }
    return octets.size() > 1 ? octets : QStringList();
}

std::optional<uint32_t> ParsePastedIpv4(const QString& text) {
    static const QRegularExpression dotted(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$)");
    const QRegularExpressionMatch match = dotted.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    uint32_t address = 0;
    for (int i = 1; i <= 4; ++i) {
        const uint32_t octet = match.captured(i).toUInt();
        if (octet > 255)
            return std::nullopt;
        address = (address << 8) | octet;
    }
    return address;
}
