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

// A message about the file at path names the file: beneath the message,
// unless the message names it already, and notes after it.
inline QString FileMessageText(const std::string& message, const std::string& path,
                               const std::string& notes = {}) {
    std::string reason;
    if (message.find(path) == std::string::npos)
        reason = path;
    if (!notes.empty())
        reason += (reason.empty() ? "" : "\n") + notes;
    return MessageWithReason(message, reason);
}
