#pragma once

enum MacFormat : int { Dix = 0, Ieee8023 = 1 };

// No frame is longer: libpcap's largest snapshot, and far beyond any link.
// The payload has the room the chosen headers leave
// (FrameDefinition::GetLargestPayloadLength).
inline constexpr int kLargestFrameLength = 262144;
