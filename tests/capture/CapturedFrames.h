#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FrameDefinition.h"

using Bytes = std::vector<uint8_t>;

// A frame as a capture holds it, with the layers its import must land in and
// what else to check of the imported records.
struct CapturedCase {
    const char* name;
    Bytes bytes;
    int network;
    int transport;  // checked under Ipv4 and Ipv6 only
    std::function<void(const FrameDefinition&)> check;
};

// Frames of every kind the import knows, built by the frame model or, where
// the records cannot produce them, written out byte by byte.
std::vector<CapturedCase> CapturedFrameTable();

// Bytes from hexadecimal text; white space is ignored.
Bytes HexBytes(const std::string& text);

// Capture files as capture tools write them: classic pcap through libpcap,
// pcapng block by block. linkType is libpcap's DLT value for pcap and the
// file's LINKTYPE value for pcapng; 1 is Ethernet in both.
void WriteClassicPcap(const std::string& path, const std::vector<Bytes>& frames, int linkType = 1);
void WritePcapng(const std::string& path, const std::vector<Bytes>& frames, int linkType = 1);

// A pcapng packet of the interface at that index.
struct PcapngPacket {
    uint32_t interface;
    Bytes bytes;
};
// pcapng with an interface of each link type, in order, each with its own
// snapshot length, and the packets of any of them.
void WritePcapngInterfaces(const std::string& path, const std::vector<int>& linkTypes,
                           const std::vector<PcapngPacket>& packets);
