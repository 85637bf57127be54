// Any text as a payload: typed hexadecimal converts to the bytes its digit
// pairs spell (up to the first fault, and no more than a frame can carry), and
// a generated length gives that many zero bytes or a refusal with none.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CPayload.h"
#include "Layers.h"

namespace {

int Nibble(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void CheckTyped(const std::string& text) {
    CPayload payload;
    payload.m_dataEntry = 1;
    payload.m_data = text;
    const int result = payload.ConvertToBytes();

    std::vector<uint8_t> expected;
    int expectedResult = CPayload::Converted;
    std::string digits;
    for (char c : text) {
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            continue;
        if (Nibble(c) < 0) {
            expectedResult = CPayload::BadCharacter;
            break;
        }
        digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        expected.push_back(static_cast<uint8_t>(Nibble(digits[i]) << 4 | Nibble(digits[i + 1])));
    if (expectedResult == CPayload::Converted && digits.size() % 2 != 0)
        expectedResult = CPayload::OddDigitCount;
    // The bound is met before any fault that follows it.
    if (static_cast<long long>(expected.size()) > CPayload::kLongestLength) {
        expected.resize(static_cast<size_t>(CPayload::kLongestLength));
        expectedResult = CPayload::DataTooLong;
    }

    const uint8_t* bytes = payload.m_bytes.GetData();
    if (result != expectedResult ||
        std::vector<uint8_t>(bytes, bytes + payload.GetByteCount()) != expected) {
        __builtin_trap();
    }
}

void CheckGenerated(const std::string& length) {
    CPayload payload;
    payload.m_length = length;
    const int result = payload.ConvertToBytes();
    errno = 0;
    const long long expected = std::strtoll(length.c_str(), nullptr, 0);
    const int expectedResult = errno != 0 || expected < 0 || expected > INT_MAX
                                   ? CPayload::BadLength
                               : expected > CPayload::kLongestLength ? CPayload::LengthTooLarge
                                                                     : CPayload::Converted;
    if (result != expectedResult)
        __builtin_trap();
    if (result != CPayload::Converted) {
        if (payload.GetByteCount() != 0)
            __builtin_trap();
        return;
    }
    if (payload.GetByteCount() != expected)
        __builtin_trap();
    const uint8_t* bytes = payload.m_bytes.GetData();
    for (int i = 0; i < payload.GetByteCount(); ++i) {
        if (bytes[i] != 0)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        CheckTyped(text);
    else
        CheckGenerated(text);
    return 0;
}
