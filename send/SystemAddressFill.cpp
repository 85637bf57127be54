#include "SystemAddressFill.h"

#include "AdapterTable.h"
#include "CHeaders.h"
#include "DeviceList.h"

void FillFromSystem(CHeaders& headers, const pcap_if* interfaces) {
    if (const std::optional<HardwareAddress> address = FirstAdapterAddress()) {
        headers.m_mac.FillFromAdapter(address->data());
        headers.m_arp.FillFromAdapter(address->data());
    }
    headers.m_ip.FillFromInterfaces(interfaces);
}

void FillFromSystem(CHeaders& headers) {
    DeviceList devices;
    devices.Load();
    FillFromSystem(headers, devices.GetFirst());
}
