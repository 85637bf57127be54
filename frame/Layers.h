#pragma once

enum MacFormat : int { Dix = 0, Ieee8023 = 1 };

// Largest header sizes of each layer: Ethernet with LLC/SNAP and tag, IPv6, TCP.
inline constexpr int kLargestHeadersLength = 26 + 40 + 20;
// No frame is longer: libpcap's largest snapshot, and far beyond any link.
inline constexpr int kLargestFrameLength = 262144;
// The longest payload any layer choice can carry within that.
inline constexpr int kLargestPayloadLength = kLargestFrameLength - kLargestHeadersLength;
