#pragma once

#include <pcap/pcap.h>

class CHeaders;

// Fills a new definition's source addresses from this machine: the Ethernet
// and ARP source hardware addresses from the first adapter, then the IPv4
// source from the first listed interface. Whatever cannot be had keeps its
// default, silently.
void FillFromSystem(CHeaders& headers, const pcap_if* interfaces);
// The same, listing the interfaces itself.
void FillFromSystem(CHeaders& headers);
