#include "FrameStepper.h"

#include <algorithm>
#include <vector>

#include "FrameDefinition.h"
#include "Layers.h"

namespace {

constexpr size_t kIpv4HeaderLength = 20;
constexpr size_t kIpv6HeaderLength = 40;
constexpr size_t kIpv4ChecksumOffset = 10;
constexpr size_t kIpv4SourceOffset = 12;
constexpr size_t kIpv4DestinationOffset = 16;
constexpr size_t kIpv6AddressesOffset = 8;

uint32_t ReadBigEndian16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] << 8 | p[1]);
}
uint32_t ReadBigEndian32(const uint8_t* p) {
    return ReadBigEndian16(p) << 16 | ReadBigEndian16(p + 2);
}
void WriteBigEndian16(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}

// Big-endian 16-bit words, an odd last byte as the high half of a word. The
// plain integer sum: folded as the checksum routine folds, it gives the same
// value, +0 and -0 alike.
uint64_t SumWords(const uint8_t* bytes, size_t count) {
    uint64_t sum = 0;
    size_t i = 0;
    for (; i + 1 < count; i += 2)
        sum += ReadBigEndian16(bytes + i);
    if (i < count)
        sum += static_cast<uint64_t>(bytes[i]) << 8;
    return sum;
}

uint32_t Complement(uint64_t sum) {
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return ~static_cast<uint32_t>(sum) & 0xFFFF;
}

// Sum of bytes[from, to) with the given [offset, offset + width) ranges counted as zero.
struct Hole {
    size_t offset;
    size_t width;
};
uint64_t SumWithHoles(const std::vector<uint8_t>& frame, size_t from, size_t to,
                      std::initializer_list<Hole> holes) {
    std::vector<uint8_t> area(frame.begin() + static_cast<long>(from),
                              frame.begin() + static_cast<long>(to));
    for (const Hole& hole : holes)
        std::fill_n(area.begin() + static_cast<long>(hole.offset), hole.width, 0);
    return SumWords(area.data(), area.size());
}

// Consecutive indexes past the first batches, and where carries and wraps happen.
std::vector<uint32_t> VerifiedIndexes() {
    std::vector<uint32_t> indexes;
    for (uint32_t i = 0; i < 40; ++i)
        indexes.push_back(i);
    for (const uint32_t i : {255u, 256u, 65535u, 65536u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
        indexes.push_back(i);
    return indexes;
}

}  // namespace

void FrameStepper::AddField(size_t offset, uint32_t base, int increment, bool wide) {
    Field& field = m_fields[m_fieldCount++];
    field.offset = offset;
    field.base = base;
    field.increment = static_cast<uint32_t>(increment);
    field.wide = wide;
}

std::optional<FrameStepper> FrameStepper::Make(FrameDefinition& def, MessageSink& sink) {
    FrameStepper stepper;
    const int network = def.m_networkLayer;
    if (network == Arp || network == Other)
        return stepper;  // neither record takes the frame index
    if (network != Ipv4 && network != Ipv6)
        return std::nullopt;

    const auto length = static_cast<size_t>(def.GetFrameLength());
    std::vector<uint8_t> first(length);
    def.BuildFrame(0, first, sink);

    const CHeaders& h = def.m_headers;
    const auto ip = static_cast<size_t>(h.m_mac.GetHeaderLength());
    const size_t transport = ip + (network == Ipv4 ? kIpv4HeaderLength : kIpv6HeaderLength);
    bool addressesStep = false;
    if (network == Ipv4) {
        stepper.AddField(ip + kIpv4SourceOffset, ReadBigEndian32(&first[ip + kIpv4SourceOffset]),
                         h.m_ip.m_srcIncrement, true);
        stepper.AddField(ip + kIpv4DestinationOffset,
                         ReadBigEndian32(&first[ip + kIpv4DestinationOffset]),
                         h.m_ip.m_dstIncrement, true);
        addressesStep = h.m_ip.UsesFrameIndex();
        if (addressesStep && h.m_ip.m_autoChecksum == 1) {
            Checksum& checksum = stepper.m_checksums[stepper.m_checksumCount++];
            checksum.offset = ip + kIpv4ChecksumOffset;
            checksum.constantSum = SumWithHoles(first, ip, ip + kIpv4HeaderLength,
                                                {{kIpv4ChecksumOffset, 2}, {kIpv4SourceOffset, 8}});
            checksum.fieldMask = 0b11;
        }
    }

    // Ports step only in the transport record that is sent.
    struct Ports {
        int srcIncrement;
        int dstIncrement;
        int autoChecksum;
        size_t headerLength;
        size_t checksumOffset;
        uint8_t protocol;
    };
    std::optional<Ports> ports;
    if (def.m_transportLayer == Udp)
        ports =
            Ports{h.m_udp.m_srcIncrement, h.m_udp.m_dstIncrement, h.m_udp.m_autoChecksum, 8, 6, 17};
    else if (def.m_transportLayer == Tcp)
        ports = Ports{
            h.m_tcp.m_srcIncrement, h.m_tcp.m_dstIncrement, h.m_tcp.m_autoChecksum, 20, 16, 6};
    if (ports && length >= transport + ports->headerLength) {
        const size_t portFields = stepper.m_fieldCount;
        stepper.AddField(transport, ReadBigEndian16(&first[transport]), ports->srcIncrement, false);
        stepper.AddField(transport + 2, ReadBigEndian16(&first[transport + 2]), ports->dstIncrement,
                         false);
        const bool portsStep = ports->srcIncrement != 0 || ports->dstIncrement != 0;
        if (ports->autoChecksum == 1 && (portsStep || addressesStep)) {
            Checksum& checksum = stepper.m_checksums[stepper.m_checksumCount++];
            checksum.offset = transport + ports->checksumOffset;
            // The pseudo-header: protocol, length, and the IPv6 addresses as
            // the IPv6 header carries them; IPv4 addresses are fields.
            uint64_t sum = ports->protocol + ((length - transport) & 0xFFFF);
            if (network == Ipv6)
                sum += SumWords(&first[ip + kIpv6AddressesOffset], 32);
            sum += SumWithHoles(first, transport, length, {{0, 4}, {ports->checksumOffset, 2}});
            checksum.constantSum = sum;
            checksum.fieldMask = 0b11u << portFields;
            if (network == Ipv4)
                checksum.fieldMask |= 0b11;
            checksum.zeroAsOnes = def.m_transportLayer == Udp;
        }
    }

    const bool anyStep = std::any_of(stepper.m_fields, stepper.m_fields + stepper.m_fieldCount,
                                     [](const Field& field) { return field.increment != 0; });
    if (!anyStep) {
        stepper.m_fieldCount = 0;
        stepper.m_checksumCount = 0;
        return stepper;
    }

    // What this does not follow shows here, and the caller builds every frame.
    std::vector<uint8_t> stepped(length);
    std::vector<uint8_t> built(length);
    for (const uint32_t index : VerifiedIndexes()) {
        stepped = first;
        stepper.Step(stepped, index);
        def.BuildFrame(static_cast<int>(index), built, sink);
        if (stepped != built)
            return std::nullopt;
    }
    return stepper;
}

void FrameStepper::Step(std::span<uint8_t> frame, uint32_t frameIndex) const {
    uint32_t values[4];
    for (size_t f = 0; f < m_fieldCount; ++f) {
        const Field& field = m_fields[f];
        uint32_t value = field.base + frameIndex * field.increment;
        if (!field.wide)
            value &= 0xFFFF;
        values[f] = value;
        if (field.increment == 0)
            continue;
        uint8_t* at = frame.data() + field.offset;
        if (field.wide) {
            WriteBigEndian16(at, value >> 16);
            WriteBigEndian16(at + 2, value);
        } else {
            WriteBigEndian16(at, value);
        }
    }
    for (size_t c = 0; c < m_checksumCount; ++c) {
        const Checksum& checksum = m_checksums[c];
        uint64_t sum = checksum.constantSum;
        for (size_t f = 0; f < m_fieldCount; ++f) {
            if ((checksum.fieldMask >> f & 1) != 0)
                sum += (values[f] >> 16) + (values[f] & 0xFFFF);
        }
        uint32_t value = Complement(sum);
        if (value == 0 && checksum.zeroAsOnes)
            value = 0xFFFF;
        WriteBigEndian16(frame.data() + checksum.offset, value);
    }
}
