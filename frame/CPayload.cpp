#include "CPayload.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Archive.h"
#include "FieldVisitor.h"
#include "Layers.h"
#include "MessageSink.h"
#include "Wording.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

int CPayload::ConvertToBytes(int largestLength) {
    m_bytes.RemoveAll();
    return m_dataEntry == 0 ? GenerateZeros(largestLength) : ConvertHexText(largestLength);
}

int CPayload::GenerateZeros(int largestLength) {
    // Read as a 32-bit strtol would: base 0, leading digits only, no digits is 0;
    // beyond its range is no number.
    errno = 0;
    const long long length = std::strtoll(m_length.c_str(), nullptr, 0);
    if (errno == ERANGE || length < 0 || length > INT_MAX)
        return BadLength;
    if (length > largestLength)
        return LengthTooLarge;
    m_bytes.AppendZeros(static_cast<size_t>(length));
    return Converted;
}

int CPayload::ConvertHexText(int largestLength) {
    m_bytes.Reserve(m_data.size() / 2);
    int highNibble = -1;
    for (char c : m_data) {
        if (IsSpace(c))
            continue;
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return BadCharacter;
        if (highNibble < 0) {
            highNibble = digit;
        } else {
            if (static_cast<long long>(m_bytes.GetSize()) == largestLength)
                return DataTooLong;
            m_bytes.Add(static_cast<uint8_t>((highNibble << 4) | digit));
            highNibble = -1;
        }
    }
    return highNibble < 0 ? Converted : OddDigitCount;
}

bool CPayload::OnApply(MessageSink& sink, int largestLength) {
    const int result = ConvertToBytes(largestLength);
    if (result == Converted)
        return true;
    sink.ShowMessage(GetConvertMessage(result, largestLength));
    return false;
}

std::string CPayload::GetConvertMessage(int result, int largestLength) {
    const std::string largest = std::to_string(largestLength);
    const std::string frame = std::to_string(kLargestFrameLength);
    switch (result) {
        case BadLength:
            return Wording(QV_TEXT("Payload", "数値を指定してください。"));
        case BadCharacter:
            return Wording(QV_TEXT("Payload", "16進数文字(0-9,a-f)以外の文字が指定されています。"));
        case OddDigitCount:
            return Wording(QV_TEXT("Payload",
                                   "バイトを構成する文字数が足りません。"
                                   "1バイト2文字で指定してください。"));
        case LengthTooLarge:
            return Wording(QV_TEXT("Payload",
                                   "ペイロード長が大きすぎます。"
                                   "フレームが%1オクテットを超えないよう、"
                                   "0から%2の範囲で指定してください。"),
                           {frame, largest});
        case DataTooLong:
            return Wording(QV_TEXT("Payload",
                                   "ペイロードが大きすぎます。"
                                   "フレームが%1オクテットを超えないよう、"
                                   "%2バイト以下で指定してください。"),
                           {frame, largest});
        default:
            return "";
    }
}

void CPayload::Serialize(Archive& ar) {
    ar.Exchange(m_length);
    ar.Exchange(m_dataEntry);
    ar.Exchange(m_data);
    if (ar.IsLoading())
        ConvertToBytes();  // a faulty text loads silently with the bytes before the fault
}

void CPayload::DescribeFields(FieldVisitor& fields) {
    fields.Text("length", m_length);
    fields.Flag("dataEntry", m_dataEntry);
    fields.Text("data", m_data);
}
