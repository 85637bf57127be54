#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ByteArray.h"
#include "CHeaders.h"
#include "DefinitionExtensions.h"
#include "FrameContext.h"
#include "Layer.h"
#include "Layers.h"
#include "Variations.h"
#include "RateSetting.h"

class Archive;
class FieldVisitor;
class MessageSink;

// A chosen layer of a frame and the byte it starts at.
struct PlacedLayer {
    const Layer* layer;
    size_t at;
};

// Where the payload lies in the frame: after the chosen layers, before any
// padding or trailer.
struct PayloadPlace {
    size_t at;
    size_t length;
};

// Everything a frame is made of: the four settings of a send run, the nine
// records, what the file holds beyond them and the buffer the frame is
// assembled in. A plain value: a send
// run copies it and works on its own snapshot.
class FrameDefinition {
public:
    int m_frameCount = 1;  // 0: until stopped
    int m_intervalMs = 1000;
    int m_networkLayer = Ipv4;
    int m_transportLayer = Udp;
    RateSetting m_rate;  // instead of the interval when it holds a rate
    CHeaders m_headers;
    Variations m_variations;
    DefinitionExtensions m_extensions;
    ByteArray m_frame;

    // Total bytes of the frame the layer choice and the records describe:
    // the sum of the lengths of the records that make up the frame.
    int GetFrameLength() const;
    // The longest payload within the largest frame behind the headers
    // chosen: every bound on the payload is this one.
    int GetLargestPayloadLength() const;
    // Converts the payload's text within that room; what CPayload::ConvertToBytes answers.
    int ConvertPayload();
    // Assembles frame frameIndex into m_frame; GetFrameLength bytes stay
    // valid at the result until the next call. What a record cannot encode
    // (an invalid IPv6 address) is told to sink.
    const uint8_t* BuildFrame(int frameIndex, MessageSink& sink);
    // The same bytes, written into out, which holds exactly GetFrameLength
    // bytes (std::invalid_argument otherwise). m_frame is left alone.
    void BuildFrame(int frameIndex, std::span<uint8_t> out, MessageSink& sink);
    // What the records of frame frameIndex are built with.
    FrameContext MakeFrameContext(int frameIndex, MessageSink& sink) const;
    // The chosen network and transport layers the frame holds, in wire order,
    // after the Ethernet header.
    std::vector<PlacedLayer> GetPlacedLayers() const;
    // The payload's place in the frame; nothing when the chosen layers carry
    // none.
    std::optional<PayloadPlace> GetPayloadPlace() const;

    // The four settings, then the records, then the extension block (none
    // when it has no entries).
    void Serialize(Archive& ar);
    void SerializeSettings(Archive& ar);
    // The records and the extension block; m_extensions holds the entries
    // that belong to no record.
    void SerializeRecords(Archive& ar);
    // Whether an entry of tag is written by a record or a setting rather
    // than kept as it came.
    static bool OwnsExtension(uint32_t tag);
    // The four settings in the text form, in the order SerializeSettings
    // stores them, then the settings kept in the extension block.
    void DescribeSettings(FieldVisitor& fields);
};
