#include "CPayload.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Archive.h"
#include "FieldVisitor.h"
#include "HexBytes.h"
#include "Layers.h"
#include "MessageSink.h"
#include "Wording.h"

int CPayload::ConvertToBytes() {
    m_bytes.RemoveAll();
    m_lastConvertResult = m_dataEntry == 0 ? GenerateZeros() : ConvertHexText();
    return m_lastConvertResult;
}

int CPayload::GenerateZeros() {
    // Read as a 32-bit strtol would: base 0, leading digits only, no digits is 0;
    // beyond its range is no number.
    errno = 0;
    const long long length = std::strtoll(m_length.c_str(), nullptr, 0);
    if (errno == ERANGE || length < 0 || length > INT_MAX)
        return BadLength;
    if (length > kLargestPayloadLength)
        return LengthTooLarge;
    m_bytes.AppendZeros(static_cast<size_t>(length));
    return Converted;
}

int CPayload::ConvertHexText() {
    switch (ParseHexBytes(m_data, kLargestPayloadLength, m_bytes)) {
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

bool CPayload::OnApply(MessageSink& sink) {
    const int result = ConvertToBytes();
    if (result == Converted)
        return true;
    sink.ShowMessage(GetConvertMessage(result));
    return false;
}

std::string CPayload::GetConvertMessage(int result) {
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
            static_assert(kLargestFrameLength == 262144 && kLargestPayloadLength == 262058);
            return Wording(QV_TEXT("Payload",
                                   "ペイロード長が大きすぎます。"
                                   "フレームが262144オクテットを超えないよう、"
                                   "0から262058の範囲で指定してください。"));
        case DataTooLong:
            return Wording(QV_TEXT("Payload",
                                   "ペイロードが大きすぎます。"
                                   "フレームが262144オクテットを超えないよう、"
                                   "262058バイト以下で指定してください。"));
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
