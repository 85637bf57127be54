// Every control shows its record's field when its page is filled and gives
// it back when the page is left, in the kind the field has.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CHeaderARPPage.h"
#include "CHeaderMacPage.h"
#include "IpAddressEdit.h"
#include "Layers.h"
#include "MessageBoxAnswerer.h"
#include "RecordFields.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

// Every value the pages can disable is made editable, so that a user can type into each.
void MakeEveryFieldEditable(CHeaders& headers) {
    headers.m_mac.m_autoType = headers.m_mac.m_autoLength = 0;
    headers.m_mac.m_tagged = 1;
    headers.m_ip.m_autoChecksum = headers.m_ip.m_autoLength = headers.m_ip.m_autoProtocol = 0;
    headers.m_ip6.m_autoLength = headers.m_ip6.m_autoNextHeader = 0;
    headers.m_udp.m_autoLength = headers.m_udp.m_autoChecksum = 0;
    headers.m_tcp.m_autoChecksum = headers.m_icmp.m_autoChecksum = 0;
    headers.m_igmp.m_autoChecksum = 0;
}

struct TextBinding {
    QString tab;
    int id;
    Field<std::string> field;
    bool octet = false;  // two hexadecimal characters at most, shown in lower case
    int select = 0;      // the button whose click enables the control
};

template <class Record, size_t N>
void AddOctets(std::vector<TextBinding>& rows, const QString& tab, const OctetRow<N>& ids,
               Record CHeaders::*record, OctetTexts<N> Record::*texts, int select = 0) {
    for (size_t i = 0; i < N; ++i)
        rows.push_back({tab, ids[i], Octet(record, texts, i), true, select});
}

std::vector<TextBinding> TextBindings() {
    using Mac = CHeaderMacPage;
    using ARP = CHeaderARPPage;
    const auto mac = &CHeaders::m_mac;
    const auto ip = &CHeaders::m_ip;
    const auto ip6 = &CHeaders::m_ip6;
    const auto udp = &CHeaders::m_udp;
    const auto tcp = &CHeaders::m_tcp;
    const auto icmp = &CHeaders::m_icmp;
    const auto igmp = &CHeaders::m_igmp;
    const auto arp = &CHeaders::m_arp;
    const auto payload = &CHeaders::m_payload;
    std::vector<TextBinding> rows{
        {"MAC", IDC_MAC_TYPE, Member(mac, &CHeaderMac::m_type), false, IDC_MAC_FORMAT_DIX},
        {"MAC", IDC_MAC_LENGTH, Member(mac, &CHeaderMac::m_length), false, IDC_MAC_FORMAT_IEEE8023},
        {"MAC", IDC_MAC_VLAN_ID, Member(mac, &CHeaderMac::m_vlanId)},
        {"IP", IDC_IP_TOS, Member(ip, &CHeaderIP::m_tos)},
        {"IP", IDC_IP_IDENTIFICATION, Member(ip, &CHeaderIP::m_identification)},
        {"IP", IDC_IP_FRAGMENT, Member(ip, &CHeaderIP::m_fragment)},
        {"IP", IDC_IP_TTL, Member(ip, &CHeaderIP::m_ttl)},
        {"IP", IDC_IP_CHECKSUM, Member(ip, &CHeaderIP::m_checksum)},
        {"IP", IDC_IP_TOTAL_LENGTH, Member(ip, &CHeaderIP::m_totalLength)},
        {"IP", IDC_IP_PROTOCOL, Member(ip, &CHeaderIP::m_protocol)},
        {"IPv6", IDC_IP6_VERSION, Member(ip6, &CHeaderIP6::m_version)},
        {"IPv6", IDC_IP6_TRAFFIC_CLASS, Member(ip6, &CHeaderIP6::m_trafficClass)},
        {"IPv6", IDC_IP6_FLOW_LABEL, Member(ip6, &CHeaderIP6::m_flowLabel)},
        {"IPv6", IDC_IP6_PAYLOAD_LENGTH, Member(ip6, &CHeaderIP6::m_payloadLength)},
        {"IPv6", IDC_IP6_NEXT_HEADER, Member(ip6, &CHeaderIP6::m_nextHeader)},
        {"IPv6", IDC_IP6_HOP_LIMIT, Member(ip6, &CHeaderIP6::m_hopLimit)},
        // Not an address: the complaint comes when a frame is built.
        {"IPv6", IDC_IP6_SRC_ADDR, Member(ip6, &CHeaderIP6::m_srcAddr)},
        {"IPv6", IDC_IP6_DST_ADDR, Member(ip6, &CHeaderIP6::m_dstAddr)},
        {"UDP", IDC_SRC_PORT, Member(udp, &CHeaderUDP::m_srcPort)},
        {"UDP", IDC_DST_PORT, Member(udp, &CHeaderUDP::m_dstPort)},
        {"UDP", IDC_UDP_LENGTH, Member(udp, &CHeaderUDP::m_length)},
        {"UDP", IDC_UDP_CHECKSUM, Member(udp, &CHeaderUDP::m_checksum)},
        {"TCP", IDC_SRC_PORT, Member(tcp, &CHeaderTCP::m_srcPort)},
        {"TCP", IDC_DST_PORT, Member(tcp, &CHeaderTCP::m_dstPort)},
        {"TCP", IDC_TCP_SEQ_NUMBER, Member(tcp, &CHeaderTCP::m_seqNumber)},
        {"TCP", IDC_TCP_ACK_NUMBER, Member(tcp, &CHeaderTCP::m_ackNumber)},
        {"TCP", IDC_TCP_WINDOW, Member(tcp, &CHeaderTCP::m_window)},
        {"TCP", IDC_TCP_URGENT_POINTER, Member(tcp, &CHeaderTCP::m_urgentPointer)},
        {"TCP", IDC_TCP_CHECKSUM, Member(tcp, &CHeaderTCP::m_checksum)},
        {"ICMP", IDC_ICMP_TYPE, Member(icmp, &CHeaderICMP::m_type)},
        {"ICMP", IDC_ICMP_CODE, Member(icmp, &CHeaderICMP::m_code)},
        {"ICMP", IDC_ICMP_CHECKSUM, Member(icmp, &CHeaderICMP::m_checksum)},
        {"IGMP", IDC_IGMP_V1_VERSION, Member(igmp, &CHeaderIGMP::m_v1Version), false, IDC_IGMP_V1},
        {"IGMP", IDC_IGMP_V1_TYPE, Member(igmp, &CHeaderIGMP::m_v1Type), false, IDC_IGMP_V1},
        {"IGMP", IDC_IGMP_V1_UNUSED, Member(igmp, &CHeaderIGMP::m_v1Unused), false, IDC_IGMP_V1},
        {"IGMP", IDC_IGMP_V2_TYPE, Member(igmp, &CHeaderIGMP::m_v2Type), false, IDC_IGMP_V2},
        {"IGMP", IDC_IGMP_V2_MAX_RESP_TIME, Member(igmp, &CHeaderIGMP::m_v2MaxRespTime), false,
         IDC_IGMP_V2},
        {"IGMP", IDC_IGMP_CHECKSUM, Member(igmp, &CHeaderIGMP::m_checksum)},
        {"ARP", IDC_ARP_HARDWARE_TYPE, Member(arp, &CHeaderARP::m_hardwareType)},
        {"ARP", IDC_ARP_PROTOCOL_TYPE, Member(arp, &CHeaderARP::m_protocolType)},
        {"ARP", IDC_ARP_HARDWARE_ADDR_LENGTH, Member(arp, &CHeaderARP::m_hardwareAddrLength)},
        {"ARP", IDC_ARP_PROTOCOL_ADDR_LENGTH, Member(arp, &CHeaderARP::m_protocolAddrLength)},
        {"ARP", IDC_ARP_OPERATION, Member(arp, &CHeaderARP::m_operation)},
        {"PAYLOAD", IDC_PAYLOAD_LENGTH, Member(payload, &CPayload::m_length)},
        {"PAYLOAD", IDC_PAYLOAD_DATA, Member(payload, &CPayload::m_data), false,
         IDC_PAYLOAD_DATA_ENTRY},
    };
    AddOctets(rows, "MAC", Mac::kSrcAddr, mac, &CHeaderMac::m_srcAddr);
    AddOctets(rows, "MAC", Mac::kDstAddr, mac, &CHeaderMac::m_dstAddr);
    AddOctets(rows, "MAC", Mac::kLlcSnap, mac, &CHeaderMac::m_llcSnap, IDC_MAC_FORMAT_IEEE8023);
    AddOctets(rows, "ARP", ARP::kSenderMac, arp, &CHeaderARP::m_senderMac);
    AddOctets(rows, "ARP", ARP::kTargetMac, arp, &CHeaderARP::m_targetMac);
    return rows;
}

// Distinct per control, so that two swapped bindings show.
QString Stored(const TextBinding& row) {
    return row.octet ? QString::number(row.id % 100) : QString::number(row.id);
}
// Octets: typed in upper case with a third character too many.
QString Typed(const TextBinding& row) {
    return row.octet ? QString("A%1F").arg(row.id % 10) : QString("t%1").arg(row.id);
}
std::string Read(const TextBinding& row) {
    return (row.octet ? QString("a%1").arg(row.id % 10) : Typed(row)).toStdString();
}

const QStringList kCaptions{"MAC", "IP", "IPv6", "UDP", "TCP", "ICMP", "IGMP", "ARP", "PAYLOAD"};

class BindingTest : public SheetDriver {};

TEST_F(BindingTest, EveryTextFieldIsShownAndReadBackByItsOwnControl) {
    const std::vector<TextBinding> rows = TextBindings();
    for (const QString& tab : kCaptions) {
        SCOPED_TRACE(tab.toStdString());
        headers = CHeaders();
        MakeEveryFieldEditable(headers);
        std::vector<const TextBinding*> page;
        for (const TextBinding& row : rows)
            if (row.tab == tab)
                page.push_back(&row);
        for (const TextBinding* row : page)
            row->field(headers) = Stored(*row).toStdString();
        Show([&] {
            ChooseTab(tab);
            for (const TextBinding* row : page)
                EXPECT_EQ(Text(row->id), Stored(*row)) << row->id;
            for (const TextBinding* row : page) {
                if (row->select)
                    Click(row->select);
                Type(row->id, Typed(*row));
            }
            LeavePage();
            Press(IDCANCEL);
        });
        for (const TextBinding* row : page)
            EXPECT_EQ(row->field(headers), Read(*row)) << row->id;
    }
}

struct IntBinding {
    QString tab;
    int id;
    Field<int> field;
};

TEST_F(BindingTest, IncrementsTakeAnySignedIntegerAndRefuseOtherTexts) {
    const IntBinding rows[] = {
        {"IP", IDC_IP_SRC_INCREMENT, Member(&CHeaders::m_ip, &CHeaderIP::m_srcIncrement)},
        {"IP", IDC_IP_DST_INCREMENT, Member(&CHeaders::m_ip, &CHeaderIP::m_dstIncrement)},
        {"UDP", IDC_SRC_PORT_INCREMENT, Member(&CHeaders::m_udp, &CHeaderUDP::m_srcIncrement)},
        {"UDP", IDC_DST_PORT_INCREMENT, Member(&CHeaders::m_udp, &CHeaderUDP::m_dstIncrement)},
        {"TCP", IDC_SRC_PORT_INCREMENT, Member(&CHeaders::m_tcp, &CHeaderTCP::m_srcIncrement)},
        {"TCP", IDC_DST_PORT_INCREMENT, Member(&CHeaders::m_tcp, &CHeaderTCP::m_dstIncrement)},
    };
    struct Typing {
        const char* text;
        int read;  // 11, the value before, when refused
        bool refused;
    };
    // Beyond the arrows' range both ways, but not beyond an int.
    const Typing typings[] = {
        {"-3", -3, false},
        {"70000", 70000, false},
        {"1a", 11, true},
        {"2147483648", 11, true},
    };
    for (const IntBinding& row : rows) {
        for (const Typing& typing : typings) {
            SCOPED_TRACE(row.id);
            SCOPED_TRACE(typing.text);
            MessageBoxAnswerer boxes;
            row.field(headers) = 11;
            Show([&] {
                ChooseTab(row.tab);
                EXPECT_EQ(Text(row.id), "11");
                Type(row.id, typing.text);
                LeavePage();
                EXPECT_EQ(CurrentCaption() == row.tab, typing.refused);
                if (typing.refused) {
                    EXPECT_EQ(Window().focusWidget(), &Get(row.id));
                }
                Press(IDCANCEL);
            });
            EXPECT_EQ(boxes.Texts(),
                      typing.refused ? QStringList{"Please enter an integer."} : QStringList{});
            EXPECT_EQ(row.field(headers), typing.read);
        }
    }
}

TEST_F(BindingTest, AddressControlsShowAndReadTheirAddress) {
    struct AddressBinding {
        QString tab;
        int id;
        Field<uint32_t> field;
    };
    const AddressBinding rows[] = {
        {"IP", IDC_IP_SRC_ADDR, Member(&CHeaders::m_ip, &CHeaderIP::m_srcAddr)},
        {"IP", IDC_IP_DST_ADDR, Member(&CHeaders::m_ip, &CHeaderIP::m_dstAddr)},
        {"IGMP", IDC_IGMP_GROUP_ADDR, Member(&CHeaders::m_igmp, &CHeaderIGMP::m_groupAddr)},
        {"ARP", IDC_ARP_SENDER_IP, Member(&CHeaders::m_arp, &CHeaderARP::m_senderIp)},
        {"ARP", IDC_ARP_TARGET_IP, Member(&CHeaders::m_arp, &CHeaderARP::m_targetIp)},
    };
    for (const AddressBinding& row : rows) {
        SCOPED_TRACE(row.id);
        row.field(headers) = 0xc0a80001;  // 192.168.0.1
        Show([&] {
            ChooseTab(row.tab);
            EXPECT_EQ(Get<IpAddressEdit>(row.id).GetAddress(), 0xc0a80001u);
            Type(row.id, "10.1.2.3");
            LeavePage();
            Press(IDCANCEL);
        });
        EXPECT_EQ(row.field(headers), 0x0a010203u);
    }
}

TEST_F(BindingTest, CodeBitsAreShownAndReadWhenTheTcpPageIsLeft) {
    const std::pair<int, int CHeaderTCP::*> bits[] = {
        {IDC_TCP_FLAG_URG, &CHeaderTCP::m_flagUrg}, {IDC_TCP_FLAG_ACK, &CHeaderTCP::m_flagAck},
        {IDC_TCP_FLAG_PSH, &CHeaderTCP::m_flagPsh}, {IDC_TCP_FLAG_RST, &CHeaderTCP::m_flagRst},
        {IDC_TCP_FLAG_SYN, &CHeaderTCP::m_flagSyn}, {IDC_TCP_FLAG_FIN, &CHeaderTCP::m_flagFin},
    };
    // Every other bit set: ACK, RST and FIN.
    const int count = static_cast<int>(std::size(bits));
    CHeaderTCP& tcp = headers.m_tcp;
    for (int i = 0; i < count; ++i)
        tcp.*bits[i].second = i % 2;
    Show([&] {
        ChooseTab("TCP");
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Get<QCheckBox>(bits[i].first).isChecked(), i % 2 == 1) << i;
            Click(bits[i].first);
            EXPECT_EQ(tcp.*bits[i].second, i % 2) << "no handler";
        }
        LeavePage();
        Press(IDCANCEL);
    });
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(tcp.*bits[i].second, 1 - i % 2) << i;
}

// A number a spin button steps: the field as the arrows see it.
struct Stepped {
    std::function<void(CHeaders&, long long)> set;
    std::function<long long(CHeaders&)> get;
};

template <class Record, class Value>
Stepped Number(Record CHeaders::*record, Value Record::*member) {
    return {[=](CHeaders& headers, long long value) {
                headers.*record.*member = static_cast<Value>(value);
            },
            [=](CHeaders& headers) -> long long { return headers.*record.*member; }};
}

template <class Record>
Stepped NumberText(Record CHeaders::*record, std::string Record::*member) {
    return {[=](CHeaders& headers, long long value) {
                headers.*record.*member = std::to_string(value);
            },
            [=](CHeaders& headers) { return std::stoll(headers.*record.*member); }};
}

struct SpinBinding {
    QString tab;
    int spin;
    int buddy;
    long long lower;
    long long upper;
    bool readOnly;  // set with the arrows only
    Stepped field;
};

TEST_F(BindingTest, ArrowsStepTheirNumberUpToTheEndsOfTheirRange) {
    const auto mac = &CHeaders::m_mac;
    const auto ip = &CHeaders::m_ip;
    const auto udp = &CHeaders::m_udp;
    const auto tcp = &CHeaders::m_tcp;
    const SpinBinding rows[] = {
        {"MAC", IDC_MAC_PRIORITY_SPIN, IDC_MAC_PRIORITY, 0, 7, true,
         Number(mac, &CHeaderMac::m_priority)},
        {"MAC", IDC_MAC_CFI_SPIN, IDC_MAC_CFI, 0, 1, true, Number(mac, &CHeaderMac::m_cfi)},
        {"IP", IDC_IP_VERSION_SPIN, IDC_IP_VERSION, 0, 15, true, Number(ip, &CHeaderIP::m_version)},
        {"IP", IDC_IP_HEADER_LENGTH_SPIN, IDC_IP_HEADER_LENGTH, 0, 15, true,
         Number(ip, &CHeaderIP::m_headerLength)},
        {"IP", IDC_IP_SRC_INCREMENT_SPIN, IDC_IP_SRC_INCREMENT, 0, INT_MAX, false,
         Number(ip, &CHeaderIP::m_srcIncrement)},
        {"IP", IDC_IP_DST_INCREMENT_SPIN, IDC_IP_DST_INCREMENT, 0, INT_MAX, false,
         Number(ip, &CHeaderIP::m_dstIncrement)},
        {"UDP", IDC_SRC_PORT_SPIN, IDC_SRC_PORT_INCREMENT, 0, 65535, false,
         Number(udp, &CHeaderUDP::m_srcIncrement)},
        {"UDP", IDC_DST_PORT_SPIN, IDC_DST_PORT_INCREMENT, 0, 65535, false,
         Number(udp, &CHeaderUDP::m_dstIncrement)},
        {"TCP", IDC_SRC_PORT_SPIN, IDC_SRC_PORT_INCREMENT, 0, 65535, false,
         Number(tcp, &CHeaderTCP::m_srcIncrement)},
        {"TCP", IDC_DST_PORT_SPIN, IDC_DST_PORT_INCREMENT, 0, 65535, false,
         Number(tcp, &CHeaderTCP::m_dstIncrement)},
        {"TCP", IDC_TCP_HEADER_LENGTH_SPIN, IDC_TCP_HEADER_LENGTH, 0, 15, true,
         Number(tcp, &CHeaderTCP::m_headerLength)},
        // The room a tagged IPv4/UDP frame leaves its payload.
        {"PAYLOAD", IDC_PAYLOAD_LENGTH_SPIN, IDC_PAYLOAD_LENGTH, 0, 262144 - 18 - 20 - 8, false,
         NumberText(&CHeaders::m_payload, &CPayload::m_length)},
    };
    for (const SpinBinding& row : rows) {
        SCOPED_TRACE(row.buddy);
        SCOPED_TRACE(row.tab.toStdString());
        headers.m_mac.m_tagged = 1;
        // From one step inside each end, two steps towards it.
        struct Approach {
            long long start;
            int steps;
            long long end;
        };
        for (const Approach& approach :
             {Approach{row.upper - 1, 2, row.upper}, Approach{row.lower + 1, -2, row.lower}}) {
            row.field.set(headers, approach.start);
            Show([&] {
                ChooseTab(row.tab);
                EXPECT_EQ(Get(row.buddy).isReadOnly(), row.readOnly);
                ClickArrow(row.spin, approach.steps);
                EXPECT_EQ(Text(row.buddy), QString::number(approach.end));
                LeavePage();
                Press(IDCANCEL);
            });
            EXPECT_EQ(row.field.get(headers), approach.end);
        }
    }
}

struct Refusal {
    const char* name;
    QString tab;
    std::function<void(CHeaders&)> load;  // a value only a file can hold
    int refused;
    QString message;
};

TEST_F(BindingTest, ValuesLoadedFromAFileCanBeRefusedWhenThePageIsLeft) {
    const Refusal refusals[] = {
        {"version beyond a nibble", "IP", [](CHeaders& h) { h.m_ip.m_version = 16; },
         IDC_IP_VERSION, "Please enter an integer between 0 and 15."},
        {"header length beyond a nibble", "IP", [](CHeaders& h) { h.m_ip.m_headerLength = 255; },
         IDC_IP_HEADER_LENGTH, "Please enter an integer between 0 and 15."},
        {"long address octet", "MAC", [](CHeaders& h) { h.m_mac.m_dstAddr[0] = "abc"; },
         CHeaderMacPage::kDstAddr[0], "Please enter no more than 2 characters."},
        {"long LLC/SNAP octet", "MAC",
         [](CHeaders& h) {
             h.m_mac.m_format = 1;
             h.m_mac.m_llcSnap[7] = "0aa";
         },
         CHeaderMacPage::kLlcSnap[7], "Please enter no more than 2 characters."},
        {"long target octet", "ARP", [](CHeaders& h) { h.m_arp.m_targetMac[5] = "123"; },
         CHeaderARPPage::kTargetMac[5], "Please enter no more than 2 characters."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        headers = CHeaders();
        refusal.load(headers);
        MessageBoxAnswerer boxes;
        Show([&] {
            ChooseTab(refusal.tab);
            LeavePage();
            EXPECT_EQ(boxes.Texts(), QStringList{refusal.message});
            EXPECT_EQ(CurrentCaption(), refusal.tab);
            EXPECT_EQ(Window().focusWidget(), &Get(refusal.refused));
            Press(IDCANCEL);
        });
    }
}

TEST_F(BindingTest, TheArpAddressesAreReadAfterBothHardwareAddresses) {
    headers.m_arp.m_targetMac[5] = "123";
    MessageBoxAnswerer boxes;
    Show([&] {
        ChooseTab("ARP");
        Type(CHeaderARPPage::kSenderMac[0], "0a");
        Type(IDC_ARP_SENDER_IP, "10.0.0.1");
        LeavePage();
        EXPECT_EQ(boxes.Texts().size(), 1);
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_arp.m_senderMac[0], "0a");
    EXPECT_EQ(headers.m_arp.m_senderIp, 0u);
}

}  // namespace
