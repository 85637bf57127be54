#include "CPayload.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Archive.h"
#include "FieldVisitor.h"
#include "HexBytes.h"
#include "Layers.h"
#include "MessageSink.h"
#include "Wording.h"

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
    switch (ParseHexBytes(m_data, static_cast<size_t>(std::max(largestLength, 0)), m_bytes)) {
        case HexBytesResult::Converted:
            return Converted;
        case HexBytesResult::BadCharacter:
            return BadCharacter;
        case HexBytesResult::OddDigitCount:
            return OddDigitCount;
        case HexBytesResult::TooLong:
            return DataTooLong;
    }
    return Converted;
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
