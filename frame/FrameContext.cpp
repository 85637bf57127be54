#include "FrameContext.h"

#include "Layer.h"
#include "MessageSink.h"
#include "NumberText.h"

void FrameContext::ReportEach() const {
    if (!ipv6SourceValid)
        sink.ShowMessage(InvalidIpv6AddressMessage(AddressRole::Source));
    if (!ipv6DestinationValid)
        sink.ShowMessage(InvalidIpv6AddressMessage(AddressRole::Destination));
}

uint8_t FrameContext::CarriedProtocol(int automatic, const std::string& typed) const {
    const bool known = automatic == 1 && network != nullptr && transport != nullptr &&
                       transport->GetNumber() != Layer::kNoNumber;
    return static_cast<uint8_t>(known ? transport->GetNumberOver(*network) : ParseNumber(typed, 0));
}

uint32_t FrameContext::AutomaticNumber(const Layer* next, const std::string& typed) {
    if (next != nullptr && next->GetNumber() != Layer::kNoNumber)
        return next->GetNumber();
    return ParseNumber(typed, 0);
}
