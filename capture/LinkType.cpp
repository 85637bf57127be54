#include "LinkType.h"

#include <pcap/pcap.h>

std::string LinkTypeName(uint32_t linkType) {
    // Files hold LINKTYPE values, libpcap names DLT values: the two differ
    // only for these, whose DLT numbers vary between systems.
    int dlt = static_cast<int>(linkType);
    switch (linkType) {
        case 100:
            dlt = DLT_ATM_RFC1483;
            break;
        case 101:
            dlt = DLT_RAW;
            break;
        case 102:
            dlt = DLT_SLIP_BSDOS;
            break;
        case 103:
            dlt = DLT_PPP_BSDOS;
            break;
        default:
            break;
    }
    const char* name = pcap_datalink_val_to_name(dlt);
    return name != nullptr ? name : std::to_string(linkType);
}
