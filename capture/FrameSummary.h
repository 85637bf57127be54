#pragma once

#include <string>

class FrameDefinition;

// One line on what a frame definition sends: its layers, then its addresses
// and ports, as "Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:53".
std::string SummarizeFrame(const FrameDefinition& def);
