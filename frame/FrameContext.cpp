#include "FrameContext.h"

#include "MessageSink.h"

void FrameContext::ReportInvalidIpv6Addresses() const {
    if (!ipv6SourceValid)
        sink.ShowMessage(InvalidIpv6AddressMessage(AddressRole::Source));
    if (!ipv6DestinationValid)
        sink.ShowMessage(InvalidIpv6AddressMessage(AddressRole::Destination));
}
