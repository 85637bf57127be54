#pragma once

#include <QString>
#include <string>

// A message with its reason beneath, as an open failure shows libpcap's.
inline QString MessageWithReason(const std::string& message, const std::string& reason) {
    QString text = QString::fromStdString(message);
    if (!reason.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(reason);
    return text;
}
