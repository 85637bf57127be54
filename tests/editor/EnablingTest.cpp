// The controls a page disables, and the check boxes and radio buttons that
// change that at once.
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "CHeaderMacPage.h"
#include "RecordFields.h"
#include "SheetDriver.h"
#include "SpinButton.h"
#include "resource.h"

namespace {

class EnablingTest : public SheetDriver {
protected:
    // Whether each control of the current page is enabled, in the order given.
    std::vector<bool> Enabled(std::initializer_list<int> ids) const {
        std::vector<bool> enabled;
        for (int id : ids)
            enabled.push_back(Get<QWidget>(id).isEnabled());
        return enabled;
    }
};

struct AutoField {
    QString tab;
    int check;
    int edit;
    Field<int> flag;
    std::function<void(CHeaders&)> setup = {};
};

TEST_F(EnablingTest, AutoCheckBoxesWriteTheirFlagAtOnceAndLockTheirEdit) {
    const AutoField fields[] = {
        {"MAC", IDC_MAC_AUTO_TYPE, IDC_MAC_TYPE, Member(&CHeaders::m_mac, &CHeaderMac::m_autoType)},
        {"MAC", IDC_MAC_AUTO_LENGTH, IDC_MAC_LENGTH,
         Member(&CHeaders::m_mac, &CHeaderMac::m_autoLength),
         [](CHeaders& h) { h.m_mac.m_format = 1; }},
        {"IP", IDC_IP_AUTO_CHECKSUM, IDC_IP_CHECKSUM,
         Member(&CHeaders::m_ip, &CHeaderIP::m_autoChecksum)},
        {"IP", IDC_IP_AUTO_LENGTH, IDC_IP_TOTAL_LENGTH,
         Member(&CHeaders::m_ip, &CHeaderIP::m_autoLength)},
        {"IP", IDC_IP_AUTO_PROTOCOL, IDC_IP_PROTOCOL,
         Member(&CHeaders::m_ip, &CHeaderIP::m_autoProtocol)},
        {"IPv6", IDC_IP6_AUTO_LENGTH, IDC_IP6_PAYLOAD_LENGTH,
         Member(&CHeaders::m_ip6, &CHeaderIP6::m_autoLength)},
        {"IPv6", IDC_IP6_AUTO_NEXT_HEADER, IDC_IP6_NEXT_HEADER,
         Member(&CHeaders::m_ip6, &CHeaderIP6::m_autoNextHeader)},
        {"UDP", IDC_UDP_AUTO_LENGTH, IDC_UDP_LENGTH,
         Member(&CHeaders::m_udp, &CHeaderUDP::m_autoLength)},
        {"UDP", IDC_UDP_AUTO_CHECKSUM, IDC_UDP_CHECKSUM,
         Member(&CHeaders::m_udp, &CHeaderUDP::m_autoChecksum)},
        {"TCP", IDC_TCP_AUTO_CHECKSUM, IDC_TCP_CHECKSUM,
         Member(&CHeaders::m_tcp, &CHeaderTCP::m_autoChecksum)},
        {"ICMP", IDC_ICMP_AUTO_CHECKSUM, IDC_ICMP_CHECKSUM,
         Member(&CHeaders::m_icmp, &CHeaderICMP::m_autoChecksum)},
        {"IGMP", IDC_IGMP_AUTO_CHECKSUM, IDC_IGMP_CHECKSUM,
         Member(&CHeaders::m_igmp, &CHeaderIGMP::m_autoChecksum)},
    };
    for (const AutoField& field : fields) {
        SCOPED_TRACE(field.check);
        SCOPED_TRACE(field.tab.toStdString());
        // Cancel undoes nothing a click wrote, both ways.
        if (field.setup)
            field.setup(headers);
        for (int before : {1, 0}) {
            ASSERT_EQ(field.flag(headers), before);
            Show([&] {
                ChooseTab(field.tab);
                EXPECT_EQ(Get<QCheckBox>(field.check).isChecked(), before == 1);
                EXPECT_EQ(Get(field.edit).isEnabled(), before == 0);
                Click(field.check);
                EXPECT_EQ(field.flag(headers), 1 - before);
                EXPECT_EQ(Get(field.edit).isEnabled(), before == 1);
                Press(IDCANCEL);
            });
            EXPECT_EQ(field.flag(headers), 1 - before);
        }
    }
}

TEST_F(EnablingTest, AFlagLoadedAsAnotherValueShowsClearAndBecomesOneOnAClick) {
    headers.m_udp.m_autoChecksum = 2;
    Show([&] {
        ChooseTab("UDP");
        EXPECT_FALSE(Get<QCheckBox>(IDC_UDP_AUTO_CHECKSUM).isChecked());
        EXPECT_FALSE(Get(IDC_UDP_CHECKSUM).isEnabled());
        Click(IDC_UDP_AUTO_CHECKSUM);
        EXPECT_TRUE(Get<QCheckBox>(IDC_UDP_AUTO_CHECKSUM).isChecked());
        EXPECT_EQ(headers.m_udp.m_autoChecksum, 1);
        Press(IDCANCEL);
    });
}

struct Framing {
    const char* name;
    int format;
    int autoType;
    int autoLength;
    int click;  // a framing radio button, or 0
    // type, its "自動", length, its "自動", the eight LLC/SNAP octets
    std::vector<bool> enabled;
};

TEST_F(EnablingTest, TheMacPageEnablesTheFieldsOfItsFraming) {
    using Mac = CHeaderMacPage;
    const std::vector<bool> dix{false, true, false, false, false};
    const Framing framings[] = {
        {"defaults", 0, 1, 1, 0, dix},
        {"DIX, manual type", 0, 0, 1, 0, {true, true, false, false, false}},
        {"IEEE 802.3 chosen, automatic length",
         0,
         1,
         1,
         IDC_MAC_FORMAT_IEEE8023,
         {false, false, false, true, true}},
        {"IEEE 802.3 stored, manual type", 1, 0, 1, 0, {false, false, false, true, true}},
        {"IEEE 802.3 stored, manual length", 1, 1, 0, 0, {false, false, true, true, true}},
        {"DIX chosen, manual type and length",
         1,
         0,
         0,
         IDC_MAC_FORMAT_DIX,
         {true, true, false, false, false}},
    };
    for (const Framing& framing : framings) {
        SCOPED_TRACE(framing.name);
        headers.m_mac.m_format = framing.format;
        headers.m_mac.m_autoType = framing.autoType;
        headers.m_mac.m_autoLength = framing.autoLength;
        Show([&] {
            if (framing.click)
                Click(framing.click);
            // The choice reaches the record only when the page is left.
            EXPECT_EQ(headers.m_mac.m_format, framing.format);
            for (int octet : Mac::kLlcSnap)
                EXPECT_EQ(Get(octet).isEnabled(), framing.enabled[4]) << octet;
            EXPECT_EQ(Enabled({IDC_MAC_TYPE, IDC_MAC_AUTO_TYPE, IDC_MAC_LENGTH, IDC_MAC_AUTO_LENGTH,
                               Mac::kLlcSnap[0]}),
                      framing.enabled);
            LeavePage();
            Press(IDCANCEL);
        });
        const int chosen = framing.click == IDC_MAC_FORMAT_IEEE8023 ? 1
                           : framing.click == IDC_MAC_FORMAT_DIX    ? 0
                                                                    : framing.format;
        EXPECT_EQ(headers.m_mac.m_format, chosen);
    }
}

TEST_F(EnablingTest, TheTagCheckBoxUnlocksPriorityCfiAndVlanId) {
    Show([&] {
        EXPECT_EQ(Enabled({IDC_MAC_PRIORITY, IDC_MAC_CFI, IDC_MAC_VLAN_ID}),
                  std::vector<bool>(3, false));
        // Their arrows are greyed out with them and change nothing.
        EXPECT_EQ(Enabled({IDC_MAC_PRIORITY_SPIN, IDC_MAC_CFI_SPIN}), std::vector<bool>(2, false));
        ClickArrow(IDC_MAC_PRIORITY_SPIN, 1);
        ClickArrow(IDC_MAC_CFI_SPIN, 1);
        EXPECT_EQ(Text(IDC_MAC_PRIORITY), "0");
        EXPECT_EQ(Text(IDC_MAC_CFI), "0");
        Click(IDC_MAC_TAG);
        EXPECT_EQ(headers.m_mac.m_tagged, 1);
        EXPECT_EQ(Enabled({IDC_MAC_PRIORITY, IDC_MAC_CFI, IDC_MAC_VLAN_ID}),
                  std::vector<bool>(3, true));
        EXPECT_EQ(Enabled({IDC_MAC_PRIORITY_SPIN, IDC_MAC_CFI_SPIN}), std::vector<bool>(2, true));
        ClickArrow(IDC_MAC_PRIORITY_SPIN, 1);
        EXPECT_EQ(Text(IDC_MAC_PRIORITY), "1");
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_mac.m_tagged, 1);
    Show([&] {
        Click(IDC_MAC_TAG);
        EXPECT_EQ(headers.m_mac.m_tagged, 0);
        EXPECT_EQ(Enabled({IDC_MAC_PRIORITY, IDC_MAC_CFI, IDC_MAC_VLAN_ID}),
                  std::vector<bool>(3, false));
        Press(IDCANCEL);
    });
}

TEST_F(EnablingTest, TheIgmpVersionEnablesItsRowAndIsReadWhenThePageIsLeft) {
    const std::initializer_list<int> rows{IDC_IGMP_V1_VERSION, IDC_IGMP_V1_TYPE, IDC_IGMP_V1_UNUSED,
                                          IDC_IGMP_V2_TYPE, IDC_IGMP_V2_MAX_RESP_TIME};
    const std::vector<bool> v1{true, true, true, false, false};
    const std::vector<bool> v2{false, false, false, true, true};
    Show([&] {
        ChooseTab("IGMP");
        EXPECT_TRUE(Get<QRadioButton>(IDC_IGMP_V1).isChecked());
        EXPECT_EQ(Enabled(rows), v1);
        Click(IDC_IGMP_V2);
        EXPECT_EQ(Enabled(rows), v2);
        EXPECT_EQ(Text(IDC_IGMP_V1_TYPE), "1");  // a disabled row keeps its values
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_igmp.m_igmpVersion, 0);  // never read

    Show([&] {
        ChooseTab("IGMP");
        Click(IDC_IGMP_V2);
        LeavePage();
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_igmp.m_igmpVersion, 1);

    Show([&] {
        ChooseTab("IGMP");
        EXPECT_TRUE(Get<QRadioButton>(IDC_IGMP_V2).isChecked());
        EXPECT_EQ(Enabled(rows), v2);
        Click(IDC_IGMP_V1);
        EXPECT_EQ(Enabled(rows), v1);
        Press(IDCANCEL);
    });
}

}  // namespace
