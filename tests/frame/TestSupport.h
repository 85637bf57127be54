#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

using Bytes = std::vector<uint8_t>;

// "45 00 0a" -> {0x45, 0x00, 0x0a}
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string octet;
    while (in >> octet)
        bytes.push_back(static_cast<uint8_t>(std::stoul(octet, nullptr, 16)));
    return bytes;
}

inline Bytes ToBytes(const ByteArray& array) {
    return {array.GetData(), array.GetData() + array.GetSize()};
}

inline Bytes Slice(const Bytes& bytes, size_t offset, size_t count) {
    return {bytes.begin() + static_cast<long>(offset),
            bytes.begin() + static_cast<long>(offset + count)};
}

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// Swallows what the records report, for cases that do not look at it.
inline MessageSink& QuietSink() {
    static RecordingSink sink;
    sink.messages.clear();
    return sink;
}

// One record built as part of frame frameIndex of def; frameLength, when
// given, stands in for def's own length.
template <class Record>
const ByteArray& BuildRecord(Record& record, const FrameDefinition& def, int frameIndex = 0,
                             int frameLength = -1, MessageSink& sink = QuietSink()) {
    FrameContext frame = def.MakeFrameContext(frameIndex, sink);
    if (frameLength >= 0)
        frame.frameLength = frameLength;
    return record.Build(frame);
}
