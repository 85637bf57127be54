#pragma once

#include <pcap/pcap.h>

#include <cstdint>
#include <optional>

class CHeaders;

// Fills a new definition's source addresses from this machine: the Ethernet
// and ARP source hardware addresses from the first adapter, then the IPv4
// source from the first listed interface. Whatever cannot be had keeps its
// default, silently.
void FillFromSystem(CHeaders& headers, const pcap_if* interfaces);
// The same, listing the interfaces itself.
void FillFromSystem(CHeaders& headers);

// The first IPv4 address of the first interface of a libpcap list, entries
// without an address skipped; first octet most significant.
std::optional<uint32_t> FirstInterfaceIpv4Address(const pcap_if* interfaces);
