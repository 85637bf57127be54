#pragma once

#include <string>

#include "ByteArray.h"
#include "Layers.h"
#include "WireFormat.h"

class Archive;
class FieldVisitor;
class MessageSink;

// The bytes after the headers, typed as hexadecimal text or generated as a
// number of zero bytes. Unlike the headers it converts ahead of time: on
// creation, on loading and when the editor is confirmed.
class CPayload {
public:
    enum ConvertResult {
        Converted = 0,
        BadLength = -1,       // negative, or beyond a 32-bit number
        BadCharacter = -2,    // neither a hexadecimal digit nor white space
        OddDigitCount = -3,   // the last byte lacks its second digit
        LengthTooLarge = -4,  // more zero bytes than the frame has room for
        DataTooLong = -5,     // more typed bytes than the frame has room for
    };
    // No frame carries more: the room behind the shortest header, Ethernet's.
    static constexpr int kLongestLength =
        kLargestFrameLength - static_cast<int>(wire::kEthernetHeaderLength);

    std::string m_length = "64";
    int m_dataEntry = 0;  // 0: generate m_length zero bytes; otherwise convert m_data
    std::string m_data;
    ByteArray m_bytes;

    CPayload() { ConvertToBytes(); }

    // Converts the text into at most largestLength bytes (the room the
    // frame's headers leave, FrameDefinition::ConvertPayload).
    int ConvertToBytes(int largestLength = kLongestLength);
    int GetByteCount() const { return static_cast<int>(m_bytes.GetSize()); }
    // The editor's confirmation: converts and, on failure, tells the user why.
    bool OnApply(MessageSink& sink, int largestLength);
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

    // The message for a failed ConvertToBytes within largestLength bytes.
    static std::string GetConvertMessage(int result, int largestLength);
    // A payload no frame can carry: a loaded file that holds one is refused.
    static bool ExceedsLargestFrame(int result) {
        return result == LengthTooLarge || result == DataTooLong;
    }

private:
    int GenerateZeros(int largestLength);
    int ConvertHexText(int largestLength);
};
