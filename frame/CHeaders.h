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
class DefinitionExtensions;
class Layer;

// Values of the layer choice as stored in a frame definition. The members
// that hold them stay plain ints: a file may carry values outside the range.
enum NetworkLayer : int { Ipv4 = 0, Ipv6 = 1, Arp = 2, Other = 3 };
enum TransportLayer : int { Udp = 0, Tcp = 1, Icmp = 2, Igmp = 3, Raw = 4 };

// The nine records of a frame definition, in the order of the editor's tabs
// and of the file. CHeaders.cpp registers the layer of each record.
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

    // True when any field steps per frame, whatever layers are chosen: the
    // frame must then be rebuilt for every frame index.
    bool UsesFrameIndex() const;
    // The user chose network: records whose values mean something over one
    // network layer only follow it.
    void FollowNetwork(const Layer& network);

    void Serialize(Archive& ar);

    // The fields a record holds beyond its part of the file live in an entry
    // of the extension block, one per record, written only when they differ
    // from a new record's (a file that uses nothing new stays as it was).
    // Storing sets or removes each record's entry; loading takes each
    // record's entry out of extensions into the record, and throws
    // ExtensionBlockException for one that does not read.
    void StoreExtensions(DefinitionExtensions& extensions);
    void LoadExtensions(DefinitionExtensions& extensions);
    // Whether an entry of tag belongs to a record.
    static bool IsRecordExtension(uint32_t tag);
};
