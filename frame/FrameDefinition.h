#pragma once

#include <cstdint>

#include "ByteArray.h"
#include "CHeaders.h"
#include "Layers.h"

class Archive;
class MessageSink;

// Everything a frame is made of: the four settings of a send run, the nine
// records and the buffer the frame is assembled in. A plain value: a send
// run copies it and works on its own snapshot.
class FrameDefinition {
public:
    FrameDefinition();

    int m_frameCount = 1;  // 0: until stopped
    int m_intervalMs = 1000;
    int m_networkLayer = Ipv4;
    int m_transportLayer = Udp;
    CHeaders m_headers;
    ByteArray m_frame;

    // Total bytes of the frame the layer choice and the records describe.
    int GetFrameLength() const;
    // Assembles the frame into m_frame; GetFrameLength bytes stay valid at
    // the result until the next call.
    const uint8_t* BuildFrame(int frameIndex);

    // The four settings, then the records.
    void Serialize(Archive& ar);
    void SerializeSettings(Archive& ar);

    // Where records report what they cannot encode (an invalid IPv6 address).
    MessageSink& GetMessageSink() const { return *m_messageSink; }
    void SetMessageSink(MessageSink& sink) { m_messageSink = &sink; }

private:
    MessageSink* m_messageSink;
};
