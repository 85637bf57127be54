#pragma once

#include "CHeaderARP.h"
#include "CHeaderICMP.h"
#include "CHeaderIGMP.h"
#include "CHeaderIP.h"
#include "CHeaderIP6.h"
#include "CHeaderMac.h"
#include "CHeaderTCP.h"
#include "CHeaderUDP.h"
#include "CPayload.h"

class Archive;

// The nine records of a frame definition, in the order of the editor's tabs
// and of the file.
class CHeaders {
public:
    CHeaderMac m_mac;
    CHeaderIP m_ip;
    CHeaderIP6 m_ip6;
    CHeaderUDP m_udp;
    CHeaderTCP m_tcp;
    CHeaderICMP m_icmp;
    CHeaderIGMP m_igmp;
    CHeaderARP m_arp;
    CPayload m_payload;

    // True when any address or port increment is set, whatever layers are
    // chosen: the frame must then be rebuilt for every frame index.
    bool UsesFrameIndex() const {
        return m_ip.UsesFrameIndex() || m_udp.UsesFrameIndex() || m_tcp.UsesFrameIndex();
    }

    void Serialize(Archive& ar);
};
